#pragma once
#include <QString>
#include <memory>

class QDialog;

// The one place a screen is shown after its access check. The window is
// handed over and deleted before the call returns, whatever happens.
class iCriarForm
{
public:
    virtual ~iCriarForm() = default;
    // Shows the window modally when the access value is exactly "SIM";
    // otherwise warns and aborts the calling action silently.
    virtual void showForm(QDialog *form, const QString &valor) = 0;
    // Shows the window modally without any check.
    virtual void showForm(QDialog *form) = 0;
    virtual void validarAcesso(const QString &recruso) = 0;
};

class TClasseCriarJanela final : public iCriarForm
{
public:
    static std::shared_ptr<iCriarForm> New();
    void showForm(QDialog *form, const QString &valor) override;
    void showForm(QDialog *form) override;
    void validarAcesso(const QString &recruso) override;
};
