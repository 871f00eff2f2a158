#include "Classe.Entity.Localizar.Venda.h"
#include "Colunas.h"
#include "Classe.Localizar.h"
#include "DataSet.h"
#include "GridModel.h"

const Colunas::Tabela &TEntityLocalizarVenda::colunas()
{
    using namespace Localizar;
    static const Colunas::Tabela tabela(QStringLiteral("VENDAS_PRODUTOS"),
        {
            mostrar("ID", FieldType::Integer, 0, "Venda"),
            mostrar("ID_CLIENTE_ALUNO", FieldType::Integer, 0, "Cód. Aluno"),
            mostrar("ALUNO_CLIENTE", FieldType::String, 150, "Nome do cliente", 30),
            mostrar("CPF", FieldType::String, 20, "CPF"),
            ocultar("VALOR_VENDA", FieldType::Money),
            ocultar("DESCONTO", FieldType::Money),
            ocultar("ACRESCIMO", FieldType::Money),
            mostrar("VALOR_TOTAL_VENDA", FieldType::Money, 0, "Total"),
            ocultar("QUANTIDADE_PARCELAS", FieldType::Integer),
            ocultar("FORMA_PAGAMENTO", FieldType::String, 100),
            mostrar("SITUACAO", FieldType::String, 20, "Situação"),
            ocultar("ID_FUNCIONARIO", FieldType::Integer),
            ocultar("NOME_FUNCIONARIO", FieldType::String, 100),
            ocultar("OBS", FieldType::String, 500),
            mostrar("DATA_VENDA", FieldType::Date, 0, "Data"),
            ocultar("HORA_VENDA", FieldType::Time),
        });
    return tabela;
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
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::pesquisarData()
{
    FQuery->getCampo(QStringLiteral("DATA_VENDA")).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
    FQuery->sqlPesquisarData(FTabela);
    return *this;
}

iLocalizarVenda &TEntityLocalizarVenda::listarGrid(GridModel *dataSource)
{
    static const Colunas::Vista vista = Colunas::Vista::completa(QStringLiteral("localizarVenda"), colunas());
    Localizar::listar(dados(), vista, dataSource);
    return *this;
}

SqlDataSet &TEntityLocalizarVenda::dados() { return FQuery->TQuery(); }
