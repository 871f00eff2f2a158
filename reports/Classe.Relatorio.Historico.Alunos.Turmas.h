#pragma once
#include "Classe.Relatorio.h"

// The query class of "Histórico de turmas dos alunos" (VIS_HIST_ALUNO_TURMA):
// the classes an enrolment left when it was cancelled, locked or finalised,
// with the student's name.
class iRelatorioHistoricoAlunosTurmas : public iRelatorio<iRelatorioHistoricoAlunosTurmas>
{ };

class TEntityRelatorioAlunosHistoricoTurmas final : public TEntityRelatorio<iRelatorioHistoricoAlunosTurmas>
{
public:
    TEntityRelatorioAlunosHistoricoTurmas();
    static std::shared_ptr<iRelatorioHistoricoAlunosTurmas> New();
    // The view's definition and the report's labels over it.
    static const Colunas::Tabela &fonte();
    static const Colunas::Vista &tabela();
};
