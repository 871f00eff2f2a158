#include "Classe.Exibir.Total.Matriculas.Dia.Atual.h"
#include "Painel.Contadores.h"
#include "Clock.h"

// The query object is left unopened until the first count: the count
// replaces whatever it held, so reading the table first would be wasted.
TClasseEntityExibirTotalMatricula::TClasseEntityExibirTotalMatricula() : FQuery(TclasseQuery::New()) { }

std::shared_ptr<iExibirtotalMatricuclas> TClasseEntityExibirTotalMatricula::New()
{
    return std::make_shared<TClasseEntityExibirTotalMatricula>();
}

QString TClasseEntityExibirTotalMatricula::exibirTotalMatriculaDataAtual()
{
    // The enrolments whose date lies between today and today.
    const QDate hoje = Clock::today();
    const qint64 n = PainelContadores::contar(*FQuery,
        QStringLiteral("select count(*) from ") + FTabela + QStringLiteral(" where DATA_MATRICULA between :d1 and :d2"),
        {{QStringLiteral("d1"), hoje}, {QStringLiteral("d2"), hoje}});
    return QString::number(n) + QStringLiteral(" nova(s) matrícula(s) realizada(s) hoje");
}
