#pragma once
#include <QString>
#include <memory>

// Reversible cipher for the few passwords the local settings file must give
// back (the remembered login, the pooler account). It only keeps them from
// being read at a glance; the key is an installation setting.
class iCriptografia
{
public:
    virtual ~iCriptografia() = default;
    // Action "C" enciphers Src into hexadecimal digits, "D" deciphers them;
    // any other action, or an empty Src, gives an empty text. Deciphering
    // text that is not hexadecimal raises an Exception.
    virtual QString Criptografia(const QString &Action, const QString &Src) = 0;
};

class TClasseCriptografia final : public iCriptografia
{
public:
    // Uses the installation's key (InstallationSettings::cipherKey()).
    TClasseCriptografia();
    // Uses the given key (an empty one makes every call raise).
    explicit TClasseCriptografia(QString chave);
    static std::shared_ptr<iCriptografia> New();

    QString Criptografia(const QString &Action, const QString &Src) override;
    // Whether a text comes back whole from enciphering and deciphering:
    // only characters with codes 1 to 255 do.
    static bool reversivel(const QString &texto);

private:
    QString FChave;
};
