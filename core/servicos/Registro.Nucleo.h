#pragma once

// Registers the application core's own tables.
namespace Nucleo {
void registrar();
}
