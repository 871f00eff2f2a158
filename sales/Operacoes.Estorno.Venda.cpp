#include "Operacoes.Estorno.Venda.h"
#include "Avisos.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Venda.Estornos.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Errors.h"
#include "Factory.h"
#include "Firebird.h"
#include "Interface.Controle.Caixa.h"
#include "Recusa.h"

namespace {
const QString kCaixaFechado = QStringLiteral("ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas");
const QString kJaEstornada = QStringLiteral("ATENÇÃO! Esta venda já foi estornada");
const QString kSemVenda = QStringLiteral("ERRO! Informe a venda que esta estornando");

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

    estorno->gravar();
    try {
        estorno->alterarStatusVenda(pedido.venda).alterarStatusParcelas(pedido.venda);
    } catch (const EAbort &) {
        throw;
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível estornar a venda. "), e);
        Abort();
    }
    TFactory::New()->logEventos()->gravarLog(linhaLogEstorno(pedido.venda));
    Avisos::caixa();
    operacao.commit();
}
