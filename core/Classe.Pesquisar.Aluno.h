#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;

// The student quick search: students with their enrolments and guardian
// (view V_ALUNO_MATR_RESP3), newest first, at most 100 rows. Unlike the
// registers' prefix searches it finds the value anywhere in the column.
class iPesquisarAlunos
{
public:
    virtual ~iPesquisarAlunos() = default;
    // One of the view's columns, chosen by the program (never typed text).
    virtual iPesquisarAlunos &getCampo(const QString &value) = 0;
    // The text to find; kept in upper case.
    virtual iPesquisarAlunos &getValor(const QString &value) = 0;
    virtual iPesquisarAlunos &sqlPesquiar() = 0;
    virtual iPesquisarAlunos &atualizar() = 0;
    virtual iPesquisarAlunos &ordenarGrid(const QString &campo) = 0;
    virtual iPesquisarAlunos &listarDataSource(GridModel *dataSource) = 0;
    // The rows of the last search.
    virtual SqlDataSet &dados() = 0;
};

class TEntityPesquisarAluno final : public iPesquisarAlunos
{
public:
    // Opens the newest 100 rows of the view on the given query object.
    explicit TEntityPesquisarAluno(std::shared_ptr<iQueryFireDac> query = TclasseQuery::New());
    static std::shared_ptr<iPesquisarAlunos> New();

    iPesquisarAlunos &getCampo(const QString &value) override;
    iPesquisarAlunos &getValor(const QString &value) override;
    iPesquisarAlunos &sqlPesquiar() override;
    iPesquisarAlunos &atualizar() override;
    iPesquisarAlunos &ordenarGrid(const QString &campo) override;
    iPesquisarAlunos &listarDataSource(GridModel *dataSource) override;
    SqlDataSet &dados() override;

    // The LIKE pattern that finds a text anywhere in a column, its own "%",
    // "_" and "\" taken literally (the statement says ESCAPE '\').
    static QString padraoContem(const QString &texto);

private:
    QString FView = QStringLiteral("V_ALUNO_MATR_RESP3");
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
};
