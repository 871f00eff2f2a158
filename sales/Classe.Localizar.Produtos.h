#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

class GridModel;
class QLineEdit;
class SqlDataSet;
namespace Colunas {
class Vista;
}

// Finds products (PRODUTOS) for a stock movement, by the beginning of a
// column: code, name or barcode. Refuses nothing: a product without stock
// can be chosen.
class iLocalizarProduto
{
public:
    virtual ~iLocalizarProduto() = default;
    virtual iLocalizarProduto &getCampo(const QString &value) = 0;
    // Refuses an empty column ("Informe por qual campo deseja pesquisar").
    virtual iLocalizarProduto &getCampo(QLineEdit *value) = 0;
    // The value in upper case; refuses an empty one.
    virtual iLocalizarProduto &getValor(const QString &value) = 0;
    virtual iLocalizarProduto &getValor(QLineEdit *value) = 0;
    virtual iLocalizarProduto &sqlPesquisa() = 0;
    virtual iLocalizarProduto &abrir() = 0;
    virtual iLocalizarProduto &fecharQuery() = 0;
    virtual iLocalizarProduto &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityPesquisarProdutos final : public iLocalizarProduto
{
public:
    TEntityPesquisarProdutos();
    static std::shared_ptr<iLocalizarProduto> New();
    // The grid's view of the products: code, name and barcode.
    static const Colunas::Vista &vista();

    iLocalizarProduto &getCampo(const QString &value) override;
    iLocalizarProduto &getCampo(QLineEdit *value) override;
    iLocalizarProduto &getValor(const QString &value) override;
    iLocalizarProduto &getValor(QLineEdit *value) override;
    iLocalizarProduto &sqlPesquisa() override;
    iLocalizarProduto &abrir() override;
    iLocalizarProduto &fecharQuery() override;
    iLocalizarProduto &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    QString FTabela;
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
};
