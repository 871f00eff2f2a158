#pragma once

class QWidget;

// The payment booklet of an instalment sale over the template
// "carne_vendas": the sale's instalments in their order, the company and
// the booklet message, shown in a preview. A missing template is an error
// naming its file.
namespace CarneVendas {
void imprimir(int idVenda, QWidget *pai);
} // namespace CarneVendas
