#pragma once
#include <memory>

class GridModel;
class iQueryFireDac;

// What a sale receipt prints: the company row, one sale and its items, each
// bound to the caller's grid model. The queries live as long as the object,
// so the models bound to them stay valid.
class iSelecionarTipoImpressao
{
public:
    virtual ~iSelecionarTipoImpressao() = default;
    // The sale to print (0 until set: no sale).
    virtual iSelecionarTipoImpressao &getVenda(int value) = 0;
    // The company row, newest first.
    virtual iSelecionarTipoImpressao &selecionarDadosEmpresa(GridModel *dataSource) = 0;
    // The sale's row of VENDAS_PRODUTOS.
    virtual iSelecionarTipoImpressao &seleionarvenda(GridModel *dataSource) = 0;
    // The sale's rows of ITENS_VENDAS, in key order.
    virtual iSelecionarTipoImpressao &selecionarItensVenda(GridModel *dataSource) = 0;
};

class TEntitySelecionarTipoImpressao final : public iSelecionarTipoImpressao
{
public:
    TEntitySelecionarTipoImpressao();
    ~TEntitySelecionarTipoImpressao() override;
    static std::shared_ptr<iSelecionarTipoImpressao> New();

    iSelecionarTipoImpressao &getVenda(int value) override;
    iSelecionarTipoImpressao &selecionarDadosEmpresa(GridModel *dataSource) override;
    iSelecionarTipoImpressao &seleionarvenda(GridModel *dataSource) override;
    iSelecionarTipoImpressao &selecionarItensVenda(GridModel *dataSource) override;

private:
    int FVenda = 0;
    std::shared_ptr<iQueryFireDac> FEmpresa;
    std::shared_ptr<iQueryFireDac> FQueryVenda;
    std::shared_ptr<iQueryFireDac> FQueryItens;
};
