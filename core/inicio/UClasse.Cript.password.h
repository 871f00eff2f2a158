#pragma once
#include <QString>
#include <memory>

// Staff passwords. A password set through the staff register is stored
// salted and stretched (PBKDF2-SHA256 over the whole password, text
// "pbkdf2_sha256$<iterations>$<salt>$<key>" in SENHA). Digests written by
// earlier versions of the program ("md5", below) are still accepted; at the
// employee's next sign-in the digest itself is salted and stretched
// ("pbkdf2_sha256_md5$..."), so the stored value no longer gives the digest
// away and still accepts exactly the passwords it accepted before.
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
    // The stored form that replaces an earlier digest (a fresh salt too).
    virtual QString protegerLegada(const QString &digest) = 0;
    // Whether a typed password matches a stored value of any form. An empty
    // or unrecognised stored value matches nothing. Every call costs the
    // same work, whatever the stored form.
    virtual bool conferirSenha(const QString &senha, const QString &armazenada) = 0;
    // The work of one conferirSenha, with nothing to compare: an unknown
    // user then takes as long to refuse as a wrong password.
    virtual void conferirNenhuma(const QString &senha) = 0;
    // Whether a stored value is an earlier digest and should be replaced.
    virtual bool senhaLegada(const QString &armazenada) = 0;
};

class TCriptPass final : public iCriptPasss
{
public:
    static std::shared_ptr<iCriptPasss> New();

    QString md5(const QString &Input) override;
    QString gerarSenha(const QString &senha) override;
    QString protegerLegada(const QString &digest) override;
    bool conferirSenha(const QString &senha, const QString &armazenada) override;
    void conferirNenhuma(const QString &senha) override;
    bool senhaLegada(const QString &armazenada) override;

    static constexpr int kIteracoes = 100000;
};
