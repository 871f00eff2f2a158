#pragma once

// Registers the sales and stock subsystem's screens.
namespace Vendas {
void registrar();
}
