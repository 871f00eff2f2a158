#pragma once
#include "Classe.Query.h"
#include "Colunas.h"
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;

// Finds a student (view VISUALIZAR_ALUNOS_PESQ, by the start of a column)
// and a student's enrolments (view VISUALIZAR_MATRICULAS_PESQ, by equality),
// each on a query object of its own.
class iLocalizarAlunosMatriculas
{
public:
    virtual ~iLocalizarAlunosMatriculas() = default;
    virtual iLocalizarAlunosMatriculas &getCampo(const QString &value) = 0;
    virtual iLocalizarAlunosMatriculas &getValor(const QString &value) = 0;
    virtual iLocalizarAlunosMatriculas &localizarAluno(GridModel *dataSource) = 0;
    virtual iLocalizarAlunosMatriculas &localizarMatricula(GridModel *dataSource) = 0;
    virtual SqlDataSet &alunos() = 0;
    virtual SqlDataSet &matriculas() = 0;
};

class TClasseEntityLocalizarAlunoMatricula final : public iLocalizarAlunosMatriculas
{
public:
    TClasseEntityLocalizarAlunoMatricula();
    static std::shared_ptr<iLocalizarAlunosMatriculas> New();

    iLocalizarAlunosMatriculas &getCampo(const QString &value) override;
    iLocalizarAlunosMatriculas &getValor(const QString &value) override;
    iLocalizarAlunosMatriculas &localizarAluno(GridModel *dataSource) override;
    iLocalizarAlunosMatriculas &localizarMatricula(GridModel *dataSource) override;
    SqlDataSet &alunos() override;
    SqlDataSet &matriculas() override;

    // The two views' definitions.
    static const Colunas::Tabela &alunosTabela();
    static const Colunas::Tabela &matriculasTabela();

private:
    std::shared_ptr<iQueryFireDac> FQueryAlunos;
    std::shared_ptr<iQueryFireDac> FQueryMatriculas;
    QString FCampo;
    QString FValor;
};
