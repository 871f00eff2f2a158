/*
 * Lets the user settle on one product by two routes, each with its own page: a search in the
 * register, or a name and price typed by hand. FormShow loads the list, pesquisar narrows it, and
 * both go through listar to show the entity's dataset in the grid. escolherMaterial reads the
 * dataset's current row and adicionarDigitado reads the two boxes. Both routes end in escolher,
 * which stores the result and accepts the dialog.
 */
#include "Form.Localizar.Adicionar.Produtos.h"
#include "Classe.Entity.Cadastro.Materiais.Escolares.h"
#include "Classe.Entity.Pedido.Compra.Itens.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "Caixa.Pesquisa.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QColor kSelecionado(20, 125, 175);
const QColor kOutro(92, 92, 92);

void pintar(QPushButton *painel, const QColor &cor)
{
    // QColor::name gives the #rrggbb form a style sheet takes: kSelecionado becomes #147daf and
    // kOutro #5c5c5c.
    painel->setStyleSheet(QStringLiteral("background-color: %1; color: white; border-radius: 3px; padding: 6px;")
                              .arg(cor.name()));
}

// Indexed by the position in cbPesquisar: 0 "Código" searches ID, 1 "Material" searches PRODUTO.
// Both lists must keep the same order, and the literal 2 in the range checks has to follow their
// length.
const char *const ColunasPesquisa[] = {"ID", "PRODUTO"};
} // namespace

TFormLocalizarAdiconarProdutos::TFormLocalizarAdiconarProdutos(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormLocalizarAdiconarProdutos"));
    setWindowTitle(QStringLiteral("Localizar / Adicionar produtos"));
    resize(760, 480);

    auto *layout = new QVBoxLayout(corpo());
    auto *paineis = new QHBoxLayout;
    pnlLocalizar = Controles::botao(corpo(), QStringLiteral("pnlLocalizar"), QStringLiteral("Localizar um material"));
    pnlAdicionar = Controles::botao(
        corpo(), QStringLiteral("pnlAdicionar"), QStringLiteral("Adicionar um material não cadastrado"));
    paineis->addWidget(pnlLocalizar);
    paineis->addWidget(pnlAdicionar);
    layout->addLayout(paineis);

    PageControl1 = new QStackedWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    auto *localizar = new QWidget;
    localizar->setObjectName(QStringLiteral("tsLocalizar"));
    auto *l1 = new QVBoxLayout(localizar);
    auto *pesquisa = new QHBoxLayout;
    cbPesquisar = new QComboBox(localizar);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->addItems({QStringLiteral("Código"), QStringLiteral("Material")});
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    SearchBox1 = new QLineEdit(localizar);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite o material que esta buscando"));
    SearchBox1->setClearButtonEnabled(true);
    pesquisa->addWidget(cbPesquisar);
    pesquisa->addWidget(SearchBox1, 1);
    l1->addLayout(pesquisa);
    DBGrid1 = criarGrade(localizar, QStringLiteral("DBGrid1"));
    DataSource1 = new GridModel(nullptr, this);
    // escolherMaterial never asks the grid which row is selected; it reads the dataset's current
    // row, so it depends on this link between selection and model.
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    l1->addWidget(DBGrid1, 1);
    PageControl1->addWidget(localizar);

    auto *adicionar = new QWidget;
    adicionar->setObjectName(QStringLiteral("tsAdicionar"));
    auto *l2 = new QFormLayout(adicionar);
    edtProduto = new QLineEdit(adicionar);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    // The typed name is limited by the PRODUTO column of the purchase order's items, not by the
    // register's column.
    Colunas::limitar(edtProduto, TClasseEntityPedidoCompraItens::colunas()[Tab::ITENS_PEDIDO_COMPRA::PRODUTO]);
    edtValor = new TEditMoeda(adicionar);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    sbAdicionarProduto =
        Controles::botao(adicionar, QStringLiteral("sbAdicionarProduto"), QStringLiteral("Adicionar Produto"));
    l2->addRow(QStringLiteral("Produto"), edtProduto);
    l2->addRow(QStringLiteral("Valor"), edtValor);
    l2->addRow(QString(), sbAdicionarProduto);
    PageControl1->addWidget(adicionar);

    sbVoltar = Controles::botao(Panel2, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbVoltar);

    conectar(pnlLocalizar, &QPushButton::clicked, this, [this] { mostrarPagina(0); });
    conectar(pnlAdicionar, &QPushButton::clicked, this, [this] { mostrarPagina(1); });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    // The combo reports -1 when no item is current, and the range check keeps that from indexing
    // ColunasPesquisa. A valid item limits the search box according to the column it will search.
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0 && item < 2)
            CaixaPesquisa::limitar(
                SearchBox1, TClasseEntityCadastroMateriais::vista()[QString::fromLatin1(ColunasPesquisa[item])]);
    });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { escolherMaterial(); });
    conectar(sbAdicionarProduto, &QPushButton::clicked, this, [this] { adicionarDigitado(); });
    conectar(edtValor, &QLineEdit::returnPressed, this, [this] { adicionarDigitado(); });
    conectar(sbVoltar, &QPushButton::clicked, this, [this] { reject(); });

    // addItems has already made item 0 current, so moving to 1 emits currentIndexChanged and the
    // handler above limits SearchBox1 for PRODUTO. Set before the connection, the index would
    // change without that limit being applied.
    cbPesquisar->setCurrentIndex(1);
    FEntity = TClasseEntityCadastroMateriais::New();
    mostrarPagina(0);
}

TFormLocalizarAdiconarProdutos::~TFormLocalizarAdiconarProdutos() = default;

void TFormLocalizarAdiconarProdutos::FormShow()
{
    TFormModeloBase::FormShow();
    // The wildcard stands in for a typed ID, so the window opens with a list before the user has
    // searched for anything.
    FEntity->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("%")).sqlPesquisa();
    listar();
    SearchBox1->setFocus();
}

// Page 0 is the search and page 1 the typed product, in the order the pages were added to
// PageControl1. The colours and the focus follow the same number, so a new page needs all three
// adjusted.
void TFormLocalizarAdiconarProdutos::mostrarPagina(int pagina)
{
    PageControl1->setCurrentIndex(pagina);
    pintar(pnlLocalizar, pagina == 0 ? kSelecionado : kOutro);
    pintar(pnlAdicionar, pagina == 1 ? kSelecionado : kOutro);
    if (pagina == 1)
        edtProduto->setFocus();
    else
        SearchBox1->setFocus();
}

void TFormLocalizarAdiconarProdutos::listar()
{
    // The register's captions, then the picker's own.
    FEntity->listarGrid(DataSource1);
    // The model is detached while the field settings change and gets the dataset back only at the
    // end, so the grid is set up from the finished captions, widths and visibility. This runs
    // after each query, because listarGrid applies the register's own settings first.
    DataSource1->setDataSet(nullptr);
    DataSet &ds = FEntity->dados();
    ds.fieldByName(Tab::MATERIAIS_ESCOLARES::QUANTIDADE).setVisible(false);
    ds.fieldByName(Tab::MATERIAIS_ESCOLARES::VALOR_CUSTO).setVisible(false);
    ds.fieldByName(Tab::MATERIAIS_ESCOLARES::VALOR_VENDA).setDisplayLabel(QStringLiteral("Valor"));
    ds.fieldByName(Tab::MATERIAIS_ESCOLARES::PRODUTO).setDisplayWidth(50);
    DataSource1->setDataSet(&ds);
}

void TFormLocalizarAdiconarProdutos::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    // An empty search box leaves the current list as it is; it does not bring the full list back.
    if (SearchBox1->text().isEmpty() || item < 0 || item >= 2)
        return;
    FEntity->getCampo(QString::fromLatin1(ColunasPesquisa[item])).getValor(SearchBox1->text()).sqlPesquisa();
    listar();
}

void TFormLocalizarAdiconarProdutos::escolherMaterial()
{
    DataSet &ds = FEntity->dados();
    // With no row to read, a double click does nothing and the window stays open.
    if (!ds.active() || ds.isEmpty())
        return;
    escolher(ds.fieldByName(Tab::MATERIAIS_ESCOLARES::ID).asInteger(),
        ds.fieldByName(Tab::MATERIAIS_ESCOLARES::PRODUTO).asString(),
        ds.fieldByName(Tab::MATERIAIS_ESCOLARES::VALOR_VENDA).asMoney());
}

void TFormLocalizarAdiconarProdutos::adicionarDigitado()
{
    const QString produto = edtProduto->text().trimmed();
    if (produto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do Produto"), edtProduto);
    Money valor;
    // Zero is accepted and only a negative amount or unreadable text is refused: 0 passes, -1 does
    // not. As above, the refusal must leave the method, since the choice follows without an else.
    if (!TEditMoeda::lerValor(edtValor->text(), &valor) || valor < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe o valor valido para o produto"), edtValor);
    // The name goes out trimmed and in capitals, and the code 0 tells the caller that no
    // registered material stands behind it.
    escolher(0, Colunas::maiusculas(produto), edtValor->valor());
}

void TFormLocalizarAdiconarProdutos::escolher(int codigo, const QString &produto, Money valor)
{
    // The fields are filled before accept, so they are complete by the time the caller gets
    // control back from the dialog.
    FEscolheu = true;
    FCodigo = codigo;
    FProduto = produto;
    FValor = valor;
    accept();
}
