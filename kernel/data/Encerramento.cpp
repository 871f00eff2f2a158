/*
 * Turns a client library shutdown caused by a signal into a call to the program's own stop
 * function, and ends the library when asked.
 */
#include "Encerramento.h"
#include <atomic>
#include <ibase.h>

namespace {
std::atomic<void (*)() noexcept> g_pedirFim{nullptr};

int confirmar(const int razao, const int, void *)
{
    if (razao != fb_shutrsn_signal)
        return 0; // the program's own end goes ahead
    if (auto pedir = g_pedirFim.load())
        pedir();
    // A non-zero answer makes the library give up the shutdown.
    return 1;
}
} // namespace

void Encerramento::recusarDesligamentoPorSinal(void (*pedirFim)() noexcept)
{
    // exchange stores the new pointer in either case, so a second call changes the function
    // without registering the callback twice.
    if (g_pedirFim.exchange(pedirFim))
        return; // registered already
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, confirmar, fb_shut_confirmation, nullptr);
}

void Encerramento::desligarCliente()
{
    fb_shutdown(0, fb_shutrsn_app_stopped);
}
