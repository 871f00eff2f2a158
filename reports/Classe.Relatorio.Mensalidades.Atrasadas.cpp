#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Painel.Contadores.h"
#include "Clock.h"

// Unopened until the first selection or count, which replaces whatever it
// would hold.
TEntityRelatorioMensalidadesAtrasadas::TEntityRelatorioMensalidadesAtrasadas() : FQuery(TclasseQuery::New()) { }

std::shared_ptr<iRelatorioMensalidadeAtrasada> TEntityRelatorioMensalidadesAtrasadas::New()
{
    return std::make_shared<TEntityRelatorioMensalidadesAtrasadas>();
}

QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdemensalidades()
{
    // Nearly every instalment is due before today, so the due-date index
    // alone would visit most of the table; the (SITUACAO, DATA_VENCIMENTO)
    // index reaches only the unpaid ones. The optimizer picks the wrong one
    // while the indexes' statistics were never computed, which is the case
    // in a database that grew from empty, hence the plan.
    const qint64 n = PainelContadores::contar(*FQuery,
        QStringLiteral("SELECT COUNT(*) FROM ") + FTabela
            + QStringLiteral(
                " WHERE DATA_VENCIMENTO <:D AND SITUACAO =:S PLAN (MENSALIDADES INDEX (MENSALIDADES_SITUACAO_VENC))"),
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}});
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) atrasada(s)");
}

QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdeMensalidadesDataAtual()
{
    const qint64 n = PainelContadores::contar(*FQuery,
        QStringLiteral("SELECT COUNT(*) FROM ") + FTabela
            + QStringLiteral(" WHERE DATA_VENCIMENTO =:D AND SITUACAO =:S"),
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}});
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) com vencimento  para hoje");
}
