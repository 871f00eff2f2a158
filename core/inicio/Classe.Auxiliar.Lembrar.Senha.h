#pragma once
#include <QString>
#include <memory>

class QLineEdit;
class TClasseConexaoConfig;
class iCriptografia;

// The login remembered on this machine (table auxiliar of the local
// settings file): the name typed, the password enciphered when the employee
// asked for it to be remembered, and whether to prefill them.
class iLembrarSenha
{
public:
    virtual ~iLembrarSenha() = default;
    virtual iLembrarSenha &user(const QString &value) = 0;
    virtual iLembrarSenha &password(const QString &value) = 0; // plain text
    virtual iLembrarSenha &lembrar(bool value) = 0;
    virtual iLembrarSenha &returnUser(QLineEdit &value) = 0;
    // The remembered password, deciphered; a stored value that cannot be
    // deciphered counts as none.
    virtual iLembrarSenha &returnPassword(QLineEdit &value) = 0;
    virtual bool lembrarSenha() = 0;
    // Writes the row, the password enciphered only when it is to be
    // remembered and every character survives the cipher; a failure shows
    // "ERRO! Não foi possível atualizar os dados. " and aborts silently.
    virtual iLembrarSenha &confirmar() = 0;
};

class TEntityLempbrarSenha final : public iLembrarSenha
{
public:
    // Reads the row; throws the driver's error when the settings file or
    // the table is missing.
    TEntityLempbrarSenha();
    ~TEntityLempbrarSenha() override;
    static std::shared_ptr<iLembrarSenha> New();

    iLembrarSenha &user(const QString &value) override;
    iLembrarSenha &password(const QString &value) override;
    iLembrarSenha &lembrar(bool value) override;
    iLembrarSenha &returnUser(QLineEdit &value) override;
    iLembrarSenha &returnPassword(QLineEdit &value) override;
    bool lembrarSenha() override { return FLembrar; }
    iLembrarSenha &confirmar() override;

private:
    std::shared_ptr<iCriptografia> FCriptogragia;
    std::unique_ptr<TClasseConexaoConfig> FQuery;
    QString FUser;
    QString FPassword; // enciphered as read; plain once set by password()
    bool FLembrar = false;
};
