/*
 * Shows what came in and went out in a period, as five lists behind one pair of dates. The
 * constructor builds a panel, page, grid, model, export button and menu for each list in one loop,
 * so the same index, that of the Lista enum, finds them all. FEntity is given the period first;
 * calcular then has it fill the models and reads the totals as text for the footer. FormShow
 * starts this off with today, and the search button repeats it with the dates in the fields.
 */
#include "Form.Relatorio.Fluxo.Caixa.h"
#include "Controles.h"
#include "Classe.Fluxo.Caixa.h"
#include "Clock.h"
#include "GridModel.h"
#include "Sinais.h"
#include "Edit.Data.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// kAtivo marks the panel of the list on show, kInativo the others; mostrarLista chooses between
// them.
const QColor kAtivo(49, 63, 232);
const QColor kInativo(125, 125, 125);

// A style sheet set on a widget replaces its previous one whole, so the padding, radius and font
// are given again with each colour. QColor::name() yields hexadecimal text: kAtivo (49, 63, 232)
// becomes #313fe8.
void colorir(QPushButton *painel, const QColor &cor)
{
    painel->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border-radius: 3px; "
                                         "padding: 6px 14px; font-weight: bold; }")
                              .arg(cor.name()));
}

TEditData *seletorData(QWidget *pai, const QString &nome)
{
    auto *d = new TEditData(pai);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    return d;
}

} // namespace

TFormRelatorioFluxoCaixa::TFormRelatorioFluxoCaixa(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormRelatorioFluxoCaixa"));
    setWindowTitle(QStringLiteral("Fluxo de caixa"));
    resize(1100, 640);

    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Pesquisar por data"), corpo()));
    DateTimePicker1 = seletorData(corpo(), QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = seletorData(corpo(), QStringLiteral("DateTimePicker2"));
    DateTimePicker1->setAccessibleName(QStringLiteral("Data inicial"));
    DateTimePicker2->setAccessibleName(QStringLiteral("Data final"));
    topo->addWidget(DateTimePicker1);
    topo->addWidget(DateTimePicker2);
    SpeedButton1 = new QPushButton(QStringLiteral("Pesquisar"), corpo());
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    topo->addWidget(SpeedButton1);
    topo->addStretch();
    layout->addLayout(topo);

    auto *linhaPaineis = new QHBoxLayout;
    // titulos holds the visible captions and nomes the endings of the object names. Both follow
    // the order of Lista and need an entry for each value below Listas, because the loop reads
    // them with at(i).
    const QStringList titulos{QStringLiteral("Mensalidades"), QStringLiteral("Venda / Parcelas"),
        QStringLiteral("Contas"), QStringLiteral("Saídas"), QStringLiteral("Caixa")};
    const QStringList nomes{QStringLiteral("Mensalidades"), QStringLiteral("Vendas"), QStringLiteral("Contas"),
        QStringLiteral("Saidas"), QStringLiteral("Caixa")};
    PageControl1 = new QStackedWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < Listas; ++i) {
        auto *painel = new QPushButton(titulos.at(i), corpo());
        painel->setObjectName(QStringLiteral("pnl") + nomes.at(i));
        painel->setFocusPolicy(Qt::NoFocus);
        linhaPaineis->addWidget(painel);
        paineis << painel;
        // i is captured by value, so each panel keeps its own list number after the loop has moved
        // on; a reference would point to a variable that is gone by the time of the click.
        conectar(painel, &QPushButton::clicked, this, [this, i] { mostrarLista(i); });

        auto *pagina = new QWidget(PageControl1);
        pagina->setObjectName(QStringLiteral("ts") + nomes.at(i));
        auto *lp = new QVBoxLayout(pagina);
        QTableView *grade = criarGrade(pagina, QStringLiteral("DBGrid") + nomes.at(i));
        // The model is a child of its grid and is deleted with it. It starts without data;
        // calcular hands it to FEntity to be filled.
        auto *fonte = new GridModel(nullptr, grade);
        grade->setModel(fonte);
        Controles::larguras(grade, fonte);
        // With this policy a right click emits customContextMenuRequested, which the connection
        // below turns into the popup. The position of that signal is relative to the viewport, so
        // it is mapped through the viewport; mapping it through the grid would shift the menu by
        // the size of the headers.
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        lp->addWidget(grade);
        auto *botao = new QPushButton(QStringLiteral("Exportar"), pagina);
        botao->setObjectName(QStringLiteral("btnExportar") + nomes.at(i));
        botao->setFocusPolicy(Qt::NoFocus);
        auto *lb = new QHBoxLayout;
        lb->addStretch();
        lb->addWidget(botao);
        lp->addLayout(lb);
        auto *menu = new QMenu(grade);
        menu->setObjectName(QStringLiteral("PopupMenu") + nomes.at(i));
        QAction *acao = menu->addAction(QStringLiteral("Exportar"));
        conectar(acao, &QAction::triggered, this, [this, i] { exportarLista(i); });
        conectar(botao, &QPushButton::clicked, this, [this, i] { exportarLista(i); });
        conectar(grade, &QWidget::customContextMenuRequested, this,
            [grade, menu](const QPoint &pos) { menu->popup(grade->viewport()->mapToGlobal(pos)); });
        // Pages are added in loop order, so the index of a page in PageControl1 equals i, as
        // mostrarLista expects.
        PageControl1->addWidget(pagina);
        grades << grade;
        fontes << fonte;
        exportar << botao;
        menus << menu;
    }
    layout->addLayout(linhaPaineis);
    layout->addWidget(PageControl1, 1);

    auto *rodape = new QGridLayout;
    // Each total takes two grid columns, caption and amount: coluna 0 uses columns 0 and 1, coluna
    // 5 uses 10 and 11. The zero amount stands only until calcular writes the real one.
    auto valor = [&](int coluna, const QString &rotulo, const QString &nome) {
        rodape->addWidget(new QLabel(rotulo, corpo()), 0, coluna * 2);
        auto *l = new QLabel(QStringLiteral("R$ 0,00"), corpo());
        l->setObjectName(nome);
        QFont negrito = l->font();
        negrito.setBold(true);
        l->setFont(negrito);
        rodape->addWidget(l, 0, coluna * 2 + 1);
        return l;
    };
    lblMensalidades = valor(0, QStringLiteral("Mensalidades recebidas: "), QStringLiteral("lblMensalidades"));
    lblVendas = valor(1, QStringLiteral("Vendas recebidas:"), QStringLiteral("lblVendas"));
    lblContas = valor(2, QStringLiteral("Contas pagas:"), QStringLiteral("lblContas"));
    lblSaidas = valor(3, QStringLiteral("Saída de valores:"), QStringLiteral("lblSaidas"));
    lblCaixa = valor(4, QStringLiteral("Caixa"), QStringLiteral("lblCaixa"));
    lblTotalCaixa = valor(5, QStringLiteral("Total do caixa:"), QStringLiteral("lblTotalCaixa"));
    layout->addLayout(rodape);

    // The casts choose the overloads that take an edit field, where FormShow uses those that take
    // a date.
    conectar(SpeedButton1, &QPushButton::clicked, this, [this] {
        // A first day after the last selects nothing.
        FEntity->getDataInicial(static_cast<QLineEdit *>(DateTimePicker1))
            .getDataFinal(static_cast<QLineEdit *>(DateTimePicker2));
        // calcular takes no dates itself, so the period must already be in FEntity.
        calcular();
    });

    FEntity = TClasseEntityFluxoCaixa::New();
}

// Nothing is deleted by hand: the widgets, menus and models belong to their Qt parents and FEntity
// is a shared_ptr.
TFormRelatorioFluxoCaixa::~TFormRelatorioFluxoCaixa() = default;

void TFormRelatorioFluxoCaixa::FormShow()
{
    // Today is read once and used for both ends, a period of one day. Reading it again for the
    // fields could give another day around midnight.
    TFormModeloBase::FormShow();
    const QDate hoje = Clock::today();
    FEntity->getDataInicial(hoje).getDataFinal(hoje);
    calcular();
    mostrarLista(Mensalidades);
    // The calculation above used hoje directly; the fields are set to the same day so that a first
    // click on the search button asks for the period already shown.
    DateTimePicker1->setDate(hoje);
    DateTimePicker2->setDate(hoje);
}

// Lists and totals are refreshed together, so the grids and the footer speak of the same period.
// The index into fontes is the Lista value; a model passed to the wrong call would show its rows
// on another page.
void TFormRelatorioFluxoCaixa::calcular()
{
    FEntity->retornarMensalidades(fontes[Mensalidades])
        .retornarVendas(fontes[Vendas])
        .retornarContas(fontes[Contas])
        .retornarSaidas(fontes[Saidas])
        .retornarCaixa(fontes[Caixa]);
    lblMensalidades->setText(FEntity->somarMensalidades());
    lblVendas->setText(FEntity->somarVendas());
    lblContas->setText(FEntity->somarContas());
    lblSaidas->setText(FEntity->somarSaidas());
    lblCaixa->setText(FEntity->valorCaixa());
    lblTotalCaixa->setText(FEntity->exibirTotalCaixa());
}

// lista is both page and panel index: 2 shows the Contas page, colours its panel and greys the
// other four. All panels are coloured anew, so the previous choice need not be remembered.
void TFormRelatorioFluxoCaixa::mostrarLista(int lista)
{
    PageControl1->setCurrentIndex(lista);
    for (int i = 0; i < paineis.size(); ++i)
        colorir(paineis[i], i == lista ? kAtivo : kInativo);
}

// Both the button and the menu entry of a page end here. Caixa has no case of its own but falls to
// default, so a list added to the enum needs a case or it would export the cash.
void TFormRelatorioFluxoCaixa::exportarLista(int lista)
{
    switch (lista) {
    case Mensalidades:
        FEntity->exportarMensalidade();
        break;
    case Vendas:
        FEntity->exportarVenda();
        break;
    case Contas:
        FEntity->exportarConta();
        break;
    case Saidas:
        FEntity->expportarSaida();
        break;
    default:
        FEntity->exportarCaixa();
        break;
    }
}
