#pragma once

// Registers the fees-and-cash subsystem's screens and services with the core.
namespace Financeiro {
void registrar();
}
