#pragma once
#include "Form.Relatorio.Quadro.h"

// "Relatório das parcelas (VENDAS)": the sale instalments, by state through
// "Slecionar apenas: ", by the search box and through "Filtrar"
// (TFormFiltrarParcelasVendas), their text coloured by state.
namespace RelatoriosVendas {
const RegistroRelatorio &parcelas();
} // namespace RelatoriosVendas
