#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório das Entradas" (ENTRADAS_PRODUTOS): its
// period needs no search value.
class IRelatorioEntradasProdutos : public iRelatorio<IRelatorioEntradasProdutos>
{ };

class TClasseEntityRelatorioEntradaProdutos final : public TEntityRelatorio<IRelatorioEntradasProdutos>
{
public:
    TClasseEntityRelatorioEntradaProdutos();
    static std::shared_ptr<IRelatorioEntradasProdutos> New();
    static const Colunas::Vista &tabela();
};
