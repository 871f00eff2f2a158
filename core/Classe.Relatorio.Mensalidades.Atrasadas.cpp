/*
 * Builds the sentences that tell how many unpaid fees are overdue and how many fall due today.
 * Both counts run through TClassePainelContadores::contar on the object's one query, with the date
 * and the status passed as parameters, and differ only in how the due date is compared.
 */
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Classe.Painel.Contadores.h"
#include "Clock.h"

// Unopened until the first selection or count, which replaces whatever it
// would hold.
TEntityRelatorioMensalidadesAtrasadas::TEntityRelatorioMensalidadesAtrasadas() : FQuery(TclasseQuery::New()) {}

std::shared_ptr<iRelatorioMensalidadeAtrasada> TEntityRelatorioMensalidadesAtrasadas::New()
{
    return std::make_shared<TEntityRelatorioMensalidadesAtrasadas>();
}

QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdemensalidades()
{
    // Strictly before today: a fee due today is left to the other counter, so no fee is counted in
    // both.
    const qint64 n = TClassePainelContadores::contar(
        *FQuery, QStringLiteral("SELECT COUNT(*) FROM ") + FTabela + QStringLiteral(" WHERE DATA_VENCIMENTO <:D AND SITUACAO =:S"),
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}});
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) atrasada(s)");
}

QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdeMensalidadesDataAtual()
{
    const qint64 n = TClassePainelContadores::contar(
        *FQuery, QStringLiteral("SELECT COUNT(*) FROM ") + FTabela + QStringLiteral(" WHERE DATA_VENCIMENTO =:D AND SITUACAO =:S"),
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}});
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) com vencimento  para hoje");
}
