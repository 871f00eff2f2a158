#pragma once
#include "Classe.Query.h"
#include <QDate>
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;
namespace Colunas {
class Vista;
}

// Finds sales (VENDAS_PRODUTOS): by the beginning of a column, or by the day
// of the sale within a period.
class iLocalizarVenda
{
public:
    virtual ~iLocalizarVenda() = default;
    virtual iLocalizarVenda &getCampo(const QString &value) = 0;
    virtual iLocalizarVenda &getValor(const QString &value) = 0;
    virtual iLocalizarVenda &getDataPesquisar(const QDate &inicio, const QDate &termino) = 0;
    virtual iLocalizarVenda &pesquisar() = 0;
    virtual iLocalizarVenda &pesquisarData() = 0;
    virtual iLocalizarVenda &listarGrid(GridModel *dataSource) = 0;
    virtual SqlDataSet &dados() = 0;
};

class TEntityLocalizarVenda final : public iLocalizarVenda
{
public:
    TEntityLocalizarVenda();
    static std::shared_ptr<iLocalizarVenda> New();
    // The lookup's grid over the sales table, which sales and stock describe.
    static const Colunas::Vista &colunas();

    iLocalizarVenda &getCampo(const QString &value) override;
    iLocalizarVenda &getValor(const QString &value) override;
    iLocalizarVenda &getDataPesquisar(const QDate &inicio, const QDate &termino) override;
    iLocalizarVenda &pesquisar() override;
    iLocalizarVenda &pesquisarData() override;
    iLocalizarVenda &listarGrid(GridModel *dataSource) override;
    SqlDataSet &dados() override;

private:
    QString FTabela;
    std::shared_ptr<iQueryFireDac> FQuery;
    QString FCampo;
    QString FValor;
    QDate FDataInicial;
    QDate FDataFinal;
};
