/*
 * Shows teachers' hours in a grid and narrows them by teacher or by month and year. Each search
 * goes from the controls to the entity, which selects the rows and then hands its result to
 * DataSource1, the model behind the grid. FormShow fills the grid first and sets the month and
 * year to today's. Exporting and printing also work through the entity, so the constructor must
 * have created it before a button is used.
 */
#include "Form.Calcular.Horas.Trabalhadas.h"
#include "Botoes.Rodape.h"
#include "Classe.Calcular.Horarios.Professor.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

TFormCalcularHorasTrabalhadas::TFormCalcularHorasTrabalhadas(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormCalcularHorasTrabalhadas"));
    setWindowTitle(QStringLiteral("Horas trabalhadas"));
    resize(900, 560);
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setMaxLength(75);
    SearchBox1->setClearButtonEnabled(true);
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->addItems({QStringLiteral("Código"), QStringLiteral("Nome")});
    cbPesquisar->setCurrentIndex(1);
    cbPesquisarMes = new QComboBox(corpo());
    cbPesquisarMes->setObjectName(QStringLiteral("cbPesquisarMes"));
    // Added in calendar order, because the other methods work out the month number from the
    // position in this list.
    for (int m = 1; m <= 12; ++m)
        cbPesquisarMes->addItem(TEntityCalcularHorasTrabalhadas::nomeMes(m));
    edtAno = new QSpinBox(corpo());
    edtAno->setObjectName(QStringLiteral("edtAno"));
    // QSpinBox stops at 99 by default; without this range a year such as 2024 would be cut down to
    // 99.
    edtAno->setRange(1900, 9999);
    sbPesquisarPeriodo = Controles::botao(corpo(), QStringLiteral("sbPesquisarPeriodo"), QStringLiteral("Pesquisar"));
    topo->addWidget(new QLabel(QStringLiteral("Localizar Professor"), corpo()));
    topo->addWidget(SearchBox1, 1);
    topo->addWidget(new QLabel(QStringLiteral("Selecione o campo"), corpo()));
    topo->addWidget(cbPesquisar);
    topo->addWidget(new QLabel(QStringLiteral("Mês"), corpo()));
    topo->addWidget(cbPesquisarMes);
    topo->addWidget(new QLabel(QStringLiteral("Ano"), corpo()));
    topo->addWidget(edtAno);
    topo->addWidget(sbPesquisarPeriodo);
    layout->addLayout(topo);
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    // The model starts without a data set and gets one when FormShow calls retornarDataSource.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1->setModel(DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    Controles::chaves(DBGrid1,
        {QStringLiteral("PROFESSOR"), QStringLiteral("MES"), QStringLiteral("ANO"), QStringLiteral("QUANTIDADE_HORAS"),
            QStringLiteral("TOTAL")});
    GridModel::bindSelection(DBGrid1, DataSource1);
    layout->addWidget(DBGrid1, 1);
    // Tab goes Exportar, Imprimir, then the spreadsheet laid between them.
    const BotoesRodape botao(Panel2, layoutBotoes());
    layoutBotoes()->addStretch();
    sbExportar = botao(QStringLiteral("Exportar"), "sbExportar");
    sbImprimir = botao(QStringLiteral("Imprimir"), "sbImprimir");
    sbExportarExcel = botao.planilha(sbExportar, "sbExportarExcel");

    // Connected after the first choice was made above, so building the form doesn't move the
    // focus. Later, choosing a field puts the cursor in the box where its value is typed.
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, [this](const QString &texto) {
        if (!texto.isEmpty())
            SearchBox1->setFocus();
    });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisarProfessor(); });
    conectar(sbPesquisarPeriodo, &QPushButton::clicked, this, [this] { pesquisarPeriodo(); });
    conectar(sbExportar, &QPushButton::clicked, this, [this] { FEntityCalcular->exportar(); });
    conectar(sbImprimir, &QPushButton::clicked, this, [this] { imprimir(); });

    // The handlers above read this member when they run, not when they are connected, so it can be
    // created last.
    FEntityCalcular = TEntityCalcularHorasTrabalhadas::New();
}

TFormCalcularHorasTrabalhadas::~TFormCalcularHorasTrabalhadas() = default;

void TFormCalcularHorasTrabalhadas::FormShow()
{
    TFormModeloBase::FormShow();
    // Every month until a search is made; the choosers on today's month.
    FEntityCalcular->retornarDataSource(DataSource1);
    // Months count from 1 and list items from 0, so March, month 3, is item 2. Neither chooser is
    // connected to a search, so setting them leaves the grid as it is.
    cbPesquisarMes->setCurrentIndex(Clock::today().month() - 1);
    edtAno->setValue(Clock::today().year());
}

void TFormCalcularHorasTrabalhadas::pesquisarProfessor()
{
    // Enter in an empty box keeps the rows already shown.
    if (SearchBox1->text().isEmpty())
        return;
    const QString texto = cbPesquisar->currentText();
    // The caption picks the column, so these texts must match the items added in the constructor.
    // A caption matching neither gives an empty column name.
    const QString campo = texto == QLatin1String("Código") ? QStringLiteral("ID")
        : texto == QLatin1String("Nome")                   ? QStringLiteral("NOME")
                                                           : QString();
    FEntityCalcular->getCampo(campo).selecionarPorProfessor(SearchBox1->text()).retornarDataSource(DataSource1);
}

void TFormCalcularHorasTrabalhadas::pesquisarPeriodo()
{
    // Turns the list position back into a month: item 2 is sent as "3". The year goes as the text
    // of the spin box, for example "2024".
    FEntityCalcular->selecionarPorPeriodo(QString::number(cbPesquisarMes->currentIndex() + 1), edtAno->text())
        .retornarDataSource(DataSource1);
}

// No search is run here: the report takes the entity's result as the last call left it.
void TFormCalcularHorasTrabalhadas::imprimir()
{
    Relatorio relatorio(QStringLiteral("horas_trabalhadas"));
    // The report is given a pointer to the result. The entity belongs to the form, so it is still
    // there while the local report is in use.
    relatorio.vincular(QStringLiteral("frxDB_HorasTrabalhadas"), &FEntityCalcular->resultado());
    relatorio.visualizar(this);
}
