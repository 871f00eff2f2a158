#pragma once

// Registers the reports subsystem's services with the core.
namespace Relatorios {
void registrar();
}
