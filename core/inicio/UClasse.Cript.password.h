#pragma once
#include <QString>
#include <memory>

// Staff passwords. Every password is stored salted and stretched
// (PBKDF2-SHA256, text "pbkdf2_sha256$<iterations>$<salt>$<key>" in SENHA).
// Digests written by earlier versions of the program ("md5", below) are
// still accepted at sign-in, and replaced by the salted form as soon as the
// employee signs in with them.
class iCriptPasss
{
public:
    virtual ~iCriptPasss() = default;
    // The earlier digest: MD5 of the first N bytes of the UTF-16LE text,
    // where N is the number of characters, in lower-case hexadecimal. It
    // leaves half of the password unchecked, so it is used only to recognise
    // stored digests, never to store a new password.
    virtual QString md5(const QString &Input) = 0;
    // The stored form of a new or changed password (a fresh random salt on
    // every call).
    virtual QString gerarSenha(const QString &senha) = 0;
    // Whether a typed password matches a stored value of either form. An
    // empty or unrecognised stored value matches nothing.
    virtual bool conferirSenha(const QString &senha, const QString &armazenada) = 0;
    // Whether a stored value is in the earlier form and should be replaced.
    virtual bool senhaLegada(const QString &armazenada) = 0;
};

class TCriptPass final : public iCriptPasss
{
public:
    static std::shared_ptr<iCriptPasss> New();

    QString md5(const QString &Input) override;
    QString gerarSenha(const QString &senha) override;
    bool conferirSenha(const QString &senha, const QString &armazenada) override;
    bool senhaLegada(const QString &armazenada) override;

    static constexpr int kIteracoes = 100000;
};
