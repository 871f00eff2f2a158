/*
 * Searches the sales table through one query object that lives as long as the lookup. The setters
 * store the criteria and return the object for chaining; nothing reaches the query until pesquisar
 * or pesquisarData passes them on. listarGrid and dados then work on that same query's rows, so
 * the criteria must be set before the search, and the search run before listing.
 */
#include "Classe.Entity.Localizar.Venda.h"
#include "Colunas.h"
#include "Classe.Localizar.h"
#include "DataSet.h"
#include "GridModel.h"

const Colunas::Vista &TEntityLocalizarVenda::colunas()
{
    using namespace Localizar;
    static const Colunas::Vista vista(QStringLiteral("localizarVenda"), QStringLiteral("VENDAS_PRODUTOS"),
        {ver("ID", "Venda"), ver("ID_CLIENTE_ALUNO", "Cód. Aluno"), ver("ALUNO_CLIENTE", "Nome do cliente", 30),
            ver("CPF", "CPF"), ver("VALOR_TOTAL_VENDA", "Total"), ver("SITUACAO", "Situação"),
            ver("DATA_VENDA", "Data")});
    return vista;
}

TEntityLocalizarVenda::TEntityLocalizarVenda() : FTabela(QStringLiteral("VENDAS_PRODUTOS")), FQuery(TclasseQuery::New())
{
    FQuery->openQuery(FTabela);
}

std::shared_ptr<iLocalizarVenda> TEntityLocalizarVenda::New() { return std::make_shared<TEntityLocalizarVenda>(); }

iLocalizarVenda &TEntityLocalizarVenda::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::getValor(const QString &value)
{
    // The value is upper-cased here, so pesquisar passes on "MARIA" for a typed "maria".
    FValor = Colunas::maiusculas(value);
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::getDataPesquisar(const QDate &inicio, const QDate &termino)
{
    FDataInicial = inicio;
    FDataFinal = termino;
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::pesquisar()
{
    // The column is handed over on each search, because pesquisarData leaves the query set to
    // DATA_VENDA.
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::pesquisarData()
{
    // The period applies to the sale date whatever column getCampo stored.
    FQuery->getCampo(QStringLiteral("DATA_VENDA")).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
    FQuery->sqlPesquisarData(FTabela);
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::listarGrid(GridModel *dataSource)
{
    Localizar::listar(dados(), colunas(), dataSource);
    return *this;
}

SqlDataSet &TEntityLocalizarVenda::dados() { return FQuery->TQuery(); }
