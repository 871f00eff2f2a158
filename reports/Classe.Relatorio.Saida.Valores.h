#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório Saída de valores" (SAIDA_VALORES): the kind of outflow is hidden in the grid and kept
// in the export.
class iRelatorioSaidaValores : public iRelatorio<iRelatorioSaidaValores>
{ };

class TEntityRelatorioSaidaValores final : public TEntityRelatorio<iRelatorioSaidaValores>
{
public:
    TEntityRelatorioSaidaValores();
    static std::shared_ptr<iRelatorioSaidaValores> New();
    static const Colunas::Vista &tabela();
};
