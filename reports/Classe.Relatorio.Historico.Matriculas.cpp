/*
 * Gives the enrolment history its column map, built from the summary labels that the record
 * sheet's enrolment page also starts with; searching and listing come from the base class.
 */
#include "Classe.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"

const Colunas::Vista &TEntityRelatorioHistoricoMatriculas::tabela()
{
    static const Colunas::Vista t =
        RelatorioMatricula::vista(QStringLiteral("relatorioHistoricoMatriculas"), RelatorioMatricula::resumo());
    return t;
}

TEntityRelatorioHistoricoMatriculas::TEntityRelatorioHistoricoMatriculas() : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioHistoricoMatriculas> TEntityRelatorioHistoricoMatriculas::New()
{
    return std::make_shared<TEntityRelatorioHistoricoMatriculas>();
}
