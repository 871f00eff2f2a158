/*
 * Runs three selects and binds each result to a grid model of the caller. The company row is read
 * once, on construction, while the sale and its items are read at each call with the number held
 * at that moment. getVenda therefore comes first, and a later getVenda shows only after the two
 * sale methods are called again.
 */
#include "Classe.Entity.Selecionar.Tipo.Impressao.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "GridModel.h"

TEntitySelecionarTipoImpressao::TEntitySelecionarTipoImpressao() : FEmpresa(TclasseQuery::New())
{
    // The company register holds one row; the newest wins should there be more.
    FEmpresa->executeSQL(QStringLiteral("select * from DADOS_EMPRESA order by ID desc"));
}

TEntitySelecionarTipoImpressao::~TEntitySelecionarTipoImpressao() = default;

std::shared_ptr<iSelecionarTipoImpressao> TEntitySelecionarTipoImpressao::New()
{
    return std::make_shared<TEntitySelecionarTipoImpressao>();
}

iSelecionarTipoImpressao &TEntitySelecionarTipoImpressao::getVenda(int value)
{
    FVenda = value;
    return *this;
}

iSelecionarTipoImpressao &TEntitySelecionarTipoImpressao::selecionarDadosEmpresa(GridModel *dataSource)
{
    dataSource->setDataSet(&FEmpresa->TQuery());
    return *this;
}

iSelecionarTipoImpressao &TEntitySelecionarTipoImpressao::seleionarvenda(GridModel *dataSource)
{
    auto query = TclasseQuery::New();
    query->executeSQL(
        QStringLiteral("select * from VENDAS_PRODUTOS where ID = :valor"), {{QStringLiteral("valor"), FVenda}});
    dataSource->setDataSet(&query->TQuery());
    // Replaced only after the model has moved to the new data set; the other order could free the
    // old query while still bound.
    FQueryVenda = std::move(query);
    return *this;
}

iSelecionarTipoImpressao &TEntitySelecionarTipoImpressao::selecionarItensVenda(GridModel *dataSource)
{
    auto query = TclasseQuery::New();
    query->executeSQL(QStringLiteral("select * from ITENS_VENDAS where ID_VENDA = :valor order by ID"),
        {{QStringLiteral("valor"), FVenda}});
    dataSource->setDataSet(&query->TQuery());
    // Same order as for the sale: bind first, then let go of the previous query.
    FQueryItens = std::move(query);
    return *this;
}
