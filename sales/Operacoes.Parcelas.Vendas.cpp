#include "Operacoes.Parcelas.Vendas.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "Recusa.h"

namespace {
const QString kQuantidade = QStringLiteral("ATENÇÃO! Informe um valor valido para o campo Quantidade de Parcelas");
} // namespace

void OperacoesVendas::adicionarParcelas(const Adicao &pedido)
{
    // Checked before anything opens.
    bool numero = false;
    const QString texto = pedido.quantidade.trimmed();
    const qlonglong quantidade = texto.toLongLong(&numero);
    if (!numero || quantidade < 1 || quantidade > maximoParcelasAdicionadas())
        Recusa::aviso(kQuantidade);
    // A due date within ten years of today, as every instalment's.
    if (!Datas::plausivel(pedido.vencimento))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data de vencimento valida"));
    // An instalment of nothing (or less) owes nothing: no such row is kept.
    if (pedido.valorParcela <= Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor por parcela"));
    if (pedido.venda <= 0)
        Recusa::erro(QStringLiteral("ERRO! Digite qual informação deseja buscar"));
    auto parcelas = TEntityParcelaVenda::New();
    parcelas->getID_VENDA(pedido.venda)
        .getQUANTIDADE_PARCELAS(int(quantidade))
        .getDATA_VENCIMENTO(pedido.vencimento)
        .getVALOR_PARCELA(pedido.valorParcela)
        .getVALOR_TOTAL_PAGAMENTO(pedido.valorParcela)
        .getSITUACAO(QStringLiteral("A receber"))
        .getOBS(pedido.obs);

    Database::Transaction operacao;
    // The sale locked until the end: two desks adding to it run one after
    // the other, each numbering on from the rows the other left.
    QVariant situacao;
    const QVariantHash venda{{QStringLiteral("id"), pedido.venda}};
    try {
        situacao =
            SqlDataSet::scalar(QStringLiteral("select SITUACAO from VENDAS_PRODUTOS where ID = :id with lock"), venda);
    } catch (const EDatabaseError &e) {
        if (Fb::conflito(e))
            throw EConcorrencia();
        throw;
    }
    if (situacao.isNull())
        Recusa::erro(QStringLiteral("ERRO! Digite qual informação deseja buscar"));
    if (situacao.toString() == QLatin1String("Cancelada"))
        Recusa::aviso(QStringLiteral("ATENÇÃO! Esta venda já foi estornada"));
    const int existentes =
        SqlDataSet::scalar(QStringLiteral("select count(*) from PARCELAS_VENDAS where ID_VENDA = :id"), venda).toInt();
    // The customer of the sale's first instalment.
    const QVariant cliente = SqlDataSet::scalar(
        QStringLiteral("select first 1 ID_CLIENTE from PARCELAS_VENDAS where ID_VENDA = :id order by ID"), venda);
    const QVariant nome = SqlDataSet::scalar(
        QStringLiteral("select first 1 NOME_CLIENTE from PARCELAS_VENDAS where ID_VENDA = :id order by ID"), venda);
    parcelas->getID_CLIENTE(cliente.toInt()).getNOME_CLIENTE(nome.toString());
    parcelas->adicionarParcelas(existentes, int(quantidade));
    Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Parcelas incluidas com sucesso!")); });
    operacao.commit();
}
