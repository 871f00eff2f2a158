/*
 * Shows one enrolment's modules in a frameless modal dialog and answers with the row its grid
 * stands on. The enrolment number has to be set before the dialog is shown, because the show event
 * runs the query through FormShow. The retornar methods then read the current record of the same
 * data set the grid displays, so no choice is stored apart from it. escolherCurso wraps the whole
 * sequence, from the typed number to the filled-in code and name.
 */
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Interface.Matriculas.Modulos.h"
#include "Servicos.h"
#include "Sinais.h"
#include "Tela.h"
#include "Numero.Inteiro.h"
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

// The modules as the picker shows them: the enrolment and the module's name.
const Colunas::Vista &TFormModulosAvaliacoesAluno::vista()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // hidden columns are still needed as data: ID_MODULO is never displayed, yet its field is the
    // code handed back.
    static const Colunas::Vista v(QStringLiteral("modulosAvaliacaoAluno"), QStringLiteral("MATRICULA_MODULO"),
        {{.coluna = QStringLiteral("ID"), .visivel = false},
            {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula")},
            {.coluna = QStringLiteral("ID_ALUNO"), .visivel = false},
            {.coluna = QStringLiteral("NOME_ALUNO"), .visivel = false},
            {.coluna = QStringLiteral("ID_MODULO"), .visivel = false},
            {.coluna = QStringLiteral("MODULO"), .rotulo = QStringLiteral("Modulo / Curso"), .largura = 50}});
    return v;
}

TFormModulosAvaliacoesAluno::TFormModulosAvaliacoesAluno(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModulosAvaliacoesAluno"));
    setWindowTitle(QStringLiteral("Modulos / Cursos do alunos"));
    // Without a system frame there is no caption and nothing to drag, so pnlTitulo shows the title
    // and eventFilter moves the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlTitulo = new QFrame(this);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setAutoFillBackground(true);
    pnlTitulo->installEventFilter(this);
    auto *topo = new QHBoxLayout(pnlTitulo);
    lblTitulo = new QLabel(pnlTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = lblTitulo->font();
    fonte.setBold(true);
    fonte.setPixelSize(16);
    lblTitulo->setFont(fonte);
    sbVoltar = Controles::botao(pnlTitulo, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    // Qt makes push buttons in a dialog auto-default, so Enter pressed in the grid could otherwise
    // click "Voltar".
    sbVoltar->setAutoDefault(false);
    topo->addWidget(lblTitulo, 1);
    topo->addWidget(sbVoltar);
    layout->addWidget(pnlTitulo);

    // The model starts with no data set; FormShow supplies it once the query has run.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(this, QStringLiteral("DBGrid1"));
    DBGrid1->setFrameShape(QFrame::NoFrame);
    DBGrid1->setModel(DataSource1);
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    layout->addWidget(DBGrid1, 1);

    // Whichever way it closes, the module handed back is the grid's row.
    conectar(sbVoltar, &QPushButton::clicked, this, [this] { accept(); });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { accept(); });

    // Has to exist before the dialog is shown: FormShow and both retornar methods use the entity
    // without a null check.
    FEntityModulos = Servicos::criar<iCadastrarMatriculasModulos>();
    Tela::encaixar(this, QSize(640, 360));
}

TFormModulosAvaliacoesAluno::~TFormModulosAvaliacoesAluno() = default;

void TFormModulosAvaliacoesAluno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Querying again then would rebuild the list and could lose the row the user stood
    // on.
    if (event->spontaneous())
        return;
    Controles::nomear(this);
    Sinais::executar(this, [this] { FormShow(); });
}

void TFormModulosAvaliacoesAluno::FormShow()
{
    // The enrolment's modules in the order they were added.
    FEntityModulos->fecharQuery();
    FEntityModulos->dados().setIndexFieldNames(QStringLiteral("ID"));
    FEntityModulos->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica()
        .listarGrid(DataSource1);
    // The picker's own captions and hidden columns, then the grid built
    // again from them (it showed the entity's columns until then).
    vista().rotular(FEntityModulos->dados());
    DataSource1->setDataSet(&FEntityModulos->dados());
    lblTitulo->setText(windowTitle());
}

// 0 stands for both a query not yet opened and an enrolment without modules. The entity lives as
// long as the dialog object, so this can still be read after the dialog has closed.
int TFormModulosAvaliacoesAluno::retornarCodigoCurso() const
{
    SqlDataSet &ds = FEntityModulos->dados();
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(Tab::MATRICULA_MODULO::ID_MODULO).asInteger();
}

QString TFormModulosAvaliacoesAluno::retornarCurso() const
{
    SqlDataSet &ds = FEntityModulos->dados();
    if (!ds.active() || ds.isEmpty())
        return QString();
    return ds.fieldByName(Tab::MATRICULA_MODULO::MODULO).asString();
}

bool TFormModulosAvaliacoesAluno::eventFilter(QObject *watched, QEvent *event)
{
    // No frame: the title panel drags the window.
    if (watched == pnlTitulo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        // The window system takes over the drag from here. The native window handle exists only
        // once the window has been created, hence the test for it above.
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Suppose enrolment 12 has modules 3 and 5 and the grid stands on 5 when the dialog closes:
// `codigo` becomes 5 and `curso` gets that module's name.
bool TFormModulosAvaliacoesAluno::escolherCurso(QWidget *pai, QLineEdit *matricula, int &codigo, QLineEdit *curso)
{
    const int numero = Inteiro::exigir(matricula->text());
    TFormModulosAvaliacoesAluno janela(pai);
    janela.ValorPesquisa(numero);
    // The result of exec is ignored, so Esc picks the current row just as "Voltar" does. The code
    // can be tested only after this call, since the query runs while the dialog is being shown.
    janela.exec();
    if (janela.retornarCodigoCurso() == 0) {
        Msg::warning(QStringLiteral("ERRO! Selecione o aluno antes de selecionar o curso / Modulo"));
        return false;
    }
    codigo = janela.retornarCodigoCurso();
    curso->setText(janela.retornarCurso());
    return true;
}
