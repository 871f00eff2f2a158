/*
 * Supplies the shared parts of a borderless lookup dialog and connects them to callbacks given by
 * the derived window. The search part only limits what may be typed; running the search and
 * feeding DataSource1 are left to the derived window. A choice arrives by double click, by Enter
 * or by Confirmar, and each just runs its callback: the code here closes the dialog only through
 * reject, so accepting is the callback's task.
 */
#include "Form.Modelo.Localizar.h"
#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include "Controles.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

// titulo becomes the window title only; lblCaption is created blank for the derived window to
// fill. FLayout stacks from top to bottom, so the title panel stays first and later parts go below
// it in call order.
TFormModeloLocalizar::TFormModeloLocalizar(const QString &nome, const QString &titulo, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // setWindowFlags replaces the whole set, so Qt::Dialog is repeated beside the frameless hint.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    FLayout = new QVBoxLayout(this);

    pnlTitulo = new QFrame(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->installEventFilter(this);
    auto *linha = new QHBoxLayout(pnlTitulo);
    linha->setContentsMargins(0, 0, 0, 0);
    lblCaption = new QLabel(pnlTitulo);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont fonte = lblCaption->font();
    fonte.setPixelSize(16);
    fonte.setBold(true);
    lblCaption->setFont(fonte);
    sbVoltar = Controles::botao(pnlTitulo, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    linha->addWidget(lblCaption, 1);
    linha->addWidget(sbVoltar);
    FLayout->addWidget(pnlTitulo);
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

// FItens keeps the order of the chooser, whose index colunaPesquisada uses to find the column. The
// starting index is set before the signal is connected, so building the window does not move the
// focus.
void TFormModeloLocalizar::criarPesquisa(QWidget *pai, QBoxLayout *destino, const QList<Item> &itens, int inicial,
    const Colunas::Vista &vista, const QString &dica)
{
    FItens = itens;
    auto *barra = new QHBoxLayout;
    cbPesquisar = new QComboBox(pai);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    for (const Item &item : itens)
        cbPesquisar->addItem(item.first);
    cbPesquisar->setCurrentIndex(inicial);
    SearchBox1 = new QLineEdit(pai);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(dica);
    SearchBox1->setClearButtonEnabled(true);
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    destino->addLayout(barra);

    // Refers to the caller's Vista itself, not to this method's parameter, so the copy kept by the
    // connection works after the method returns. An item with an empty column name lifts the
    // limit.
    auto limitar = [this, &vista] {
        const QString coluna = colunaPesquisada();
        if (!coluna.isEmpty())
            CaixaPesquisa::limitar(SearchBox1, vista[coluna]);
        else
            CaixaPesquisa::liberar(SearchBox1);
    };
    // Applied by hand once, since the connection below sees only later changes.
    limitar();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, [this, limitar] {
        limitar();
        if (!cbPesquisar->currentText().isEmpty())
            SearchBox1->setFocus();
    });
}

// Also answers for a window that never called criarPesquisa: the null chooser counts as index -1
// and gives an empty string.
QString TFormModeloLocalizar::colunaPesquisada() const
{
    const int item = cbPesquisar ? cbPesquisar->currentIndex() : -1;
    return item >= 0 && item < FItens.size() ? FItens.at(item).second : QString();
}

// escolher receives no row, so it has to read the current one itself and cope with there being
// none: Enter runs it even on an empty list.
void TFormModeloLocalizar::criarLista(
    QWidget *pai, QBoxLayout *destino, const std::function<void()> &escolher, bool comEnter)
{
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(pai, QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    // A filled FEscolherComEnter is also the switch eventFilter tests. The filter sits on the
    // table and not on its viewport, because the table is what holds the focus and gets the keys.
    if (comEnter) {
        FEscolherComEnter = escolher;
        DBGrid1->installEventFilter(this);
    }
    destino->addWidget(DBGrid1, 1);
    conectar(DBGrid1, &QTableView::doubleClicked, this, [escolher] { escolher(); });
}

// Appends to the window's layout, so it is called last for the buttons to end up at the bottom.
void TFormModeloLocalizar::criarBotoes(const std::function<void()> &confirmar)
{
    auto *botoes = new QHBoxLayout;
    sbConfirmar = Controles::botao(this, QStringLiteral("sbConfirmar"), QStringLiteral("Confirmar"));
    sbCancelar = Controles::botao(this, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    botoes->addStretch();
    botoes->addWidget(sbConfirmar);
    botoes->addWidget(sbCancelar);
    FLayout->addLayout(botoes);
    conectar(sbConfirmar, &QPushButton::clicked, this, [confirmar] { confirmar(); });
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormModeloLocalizar::eventFilter(QObject *watched, QEvent *event)
{
    // The window has no frame: its title bar drags it.
    if (watched == pnlTitulo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        // Needs the native window, which does not exist before the dialog is first created on
        // screen; hence the windowHandle() test. From here the window system carries out the move.
        windowHandle()->startSystemMove();
        return true;
    }
    if (FEscolherComEnter && watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. The event is consumed,
        // since it could otherwise travel on to QDialog, which presses its default button on
        // Enter.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            FEscolherComEnter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
