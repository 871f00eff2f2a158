#pragma once

// Registers the documents and contracts subsystem's screens.
namespace Documentos {
void registrar();
}
