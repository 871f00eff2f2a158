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
    // PACOTE := the name in every enrolment of the package, whatever its
    // status, in the running operation's transaction.
    virtual iAtualizarTabelasDadosAlunos &atualizarPacotesAlunos() = 0;
};
