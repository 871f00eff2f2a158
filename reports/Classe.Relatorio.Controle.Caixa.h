#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório Controle de Caixa" (CONTROLE_CAIXA): its statuses are kept in lower case, and so is the
// value it searches by.
class iRelatorioControleCaixa : public iRelatorio<iRelatorioControleCaixa>
{ };

class TEntityRelatorioControleCaixa final : public TEntityRelatorio<iRelatorioControleCaixa>
{
public:
    TEntityRelatorioControleCaixa();
    static std::shared_ptr<iRelatorioControleCaixa> New();
    static const Colunas::Vista &tabela();
};
