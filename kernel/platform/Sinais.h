#pragma once
#include "Aplicacao.h"
#include "Errors.h"
#include <QObject>
#include <type_traits>
#include <utility>

// Errors stop at the edge of the handler that raised them. Qt's own frames
// are not built to let exceptions pass through signal dispatch, so every
// handler connected to a signal or a timer is wrapped here: a silent abort
// ends the handler quietly, any other error is reported (error log and
// message box, see Aplicacao::report) and the window keeps working.
namespace Sinais {

// Runs the handler, reporting what it raises; sender names the window or
// control in the report.
template <class F, class... Args>
void executar(QObject *sender, F &f, Args &&...args)
{
    try {
        if constexpr (std::is_invocable_v<F &, Args...>)
            f(std::forward<Args>(args)...);
        else
            f();
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        Aplicacao::report(sender, e);
    } catch (...) {
        Aplicacao::report(sender, Exception(QStringLiteral("ERRO! Ocorreu um erro inesperado.")));
    }
}

// The handler wrapped so that it can be connected or called from a timer.
template <class F>
auto guardar(QObject *sender, F f)
{
    return [sender, f = std::move(f)](auto &&...args) mutable { executar(sender, f, std::forward<decltype(args)>(args)...); };
}

} // namespace Sinais

// connect() for handlers that may raise: the handler runs in the receiver's
// context and its errors stop at its edge. The handler takes the signal's
// arguments or none.
template <class Sender, class Signal, class F>
QMetaObject::Connection conectar(Sender *sender, Signal signal, QObject *receiver, F handler,
                                 Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, receiver, Sinais::guardar(receiver, std::move(handler)), type);
}

// The same for a receiver's member function without arguments.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection conectar(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*slot)(),
                                 Qt::ConnectionType type = Qt::AutoConnection)
{
    return conectar(sender, signal, static_cast<QObject *>(receiver), [receiver, slot] { (receiver->*slot)(); }, type);
}
