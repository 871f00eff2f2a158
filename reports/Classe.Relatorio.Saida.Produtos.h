#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatorio Saída de Produtos" (SAIDA_PRODUTOS): its
// period needs no search value.
class iRelatorioSaidaProdutos : public iRelatorio<iRelatorioSaidaProdutos>
{ };

class TClasseEntityRelatorioSaidaProdutos final : public TEntityRelatorio<iRelatorioSaidaProdutos>
{
public:
    TClasseEntityRelatorioSaidaProdutos();
    static std::shared_ptr<iRelatorioSaidaProdutos> New();
    static const Colunas::Vista &tabela();
};
