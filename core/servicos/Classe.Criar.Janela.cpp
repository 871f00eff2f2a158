/*
 * Runs a window modally and deletes it when the call ends, through a unique_ptr that frees it even
 * when exec throws.
 */
#include "Classe.Criar.Janela.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QDialog>

std::shared_ptr<iCriarForm> TClasseCriarJanela::New() { return std::make_shared<TClasseCriarJanela>(); }

void TClasseCriarJanela::showForm(QDialog *form, const QString &valor)
{
    std::unique_ptr<QDialog> janela(form);
    // The comparison is exact and case-sensitive: "sim" or an empty value is refused.
    if (valor != QLatin1String("SIM")) {
        janela.reset(); // freed whether or not it is shown
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!"));
    }
    janela->exec();
}

void TClasseCriarJanela::showForm(QDialog *form)
{
    std::unique_ptr<QDialog> janela(form);
    janela->exec();
}

void TClasseCriarJanela::validarAcesso(const QString &) { }
