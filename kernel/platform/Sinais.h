#pragma once
#include "Aplicacao.h"
#include "Errors.h"
#include <QObject>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// Errors stop at the edge of the handler that raised them. Qt's own frames
// are not built to let exceptions pass through signal dispatch, so every
// handler connected to a signal or a timer is wrapped here: a silent abort
// ends the handler quietly, any other error is reported (error log and
// message box, see Aplicacao::report) and the window keeps working.
namespace Sinais {

namespace detalhe {
    // How many of the leading arguments the handler takes: all of them, or the
    // most that it accepts (as QObject::connect allows).
    template <class F, class Tupla, std::size_t N = std::tuple_size_v<Tupla>> constexpr std::size_t aceitos()
    {
        return []<std::size_t... I>(std::index_sequence<I...>)
        {
            if constexpr (std::is_invocable_v<F &, std::tuple_element_t<I, Tupla>...>)
                return N;
            else if constexpr (N == 0)
                return std::size_t(-1);
            else
                return aceitos<F, Tupla, N - 1>();
        }
        (std::make_index_sequence<N>{});
    }

    template <class F, class Tupla, std::size_t... I> void chamar(F &f, Tupla &&args, std::index_sequence<I...>)
    {
        f(std::get<I>(std::forward<Tupla>(args))...);
    }
} // namespace detalhe

// Runs the handler with as many of the arguments as it takes, reporting
// what it raises; sender names the window or control in the report.
template <class F, class... Args> void executar(QObject *sender, F &&f, Args &&...args)
{
    using Tupla = std::tuple<Args &&...>;
    constexpr std::size_t n = detalhe::aceitos<std::remove_reference_t<F>, Tupla>();
    static_assert(n != std::size_t(-1), "the handler does not take the signal's arguments");
    try {
        detalhe::chamar(f, Tupla(std::forward<Args>(args)...), std::make_index_sequence<n>{});
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
        Aplicacao::report(sender, e);
    } catch (...) {
        Aplicacao::report(sender, Exception(Aplicacao::textoErroInesperado()));
    }
}

// The handler wrapped so that it can be connected or called from a timer.
template <class F> auto guardar(QObject *sender, F f)
{
    return [sender, f = std::move(f)](
               auto &&...args) mutable { executar(sender, f, std::forward<decltype(args)>(args)...); };
}

} // namespace Sinais

// connect() for handlers that may raise: the handler runs in the receiver's
// context and its errors stop at its edge. The handler takes the signal's
// arguments, the first few of them, or none.
template <class Sender, class Signal, class F>
QMetaObject::Connection conectar(
    Sender *sender, Signal signal, QObject *receiver, F handler, Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, receiver, Sinais::guardar(receiver, std::move(handler)), type);
}

// The same for a member function of the receiver (or of one of its bases).
template <class Sender, class Signal, class Receiver, class Classe, class R, class... A>
requires std::is_base_of_v<Classe, Receiver> QMetaObject::Connection conectar(Sender *sender, Signal signal,
    Receiver *receiver, R (Classe::*slot)(A...), Qt::ConnectionType type = Qt::AutoConnection)
{
    return conectar(
        sender, signal, static_cast<QObject *>(receiver),
        [receiver, slot](A... args) { (receiver->*slot)(std::forward<A>(args)...); }, type);
}
