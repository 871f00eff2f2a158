/*
 * Finds a student or an enrolment by one of seven fields and hands the choice back as a student
 * code, an enrolment number and a name. pesquisar fills the upper grid through DataSource1, and a
 * click on a student there loads that student's enrolments into the lower grid through
 * DataSource2. Double-clicking the upper grid or choosing in the lower one sets the three results
 * and then calls accept(). FItemPesquisado, set at the end of a search, tells the upper grid's
 * handlers whether its rows are students or enrolments, so it has to change together with those
 * rows.
 */
#include "Form.Localizar.Aluno.Matricula.h"
#include "Botoes.Rodape.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "Caixa.Pesquisa.h"
#include "Classe.Localizar.Aluno.Matricula.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Each caption is both an item of cbPesquisar and the key the code compares the chosen text with,
// so a literal typed elsewhere with another accent or case would not match.
const QString CODIGO_ALUNO = QStringLiteral("Código do aluno");
const QString NOME_ALUNO = QStringLiteral("Nome do aluno");
const QString CPF = QStringLiteral("CPF");
const QString MATRICULA = QStringLiteral("Matrícula");
const QString COD_RESPONSAVEL = QStringLiteral("Cód. Responsável");
const QString NOME_RESPONSAVEL = QStringLiteral("Nome do responsável");
const QString CPF_RESPONSAVEL = QStringLiteral("CPF do responsável");

// CODIGO_ALUNO and MATRICULA both give ID, the key of two different tables, so the caller has to
// pick the table itself. Any text not listed, even an empty one, falls through to CPF_RESPONSAVEL;
// callers turn away an empty item first.
QString colunaDoItem(const QString &item)
{
    if (item == CODIGO_ALUNO || item == MATRICULA)
        return QStringLiteral("ID");
    if (item == NOME_ALUNO)
        return QStringLiteral("NOME");
    if (item == CPF)
        return QStringLiteral("CPF");
    if (item == COD_RESPONSAVEL)
        return QStringLiteral("ID_RESPONSAVEL");
    if (item == NOME_RESPONSAVEL)
        return QStringLiteral("NOME_RESPONSAVEL");
    return QStringLiteral("CPF_RESPONSAVEL");
}

bool itemDeResponsavel(const QString &item)
{
    return item == COD_RESPONSAVEL || item == NOME_RESPONSAVEL || item == CPF_RESPONSAVEL;
}

QTableView *grade(QWidget *pai, const QString &nome, GridModel *modelo)
{
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setWordWrap(false);
    g->horizontalHeader()->setStretchLastSection(true);
    // The click handlers read the dataset's current row, not a row index, so they depend on the
    // selection moving it.
    GridModel::bindSelection(g, modelo);
    Controles::larguras(g, modelo);
    return g;
}

// A model starts with no dataset, so null is tested first, then whether the dataset is open, and
// only then whether it has rows.
bool temLinhas(GridModel *modelo)
{
    DataSet *ds = modelo->dataSet();
    return ds && ds->active() && !ds->isEmpty();
}
} // namespace

TFormLocalizarAlunoMatricula::TFormLocalizarAlunoMatricula(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLocalizarAlunoMatricula"));
    setWindowTitle(QStringLiteral("Localizar aluno"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(900, 580);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(fundo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);

    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont ft = lblTitulo->font();
    ft.setPointSize(14);
    ft.setWeight(QFont::DemiBold);
    lblTitulo->setFont(ft);
    layout->addWidget(lblTitulo);

    auto *pesquisa = new QHBoxLayout;
    cbPesquisar = new QComboBox(this);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    cbPesquisar->addItems(
        {CODIGO_ALUNO, NOME_ALUNO, CPF, MATRICULA, COD_RESPONSAVEL, NOME_RESPONSAVEL, CPF_RESPONSAVEL});
    cbPesquisar->setCurrentText(NOME_ALUNO);
    SearchBox1 = new QLineEdit(this);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setToolTip(QStringLiteral("Digite a informação que deseja buscar"));
    QAction *buscar =
        SearchBox1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("actPesquisar"));
    pesquisa->addWidget(cbPesquisar);
    pesquisa->addWidget(SearchBox1, 1);
    layout->addLayout(pesquisa);

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = grade(this, QStringLiteral("DBGrid1"), DataSource1);
    layout->addWidget(DBGrid1, 3);

    GroupBox1 = new QGroupBox(QStringLiteral("Matrícula"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grupo = new QVBoxLayout(GroupBox1);
    DataSource2 = new GridModel(nullptr, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));
    DBGrid2 = grade(GroupBox1, QStringLiteral("DBGrid2"), DataSource2);
    grupo->addWidget(DBGrid2);
    layout->addWidget(GroupBox1, 2);

    auto *botoes = new QHBoxLayout;
    const BotoesRodape botao(this, botoes);
    botoes->addStretch();
    sbSelecionar = botao(QStringLiteral("Selecionar"), "sbSelecionar");
    sbCancelar = botao(QStringLiteral("Cancelar"), "sbCancelar");
    sbVoltar = botao(QStringLiteral("Voltar"), "sbVoltar");
    layout->addLayout(botoes);

    // Student code and enrolment share the column name ID, so the table decides the limit:
    // Matrícula takes it from matriculasTabela, the other six items from alunosTabela.
    auto limitarPesquisa = [this] {
        const QString item = cbPesquisar->currentText();
        if (item.isEmpty())
            return;
        CaixaPesquisa::limitar(SearchBox1,
            item == MATRICULA ? TClasseEntityLocalizarAlunoMatricula::matriculasTabela()[QStringLiteral("ID")]
                              : TClasseEntityLocalizarAlunoMatricula::alunosTabela()[colunaDoItem(item)]);
    };
    limitarPesquisa();
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, [this, limitarPesquisa] {
        limitarPesquisa();
        SearchBox1->setFocus();
    });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(buscar, &QAction::triggered, this, [this] { pesquisar(); });
    conectar(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    conectar(DBGrid2, &QTableView::doubleClicked, this, [this] { selecionar(); });
    conectar(sbSelecionar, &QPushButton::clicked, this, [this] { selecionar(); });
    connect(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);

    FEntity = TClasseEntityLocalizarAlunoMatricula::New();
}

// FEntity is released right after this body, while the models, children of the window, last until
// the base destructor; cleared here, they cannot reach datasets that went with it.
TFormLocalizarAlunoMatricula::~TFormLocalizarAlunoMatricula()
{
    // The grids' models point into the lookup object's datasets.
    DataSource1->setDataSet(nullptr);
    DataSource2->setDataSet(nullptr);
}

void TFormLocalizarAlunoMatricula::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    lblTitulo->setText(windowTitle());
    Controles::nomear(this);
    // On a 1920x1040 area starting at 0,0 the centre is 959,519; a 900x580 window has its own
    // centre at 449,289, so it moves to 510,230.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    SearchBox1->setFocus();
}

void TFormLocalizarAlunoMatricula::mousePressEvent(QMouseEvent *event)
{
    // The window has no frame: its background drags it.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}

void TFormLocalizarAlunoMatricula::pesquisar()
{
    const QString item = cbPesquisar->currentText();
    if (item.isEmpty()) {
        cbPesquisar->setFocus();
        Msg::error(QStringLiteral("ERRO! Informe por qual campo deseja pesquisar"));
        return;
    }
    const QString texto = SearchBox1->text();
    if (texto.isEmpty())
        return;
    // The search calls below receive only the model, so the column and the text must be given to
    // FEntity before them.
    FEntity->getCampo(colunaDoItem(item)).getValor(texto);
    if (item == MATRICULA)
        FEntity->localizarMatricula(DataSource1);
    else
        FEntity->localizarAluno(DataSource1);
    // Kept from the search and not read later from the combo, which the user may change without
    // searching: after a search by Matrícula, switching to CPF must not make the listed rows count
    // as students.
    FItemPesquisado = item;
}

void TFormLocalizarAlunoMatricula::DBGrid1CellClick()
{
    if (FItemPesquisado.isEmpty() || FItemPesquisado == MATRICULA || !temLinhas(DataSource1))
        return;
    // These rows are students, so ID is the student's code here, though the constant belongs to
    // MATRICULA.
    const QString aluno = DataSource1->dataSet()->fieldByName(Tab::MATRICULA::ID).asString();
    FEntity->getCampo(QStringLiteral("ID_ALUNO")).getValor(aluno).localizarMatricula(DataSource2);
}

// A row found by enrolment with ID 250 and ID_ALUNO 31 returns 31 and 250; a student row with ID
// 31 returns 31 and 0. After a search by one of the "responsável" fields nothing is picked here,
// and the choice goes through the lower grid.
void TFormLocalizarAlunoMatricula::DBGrid1DblClick()
{
    if (FItemPesquisado.isEmpty() || itemDeResponsavel(FItemPesquisado) || !temLinhas(DataSource1))
        return;
    DataSet &ds = *DataSource1->dataSet();
    if (FItemPesquisado == MATRICULA) {
        FCodigo = ds.fieldByName(Tab::MATRICULA::ID_ALUNO).asInteger();
        FMatricula = ds.fieldByName(Tab::MATRICULA::ID).asInteger();
    } else {
        FCodigo = ds.fieldByName(Tab::MATRICULA::ID).asInteger();
        FMatricula = 0;
    }
    FNome = ds.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString();
    accept();
}

// Serves the button and a double-click in the lower grid; with no enrolment listed there it does
// nothing and the window stays open.
void TFormLocalizarAlunoMatricula::selecionar()
{
    if (!temLinhas(DataSource2))
        return;
    DataSet &matricula = *DataSource2->dataSet();
    FCodigo = matricula.fieldByName(Tab::MATRICULA::ID_ALUNO).asInteger();
    FMatricula = matricula.fieldByName(Tab::MATRICULA::ID).asInteger();
    FNome =
        temLinhas(DataSource1) ? DataSource1->dataSet()->fieldByName(Tab::CADASTRO_ALUNO::NOME).asString() : QString();
    accept();
}
