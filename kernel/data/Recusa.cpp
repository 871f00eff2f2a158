/*
 * Refuses an operation: focuses the given control, queues the message, then aborts.
 */
#include "Recusa.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QWidget>

namespace {
[[noreturn]] void recusar(const QString &texto, QWidget *controle, bool erro)
{
    if (controle)
        controle->setFocus();
    // Captured by value: the message may be shown after this call has unwound.
    Database::Transaction::afterEnd([texto, erro] {
        if (erro)
            Msg::error(texto);
        else
            Msg::warning(texto);
    });
    // Comes last because it never returns.
    Abort();
}
} // namespace

void Recusa::erro(const QString &texto, QWidget *controle)
{
    recusar(texto, controle, true);
}

void Recusa::aviso(const QString &texto, QWidget *controle)
{
    recusar(texto, controle, false);
}
