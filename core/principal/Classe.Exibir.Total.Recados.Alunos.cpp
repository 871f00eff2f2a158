/*
 * Counts the RECADOS_ALUNOS rows that are dated today and still marked Nao, and puts the number
 * into the sentence shown on the dashboard.
 */
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Painel.Contadores.h"
#include "Clock.h"

// Unopened until the first count, which replaces whatever it would hold.
TClasseEntityExibirRecados::TClasseEntityExibirRecados() : FQuery(TclasseQuery::New()) { }

std::shared_ptr<iExibirTotalRecados> TClasseEntityExibirRecados::New()
{
    return std::make_shared<TClasseEntityExibirRecados>();
}

QString TClasseEntityExibirRecados::condicaoPendentesHoje()
{
    return QStringLiteral(" WHERE DATA_AVISO =:D AND VISTO =:V");
}

// The keys must match the :D and :V markers of condicaoPendentesHoje, so change both together. A
// row whose VISTO is null fails the comparison and is not counted.
QVariantHash TClasseEntityExibirRecados::parametrosPendentesHoje()
{
    return {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("V"), QStringLiteral("Nao")}};
}

QString TClasseEntityExibirRecados::exibirTotalRecadosAlunos()
{
    const qint64 n = PainelContadores::contar(*FQuery,
        QStringLiteral("SELECT COUNT(*) FROM ") + FTabela + condicaoPendentesHoje(), parametrosPendentesHoje());
    return QStringLiteral(" Há ") + QString::number(n) + QStringLiteral(" recado(s) anotado(s) para hoje");
}
