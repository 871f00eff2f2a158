#include "Operacoes.Estorno.Venda.h"
#include "Avisos.h"
#include "Classe.Venda.Estornos.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Errors.h"
#include "Factory.h"
#include "Firebird.h"
#include "Interface.Controle.Caixa.h"
#include "Recusa.h"
#include "Registrar.Evento.h"

namespace {
const QString kCaixaFechado = QStringLiteral("ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas");
const QString kJaEstornada = QStringLiteral("ATENÇÃO! Esta venda já foi estornada");
const QString kSemVenda = QStringLiteral("ERRO! Informe a venda que esta estornando");
const QString kParcelaPaga =
    QStringLiteral("ATENÇÃO! Esta venda possui parcelas pagas. Estorne primeiro o pagamento dessas parcelas na "
                   "janela \"Parcelas vendas\" e depois estorne a venda.");

// One instalment locked until the operation ends, and its state as it now
// stands (null when another desk deleted it). A desk that waited for
// another's change and met it committed reads again.
QVariant travarParcela(int id)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            return SqlDataSet::scalar(QStringLiteral("select SITUACAO from PARCELAS_VENDAS where ID = :id with lock"),
                {{QStringLiteral("id"), id}});
        } catch (const EDatabaseError &e) {
            const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
            if (outraMudou && tentativa < 3)
                continue;
            if (Fb::conflito(e))
                throw EConcorrencia();
            throw;
        }
    }
}

// Whether the sale has an instalment paid after it was sold, every one of
// its instalments locked: a payment at another desk either committed
// before (and is read here) or waits for this reversal and then finds the
// instalment cancelled. The one instalment of a cash sale paid at the
// counter is the sale's own payment and goes with it.
bool travarParcelasPagas(int venda, const QString &situacaoVenda)
{
    SqlDataSet parcelas;
    parcelas.setSQL(QStringLiteral("select ID, NUMERO_PARCELAS from PARCELAS_VENDAS where ID_VENDA = :v order by ID"));
    parcelas.setParam(QStringLiteral("v"), venda);
    parcelas.open();
    QList<std::pair<int, int>> lidas;
    for (parcelas.first(); !parcelas.eof(); parcelas.next())
        lidas.append({parcelas.field(0).asInteger(), parcelas.field(1).asInteger()});
    parcelas.close();
    const bool pagaNoBalcao = situacaoVenda == QLatin1String("Pago");
    bool paga = false;
    for (const auto &[id, numero] : lidas)
        if (travarParcela(id).toString() == QLatin1String("Pago") && !(pagaNoBalcao && numero == 1))
            paga = true;
    return paga;
}

// A date box left with only its mask's separators is blank.
bool emBranco(const QString &texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return false;
    return true;
}
} // namespace

QString OperacoesVendas::linhaLogEstorno(int venda)
{
    return QStringLiteral("Estornou a venda Nº: ") + QString::number(venda);
}

void OperacoesVendas::estornar(const Estorno &pedido)
{
    // Checked before anything opens, in the window's order of its fields.
    QDate data;
    if (!emBranco(pedido.data)) {
        data = Datas::deTexto(pedido.data);
        if (!data.isValid())
            Recusa::erro(QStringLiteral("ERRO! Informe um data valida"));
    }
    const QTime hora = Datas::horaDeTexto(pedido.hora);
    auto estorno = TClasseEntityVendasEstornadas::New();
    estorno->inserir()
        .getID_VENDA(pedido.venda)
        .getMOTIVO(pedido.motivo)
        .getVALOR(pedido.valor)
        .getDATA(data)
        .getHORA(hora)
        .getOBS(pedido.obs);

    Database::Transaction operacao;
    // The desk the window's guard asked for is still open: the instalments
    // paid today leave the day's sum, so a closing waits for this reversal.
    TFactory::New()->controleCaixa()->exigirAberto(kCaixaFechado);
    // The sale under a lock until the end: a second desk reversing it now
    // waits, then finds it "Cancelada".
    QVariant situacao;
    try {
        situacao = SqlDataSet::scalar(QStringLiteral("select SITUACAO from VENDAS_PRODUTOS where ID = :id with lock"),
            {{QStringLiteral("id"), pedido.venda}});
    } catch (const EDatabaseError &e) {
        if (Fb::conflito(e))
            throw EConcorrencia();
        throw;
    }
    if (situacao.isNull())
        Recusa::erro(kSemVenda);
    if (situacao.toString() == QLatin1String("Cancelada"))
        Recusa::aviso(kJaEstornada);
    // A payment taken in "Parcelas vendas" is money received: it is
    // reversed there first, never cancelled with the sale.
    if (travarParcelasPagas(pedido.venda, situacao.toString()))
        Recusa::aviso(kParcelaPaga);

    estorno->gravar();
    try {
        estorno->alterarStatusVenda(pedido.venda).alterarStatusParcelas(pedido.venda);
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível estornar a venda. "), e);
        Abort();
    }
    registrarEvento(linhaLogEstorno(pedido.venda));
    Avisos::caixa();
    operacao.commit();
}
