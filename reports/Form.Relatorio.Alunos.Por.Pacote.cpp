/*
 * Shows packages in one grid and the students of the clicked package in another, both fed by one
 * query object that holds a dataset for each. Enter in the search box lists packages, a click on
 * one lists its students, and a double click or the context menu opens the student. The handlers
 * take no row from the click: they read the current row of the dataset, which depends on each
 * grid's selection being bound to its model.
 */
#include "Form.Relatorio.Alunos.Por.Pacote.h"
#include "Botoes.Rodape.h"
#include "Classe.Relatorio.Alunos.Por.Pacote.h"
#include "Colunas.h"
#include "Controles.h"
#include "Factory.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Sinais.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormRelatorioAlunosPorPacote::TFormRelatorioAlunosPorPacote(QWidget *parent)
    : TFormModeloBase(parent), FEntity(TEntityRelatorioAlunosPorTurma::New())
{
    setObjectName(QStringLiteral("FormRelatorioAlunosPorPacote"));
    setWindowTitle(QStringLiteral("Alunos por pacote"));
    setWindowFlag(Qt::FramelessWindowHint);
    Panel1->show(); // dragged by it; its close image closes the window

    auto *layout = new QHBoxLayout(corpo());
    auto *pacotes = new QGroupBox(QStringLiteral("Pacotes"), corpo());
    auto *lp = new QVBoxLayout(pacotes);
    SearchBox1 = new QLineEdit(pacotes);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite o pacote que deseja localizar"));
    // The limit comes from the description of the column searched, so box and column stay in step.
    Colunas::limitar(SearchBox1, TEntityRelatorioAlunosPorTurma::listaPacotes()[QStringLiteral("NOME_PACOTE")]);
    lp->addWidget(SearchBox1);
    DBGridPacotes = criarGrade(pacotes, QStringLiteral("DBGridPacotes"));
    // The models start without a dataset. FormShow has the query object fill them.
    DataSourcePacotes = new GridModel(nullptr, this);
    DBGridPacotes->setModel(DataSourcePacotes);
    GridModel::bindSelection(DBGridPacotes, DataSourcePacotes);
    lp->addWidget(DBGridPacotes, 1);
    layout->addWidget(pacotes, 1);

    auto *alunos = new QGroupBox(QStringLiteral("Informações do(a) aluno(a)"), corpo());
    auto *la = new QVBoxLayout(alunos);
    DBGrid1 = criarGrade(alunos, QStringLiteral("DBGrid1"));
    DataSource1 = new GridModel(nullptr, this);
    DBGrid1->setModel(DataSource1);
    GridModel::bindSelection(DBGrid1, DataSource1);
    la->addWidget(DBGrid1, 1);
    layout->addWidget(alunos, 2);

    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Dadosdoaluno1 = PopupMenu1->addAction(QStringLiteral("Dados do aluno"));
    Dadosdoaluno1->setObjectName(QStringLiteral("Dadosdoaluno1"));
    // With this policy the grid emits customContextMenuRequested, which the handler below turns
    // into the menu.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    const BotoesRodape botao(Panel2, layoutBotoes());
    layoutBotoes()->addStretch();
    sbexportar = botao(QStringLiteral("Exportar"), "sbexportar");
    // The spreadsheet button is made from the export button, which must therefore exist first.
    sbexportarExcel = botao.planilha(sbexportar, "sbexportarExcel");
    resize(1200, 600);

    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormRelatorioAlunosPorPacote::pesquisarPacotes);
    conectar(DBGridPacotes, &QAbstractItemView::clicked, this, &TFormRelatorioAlunosPorPacote::listarAlunosDoPacote);
    conectar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormRelatorioAlunosPorPacote::abrirAluno);
    // A scroll area reports this point in viewport coordinates. Mapping it from the grid itself
    // would shift the menu by the size of the headers.
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(p)); });
    conectar(Dadosdoaluno1, &QAction::triggered, this, &TFormRelatorioAlunosPorPacote::abrirAluno);
    conectar(sbexportar, &QPushButton::clicked, this, [this] { FEntity->exportar(); });
}

TFormRelatorioAlunosPorPacote::~TFormRelatorioAlunosPorPacote()
{
    // The models are children of the form and are destroyed after its members, FEntity among them.
    // Detaching them here keeps them from pointing at datasets that may already be gone.
    DataSource1->setDataSet(nullptr);
    DataSourcePacotes->setDataSet(nullptr);
}

void TFormRelatorioAlunosPorPacote::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    // Each listing comes before its widths, so these are set on a model that has its columns.
    FEntity->listarGrid(DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    Controles::chaves(DBGrid1,
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("SITUACAO_MATRICULA"),
            QStringLiteral("TURMA")});
    FEntity->listarPacotes(DataSourcePacotes);
    Controles::larguras(DBGridPacotes, DataSourcePacotes);
    SearchBox1->setFocus();
}

void TFormRelatorioAlunosPorPacote::pesquisarPacotes()
{
    // An empty box becomes "%", the SQL wildcard for any text, and so asks for all packages. The
    // students' grid is not listed again here; it waits for a click on a package.
    const QString texto = Colunas::maiusculas(SearchBox1->text());
    FEntity->getCampo(QStringLiteral("NOME_PACOTE"))
        .getValor(texto.isEmpty() ? QStringLiteral("%") : texto)
        .sqlPesquisar()
        .listarPacotes(DataSourcePacotes);
}

void TFormRelatorioAlunosPorPacote::listarAlunosDoPacote()
{
    // With no package to read, the students shown stay as they are. Otherwise the row's ID becomes
    // the value searched in ID_PACOTE.
    SqlDataSet &pacotes = FEntity->pacotes();
    if (!pacotes.active() || pacotes.isEmpty())
        return;
    FEntity->getCampo(QStringLiteral("ID_PACOTE"))
        .getValor(pacotes.fieldByName(QStringLiteral("ID")).asString())
        .pesquisar()
        .listarGrid(DataSource1);
}

void TFormRelatorioAlunosPorPacote::abrirAluno()
{
    // ID_ALUNO goes first and the row's own ID second. Both are integers, so an exchange of the
    // two would compile and open the wrong record.
    SqlDataSet &ds = FEntity->alunos();
    if (!ds.active() || ds.isEmpty())
        return;
    // The route reads the right to the student window: refused, nothing opens.
    TFactory::New()->Routes()->cadastroMatriculas(ds.fieldByName(QStringLiteral("ID_ALUNO")).asInteger(),
        ds.fieldByName(QStringLiteral("ID")).asInteger(), ds.fieldByName(QStringLiteral("NOME_ALUNO")).asString());
}
