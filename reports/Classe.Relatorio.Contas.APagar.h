#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório de contas a pagar" (CONTAS_A_PAGAR).
class iRelatorioContasAPagar : public iRelatorio<iRelatorioContasAPagar>
{ };

class TEntityRelatorioContasAPagar final : public TEntityRelatorio<iRelatorioContasAPagar>
{
public:
    TEntityRelatorioContasAPagar();
    static std::shared_ptr<iRelatorioContasAPagar> New();
    static const Colunas::Vista &tabela();
};
