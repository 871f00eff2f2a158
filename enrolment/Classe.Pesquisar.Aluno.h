#pragma once
#include "Classe.Query.h"
#include "Colunas.h"
#include "Interfaces.h"
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;

// The student quick search (see iPesquisarAlunos).
class TEntityPesquisarAluno final : public iPesquisarAlunos
{
public:
    // Opens the newest 100 rows of the view on the given query object.
    explicit TEntityPesquisarAluno(std::shared_ptr<iQueryFireDac> query = TclasseQuery::New());
    static std::shared_ptr<iPesquisarAlunos> New();

    iPesquisarAlunos &getCampo(const QString &value) override;
    iPesquisarAlunos &getValor(const QString &value) override;
    iPesquisarAlunos &sqlPesquiar() override;
    iPesquisarAlunos &sqlAluno(int aluno, int matricula) override;
    iPesquisarAlunos &atualizar() override;
    iPesquisarAlunos &ordenarGrid(const QString &campo) override;
    iPesquisarAlunos &listarDataSource(GridModel *dataSource) override;
    SqlDataSet &dados() override;
    const Colunas::Tabela &colunas() const override { return tabela(); }

    // The view's definition.
    static const Colunas::Tabela &tabela();

private:
    // The condition that keeps the name search to the students it can find
    // ("ID IN (...)"); empty when the search reads the view as it is.
    QString alunosCandidatos() const;

    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
};
