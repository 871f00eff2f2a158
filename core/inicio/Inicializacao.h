#pragma once

class TformPrincialQuentara;

// The main program's start-up, in order: error handler, splash, data module
// (connection or the fall-back to Fenwarel), main window, then the loop.
namespace Inicializacao {
// Runs start-up and the message loop; returns the process exit code.
int executar();
// Start-up without the message loop (tests): true when the main window was
// created; the created window is handed back in *principal.
bool preparar(TformPrincialQuentara **principal);
} // namespace Inicializacao
