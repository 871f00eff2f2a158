#include "Form.Localizar.Produtos.Venda.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Localizar.Produtos.Venda.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Painel.Foto.h"
#include "Sinais.h"
#include "Tela.h"
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

namespace P = Tab::PRODUTOS;

// The field list's items and the column each searches.
const QList<QPair<QString, QString>> &itens()
{
    static const QList<QPair<QString, QString>> lista{{QStringLiteral("Código"), P::ID},
        {QStringLiteral("Produto"), P::PRODUTO}, {QStringLiteral("Código de baras"), P::COD_BARRAS}};
    return lista;
}

} // namespace

TFormLocalizarProdutosVenda::TFormLocalizarProdutosVenda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLocalizarProdutosVenda"));
    setWindowTitle(QStringLiteral("Localizar Produtos"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto *layout = new QVBoxLayout(this);

    pnlTitulo = new QFrame(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->installEventFilter(this);
    auto *titulo = new QHBoxLayout(pnlTitulo);
    titulo->setContentsMargins(0, 0, 0, 0);
    lblCaption = new QLabel(pnlTitulo);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont fonte = lblCaption->font();
    fonte.setPixelSize(16);
    fonte.setBold(true);
    lblCaption->setFont(fonte);
    sbVoltar = Controles::botao(pnlTitulo, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    titulo->addWidget(lblCaption, 1);
    titulo->addWidget(sbVoltar);
    layout->addWidget(pnlTitulo);

    auto *barra = new QHBoxLayout;
    cbPesquisar = new QComboBox(this);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    for (const auto &item : itens())
        cbPesquisar->addItem(item.first);
    cbPesquisar->setCurrentIndex(1);
    SearchBox1 = new QLineEdit(this);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite o que deseja buscar"));
    SearchBox1->setClearButtonEnabled(true);
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    layout->addLayout(barra);

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(this, QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);

    auto *botoes = new QHBoxLayout;
    sbConfirmar = Controles::botao(this, QStringLiteral("sbConfirmar"), QStringLiteral("Confirmar"));
    sbCancelar = Controles::botao(this, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    for (QPushButton *b : {sbVoltar, sbConfirmar, sbCancelar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(sbConfirmar);
    botoes->addWidget(sbCancelar);
    layout->addLayout(botoes);

    auto limitar = [this] {
        const int item = cbPesquisar->currentIndex();
        if (item >= 0 && item < itens().size())
            CaixaPesquisa::limitar(SearchBox1, TEntityLocalizarProdutosVenda::vista()[itens().at(item).second]);
        else
            CaixaPesquisa::liberar(SearchBox1);
    };
    limitar();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this, limitar] {
        limitar();
        if (!cbPesquisar->currentText().isEmpty())
            SearchBox1->setFocus();
    });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { escolher(); });
    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { escolher(); });
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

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
    if (event->spontaneous())
        return;
    lblCaption->setText(windowTitle());
    FEntity->listarGrid(DataSource1);
    Controles::nomear(this);
    SearchBox1->setFocus();
    Sinais::executar(this, [this] { Tela::manterNaArea(this); });
}

bool TFormLocalizarProdutosVenda::eventFilter(QObject *watched, QEvent *event)
{
    // The window has no frame: its title bar drags it.
    if (watched == pnlTitulo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            escolher();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLocalizarProdutosVenda::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < itens().size() ? itens().at(item).second : QString();
    // An empty text lists every product.
    const QString valor = SearchBox1->text().isEmpty() ? QStringLiteral("%") : SearchBox1->text();
    FEntity->getCampo(campo).getValor(valor).pesquisar().listarGrid(DataSource1);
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
    if (ds.fieldByName(P::QUANTIDADE_MINIMA).asInteger() >= estoque)
        Msg::warning(QStringLiteral("ATENÇÃO! O produto selecionado esta abaixo ou  no estoque mínimo"));
    FProduto = ds.fieldByName(P::PRODUTO).asString();
    FCodigoBarras = ds.fieldByName(P::COD_BARRAS).asString();
    FCodigo = ds.fieldByName(P::ID).asInteger();
    FQuantidadeEstoque = estoque;
    FVenderComEstoqueBaixo = ds.fieldByName(P::VENDER_COM_EST_BAIXO).asString();
    FValorUnitario = ds.fieldByName(P::VALOR_VENDA).asMoney();
    FFoto = ds.fieldByName(P::FOTO).asBytes();
    accept();
}
