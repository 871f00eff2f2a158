#pragma once

// Registers the fees-and-cash subsystem's services with the core.
namespace Financeiro {
void registrar();
}
