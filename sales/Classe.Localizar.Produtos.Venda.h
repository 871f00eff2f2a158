#pragma once
#include "Classe.Query.h"
#include "Money.h"
#include <QString>
#include <memory>

class GridModel;
class QLabel;
class SqlDataSet;
namespace Colunas {
class Vista;
}

// Finds the products of a sale (PRODUTOS): by the beginning of a column or
// by equality. The results read the current row (empty texts and 0 without
// one). Checks no stock: the lookup window does.
class iLocalizarProdutoVenda
{
public:
    virtual ~iLocalizarProdutoVenda() = default;
    virtual iLocalizarProdutoVenda &getCampo(const QString &value) = 0;
    // Kept in upper case, so a name is found however it was typed.
    virtual iLocalizarProdutoVenda &getValor(const QString &value) = 0;
    virtual iLocalizarProdutoVenda &pesquisar() = 0;
    virtual iLocalizarProdutoVenda &pesquisarStatica() = 0;
    virtual QString retornarProduto() = 0;
    virtual QString retornarCodigoBarras() = 0;
    virtual int retornarCodigo() = 0;
    virtual int retornarQuatidadeEstoque() = 0;
    // True unless VENDER_COM_EST_BAIXO reads exactly "Nao" (empty: true).
    virtual bool venderComEstoqueBaixo() = 0;
    virtual Money retornarValorItem() = 0;
    // Shows the current row's photo in the box (none: the box is emptied).
    virtual iLocalizarProdutoVenda &retornarFoto(QLabel *imagem) = 0;
    virtual iLocalizarProdutoVenda &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityLocalizarProdutosVenda final : public iLocalizarProdutoVenda
{
public:
    TEntityLocalizarProdutosVenda();
    static std::shared_ptr<iLocalizarProdutoVenda> New();
    // The grid's view: every column of PRODUTOS, the sale's own shown.
    static const Colunas::Vista &vista();
    // The sell-beyond rule, for a value read elsewhere.
    static bool podeVenderSemEstoque(const QString &venderComEstoqueBaixo);

    iLocalizarProdutoVenda &getCampo(const QString &value) override;
    iLocalizarProdutoVenda &getValor(const QString &value) override;
    iLocalizarProdutoVenda &pesquisar() override;
    iLocalizarProdutoVenda &pesquisarStatica() override;
    QString retornarProduto() override;
    QString retornarCodigoBarras() override;
    int retornarCodigo() override;
    int retornarQuatidadeEstoque() override;
    bool venderComEstoqueBaixo() override;
    Money retornarValorItem() override;
    iLocalizarProdutoVenda &retornarFoto(QLabel *imagem) override;
    iLocalizarProdutoVenda &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    bool temLinha();

    QString FTabela;
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
};
