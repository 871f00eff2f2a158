#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório Pedidos de Compras" (PEDIDOS_COMPRAS): the
// orders of a period on the order or the delivery date with their delivery
// state, and the orders of one approval state.
class iRelatorioPedidoCompra : public iRelatorio<iRelatorioPedidoCompra>
{
public:
    // "Data do pedido" reads DATA_PEDIDO, any other text DATA_ENTREGA;
    // the stored dates both included, ENTREGUE equal to `situacao`.
    virtual iRelatorioPedidoCompra &selecionarPedidoPorData(const QString &tipo, const QString &situacao) = 0;
    // The search column equal to `aprovado`.
    virtual iRelatorioPedidoCompra &selecionarPedido(const QString &aprovado) = 0;
};

class TEntityRelatorioPedidoCompra final : public TEntityRelatorio<iRelatorioPedidoCompra>
{
public:
    TEntityRelatorioPedidoCompra();
    static std::shared_ptr<iRelatorioPedidoCompra> New();
    static const Colunas::Vista &tabela();
    iRelatorioPedidoCompra &selecionarPedidoPorData(const QString &tipo, const QString &situacao) override;
    iRelatorioPedidoCompra &selecionarPedido(const QString &aprovado) override;
    QStringList sentencas() const override;
};
