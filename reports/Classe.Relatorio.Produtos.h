#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório de produtos" (PRODUTOS), with the two stock
// levels: low is at or below the minimum, normal above it.
class iRelatorioEstoque : public iRelatorio<iRelatorioEstoque>
{
public:
    virtual iRelatorioEstoque &estoqueNormal() = 0;
    virtual iRelatorioEstoque &estoqueBaixo() = 0;
};

class TClasseEntityRelatorioProdutos final : public TEntityRelatorio<iRelatorioEstoque>
{
public:
    TClasseEntityRelatorioProdutos();
    static std::shared_ptr<iRelatorioEstoque> New();
    static const Colunas::Vista &tabela();
    iRelatorioEstoque &estoqueNormal() override;
    iRelatorioEstoque &estoqueBaixo() override;
    QStringList sentencas() const override;
};
