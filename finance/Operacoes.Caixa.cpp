/*
 * Carries out the opening, reopening and closing of the cash desk, each inside one transaction
 * that commits on its last line. The refusals must leave the function, because no return follows
 * them.
 */
#include "Operacoes.Caixa.h"
#include "Avisos.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Operacoes.Mensalidades.h"
#include "Recusa.h"
#include "Registrar.Evento.h"

void OperacoesCaixa::abrir(const Abertura &pedido)
{
    // The values are checked before the transaction starts, so a refused request never opens one.
    // Zero and kValorMaximo itself are both accepted.
    if (!pedido.data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"));
    if (!pedido.hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"));
    // The amount counted at the opening: never below zero, never above what
    // a fee amount can be. (The amount in the desk is the last closing's,
    // worked out, not typed.)
    if (pedido.valorInformado < Money() || pedido.valorInformado > OperacoesMensalidades::kValorMaximo)
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor informado"));
    Database::Transaction operacao;
    // A second desk the same day is refused by the database's unique index.
    TClasseEntityContrleCaixa::New()->iniciarCaixa(
        pedido.data, pedido.hora, pedido.valorEmCaixa, pedido.valorInformado, pedido.obs);
    if (pedido.registrar)
        registrarEvento(QStringLiteral("Iniciou um novo caixa: ") + Datas::paraTexto(pedido.data));
    Avisos::caixa();
    operacao.commit();
}

void OperacoesCaixa::reabrir()
{
    auto caixa = std::make_shared<TClasseEntityContrleCaixa>();
    Database::Transaction operacao;
    // The status is read under the lock, so that of two workstations reopening the desk, the later
    // one finds it no longer closed and is refused.
    if (caixa->travarCaixa(false) != StatusCaixa::fechado())
        Recusa::aviso(QStringLiteral("ATENÇÃO! O caixa de hoje já foi aberto em outro computador."));
    caixa->reaberturaDeCaixa();
    registrarEvento(QStringLiteral("Reabriu o caixa anterior"));
    Avisos::caixa();
    operacao.commit();
}

void OperacoesCaixa::encerrar()
{
    auto caixa = std::make_shared<TClasseEntityContrleCaixa>();
    Database::Transaction operacao;
    const QString status = caixa->travarCaixa(true);
    // A desk left open on an earlier day is accepted too, otherwise it could not be closed.
    if (status != StatusCaixa::aberto() && status != StatusCaixa::naoFoiFechado())
        Recusa::erro(QStringLiteral("O caixa já esta fechado"));
    try {
        caixa->fecharTravado();
    } catch (const Exception &e) {
        // The failure is reported here, then Abort leaves before the event line and the commit.
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualzar as informações do caixa. "), e);
        Abort();
    }
    registrarEvento(QStringLiteral("Encerrou o caixa: ") + Datas::paraTexto(Clock::today()));
    // Queued until the commit has gone through, so success is not announced for a closing that
    // failed to commit.
    Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso!!!")); });
    Avisos::caixa();
    operacao.commit();
}
