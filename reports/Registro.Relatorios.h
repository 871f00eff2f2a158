#pragma once

// Registers the reports subsystem's screens and services with the core.
namespace Relatorios {
void registrar();
}
