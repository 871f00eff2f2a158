/*
 * Lets the user find a product and hands its code, name, prices and stock to the caller through
 * copies taken at the moment of choice. The entity runs the searches and fills the grid through
 * DataSource1, and confirmar reads the current row back from that same source. Leaving without
 * confirming keeps the code at its initial 0.
 */
#include "Form.Localizar.Produtos.h"
#include "Classe.Localizar.Produtos.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Sinais.h"
#include "Tela.h"
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// The field list's items and the column each searches.
const QList<TFormModeloLocalizar::Item> &itens()
{
    static const QList<TFormModeloLocalizar::Item> lista{{QStringLiteral("Código"), QStringLiteral("ID")},
        {QStringLiteral("Produto"), QStringLiteral("PRODUTO")},
        {QStringLiteral("Código de barras"), QStringLiteral("COD_BARRAS")}};
    return lista;
}

} // namespace

TFormLocalizarProdutos::TFormLocalizarProdutos(QWidget *parent)
    : TFormModeloLocalizar(QStringLiteral("FormLocalizarProdutos"), QStringLiteral("Localizar produto"), parent)
{
    // An opacity of 240 out of 255, about 0.94, leaves the window slightly see-through where the
    // platform supports it.
    setWindowOpacity(240.0 / 255.0);
    criarPesquisa(this, layoutJanela(), itens(), 1, TEntityPesquisarProdutos::vista(),
        QStringLiteral("Digite a informação que deseja buscar"));
    criarLista(
        this, layoutJanela(), [this] { confirmar(); }, false);
    criarBotoes([this] { confirmar(); });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });

    FEntity = TEntityPesquisarProdutos::New();
    Tela::encaixar(this, QSize(760, 480));
}

TFormLocalizarProdutos::~TFormLocalizarProdutos()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormLocalizarProdutos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows caused by the window system, such as restoring from minimised, stop here so that the
    // list and the focus stay as the user left them.
    if (event->spontaneous())
        return;
    FEntity->listarGrid(DataSource1);
    lblCaption->setText(QStringLiteral("Localizar produtos"));
    Controles::nomear(this);
    SearchBox1->setFocus();
    Sinais::executar(this, [this] { Tela::manterNaArea(this); });
}

void TFormLocalizarProdutos::pesquisar()
{
    // An empty text lists every product.
    const QString valor = SearchBox1->text().isEmpty() ? QStringLiteral("%") : SearchBox1->text();
    FEntity->getCampo(colunaPesquisada()).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}

void TFormLocalizarProdutos::confirmar()
{
    // The source has no dataset until one is linked to it, so the pointer is tested before the
    // dataset's state. Without a row the dialog stays open and nothing is copied.
    DataSet *ds = DataSource1->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    FCodigoProduto = ds->fieldByName(Tab::PRODUTOS::ID).asInteger();
    FProduto = ds->fieldByName(Tab::PRODUTOS::PRODUTO).asString();
    FValorCusto = ds->fieldByName(Tab::PRODUTOS::VALOR_CUSTO).asMoney();
    FValorVenda = ds->fieldByName(Tab::PRODUTOS::VALOR_VENDA).asMoney();
    FQuantidadeEstoque = ds->fieldByName(Tab::PRODUTOS::QUANTIDADE_ATUAL).asInteger();
    accept();
}
