/*
 * Reads one enrolment for the printed evaluation history through two queries that take the same
 * parameter M. getValor only stores the enrolment number and sqlPesquisar runs both queries with
 * it, so getValor has to come first; listarGrid attaches the student query, not the disciplines,
 * to a grid.
 */
#include "Classe.Relatorio.Visualizar.Dados.Alunos.Historico.h"
#include "Classe.Entity.Cadastrar.Avaliacaoes.Aluno.h"
#include "DataSet.h"
#include "GridModel.h"

TEntityVisualizarDadosAlunosHitorico::TEntityVisualizarDadosAlunosHitorico()
    : FQuery(std::make_unique<SqlDataSet>()), FDisciplinas(std::make_unique<SqlDataSet>())
{
    FQuery->setSQL(QStringLiteral("SELECT * FROM VIS_DADOS_ALUNOS_HISTORICO WHERE MATRICULA =:M"));
    // The disciplines in the order the marks were entered.
    FDisciplinas->setSQL(QStringLiteral("SELECT BIMESTRE, CURSO, NOTA, SITUACAO FROM AVALIACOES "
                                        "WHERE MATRICULA = :M ORDER BY ID"));
}

TEntityVisualizarDadosAlunosHitorico::~TEntityVisualizarDadosAlunosHitorico() = default;

std::shared_ptr<iVisualizarDadosAlunosHistorico> TEntityVisualizarDadosAlunosHitorico::New()
{
    return std::make_shared<TEntityVisualizarDadosAlunosHitorico>();
}

iVisualizarDadosAlunosHistorico &TEntityVisualizarDadosAlunosHitorico::getValor(int matricula)
{
    FValor = matricula;
    return *this;
}

iVisualizarDadosAlunosHistorico &TEntityVisualizarDadosAlunosHitorico::sqlPesquisar()
{
    for (SqlDataSet *ds : {FQuery.get(), FDisciplinas.get()}) {
        // Closing first lets one object serve several searches: both queries reopen with the
        // current FValor, which is still 0 if getValor was never called.
        ds->close();
        ds->setParam(QStringLiteral("M"), FValor);
        ds->open();
    }
    // Marks print as the register shows them.
    TClasseEntityAvaliacoesAluno::colunas().rotular(*FDisciplinas);
    return *this;
}

iVisualizarDadosAlunosHistorico &TEntityVisualizarDadosAlunosHitorico::listarGrid(GridModel *dataSource)
{
    // A null grid model is accepted and leaves everything as it was.
    if (dataSource)
        dataSource->setDataSet(FQuery.get());
    return *this;
}
