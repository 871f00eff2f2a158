#pragma once

// Registers the prospects, contacts and agenda subsystem's screens.
namespace Interessados {
void registrar();
}
