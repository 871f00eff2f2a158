#pragma once

// Registers the application core's own tables and screens.
namespace Nucleo {
void registrar();
}
