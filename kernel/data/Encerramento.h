#pragma once

// The Firebird client library and the end of the program.
namespace Encerramento {
// With its first attachment the client library installs handlers of its own
// for SIGTERM and SIGINT: they shut its engine down (every attachment of the
// process dies) and leave the program running. This refuses that shutdown
// and calls pedirFim instead (from the library's own thread), so that the
// program ends the normal way and closes its connections itself.
void recusarDesligamentoPorSinal(void (*pedirFim)() noexcept);

// Once every connection is closed, at the very end of the program: the
// client library (and, with a local file, the engine inside this process)
// ends its own threads now, rather than leaving them running while the
// process exits. The library cannot be used again afterwards.
void desligarCliente();
} // namespace Encerramento
