/*
 * Shows three lists of instalments side by side, to receive, late and paid, each with its total,
 * and lets each be viewed larger or exported. The dates are first given to FEntity, by FormShow or
 * by the search button, and selecionar then reads the three lists from it. The numbers 0, 1 and 2
 * identify a list throughout, in the arrays of the constructor, in the titles and in the calls to
 * visualizar and exportarLista. The viewing window reads nothing itself: it shows the data set it
 * is handed.
 */
#include "Form.Previsao.Recebimentos.h"
#include "Botoes.Rodape.h"
#include "Edit.Data.h"
#include "Classe.Previsao.Recebimento.h"
#include "Clock.h"
#include "DataSet.h"
#include "Datas.h"
#include "Controles.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Taken by list number, so the order has to stay to receive, late, paid.
const QStringList kTitulos{QStringLiteral("Mensalidades a receber"), QStringLiteral("Mensalidades atrasadas"),
    QStringLiteral("Mensalidades pagas")};

QLineEdit *campoData(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    TEditData::preparar(e);
    e->setMaximumWidth(110);
    return e;
}

} // namespace

TFormPrevisaoRecebimentos::TFormPrevisaoRecebimentos(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormPrevisaoRecebimentos"));
    setWindowTitle(QStringLiteral("Previsão de recebimentos"));
    resize(1200, 620);

    auto *layout = new QVBoxLayout(corpo());
    auto *periodo = new QGroupBox(QStringLiteral("Selecionar entre um intervalo de datas"), corpo());
    auto *lp = new QHBoxLayout(periodo);
    edtDataInicial = campoData(periodo, QStringLiteral("edtDataInicial"));
    edtDataFinal = campoData(periodo, QStringLiteral("edtDataFinal"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), periodo);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    edtDataInicial->setAccessibleName(QStringLiteral("Data inicial"));
    edtDataFinal->setAccessibleName(QStringLiteral("Data final"));
    lp->addWidget(edtDataInicial);
    lp->addWidget(edtDataFinal);
    lp->addWidget(btnPesquisar);
    lp->addStretch();
    layout->addWidget(periodo);

    auto *listas = new QHBoxLayout;
    const QStringList grupos{QStringLiteral("A Receber no período selecionado"),
        QStringLiteral("Todas as mensalidades atrasadas"),
        QStringLiteral("Todas as mensalidades pagas no período selecionado")};
    const QStringList nomes{QStringLiteral("AReceber"), QStringLiteral("Atrasadas"), QStringLiteral("Pagas")};
    // Working arrays for the loop below; the members are filled from them once it ends, in the
    // same order.
    QTableView *grades[3];
    GridModel *fontes[3];
    QLabel *totais[3];
    QMenu *menus[3];
    // Builds one group per pass: grid, model, total and menu. The index is also passed on as the
    // list number, so 0, 1 and 2 have to agree with AReceber, Atrasadas and Pagas.
    for (int i = 0; i < 3; ++i) {
        auto *grupo = new QGroupBox(grupos.at(i), corpo());
        grupo->setObjectName(QStringLiteral("GroupBox") + nomes.at(i));
        auto *lg = new QVBoxLayout(grupo);
        grades[i] = criarGrade(grupo, QStringLiteral("DBGrid") + nomes.at(i));
        // The model is owned by its grid and starts with no data set; selecionar gives it one.
        fontes[i] = new GridModel(nullptr, grades[i]);
        fontes[i]->setObjectName(QStringLiteral("DataSource_") + nomes.at(i));
        grades[i]->setModel(fontes[i]);
        // three lists side by side: whose fee, how much and when due
        Controles::larguras(grades[i], fontes[i]);
        // The paid list puts the amount paid among its key columns, where the other two put the
        // instalment's amount.
        Controles::chaves(grades[i],
            {QStringLiteral("ID_MATRICULA"), i == 2 ? QStringLiteral("VALOR_PAGO") : QStringLiteral("VALOR_PARCELA"),
                QStringLiteral("DATA_VENCIMENTO")});
        // Without this policy the grid would not send customContextMenuRequested, and the menu
        // built below would not open.
        grades[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        lg->addWidget(grades[i]);
        auto *lt = new QHBoxLayout;
        lt->addStretch();
        lt->addWidget(new QLabel(QStringLiteral("Total:"), grupo));
        totais[i] = new QLabel(QStringLiteral("R$ 0"), grupo);
        totais[i]->setObjectName(QStringLiteral("lblTotal") + nomes.at(i));
        QFont negrito = totais[i]->font();
        negrito.setBold(true);
        totais[i]->setFont(negrito);
        lt->addWidget(totais[i]);
        lg->addLayout(lt);
        listas->addWidget(grupo);

        menus[i] = new QMenu(grades[i]);
        menus[i]->setObjectName(QStringLiteral("Popup") + nomes.at(i));
        // The index is captured by value: the action runs long after the loop, when the variable
        // no longer exists.
        conectar(
            menus[i]->addAction(QStringLiteral("Visualizar")), &QAction::triggered, this, [this, i] { visualizar(i); });
        conectar(menus[i]->addAction(QStringLiteral("Exportar")), &QAction::triggered, this,
            [this, i] { exportarLista(i); });
        QTableView *grade = grades[i];
        QMenu *menu = menus[i];
        // For a scrolling view the position is relative to the viewport, so the viewport maps it
        // to the screen. Mapping from the grid itself would shift the menu by the size of the
        // headers.
        conectar(grade, &QWidget::customContextMenuRequested, this,
            [grade, menu](const QPoint &pos) { menu->popup(grade->viewport()->mapToGlobal(pos)); });
    }
    layout->addLayout(listas, 1);
    DBGridAReceber = grades[0];
    DBGridAtrasadas = grades[1];
    DBGridPagas = grades[2];
    DataSource_AReceber = fontes[0];
    DataSource_Atrasadas = fontes[1];
    DataSource_Pagas = fontes[2];
    lblTotalAReceber = totais[0];
    lblTotalAtrasadas = totais[1];
    lblTotalPagas = totais[2];
    PopupAReceber = menus[0];
    PopupAtrasadas = menus[1];
    PopupPagas = menus[2];

    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::SemFoco);
    layoutBotoes()->addStretch();
    btnExportarAReceber = botao(QStringLiteral("Exportar A Receber"), "btnExportarAReceber");
    btnExportarAtrasadas = botao(QStringLiteral("Exportar Atrasadas"), "btnExportarAtrasadas");
    btnExportarPagas = botao(QStringLiteral("Exportar Pagas"), "btnExportarPagas");
    // The footer buttons and the menus' export action share exportarLista, so both ways export the
    // same list.
    for (const auto &[b, lista] : {std::pair{btnExportarAReceber, AReceber}, std::pair{btnExportarAtrasadas, Atrasadas},
             std::pair{btnExportarPagas, Pagas}})
        conectar(b, &QPushButton::clicked, this, [this, lista] { exportarLista(lista); });

    // Both dates have to be in the entity before selecionar runs, because it takes the period from
    // there and not from the boxes.
    conectar(btnPesquisar, &QPushButton::clicked, this, [this] {
        // A wrong date stops at its setter: the lists keep what they showed.
        FEntity->getDataInicio(edtDataInicial).getDataFim(edtDataFinal);
        selecionar();
    });

    FEntity = TClasseEntityPrevisaoRecebimento::New();
}

TFormPrevisaoRecebimentos::~TFormPrevisaoRecebimentos() = default;

// Opens on the current month, already searched. The entity gets the dates directly and the boxes
// are filled to show the same period.
void TFormPrevisaoRecebimentos::FormShow()
{
    TFormModeloBase::FormShow();
    const QDate hoje = Clock::today();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    // The month's length gives its last day, so a February of 28 days runs from the 1st to the
    // 28th and a leap one to the 29th.
    const QDate fim(hoje.year(), hoje.month(), hoje.daysInMonth());
    FEntity->getDataInicio(inicio).getDataFim(fim);
    edtDataInicial->setText(Datas::paraTexto(inicio));
    edtDataFinal->setText(Datas::paraTexto(fim));
    selecionar();
}

// The order matters: the lists are read first, then the fields of each are labelled and hidden,
// and then each model is given its own data set again so that it takes up the new columns. The
// totals come from the entity and not from the rows in the grids.
void TFormPrevisaoRecebimentos::selecionar()
{
    FEntity->selecionarAReceber(DataSource_AReceber)
        .selecionarAtrasadas(DataSource_Atrasadas)
        .selecionarPagas(DataSource_Pagas);
    mostrarColunas(FEntity->dadosAReceber(), false);
    mostrarColunas(FEntity->dadosAtrasadas(), false);
    mostrarColunas(FEntity->dadosPagas(), true);
    for (GridModel *fonte : {DataSource_AReceber, DataSource_Atrasadas, DataSource_Pagas})
        fonte->setDataSet(fonte->dataSet()); // the columns shown changed
    lblTotalAReceber->setText(TClasseEntityPrevisaoRecebimento::reaisInteiros(FEntity->totalAReceber()));
    lblTotalAtrasadas->setText(TClasseEntityPrevisaoRecebimento::reaisInteiros(FEntity->totalAtrasadas()));
    lblTotalPagas->setText(TClasseEntityPrevisaoRecebimento::reaisInteiros(FEntity->totalPagas()));
}

// Shows the fields named in the table under their labels and hides the rest, so a column added to
// a query stays hidden until it is listed here. VALOR_PAGO is the exception: it is shown when
// pagas is true and hidden in the other two lists.
void TFormPrevisaoRecebimentos::mostrarColunas(SqlDataSet &ds, bool pagas)
{
    static const QHash<QString, QString> visiveis{{QStringLiteral("ID"), QStringLiteral("Mensalidade")},
        {QStringLiteral("ID_MATRICULA"), QStringLiteral("Matrícula")},
        {QStringLiteral("VALOR_PARCELA"), QStringLiteral("Valor da parcela")},
        {QStringLiteral("NUMERO_PARCELA"), QStringLiteral("Nº da Parcela")},
        {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Data de vencimento")},
        {QStringLiteral("SITUACAO"), QStringLiteral("Pago")}};
    for (int i = 0; i < ds.fieldCount(); ++i) {
        Field &f = ds.field(i);
        const auto rotulo = visiveis.constFind(f.fieldName());
        if (rotulo != visiveis.constEnd()) {
            f.setDisplayLabel(*rotulo);
            f.setVisible(true);
        } else if (pagas && f.fieldName() == QLatin1String("VALOR_PAGO")) {
            f.setDisplayLabel(QStringLiteral("Valor pago"));
            f.setVisible(true);
        } else {
            f.setVisible(false);
        }
    }
}

// Returns the entity's own data set, not a copy, so what is done to it shows in the main grid too.
// A number other than the first two lists gives the paid one.
SqlDataSet &TFormPrevisaoRecebimentos::dados(int lista)
{
    switch (lista) {
    case AReceber:
        return FEntity->dadosAReceber();
    case Atrasadas:
        return FEntity->dadosAtrasadas();
    default:
        return FEntity->dadosPagas();
    }
}

void TFormPrevisaoRecebimentos::visualizar(int lista)
{
    SqlDataSet &ds = dados(lista);
    // A list that was not read or has no rows opens nothing and shows no message.
    if (!ds.active() || ds.isEmpty())
        return;
    // The window lives on the stack and exec waits until it closes, so it is gone before this
    // method ends and before the data set it borrows.
    TFormPrevisaoRecebimentosVisualizar janela(this);
    // The viewer uses the same data set as the small grid, and with it the labels and hidden
    // fields set by mostrarColunas.
    janela.DataSource1->setDataSet(&ds);
    // For the paid list the title reads "Visualizar mensalidades (Mensalidades pagas)".
    janela.setWindowTitle(janela.windowTitle() + QStringLiteral(" (") + kTitulos.at(lista) + QLatin1Char(')'));
    janela.exec();
}

// Sends the list number to the entity's matching export; as in dados, any number but the first two
// means the paid list.
void TFormPrevisaoRecebimentos::exportarLista(int lista)
{
    switch (lista) {
    case AReceber:
        FEntity->exportarAReceber();
        break;
    case Atrasadas:
        FEntity->exportarAtrasadas();
        break;
    default:
        FEntity->exportarPagas();
        break;
    }
}

// Builds an empty grid. The caller has to give DataSource1 its data set before exec, or the window
// shows no rows.
TFormPrevisaoRecebimentosVisualizar::TFormPrevisaoRecebimentosVisualizar(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormPrevisaoRecebimentosVisualizar"));
    setWindowTitle(QStringLiteral("Visualizar mensalidades"));
    resize(1000, 560);
    auto *layout = new QVBoxLayout(corpo());
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    DataSource1 = new GridModel(nullptr, DBGrid1);
    DBGrid1->setModel(DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    layout->addWidget(DBGrid1);
}
