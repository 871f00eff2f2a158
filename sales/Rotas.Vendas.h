#pragma once
// The route names of the sales and stock screens: the registry and every caller
// (windows, tests) name a route through these, never as a literal.
#include <QString>

namespace RotasVendas {
inline const QString cadastroMateriaisEscolares = QStringLiteral("cadastroMateriaisEscolares");
inline const QString entrada_produtos = QStringLiteral("entrada_produtos");
inline const QString estornarVenda = QStringLiteral("estornarVenda");
inline const QString produtos = QStringLiteral("produtos");
inline const QString saida_Produtos = QStringLiteral("saida_Produtos");
inline const QString venda = QStringLiteral("venda");
inline const QString impressoraPadrao = QStringLiteral("impressoraPadrao");
inline const QString configurar_Cupom = QStringLiteral("configurar_Cupom");
inline const QString pedidoCompra = QStringLiteral("pedidoCompra");
inline const QString reimpressaoReciboVendas = QStringLiteral("reimpressaoReciboVendas");
inline const QString form_MensagemCarneVendas = QStringLiteral("form_MensagemCarneVendas");
inline const QString form_QuitarParcelaVendas = QStringLiteral("form_QuitarParcelaVendas");
} // namespace RotasVendas
