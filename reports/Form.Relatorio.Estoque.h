#pragma once
#include "Form.Relatorio.Quadro.h"

// The stock, reversal and purchase-order reports that are their record and
// the frame alone.
namespace RelatoriosEstoque {
const RegistroRelatorio &produtos(); // "Relatório de produtos"
const RegistroRelatorio &entradas(); // "Relatório das Entradas"
const RegistroRelatorio &saidas(); // "Relatorio Saída de Produtos"
const RegistroRelatorio &vendasEstornadas(); // "Relatório Vendas Estornadas"
const RegistroRelatorio &pedidosCompra(); // "Relatório Pedidos de Compras"
} // namespace RelatoriosEstoque
