#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Painel.Contadores.h"
#include "Clock.h"

// Unopened until the first count, which replaces whatever it would hold.
TClasseEntityExibirRecados::TClasseEntityExibirRecados() : FQuery(TclasseQuery::New()) { }

std::shared_ptr<iExibirTotalRecados> TClasseEntityExibirRecados::New()
{
    return std::make_shared<TClasseEntityExibirRecados>();
}

QString TClasseEntityExibirRecados::exibirTotalRecadosAlunos()
{
    // Messages for today that nobody has marked as seen.
    const qint64 n = PainelContadores::contar(*FQuery,
        QStringLiteral("SELECT COUNT(*) FROM ") + FTabela + QStringLiteral(" WHERE DATA_AVISO =:D AND VISTO =:V"),
        {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("V"), QStringLiteral("Nao")}});
    return QStringLiteral(" Há ") + QString::number(n) + QStringLiteral(" recado(s) anotado(s) para hoje");
}
