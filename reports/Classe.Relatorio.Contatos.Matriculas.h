#pragma once
#include "Classe.Relatorio.h"

// Whom to call in a class (VISUALIZAR_CONTATOS_ALUNO_001: one row per
// student, enrolment and class): the family's operations alone.
class iRelatorioContatosAlunos : public iRelatorio<iRelatorioContatosAlunos>
{ };

class TEntityRelatorioContatoMatricula final : public TEntityRelatorio<iRelatorioContatosAlunos>
{
public:
    TEntityRelatorioContatoMatricula();
    static std::shared_ptr<iRelatorioContatosAlunos> New();
    static const Colunas::Tabela &fonte();
    static const Colunas::Vista &tabela();
};
