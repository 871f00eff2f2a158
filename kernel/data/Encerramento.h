#pragma once

// The Firebird client library and the end of the program.
namespace Encerramento {
// With its first attachment the client library installs handlers of its own
// for SIGTERM and SIGINT: they shut its engine down (every attachment of the
// process dies) and leave the program running. This refuses that shutdown
// and calls pedirFim instead (from the library's own thread), so that the
// program ends the normal way and closes its connections itself.
void recusarDesligamentoPorSinal(void (*pedirFim)() noexcept);
} // namespace Encerramento
