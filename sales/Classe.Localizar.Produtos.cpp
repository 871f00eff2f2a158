/*
 * Feeds a product list that opens complete, can be narrowed by a search and can be closed and
 * opened again, all on one dataset. The column and the value come as text or straight from an edit
 * box; the box versions check the box, then pass its text to the text versions. Both must be set
 * before sqlPesquisa, which is where they reach the query.
 */
#include "Classe.Localizar.Produtos.h"
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Errors.h"
#include "GridModel.h"
#include <QLineEdit>

const Colunas::Vista &TEntityPesquisarProdutos::vista()
{
    static const Colunas::Vista vista(QStringLiteral("localizarProdutos"), TClasseEntityCadastroProdutos::colunas(),
        {{.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
            {.coluna = QStringLiteral("PRODUTO"), .rotulo = QStringLiteral("Produtos"), .largura = 50},
            {.coluna = QStringLiteral("COD_BARRAS"), .rotulo = QStringLiteral("Cód. Barras")}});
    return vista;
}

TEntityPesquisarProdutos::TEntityPesquisarProdutos() : FTabela(QStringLiteral("PRODUTOS")), FQuery(TclasseQuery::New())
{
    // Newest first: the list shows its first screen without reading the rest.
    FQuery->openQuery(FTabela);
}

std::shared_ptr<iLocalizarProduto> TEntityPesquisarProdutos::New()
{
    return std::make_shared<TEntityPesquisarProdutos>();
}

iLocalizarProduto &TEntityPesquisarProdutos::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

iLocalizarProduto &TEntityPesquisarProdutos::getCampo(QLineEdit *value)
{
    // A missing box is refused just like an empty one; when there is a box, it gets the focus
    // before the exception leaves, so the user can type at once.
    if (!value || value->text().isEmpty()) {
        if (value)
            value->setFocus();
        throw Exception(QStringLiteral("Informe por qual campo deseja pesquisar"));
    }
    return getCampo(value->text());
}

iLocalizarProduto &TEntityPesquisarProdutos::getValor(const QString &value)
{
    // Refused before FValor is touched, so the previous value survives. Only a truly empty text is
    // caught here: a single space passes.
    if (value.isEmpty())
        throw Exception(QStringLiteral("Digite a informação que deseja pesquisar"));
    FValor = Colunas::maiusculas(value);
    return *this;
}

iLocalizarProduto &TEntityPesquisarProdutos::getValor(QLineEdit *value)
{
    if (!value || value->text().isEmpty()) {
        if (value)
            value->setFocus();
        throw Exception(QStringLiteral("Digite a informação que deseja pesquisar"));
    }
    return getValor(value->text());
}

iLocalizarProduto &TEntityPesquisarProdutos::sqlPesquisa()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iLocalizarProduto &TEntityPesquisarProdutos::abrir()
{
    // Lists the whole table again after a search or after fecharQuery. FCampo and FValor are kept,
    // so a later sqlPesquisa repeats the last search.
    FQuery->openQuery(FTabela);
    return *this;
}

iLocalizarProduto &TEntityPesquisarProdutos::fecharQuery()
{
    // Only the dataset is closed; the query object stays, so dados() remains usable and abrir can
    // open it again.
    dados().close();
    return *this;
}

iLocalizarProduto &TEntityPesquisarProdutos::listarGrid(GridModel *dataSource)
{
    vista().rotular(dados());
    dataSource->setDataSet(&dados());
    return *this;
}

SqlDataSet &TEntityPesquisarProdutos::dados() { return FQuery->TQuery(); }
