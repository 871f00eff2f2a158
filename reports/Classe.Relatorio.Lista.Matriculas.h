#pragma once
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"

// The enrolment list's query class: the enrolments (newest first when
// made), searched by a column's start or by their date, always in one
// status, and the student, guardians, classes, modules and materials of
// the enrolment under the cursor.
class iRelatorioListaMatriculas : public iRelatorio<iRelatorioListaMatriculas>
{
public:
    // campo: ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE or PACOTE (another raises
    // "ERRO! Informe o campo que deseja pesquisar").
    virtual iRelatorioListaMatriculas &pesquisarMatricula(
        const QString &campo, const QString &situacao, const QString &valor) = 0;
    virtual iRelatorioListaMatriculas &retornarMatricula(GridModel *value) = 0;
    virtual iRelatorioListaMatriculas &pesquisarAluno(int value) = 0;
    virtual iRelatorioListaMatriculas &retornarAluno(GridModel *value) = 0;
    virtual iRelatorioListaMatriculas &pesquisarResponsavel(int value) = 0;
    virtual iRelatorioListaMatriculas &retornarResponsavel(GridModel *value) = 0;
    virtual iRelatorioListaMatriculas &pesquisarTurmas(int value) = 0;
    virtual iRelatorioListaMatriculas &retornarTurmas(GridModel *value) = 0;
    virtual iRelatorioListaMatriculas &pesquisarModulos(int value) = 0;
    virtual iRelatorioListaMatriculas &retornarModulos(GridModel *value) = 0;
    virtual iRelatorioListaMatriculas &pesquisarMateriais(int value) = 0;
    virtual iRelatorioListaMatriculas &retornarMateriais(GridModel *value) = 0;
    // Enrolments dated between the two days, both included.
    virtual iRelatorioListaMatriculas &pesquisaEntreData(
        const QDate &data1, const QDate &data2, const QString &situacao) = 0;
};

class TEntityRelatorioListaMatricula final : public TEntityRelatorio<iRelatorioListaMatriculas>
{
public:
    // The enrolments open newest first; the other sources on no row.
    TEntityRelatorioListaMatricula();
    static std::shared_ptr<iRelatorioListaMatriculas> New();
    static const Colunas::Vista &tabela(); // the enrolments page
    static const Colunas::Vista &alunos(); // the student page
    static const Colunas::Vista &responsaveis(); // the guardians page

    iRelatorioListaMatriculas &pesquisarMatricula(
        const QString &campo, const QString &situacao, const QString &valor) override;
    iRelatorioListaMatriculas &retornarMatricula(GridModel *value) override { return listarGrid(value); }
    iRelatorioListaMatriculas &pesquisarAluno(int value) override;
    iRelatorioListaMatriculas &retornarAluno(GridModel *value) override;
    iRelatorioListaMatriculas &pesquisarResponsavel(int value) override;
    iRelatorioListaMatriculas &retornarResponsavel(GridModel *value) override;
    iRelatorioListaMatriculas &pesquisarTurmas(int value) override;
    iRelatorioListaMatriculas &retornarTurmas(GridModel *value) override;
    iRelatorioListaMatriculas &pesquisarModulos(int value) override;
    iRelatorioListaMatriculas &retornarModulos(GridModel *value) override;
    iRelatorioListaMatriculas &pesquisarMateriais(int value) override;
    iRelatorioListaMatriculas &retornarMateriais(GridModel *value) override;
    iRelatorioListaMatriculas &pesquisaEntreData(
        const QDate &data1, const QDate &data2, const QString &situacao) override;
    QStringList sentencas() const override;

    // The enrolments under a condition, in one status (compared so that the
    // condition's index, not the status's, reads the rows).
    static QString sqlMatriculas(const QString &condicao);

private:
    PaginasMatricula FPaginas;
};
