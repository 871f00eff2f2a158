#include "Aplicacao.h"
#include "Dialogs.h"
#include "Errors.h"

namespace {
Aplicacao::Handler &handler()
{
    static Aplicacao::Handler h = &Aplicacao::showMessage;
    return h;
}
} // namespace

namespace {
bool g_terminated = false;
}

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

void Aplicacao::terminate()
{
    g_terminated = true;
    QCoreApplication::exit(0);
}

bool Aplicacao::terminated() { return g_terminated; }

void Aplicacao::setHandler(Handler h) { handler() = h ? std::move(h) : Handler(&Aplicacao::showMessage); }

void Aplicacao::showMessage(QObject *, const std::exception &error)
{
    const auto *e = dynamic_cast<const Exception *>(&error);
    Msg::plain(e ? e->message() : QString::fromLocal8Bit(error.what()));
}

void Aplicacao::report(QObject *sender, const std::exception &error)
{
    if (dynamic_cast<const EAbort *>(&error))
        return;
    try {
        handler()(sender, error);
    } catch (...) {
        // The handler itself must never bring the program down.
    }
}

bool Aplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort &) {
        return true;
    } catch (const std::exception &e) {
        report(receiver, e);
        return true;
    } catch (...) {
        report(receiver, Exception(QStringLiteral("Erro desconhecido")));
        return true;
    }
}
