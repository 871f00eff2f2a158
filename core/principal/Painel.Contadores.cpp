#include "Painel.Contadores.h"
#include "Classe.Exibir.Total.Matriculas.Dia.Atual.h"
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Classe.Query.h"
#include "Interfaces.h"
#include "Servicos.h"
#include "Clock.h"
#include "DataSet.h"

qint64 PainelContadores::contar(iQueryFireDac &query, const QString &sql, const QVariantHash &params)
{
    // The database counts; no row is fetched to be counted here.
    query.executeSQL(sql, params);
    return query.TQuery().field(0).asLargeInt();
}

QString PainelContadores::compromissosHoje()
{
    // Day and month are stored as two-digit texts and the year as four.
    const QDate hoje = Clock::today();
    auto query = TclasseQuery::New();
    const qint64 n = contar(*query,
                            QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where dia =:d and mes =:m and ano =:a"),
                            {{QStringLiteral("d"), hoje.toString(QStringLiteral("dd"))},
                             {QStringLiteral("m"), hoje.toString(QStringLiteral("MM"))},
                             {QStringLiteral("a"), hoje.toString(QStringLiteral("yyyy"))}});
    return QStringLiteral("Temos ") + QString::number(n) + QStringLiteral(" compromissos agendados para hoje");
}

TTextosPainel PainelContadores::calcular()
{
    TTextosPainel textos;
    auto mensalidades = Servicos::criar<iRelatorioMensalidadeAtrasada>();
    textos.lblMensalidadeAtrasada = mensalidades->exibirQtdemensalidades();
    textos.lblMensalidadeHoje = mensalidades->exibirQtdeMensalidadesDataAtual();
    textos.lblCompromissos = compromissosHoje();
    textos.lblTotalMatricula = TClasseEntityExibirTotalMatricula::New()->exibirTotalMatriculaDataAtual();
    textos.lblTotalRecados = TClasseEntityExibirRecados::New()->exibirTotalRecadosAlunos();
    return textos;
}
