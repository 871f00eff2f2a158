/*
 * Builds the event-log window and turns its controls into queries on one entity, FEntity, whose
 * rows reach the grid through DataSource1. The constructor lays out and connects the controls,
 * FormShow lists the current day, and the two search handlers replace that listing. The searches
 * share the entity's state, so each one sets its field and values before it builds the SQL and
 * lists. Export and title sorting go through the same entity.
 */
#include "Form.Log.Eventos.h"
#include "Botoes.Rodape.h"
#include "Edit.Data.h"
#include "Controles.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Datas.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Both date boxes come from here, so they share preparation and width and differ only in object
// name and tooltip.
QLineEdit *campoData(QWidget *pai, const QString &nome, const QString &dica)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    TEditData::preparar(e);
    e->setToolTip(dica);
    e->setFixedWidth(100);
    return e;
}
} // namespace

TFormLogeventos::TFormLogeventos(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormLogeventos"));
    setWindowTitle(QStringLiteral("Log do eventos no sistema"));
    resize(960, 560);
    // A theme without an edit-find icon falls back to the style's own picture. The search box and
    // the period button share the result.
    const QIcon lupa =
        QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView));

    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Selecione o campo"));
    cbPesquisar->addItems({QStringLiteral("Código Funcionário"), QStringLiteral("Funcionário")});
    cbPesquisar->setCurrentIndex(1);
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja buscar"));
    SearchBox1->setToolTip(QStringLiteral("Digite a informação que deseja buscar"));
    QAction *buscar = SearchBox1->addAction(lupa, QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("SearchBox1Buscar"));
    edtDataInicial = campoData(corpo(), QStringLiteral("edtDataInicial"), QStringLiteral("Data inicial"));
    edtDataFinal = campoData(corpo(), QStringLiteral("edtDataFinal"), QStringLiteral("Data final"));
    sbPesquisar = new QToolButton(corpo());
    sbPesquisar->setObjectName(QStringLiteral("sbPesquisar"));
    sbPesquisar->setIcon(lupa);
    sbPesquisar->setToolTip(QStringLiteral("Pesquisar pelo período"));
    topo->addWidget(cbPesquisar);
    topo->addWidget(SearchBox1, 1);
    topo->addSpacing(24);
    topo->addWidget(edtDataInicial);
    topo->addWidget(edtDataFinal);
    topo->addWidget(sbPesquisar);
    layout->addLayout(topo);

    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    // The model starts without a dataset; the listing calls supply one, and DBGrid1TitleClick
    // checks for it.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    GridModel::bindSelection(DBGrid1, DataSource1);

    const BotoesRodape botao(Panel2, layoutBotoes(), BotoesRodape::ComoNoDialogo);
    layoutBotoes()->addStretch();
    sbExportar = botao(QStringLiteral("Exportar"), "sbExportar");
    sbExportarExcel = botao.planilha(sbExportar, "sbExportarExcel");

    // The box takes what the chosen column holds.
    auto limitarPesquisa = [this] {
        CaixaPesquisa::limitar(SearchBox1,
            TClasseEntityLogEventos::colunas()[cbPesquisar->currentIndex() == 0 ? QStringLiteral("ID_FUNCIONARIO")
                                                                                : QStringLiteral("NOME_FUNCIONARIO")]);
    };
    // The index was set before the signal is connected, so the first limit is applied by hand. It
    // reads static column data and needs no FEntity yet.
    limitarPesquisa();
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, limitarPesquisa);
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormLogeventos::SearchBox1InvokeSearch);
    conectar(buscar, &QAction::triggered, this, &TFormLogeventos::SearchBox1InvokeSearch);
    conectar(sbPesquisar, &QToolButton::clicked, this, &TFormLogeventos::sbPesquisarClick);
    conectar(sbExportar, &QPushButton::clicked, this, [this] { FEntity->exportar(); });
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormLogeventos::DBGrid1TitleClick);
    Controles::larguras(DBGrid1, DataSource1);

    // The handlers connected above read FEntity when a signal fires, not when they are connected,
    // so it can be created last.
    FEntity = TClasseEntityLogEventos::New();
}

TFormLogeventos::~TFormLogeventos() = default;

void TFormLogeventos::FormShow()
{
    TFormModeloBase::FormShow();
    // The boxes and the query get the same text, so the dates on screen match the period first
    // listed: today to today.
    const QString hoje = Datas::paraTexto(Clock::today());
    edtDataInicial->setText(hoje);
    edtDataFinal->setText(hoje);
    FEntity->getDataInicial(hoje)
        .getDataFinal(hoje)
        .getCampo(QStringLiteral("DATA"))
        .sqlPesquisaData()
        .listarGrid(DataSource1);
}

void TFormLogeventos::SearchBox1InvokeSearch()
{
    // An empty box leaves the current listing untouched.
    if (SearchBox1->text().isEmpty())
        return;
    // Index 0 is the employee code and anything else means the name. limitarPesquisa makes the
    // same choice, so the two must change together.
    const QString campo =
        cbPesquisar->currentIndex() == 0 ? QStringLiteral("ID_FUNCIONARIO") : QStringLiteral("NOME_FUNCIONARIO");
    FEntity->getCampo(campo).getValor(SearchBox1->text()).sqlPesquisa().listarGrid(DataSource1);
}

void TFormLogeventos::sbPesquisarClick()
{
    // Both boxes are validated before their text reaches the entity as the period. DATA is named
    // again because an employee search may have set another field.
    FEntity->validarData(edtDataInicial).validarData(edtDataFinal);
    FEntity->getCampo(QStringLiteral("DATA"))
        .getDataInicial(edtDataInicial->text())
        .getDataFinal(edtDataFinal->text())
        .sqlPesquisaData()
        .listarGrid(DataSource1);
}

void TFormLogeventos::DBGrid1TitleClick(int coluna)
{
    const int f = DataSource1->fieldIndex(coluna);
    // With no field behind the clicked column, or no dataset listed yet, there is nothing to sort
    // by and the click is ignored.
    if (f < 0 || !DataSource1->dataSet())
        return;
    FEntity->ordenarGrid(DataSource1->dataSet()->field(f).fieldName());
}
