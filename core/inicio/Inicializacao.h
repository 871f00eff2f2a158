#pragma once
#include <memory>

class TDataModule1;
class TformPrincialQuentara;

// The main program's start-up, in order: error handler, splash, data module
// (connection or the fall-back to Fenwarel), main window, then the loop.
namespace Inicializacao {

// What start-up creates. It goes in a fixed order, before the application
// object does: the main window (its timers, its dashboard thread, its data
// objects), then the data module (the settings file's connection), then
// every connection to the school database.
class Programa
{
public:
    Programa();
    ~Programa();
    Programa(const Programa &) = delete;
    Programa &operator=(const Programa &) = delete;

    std::unique_ptr<TDataModule1> modulo;
    std::unique_ptr<TformPrincialQuentara> principal;
};

// Runs start-up and the message loop; returns the process exit code. Every
// way out (the login's SAIR, the main window's exits and close, a failed
// start, SIGTERM and SIGINT) comes back here and returns 0.
int executar();
// Start-up without the message loop (tests): true when the main window was
// created.
bool preparar(Programa &programa);
} // namespace Inicializacao
