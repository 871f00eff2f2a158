#include "Form.Localizar.Produtos.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Localizar.Produtos.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Sinais.h"
#include "Tela.h"
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The field list's items and the column each searches.
const QList<QPair<QString, QString>> &itens()
{
    static const QList<QPair<QString, QString>> lista{{QStringLiteral("Código"), QStringLiteral("ID")},
        {QStringLiteral("Produto"), QStringLiteral("PRODUTO")},
        {QStringLiteral("Código de barras"), QStringLiteral("COD_BARRAS")}};
    return lista;
}

} // namespace

TFormLocalizarProdutos::TFormLocalizarProdutos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLocalizarProdutos"));
    setWindowTitle(QStringLiteral("Localizar produto"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(240.0 / 255.0);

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
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja buscar"));
    SearchBox1->setClearButtonEnabled(true);
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    layout->addLayout(barra);

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(this, QStringLiteral("DBGrid1"));
    // The list keeps its order: a title click sorts nothing.
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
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

    // The search box takes what the chosen field's column holds.
    auto limitar = [this] {
        const int item = cbPesquisar->currentIndex();
        if (item >= 0 && item < itens().size())
            CaixaPesquisa::limitar(SearchBox1, TEntityPesquisarProdutos::vista()[itens().at(item).second]);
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
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { confirmar(); });
    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);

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
    if (event->spontaneous())
        return;
    FEntity->listarGrid(DataSource1);
    lblCaption->setText(QStringLiteral("Localizar produtos"));
    Controles::nomear(this);
    SearchBox1->setFocus();
    Sinais::executar(this, [this] { Tela::manterNaArea(this); });
}

bool TFormLocalizarProdutos::eventFilter(QObject *watched, QEvent *event)
{
    // The window has no frame: its title bar drags it.
    if (watched == pnlTitulo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLocalizarProdutos::pesquisar()
{
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < itens().size() ? itens().at(item).second : QString();
    // An empty text lists every product.
    const QString valor = SearchBox1->text().isEmpty() ? QStringLiteral("%") : SearchBox1->text();
    FEntity->getCampo(campo).getValor(valor).sqlPesquisa().listarGrid(DataSource1);
}

void TFormLocalizarProdutos::confirmar()
{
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
