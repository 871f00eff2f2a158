#pragma once
#include <memory>

class GridModel;
class SqlDataSet;

// What the printed evaluation history reads of one enrolment: the student's
// block (view VIS_DADOS_ALUNOS_HISTORICO, one row per enrolment) and the
// enrolment's evaluations as its list of disciplines. Both stay unopened,
// and print empty, until an enrolment is read.
class iVisualizarDadosAlunosHistorico
{
public:
    virtual ~iVisualizarDadosAlunosHistorico() = default;
    virtual iVisualizarDadosAlunosHistorico &getValor(int matricula) = 0;
    virtual iVisualizarDadosAlunosHistorico &sqlPesquisar() = 0;
    virtual iVisualizarDadosAlunosHistorico &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
    virtual SqlDataSet &disciplinas() = 0;
};

class TEntityVisualizarDadosAlunosHitorico final : public iVisualizarDadosAlunosHistorico
{
public:
    TEntityVisualizarDadosAlunosHitorico();
    ~TEntityVisualizarDadosAlunosHitorico() override;
    static std::shared_ptr<iVisualizarDadosAlunosHistorico> New();

    iVisualizarDadosAlunosHistorico &getValor(int matricula) override;
    iVisualizarDadosAlunosHistorico &sqlPesquisar() override;
    iVisualizarDadosAlunosHistorico &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override { return *FQuery; }
    SqlDataSet &disciplinas() override { return *FDisciplinas; }

private:
    std::unique_ptr<SqlDataSet> FQuery;
    std::unique_ptr<SqlDataSet> FDisciplinas;
    int FValor = 0;
};
