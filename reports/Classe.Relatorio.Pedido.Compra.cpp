/*
 * Lists purchase orders either by a period on one of two date columns together with a delivery
 * state, or by approval state. Each selector hands a statement and its bound values to the
 * inherited selecionar, then returns the object so that calls can be chained. The period selector
 * takes no dates: it reads FDataInicial and FDataFinal, which must be set before it is called.
 */
#include "Classe.Relatorio.Pedido.Compra.h"

namespace {
// The column is joined into the text because an SQL parameter can stand for a value but not for a
// column name. It must therefore come from the fixed names in this class, not from text typed by a
// user.
QString porData(const QString &coluna)
{
    return QStringLiteral("SELECT * FROM PEDIDOS_COMPRAS WHERE ") + coluna
        + QStringLiteral(" BETWEEN :D1 AND :D2 AND ENTREGUE = :E");
}
const QString kAprovado = QStringLiteral("SELECT * FROM PEDIDOS_COMPRAS WHERE APROVADO = :V");
} // namespace

const Colunas::Vista &TEntityRelatorioPedidoCompra::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioPedidoCompra"),
        ConsultaRelatorio::fonte(QStringLiteral("PEDIDOS_COMPRAS")),
        {
            {"ID", "Código"},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"},
            {"VALOR_ORCAMENTO", "Valor do orçamento"},
            {"VALOR_PRATICADO", "Valor praticado"},
            {"PARCELADO", "Parcelado"},
            {"QTDE_PARCELA", "Qtde. Parcelas"},
            {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR_PARCELA", "Valor da parcela"},
            {"DATA_PEDIDO", "Data do pedido"},
            {"HORA_PEDIDO", "Horário do pedido"},
            {"APROVADO", "Aprovado"},
            {.nome = "PARCELAS_GERADAS", .oculta = true},
            {"DATA_ENTREGA", "Data de entrega"},
            {"HORA_ENTREGA", "Horário de entrega"},
            {"FUNCIONARIO_RESP_PEDIDO", "Res. Pedido", 30},
            {"FUNCIONARIO_RESP_ENTREGA", "Res. Entrega", 30},
            {"ENTREGUE", "Entregue"},
            {"OBS", "OBS", 50},
        });
    return t;
}

TEntityRelatorioPedidoCompra::TEntityRelatorioPedidoCompra() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioPedidoCompra> TEntityRelatorioPedidoCompra::New()
{
    return std::make_shared<TEntityRelatorioPedidoCompra>();
}

iRelatorioPedidoCompra &TEntityRelatorioPedidoCompra::selecionarPedidoPorData(
    const QString &tipo, const QString &situacao)
{
    // An order not delivered has no delivery date, so BETWEEN never holds
    // for it on that column.
    const QString coluna =
        tipo == QLatin1String("Data do pedido") ? QStringLiteral("DATA_PEDIDO") : QStringLiteral("DATA_ENTREGA");
    // With `tipo` "Data do pedido" the condition becomes DATA_PEDIDO BETWEEN :D1 AND :D2. The
    // comparison is case-sensitive, so "data do pedido" would read DATA_ENTREGA.
    selecionar(porData(coluna),
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("E"), situacao}});
    return *this;
}

iRelatorioPedidoCompra &TEntityRelatorioPedidoCompra::selecionarPedido(const QString &aprovado)
{
    // The column is fixed: the approval is the only one this selector reads.
    selecionar(kAprovado, {{QStringLiteral("V"), aprovado}});
    return *this;
}

QStringList TEntityRelatorioPedidoCompra::sentencas() const
{
    // The period statement is assembled on demand, so it is listed once for each column it can
    // take. A further column accepted by selecionarPedidoPorData needs its own entry here.
    return TEntityRelatorio::sentencas() << porData(QStringLiteral("DATA_PEDIDO"))
                                         << porData(QStringLiteral("DATA_ENTREGA")) << kAprovado;
}
