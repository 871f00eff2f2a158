#pragma once

// Registers the attendance and grades subsystem's screens.
namespace Pedagogico {
void registrar();
}
