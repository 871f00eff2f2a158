/*
 * Builds a window of two grids in which the class picked in the upper one decides what the lower
 * one and the three counters show. The queries belong to FEntityVisualizar: the form hands it a
 * grid model and the filters, then reads the rows back through turmas() and alunos(). Mouse events
 * on the grids come in through eventFilter, which leads to the student query on a click and to the
 * student window on a double click. The counters change only with such a click, so a new search
 * leaves them as they were.
 */
#include "Form.Alunos.Por.Turma.h"
#include "Botoes.Rodape.h"
#include "Classe.FDTable.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Factory.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Registro.Telas.h"
#include "Relatorio.h"
#include "Sinais.h"
#include "UClasse.Visualizar.Alunos.Turmas.h"
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The student window exists once its parameterised route has a window.
bool janelaAlunoExiste() { return TFactory::New()->Routes()->cadastroMatriculasConstruida(); }
} // namespace

// The handlers connected here read FEntityVisualizar when they fire, not when they are connected,
// which is why the entity can be created on the last line.
TFormAlunosPorTurma::TFormAlunosPorTurma(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormAlunosPorTurma"));
    setWindowTitle(QStringLiteral("Alunos por turma"));
    resize(1000, 620);
    auto *layout = new QVBoxLayout(corpo());

    auto *grupoTurmas = new QGroupBox(QStringLiteral("Turmas"), corpo());
    auto *lt = new QVBoxLayout(grupoTurmas);
    auto *filtros = new QHBoxLayout;
    cbSala = new QComboBox(grupoTurmas);
    cbSala->setObjectName(QStringLiteral("cbSala"));
    cbDia = new QComboBox(grupoTurmas);
    cbDia->setObjectName(QStringLiteral("cbDia"));
    SpeedButton1 = Controles::botao(grupoTurmas, QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
    RadioButton1 = new QRadioButton(QStringLiteral("Exibir somentes as turmas ativas"), grupoTurmas);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Exibir todas as turmas"), grupoTurmas);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    filtros->addWidget(new QLabel(QStringLiteral("Sala"), grupoTurmas));
    filtros->addWidget(cbSala, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Dia"), grupoTurmas));
    filtros->addWidget(cbDia, 1);
    filtros->addWidget(SpeedButton1);
    filtros->addWidget(RadioButton1);
    filtros->addWidget(RadioButton2);
    lt->addLayout(filtros);
    DBGrid1 = criarGrade(grupoTurmas, QStringLiteral("DBGrid1"));
    // The model starts without a data set; it is passed to the entity with each class query.
    DataSource_Turma = new GridModel(nullptr, this);
    DataSource_Turma->setObjectName(QStringLiteral("DataSource_Turma"));
    DBGrid1->setModel(DataSource_Turma);
    Controles::larguras(DBGrid1, DataSource_Turma);
    Controles::chaves(DBGrid1,
        {QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"), QStringLiteral("HORARIOS"), QStringLiteral("SALA")});
    GridModel::bindSelection(DBGrid1, DataSource_Turma);
    // A table view gets its mouse events on its viewport, and eventFilter compares the sender with
    // that same object, so the filter has to sit there and not on the table.
    DBGrid1->viewport()->installEventFilter(this);
    lt->addWidget(DBGrid1);
    layout->addWidget(grupoTurmas, 1);

    auto *grupoAlunos = new QGroupBox(QStringLiteral("Alunos"), corpo());
    auto *la = new QVBoxLayout(grupoAlunos);
    DBGrid2 = criarGrade(grupoAlunos, QStringLiteral("DBGrid2"));
    DataSource_Aluno = new GridModel(nullptr, this);
    DataSource_Aluno->setObjectName(QStringLiteral("DataSource_Aluno"));
    DBGrid2->setModel(DataSource_Aluno);
    Controles::larguras(DBGrid2, DataSource_Aluno);
    GridModel::bindSelection(DBGrid2, DataSource_Aluno);
    DBGrid2->viewport()->installEventFilter(this);
    la->addWidget(DBGrid2);
    layout->addWidget(grupoAlunos, 1);
    PopupMenu1 = new QMenu(DBGrid2);
    Dadosdoaluno1 = PopupMenu1->addAction(QStringLiteral("Dados do aluno"));
    // With this policy Qt shows no menu by itself but emits customContextMenuRequested, which is
    // connected below to open PopupMenu1.
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);

    // Tab goes Exportar, Imprimir, then the spreadsheet laid between them.
    const BotoesRodape botao(Panel2, layoutBotoes());
    sbExportar = botao(QStringLiteral("Exportar"), "sbExportar", QStringLiteral("Exporta os registros para o Excel"));
    sbImprimir = botao(QStringLiteral("Imprimir"), "sbImprimir", QStringLiteral("Imprimir os dados selecionados"));
    sbExportarExcel = botao.planilha(sbExportar, "sbExportarExcel");
    layoutBotoes()->addStretch();
    // Adds a caption and a value label to the button row and returns only the value, the part
    // DBGrid1CellClick rewrites. It reads 0 until a class is clicked.
    auto contador = [this](const QString &rotulo, const char *nome) {
        auto *valor = new QLabel(QStringLiteral("0"), Panel2);
        valor->setObjectName(QString::fromLatin1(nome));
        layoutBotoes()->addWidget(new QLabel(rotulo, Panel2));
        layoutBotoes()->addWidget(valor);
        return valor;
    };
    lblTotalVagas = contador(QStringLiteral("Total de vagas"), "lblTotalVagas");
    lblVagasRestantes = contador(QStringLiteral("Vagas restantes"), "lblVagasRestantes");
    lblTotalAlunos = contador(QStringLiteral("Total de alunos"), "lblTotalAlunos");

    // A combo with nothing chosen gives an empty text, so a search without room and day passes the
    // same arguments as the first load in FormShow.
    conectar(SpeedButton1, &QPushButton::clicked, this,
        [this] { FEntityVisualizar->retornarTurmas(DataSource_Turma, cbSala->currentText(), cbDia->currentText()); });
    // The room and day chosen in the combos are not passed here. As clicked is used and not
    // toggled, a click on the button already checked runs the query again.
    conectar(RadioButton1, &QRadioButton::clicked, this, [this] {
        if (RadioButton1->isChecked())
            FEntityVisualizar->retornarTurmasPorSituacao(QStringLiteral("Sim"), DataSource_Turma);
    });
    conectar(RadioButton2, &QRadioButton::clicked, this, [this] {
        if (RadioButton2->isChecked())
            FEntityVisualizar->retornarTurmas(DataSource_Turma, QString(), QString());
    });
    // The header reports a column of the grid, which fieldIndex turns into a field of the data
    // set; a negative answer means there is no field to sort by.
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        const int campo = DataSource_Turma->fieldIndex(c);
        if (campo >= 0)
            FEntityVisualizar->ordenarGridTurma(FEntityVisualizar->turmas().field(campo).fieldName());
    });
    conectar(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        const int campo = DataSource_Aluno->fieldIndex(c);
        if (campo >= 0)
            FEntityVisualizar->ordenarGridAlunos(FEntityVisualizar->alunos().field(campo).fieldName());
    });
    // For a scrolling view Qt gives this position relative to the viewport. Mapping it through the
    // table itself would shift the menu by the size of the header.
    conectar(DBGrid2, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    conectar(Dadosdoaluno1, &QAction::triggered, this, [this] { abrirAluno(); });
    conectar(sbExportar, &QPushButton::clicked, this, [this] { FEntityVisualizar->exportar(); });
    conectar(sbImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    // Until the student window is part of the program there is nothing to open.
    Dadosdoaluno1->setEnabled(janelaAlunoExiste());

    FEntityVisualizar = TClasseEntityVisualzarAlunosTurmas::New();
}

TFormAlunosPorTurma::~TFormAlunosPorTurma() = default;

void TFormAlunosPorTurma::FormShow()
{
    TFormModeloBase::FormShow();
    FEntityVisualizar->retornarTurmas(DataSource_Turma, QString(), QString());
    TClasseFDTable::New()
        ->getTabela(QStringLiteral("SALA"))
        .getCampo(QStringLiteral("sala"))
        .getComponenteParaPopular(cbSala);
    TClasseFDTable::New()
        ->getTabela(QStringLiteral("DIAS"))
        .getCampo(QStringLiteral("dias"))
        .getComponenteParaPopular(cbDia);
    // Qt selects the first item added to an empty combo. Without these two lines the first press
    // of "Pesquisar" would be narrowed to one room and one day nobody chose.
    cbSala->setCurrentIndex(-1);
    cbDia->setCurrentIndex(-1);
}

// Takes the class from the current row of the data set, not from the mouse position, so a release
// on the blank part of the grid reloads the class already current.
void TFormAlunosPorTurma::DBGrid1CellClick()
{
    SqlDataSet &turmas = FEntityVisualizar->turmas();
    if (!turmas.active() || turmas.isEmpty())
        return;
    FEntityVisualizar->retornaralunos(DataSource_Aluno, turmas.fieldByName(Tab::TURMAS::ID).asInteger());
    // The seats come from the room of the class row, the students from the set just loaded, so the
    // student query has to run before recordCount. With 20 seats and 15 students the labels read
    // 20, 5 and 15.
    const int vagas =
        FEntityVisualizar->retornarTotalVagas(turmas.fieldByName(Tab::MATRICULAS_TURMAS::ID_SALA).asInteger());
    const int alunos = FEntityVisualizar->alunos().recordCount();
    lblTotalVagas->setText(QString::number(vagas));
    lblVagasRestantes->setText(QString::number(vagas - alunos));
    lblTotalAlunos->setText(QString::number(alunos));
}

void TFormAlunosPorTurma::abrirAluno()
{
    // The disabled menu item does not cover the double click, which comes here directly, so the
    // test is repeated.
    if (!janelaAlunoExiste())
        return;
    SqlDataSet &alunos = FEntityVisualizar->alunos();
    // The ids below are read from the entity's set, so the grid must be showing that very set;
    // before the first class is clicked its model has none.
    if (!alunos.active() || alunos.isEmpty() || DataSource_Aluno->dataSet() != &alunos)
        return;
    TFactory::New()->Routes()->cadastroMatriculas(alunos.fieldByName(Tab::MATRICULAS_TURMAS::ID_ALUNO).asInteger(),
        alunos.fieldByName(Tab::MATRICULAS_TURMAS::ID_MATRICULA).asInteger(),
        alunos.fieldByName(Tab::MATRICULAS_TURMAS::NOME_ALUNO).asString());
}

// Binds the same student set the lower grid is filled from, so what is printed follows the class
// last clicked.
void TFormAlunosPorTurma::imprimir()
{
    Relatorio relatorio(QStringLiteral("alunos_por_turma"));
    relatorio.vincular(QStringLiteral("frxDB_AlunosPorTurma"), &FEntityVisualizar->alunos());
    relatorio.visualizar(this);
}

// Both events still go on to the base class after the handler has run, so the form adds to the
// grid's own handling and does not replace it.
bool TFormAlunosPorTurma::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonRelease)
        Sinais::executar(this, [this] { DBGrid1CellClick(); });
    if (watched == DBGrid2->viewport() && event->type() == QEvent::MouseButtonDblClick)
        Sinais::executar(this, [this] { abrirAluno(); });
    return TFormModeloBase::eventFilter(watched, event);
}
