/*
 * Lets the user find a product to sell and keeps copies of the chosen row's values for the caller
 * to read once the dialog closes. The constructor builds the search box, grid and buttons through
 * the base form, showing the dialog fills the grid, and a search refills it. The callbacks given
 * to the grid and the buttons both lead to escolher, which checks the stock, copies the fields and
 * accepts. The grid reads the entity's own dataset, so the destructor unlinks the two before the
 * entity is released.
 */
#include "Form.Localizar.Produtos.Venda.h"
#include "Classe.Localizar.Produtos.Venda.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Sinais.h"
#include "Tela.h"
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {

namespace P = Tab::PRODUTOS;

// The field list's items and the column each searches.
const QList<TFormModeloLocalizar::Item> &itens()
{
    static const QList<TFormModeloLocalizar::Item> lista{{QStringLiteral("Código"), P::ID},
        {QStringLiteral("Produto"), P::PRODUTO}, {QStringLiteral("Código de baras"), P::COD_BARRAS}};
    return lista;
}

} // namespace

TFormLocalizarProdutosVenda::TFormLocalizarProdutosVenda(QWidget *parent)
    : TFormModeloLocalizar(QStringLiteral("FormLocalizarProdutosVenda"), QStringLiteral("Localizar Produtos"), parent)
{
    criarPesquisa(this, layoutJanela(), itens(), 1, TEntityLocalizarProdutosVenda::vista(),
        QStringLiteral("Digite o que deseja buscar"));
    criarLista(
        this, layoutJanela(), [this] { escolher(); }, true);
    criarBotoes([this] { escolher(); });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });

    FEntity = TEntityLocalizarProdutosVenda::New();
    Tela::encaixar(this, QSize(900, 480));
}

TFormLocalizarProdutosVenda::~TFormLocalizarProdutosVenda()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

bool TFormLocalizarProdutosVenda::venderComEstoqueBaixo() const
{
    return TEntityLocalizarProdutosVenda::podeVenderSemEstoque(FVenderComEstoqueBaixo);
}

void TFormLocalizarProdutosVenda::retornarImagem(QLabel *imagem) const
{
    TPainelFoto::mostrarEm(imagem, QImage::fromData(FFoto));
}

void TFormLocalizarProdutosVenda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Reloading then would replace the result of a search already on screen.
    if (event->spontaneous())
        return;
    lblCaption->setText(windowTitle());
    FEntity->listarGrid(DataSource1);
    Controles::nomear(this);
    SearchBox1->setFocus();
    Sinais::executar(this, [this] { Tela::manterNaArea(this); });
}

void TFormLocalizarProdutosVenda::pesquisar()
{
    // An empty text lists every product.
    const QString valor = SearchBox1->text().isEmpty() ? QStringLiteral("%") : SearchBox1->text();
    FEntity->getCampo(colunaPesquisada()).getValor(valor).pesquisar().listarGrid(DataSource1);
    if (!FEntity->dados().isEmpty())
        DBGrid1->setFocus();
}

void TFormLocalizarProdutosVenda::escolher()
{
    SqlDataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const int estoque = ds.fieldByName(P::QUANTIDADE_ATUAL).asInteger();
    // Whatever the sell-beyond setting: nothing in stock is not offered.
    if (estoque <= 0) {
        Msg::warning(QStringLiteral("ATENÇÃO! O estoque do produto selecionado esta zerado"));
        return;
    }
    // A minimum equal to the stock warns too: with 5 in stock and a minimum of 5 the message
    // appears and the choice goes on, while a minimum of 4 passes silently.
    if (ds.fieldByName(P::QUANTIDADE_MINIMA).asInteger() >= estoque)
        Msg::warning(QStringLiteral("ATENÇÃO! O produto selecionado esta abaixo ou  no estoque mínimo"));
    // The values are copied before accept, so the getters don't depend on where the dataset stands
    // later. In a new dialog FCodigo is still 0 at the returns above.
    FProduto = ds.fieldByName(P::PRODUTO).asString();
    FCodigoBarras = ds.fieldByName(P::COD_BARRAS).asString();
    FCodigo = ds.fieldByName(P::ID).asInteger();
    FQuantidadeEstoque = estoque;
    FVenderComEstoqueBaixo = ds.fieldByName(P::VENDER_COM_EST_BAIXO).asString();
    FValorUnitario = ds.fieldByName(P::VALOR_VENDA).asMoney();
    FFoto = ds.fieldByName(P::FOTO).asBytes();
    accept();
}
