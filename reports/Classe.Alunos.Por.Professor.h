#pragma once
#include "Classe.Relatorio.h"
#include "Interface.Cadastro.Turma.h"

// The query class of "Alunos por Professores": a teacher's classes (TURMAS,
// newest first), the enrolled students of one class (MATRICULAS_TURMAS) and
// the teacher's amount per student. It only reads: a class is written by the
// classes register alone, which `cadastro()` hands over.
class iComissaoPorAlunoProfessor : public iRelatorio<iComissaoPorAlunoProfessor>
{
public:
    // The enrolled students of the class, bound to the grid.
    virtual iComissaoPorAlunoProfessor &listarTurmasProfessor(int turma, GridModel *dataSource) = 0;
    // The amount per student of the teacher of that exact name (the first
    // one registered); 0 when there is none.
    virtual Money retornarValorPorAlunoProfessor(const QString &professor) = 0;
    // The class students shown (the second query).
    virtual SqlDataSet &alunos() = 0;
    // The classes register's entity: the one writer of TURMAS.
    virtual iCadastroTurma &cadastro() = 0;
};

class TClasseEntityAlunosPorProfessor final : public TEntityRelatorio<iComissaoPorAlunoProfessor>
{
public:
    TClasseEntityAlunosPorProfessor();
    static std::shared_ptr<iComissaoPorAlunoProfessor> New();
    static const Colunas::Vista &tabela(); // the classes
    static const Colunas::Vista &matriculas(); // the class students

    iComissaoPorAlunoProfessor &listarTurmasProfessor(int turma, GridModel *dataSource) override;
    Money retornarValorPorAlunoProfessor(const QString &professor) override;
    SqlDataSet &alunos() override { return FQueryAlunos->TQuery(); }
    iCadastroTurma &cadastro() override;
    iComissaoPorAlunoProfessor &exportar() override { return *this; } // nothing to export
    QStringList sentencas() const override;

private:
    std::shared_ptr<iQueryFireDac> FQueryAlunos;
    std::shared_ptr<iCadastroTurma> FCadastro;
};
