/*
 * Looks up a teacher's classes and works out what one class brings in. The search fills the
 * classes grid alone; the enrolments and the figures wait for a click there. That click passes
 * from an event filter through a signal to the calculation, which lists the class's students,
 * counts them and multiplies the count by the teacher's amount. Count and amount are kept in
 * members as well as shown, and printing uses the same two datasets as the grids.
 */
#include "Form.Relatorio.Alunos.Por.Professor.h"
#include "Classe.Alunos.Por.Professor.h"
#include "Classe.FDTable.h"
#include "Controles.h"
#include "Factory.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Shown in each result label until a class is calculated, and again when a click finds no class.
const QString kVazio = QStringLiteral("**");

QLabel *resultado(QWidget *pai, QGridLayout *grade, int linha, const QString &titulo, const QString &nome)
{
    auto *rotulo = new QLabel(titulo, pai);
    auto *valor = new QLabel(kVazio, pai);
    valor->setObjectName(nome);
    QFont f = valor->font();
    f.setBold(true);
    valor->setFont(f);
    grade->addWidget(rotulo, linha, 0);
    grade->addWidget(valor, linha, 1);
    return valor;
}

// The content is moved into the new box, which then owns it. This is why `valores` can be created
// without a parent and the grids with another one.
QGroupBox *grupo(QWidget *pai, const QString &titulo, QWidget *conteudo)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *l = new QVBoxLayout(g);
    conteudo->setParent(g);
    l->addWidget(conteudo);
    return g;
}
} // namespace

TFormAlunosPorProfessores::TFormAlunosPorProfessores(QWidget *parent)
    : TFormModeloBase(parent), FEntity(TClasseEntityAlunosPorProfessor::New())
{
    setObjectName(QStringLiteral("FormAlunosPorProfessores"));
    setWindowTitle(QStringLiteral("Alunos por Professores"));

    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("Professor(a)"), corpo());
    cbProfessor = new QComboBox(corpo());
    cbProfessor->setObjectName(QStringLiteral("cbProfessor"));
    cbProfessor->setEditable(true);
    // The box is editable so that a name can be typed, but Enter must not add the typed text to
    // the list of teachers.
    cbProfessor->setInsertPolicy(QComboBox::NoInsert);
    cbProfessor->setMinimumContentsLength(40);
    rotulo->setBuddy(cbProfessor);
    sbPesquisar = Controles::botao(corpo(), QStringLiteral("sbPesquisar"), QStringLiteral("Pesquisar"));
    barra->addWidget(rotulo);
    barra->addWidget(cbProfessor);
    barra->addWidget(sbPesquisar);
    barra->addStretch();
    layout->addLayout(barra);

    DBGridTurmas = criarGrade(corpo(), QStringLiteral("DBGridTurmas"));
    DataSourceTurmas = new GridModel(nullptr, this);
    DBGridTurmas->setModel(DataSourceTurmas);
    GridModel::bindSelection(DBGridTurmas, DataSourceTurmas);
    layout->addWidget(grupo(corpo(), QStringLiteral("Turmas"), DBGridTurmas), 1);

    auto *baixo = new QHBoxLayout;
    DBGridMatriculas = criarGrade(corpo(), QStringLiteral("DBGridMatriculas"));
    DataSourceMatriculas = new GridModel(nullptr, this);
    DBGridMatriculas->setModel(DataSourceMatriculas);
    GridModel::bindSelection(DBGridMatriculas, DataSourceMatriculas);
    baixo->addWidget(grupo(corpo(), QStringLiteral("Matrículas"), DBGridMatriculas), 1);
    auto *valores = new QWidget;
    auto *grade = new QGridLayout(valores);
    lblTurma = resultado(valores, grade, 0, QStringLiteral("Turma: "), QStringLiteral("lblTurma"));
    lblQtdeAlunos = resultado(valores, grade, 1, QStringLiteral("Qtde. Alunos:"), QStringLiteral("lblQtdeAlunos"));
    lblValorPorAluno =
        resultado(valores, grade, 2, QStringLiteral("Valor por aluno: "), QStringLiteral("lblValorPorAluno"));
    lblTotal = resultado(valores, grade, 3, QStringLiteral("Total a receber no mês: "), QStringLiteral("lblTotal"));
    grade->setRowStretch(4, 1);
    grade->setColumnStretch(1, 1);
    // Reserves room for the longest caption beside an amount of six digits, plus 40 pixels, so the
    // box need not widen when figures replace the asterisks.
    valores->setMinimumWidth(
        valores->fontMetrics().horizontalAdvance(QStringLiteral("Total a receber no mês: R$ 000.000,00")) + 40);
    baixo->addWidget(grupo(corpo(), QStringLiteral("Valor por turma"), valores));
    layout->addLayout(baixo, 1);

    sbImprimir = Controles::botao(Panel2, QStringLiteral("sbImprimir"), QStringLiteral("Imprimir"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbImprimir);
    resize(1100, 640);

    // Every teacher, newest first.
    TFactory::New()
        ->Table()
        ->getTabela(QStringLiteral("CADASTRO_PROFESSORES"))
        .getCampo(QStringLiteral("NOME"))
        .getComponenteParaPopular(cbProfessor);

    conectar(sbPesquisar, &QPushButton::clicked, this, &TFormAlunosPorProfessores::pesquisar);
    // An empty grid has no cell to click: the viewport's click computes.
    DBGridTurmas->viewport()->installEventFilter(this);
    // The calculation hangs on the signal and not on the filter, so other code can emit or listen
    // to the same click.
    conectar(this, &TFormAlunosPorProfessores::turmaClicada, this, &TFormAlunosPorProfessores::calcularTurma);
    conectar(sbImprimir, &QPushButton::clicked, this, &TFormAlunosPorProfessores::imprimir);
}

TFormAlunosPorProfessores::~TFormAlunosPorProfessores()
{
    // The members, FEntity included, are released before the child models are destroyed, so the
    // models let go of the datasets first.
    DataSourceTurmas->setDataSet(nullptr);
    DataSourceMatriculas->setDataSet(nullptr);
}

void TFormAlunosPorProfessores::FormShow()
{
    TFormModeloBase::FormShow();
    cbProfessor->setFocus();
}

bool TFormAlunosPorProfessores::eventFilter(QObject *watched, QEvent *event)
{
    // The release is used because the grid has already handled the press by then and moved its
    // current row to the class clicked. The event is still handed on, so the grid goes on working
    // as usual.
    if (watched == DBGridTurmas->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit turmaClicada();
    return TFormModeloBase::eventFilter(watched, event);
}

void TFormAlunosPorProfessores::pesquisar()
{
    // The classes keep a copy of the teacher's name in upper case: the name
    // chosen is looked up so.
    FEntity->getCampo(QStringLiteral("PROFESSOR")).getValor(cbProfessor->currentText()).sqlPesquisaEstatica();
    // The query has been set up by the line above; listing then ties its dataset to the grid's
    // model, which calcularTurma checks for.
    FEntity->listarGrid(DataSourceTurmas);
    Controles::larguras(DBGridTurmas, DataSourceTurmas);
}

void TFormAlunosPorProfessores::calcularTurma()
{
    SqlDataSet &turmas = FEntity->dados();
    // Before the first search the model has no dataset, so the comparison fails and the labels
    // show asterisks. A search that found no class ends the same way through isEmpty().
    if (DataSourceTurmas->dataSet() != &turmas || !turmas.active() || turmas.isEmpty()) {
        for (QLabel *l : {lblTurma, lblQtdeAlunos, lblValorPorAluno, lblTotal})
            l->setText(kVazio);
        return;
    }
    // This call must come before alunos() is counted, since it selects the enrolments of the class
    // by its ID.
    FEntity->listarTurmasProfessor(turmas.fieldByName(QStringLiteral("ID")).asInteger(), DataSourceMatriculas);
    Controles::larguras(DBGridMatriculas, DataSourceMatriculas);
    lblTurma->setText(turmas.fieldByName(QStringLiteral("NOME_TURMA")).asString());
    SqlDataSet &alunos = FEntity->alunos();
    // All rows are fetched before counting, so that the count covers the whole class and not just
    // the rows the grid has needed so far.
    alunos.fetchAll();
    FQtdeAluno = alunos.recordCount();
    lblQtdeAlunos->setText(QString::number(FQtdeAluno));
    // The amount is looked up by the teacher's name held in the class row, not by the text now in
    // the combo box, which may have changed since the search.
    FValorPorAluno =
        FEntity->retornarValorPorAlunoProfessor(turmas.fieldByName(QStringLiteral("PROFESSOR")).asString());
    // An amount of 12.3456 shows as 12,35 here, yet three students total 37.0368, shown as 37,04.
    // Multiplying the rounded figure would give 37,05.
    lblValorPorAluno->setText(FValorPorAluno.toBrl());
    // The whole count times the amount with its four decimals: rounded only
    // when shown.
    lblTotal->setText((FValorPorAluno * FQtdeAluno).toBrl());
}

void TFormAlunosPorProfessores::imprimir()
{
    Relatorio relatorio(QStringLiteral("alunos_pro_professor"));
    // Binds the datasets as the last search and click left them, under the names the report layout
    // uses for them. Printing runs no query of its own here.
    relatorio.vincular(QStringLiteral("frxDB_Professores"), &FEntity->dados());
    relatorio.vincular(QStringLiteral("frxDB_Matriculas"), &FEntity->alunos());
    relatorio.visualizar(this);
}
