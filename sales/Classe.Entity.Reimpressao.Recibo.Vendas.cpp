/*
 * Lists the sales of VENDAS_PRODUTOS, newest first, and the items of one chosen sale. A single
 * query serves the sales: the constructor opens it in full, and pesquisar or pesquisarData runs it
 * again for a column prefix or a period. The setters only keep the criteria, so they must come
 * before the search that uses them. The items have a query of their own, loaded by
 * retornarItensVendas and then bound by listarGridItensVendas, in that order.
 */
#include "Classe.Entity.Reimpressao.Recibo.Vendas.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Recusa.h"
#include <QLineEdit>

const Colunas::Vista &TEntityReimpressaoReciboVendas::colunas()
{
    // Built on the first call and shared afterwards. The names must match the columns that the
    // select * statements bring, so a column renamed in VENDAS_PRODUTOS has to be renamed here
    // too.
    static const Colunas::Vista vista =
        Colunas::Vista(QStringLiteral("reimpressaoReciboVendas"), QStringLiteral("VENDAS_PRODUTOS"),
            {
                {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Cód. da Venda")},
                {.coluna = QStringLiteral("ID_CLIENTE_ALUNO"), .rotulo = QStringLiteral("Cód. Aluno")},
                {.coluna = QStringLiteral("ALUNO_CLIENTE"), .rotulo = QStringLiteral("Cliente / Aluno"), .largura = 30},
                {.coluna = QStringLiteral("CPF"), .rotulo = QStringLiteral("CPF"), .largura = 15},
                {.coluna = QStringLiteral("DATA_VENDA"), .rotulo = QStringLiteral("Data da venda")},
                {.coluna = QStringLiteral("HORA_VENDA"), .rotulo = QStringLiteral("Hora da venda")},
                {.coluna = QStringLiteral("VALOR_VENDA"), .rotulo = QStringLiteral("Valor da venda")},
                {.coluna = QStringLiteral("DESCONTO"), .rotulo = QStringLiteral("Desconto")},
                {.coluna = QStringLiteral("ACRESCIMO"), .rotulo = QStringLiteral("Acréscimo")},
                {.coluna = QStringLiteral("VALOR_TOTAL_VENDA"), .rotulo = QStringLiteral("Valor total da venda")},
                {.coluna = QStringLiteral("QUANTIDADE_PARCELAS"), .rotulo = QStringLiteral("Qtde. Parcelas")},
                {.coluna = QStringLiteral("FORMA_PAGAMENTO"), .rotulo = QStringLiteral("Formas de pagamento")},
                {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
                {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
            })
            .comChaves({QStringLiteral("ID"), QStringLiteral("ALUNO_CLIENTE"), QStringLiteral("DATA_VENDA"),
                QStringLiteral("VALOR_TOTAL_VENDA"), QStringLiteral("SITUACAO")});
    return vista;
}

const Colunas::Vista &TEntityReimpressaoReciboVendas::colunasItens()
{
    // ID and ID_VENDA are fetched as well, since retornarItensVendas sorts and filters by them,
    // but they have no entry and so get no title here.
    static const Colunas::Vista vista(QStringLiteral("reimpressaoReciboVendasItens"), QStringLiteral("ITENS_VENDAS"),
        {
            {.coluna = QStringLiteral("ID_PRODUTO"), .rotulo = QStringLiteral("Cód. Produto")},
            {.coluna = QStringLiteral("PRODUTO"), .rotulo = QStringLiteral("Produto"), .largura = 30},
            {.coluna = QStringLiteral("VALOR_UN"), .rotulo = QStringLiteral("Valor unitário")},
            {.coluna = QStringLiteral("QUANTIDADE"), .rotulo = QStringLiteral("Quantidade")},
            {.coluna = QStringLiteral("VALOR_TOTAL"), .rotulo = QStringLiteral("Valor total")},
        });
    return vista;
}

// Creating the object already runs a query, so the database must be reachable by then. FTabela
// serves the condition built in pesquisar, while the SQL texts spell the table out themselves: the
// two names have to agree.
TEntityReimpressaoReciboVendas::TEntityReimpressaoReciboVendas()
    : FQuery(TclasseQuery::New()), FTabela(QStringLiteral("VENDAS_PRODUTOS"))
{
    // Every sale, newest first along the key's descending index: the first
    // screen comes without reading the whole table.
    FQuery->executeSQL(QStringLiteral("select * from VENDAS_PRODUTOS order by ID desc"));
}

TEntityReimpressaoReciboVendas::~TEntityReimpressaoReciboVendas() = default;

std::shared_ptr<iReimpressaoReciboVendas> TEntityReimpressaoReciboVendas::New()
{
    return std::make_shared<TEntityReimpressaoReciboVendas>();
}

SqlDataSet &TEntityReimpressaoReciboVendas::dados() { return FQuery->TQuery(); }

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::getCampo(const QString &value)
{
    // The refusal comes before the assignment, so an empty text leaves the earlier field in place.
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja iniciar a pesquisa"));
    FCampo = value;
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::getValor(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para a sua pesquisa"));
    // The search text is kept in capitals: "ana" is searched as "ANA".
    FValor = Colunas::maiusculas(value);
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::pesquisar()
{
    QVariantHash params;
    // condicaoPrefixo returns the condition and fills params with its values. It has a statement
    // of its own because C++ does not fix the order in which a call's arguments are evaluated, and
    // params must be filled before executeSQL gets it.
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    FQuery->executeSQL(
        QStringLiteral("select * from VENDAS_PRODUTOS where ") + condicao + QStringLiteral(" order by ID desc"),
        params);
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::listarGrid(GridModel *dataSource)
{
    // The fields get their titles first, so the model receives a dataset already labelled.
    colunas().rotular(dados());
    dataSource->setDataSet(&dados());
    return *this;
}

namespace {
// A limit of the period; a text that is no date keeps the previous one.
void lerLimite(const QString &texto, QDate &limite)
{
    const QDate dia = Datas::deTexto(texto);
    // The error is shown, not thrown, so the caller's chain goes on: typing "abc" after a valid
    // day shows the box and leaves that day as the limit.
    if (!dia.isValid()) {
        Msg::error(QStringLiteral("Informe uma data valida."));
        return;
    }
    limite = dia;
}
} // namespace

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::getDataInicial(const QString &value)
{
    lerLimite(value, FDataInicial);
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::getDataFinal(const QString &value)
{
    lerLimite(value, FDataFinal);
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::validarData(QLineEdit *data)
{
    // Stricter than the two setters above: the exception stops the caller. Focus and selection are
    // set before the throw so that the user can type over the wrong date at once.
    if (!Datas::deTexto(data->text()).isValid()) {
        data->setFocus();
        data->selectAll();
        throw Exception(QStringLiteral("Digite uma data valida."));
    }
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::pesquisarData()
{
    // Both limits are included, so the same day given twice lists that day's sales. A first day
    // later than the last finds nothing.
    FQuery->executeSQL(
        QStringLiteral("select * from VENDAS_PRODUTOS where DATA_VENDA between :d1 and :d2 order by ID desc"),
        {{QStringLiteral("d1"), FDataInicial}, {QStringLiteral("d2"), FDataFinal}});
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::retornarItensVendas(int idVenda)
{
    // The new query is run and labelled in a local variable first: if it fails, FQueryItens still
    // holds the former items. After the swap the local one holds the old query, which moves to
    // FQueryAnterior because the grid may still be reading its dataset.
    auto query = TclasseQuery::New();
    query->executeSQL(
        QStringLiteral("select * from ITENS_VENDAS where ID_VENDA = :I order by ID"), {{QStringLiteral("I"), idVenda}});
    colunasItens().rotular(query->TQuery());
    // The old query stays until the caller binds the new one.
    std::swap(FQueryItens, query);
    FQueryAnterior = std::move(query);
    return *this;
}

iReimpressaoReciboVendas &TEntityReimpressaoReciboVendas::listarGridItensVendas(GridModel *dataSource)
{
    // Nothing is bound before the first retornarItensVendas. The model gets the new dataset before
    // the old query is released; the other way round it would point at a dataset already gone.
    if (FQueryItens) {
        dataSource->setDataSet(&FQueryItens->TQuery());
        FQueryAnterior.reset();
    }
    return *this;
}
