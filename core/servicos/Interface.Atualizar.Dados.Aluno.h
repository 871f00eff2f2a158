#pragma once
// The enrolments keep copies of names (the student's, the package's); the
// student-data update service of the enrolments subsystem rewrites them.
// Other subsystems reach it through Servicos::criar<iAtualizarTabelasDadosAlunos>().
#include <QString>

class iAtualizarTabelasDadosAlunos
{
public:
    virtual ~iAtualizarTabelasDadosAlunos() = default;
    // The id whose copies are rewritten (a student's or a package's); 0 is
    // refused with "ERRO! Informe o código do aluno".
    virtual iAtualizarTabelasDadosAlunos &codigo(int value) = 0;
    // The name to write; empty is refused with "ERRO! Informe o nome do aluno(a)".
    virtual iAtualizarTabelasDadosAlunos &nome(const QString &value) = 0;
    // NOME_ALUNO := the name in the student's rows of one table (matched by
    // ID_ALUNO, whatever their status), in the running operation's
    // transaction: a failure undoes that operation whole.
    virtual iAtualizarTabelasDadosAlunos &atualizarResponsavel() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarMatriculas() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarMensalidades() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarContrato() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarMateriaisEscolares() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarTurmasAlunos() = 0;
    virtual iAtualizarTabelasDadosAlunos &atualizarModulosMatriculas() = 0;
    // PACOTE := the name in every enrolment of the package, whatever its
    // status, in the running operation's transaction.
    virtual iAtualizarTabelasDadosAlunos &atualizarPacotesAlunos() = 0;
};
