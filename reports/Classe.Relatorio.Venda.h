#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório de Vendas": the sales (VENDAS_PRODUTOS) on
// the family's query, and a second query for the items (ITENS_VENDAS) of
// one sale.
class iRelatorioVendas : public iRelatorio<iRelatorioVendas>
{
public:
    // The search value as written: no change of case, no check for empty.
    virtual iRelatorioVendas &getValor1(const QString &value) = 0;
    // The family's sort toggle, on the items.
    virtual iRelatorioVendas &ordenarGridItens(const QString &column) = 0;
    // The items of the sale `venda` (none for 0), shown on `dataSource`
    // with their captions.
    virtual iRelatorioVendas &retornarItensVenda(int venda, GridModel *dataSource) = 0;
    // CSV of the items listed (the header alone when none are).
    virtual iRelatorioVendas &exportarItensVenda() = 0;
    virtual SqlDataSet &itens() = 0;
};

class TClasseEntityRelatorioVendas final : public TEntityRelatorio<iRelatorioVendas>
{
public:
    TClasseEntityRelatorioVendas();
    static std::shared_ptr<iRelatorioVendas> New();
    static const Colunas::Vista &tabela();
    static const Colunas::Vista &tabelaItens();
    static const QString &sentencaItens();

    iRelatorioVendas &getValor1(const QString &value) override;
    iRelatorioVendas &ordenarGridItens(const QString &column) override;
    iRelatorioVendas &retornarItensVenda(int venda, GridModel *dataSource) override;
    iRelatorioVendas &exportarItensVenda() override;
    SqlDataSet &itens() override { return FQueryItensVenda->TQuery(); }

private:
    std::shared_ptr<iQueryFireDac> FQueryItensVenda;
};
