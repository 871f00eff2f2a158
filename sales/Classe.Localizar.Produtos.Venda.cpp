/*
 * Looks up the product of a sale and hands out its details one by one: name, barcode, code, stock,
 * price, sell-beyond rule and photo. One query serves everything: the constructor opens the table,
 * a search runs on the same dataset, and the results read whichever row is current at that moment.
 * The column and the value must be set before a search, since they are passed to the query only
 * then. Moving the row in a grid fed by listarGrid therefore changes what the next result call
 * returns.
 */
#include "Classe.Localizar.Produtos.Venda.h"
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include <QImage>
#include <QLabel>

namespace P = Tab::PRODUTOS;

const Colunas::Vista &TEntityLocalizarProdutosVenda::vista()
{
    // QUANTIDADE_ATUAL, VENDER_COM_EST_BAIXO and FOTO are hidden in the grid, yet the methods
    // below read them from the same rows, so the query must keep bringing them.
    static const Colunas::Vista vista =
        Colunas::Vista::completa(QStringLiteral("localizarProdutosVenda"), TClasseEntityCadastroProdutos::colunas(),
            {{.coluna = P::ID, .rotulo = QStringLiteral("Código"), .visivel = true},
                {.coluna = P::PRODUTO, .rotulo = QStringLiteral("Produtos"), .largura = 40, .visivel = true},
                {.coluna = P::DESCRICAO, .rotulo = QStringLiteral("Descrição"), .largura = 30, .visivel = true},
                {.coluna = P::COD_BARRAS, .rotulo = QStringLiteral("Cód. Barras"), .visivel = true},
                {.coluna = P::VALOR_VENDA, .rotulo = QStringLiteral("Valor de venda"), .visivel = true},
                {.coluna = P::MARCA, .rotulo = QStringLiteral("Marca"), .largura = 30, .visivel = true},
                {.coluna = P::UNIDADE_MEDIDA, .rotulo = QStringLiteral("Unidade de medida"), .visivel = true},
                {.coluna = P::DATA_CADASTRO, .visivel = false}, {.coluna = P::VALOR_CUSTO, .visivel = false},
                {.coluna = P::MARGE_LUCRO, .visivel = false}, {.coluna = P::QUANTIDADE_MINIMA, .visivel = false},
                {.coluna = P::QUANTIDADE_ATUAL, .visivel = false}, {.coluna = P::FORNECEDOR, .visivel = false},
                {.coluna = P::FABRICANTE, .visivel = false}, {.coluna = P::DATA_VALIDADE, .visivel = false},
                {.coluna = P::DATA_ALTERACAO, .visivel = false}, {.coluna = P::VENDER_COM_EST_BAIXO, .visivel = false},
                {.coluna = P::FOTO, .visivel = false}, {.coluna = P::ID_FUNCIONARIO, .visivel = false},
                {.coluna = P::NOME_FUNCIONARIO, .visivel = false}, {.coluna = P::OBS, .visivel = false}});
    return vista;
}

bool TEntityLocalizarProdutosVenda::podeVenderSemEstoque(const QString &venderComEstoqueBaixo)
{
    // The comparison is exact, case and accent included: "Nao" gives false, while "NAO", "Não",
    // "Sim" and an empty text give true. EstoqueProdutos applies the same test when it locks or
    // withdraws stock, so the two must change together.
    return venderComEstoqueBaixo != QLatin1String("Nao");
}

TEntityLocalizarProdutosVenda::TEntityLocalizarProdutosVenda()
    : FTabela(QStringLiteral("PRODUTOS")), FQuery(TclasseQuery::New())
{
    // Newest first along the descending key, one row read: a barcode search
    // replaces it at once, and a grid reads on as it shows.
    SqlDataSet &ds = FQuery->TQuery();
    const int tela = ds.primeiraLeitura();
    ds.setPrimeiraLeitura(1);
    FQuery->openQuery(FTabela);
    // Put back after opening, so that the one-row first read applies to this opening alone and not
    // to the searches that follow.
    ds.setPrimeiraLeitura(tela);
}

std::shared_ptr<iLocalizarProdutoVenda> TEntityLocalizarProdutosVenda::New()
{
    return std::make_shared<TEntityLocalizarProdutosVenda>();
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::getValor(const QString &value)
{
    // Applies whatever the column is, so letters in a barcode are raised to upper case as well.
    FValor = Colunas::maiusculas(value);
    return *this;
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::pesquisar()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::pesquisarStatica()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
    return *this;
}

// Guards every result method: a field is read only from an open dataset that has rows. The order
// matters, as && keeps a closed dataset from being asked whether it is empty.
bool TEntityLocalizarProdutosVenda::temLinha() { return dados().active() && !dados().isEmpty(); }

QString TEntityLocalizarProdutosVenda::retornarProduto()
{
    return temLinha() ? dados().fieldByName(P::PRODUTO).asString() : QString();
}

QString TEntityLocalizarProdutosVenda::retornarCodigoBarras()
{
    return temLinha() ? dados().fieldByName(P::COD_BARRAS).asString() : QString();
}

int TEntityLocalizarProdutosVenda::retornarCodigo() { return temLinha() ? dados().fieldByName(P::ID).asInteger() : 0; }

int TEntityLocalizarProdutosVenda::retornarQuatidadeEstoque()
{
    // 0 stands both for no current row and for a product with no units left; a caller that must
    // tell them apart has to check for a row by another result, such as the code.
    return temLinha() ? dados().fieldByName(P::QUANTIDADE_ATUAL).asInteger() : 0;
}

bool TEntityLocalizarProdutosVenda::venderComEstoqueBaixo()
{
    // Without a row the empty text goes through the same rule and gives true, so true alone does
    // not mean that a product was found.
    return podeVenderSemEstoque(temLinha() ? dados().fieldByName(P::VENDER_COM_EST_BAIXO).asString() : QString());
}

Money TEntityLocalizarProdutosVenda::retornarValorItem()
{
    return temLinha() ? dados().fieldByName(P::VALOR_VENDA).asMoney() : Money();
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::retornarFoto(QLabel *imagem)
{
    const QByteArray foto = temLinha() ? dados().fieldByName(P::FOTO).asBytes() : QByteArray();
    // QImage::fromData gives a null image for empty bytes and for bytes it cannot decode, so a
    // missing row, a missing photo and an unreadable one all take this same call, and the box does
    // not keep the previous product's photo.
    TPainelFoto::mostrarEm(imagem, QImage::fromData(foto));
    return *this;
}

iLocalizarProdutoVenda &TEntityLocalizarProdutosVenda::listarGrid(GridModel *dataSource)
{
    vista().rotular(dados());
    dataSource->setDataSet(&dados());
    return *this;
}

SqlDataSet &TEntityLocalizarProdutosVenda::dados() { return FQuery->TQuery(); }
