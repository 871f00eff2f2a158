#pragma once

// Registers the application core's own screens.
namespace Nucleo {
void registrar();
}
