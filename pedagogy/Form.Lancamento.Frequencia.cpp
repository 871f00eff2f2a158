/*
 * Runs three linked lists: a click on a class loads its students, a click on a student loads that
 * student's marks, and the current mark fills the detail boxes. The entity in FEntityFrequencia
 * hands out the data sets, and the form reads their current rows and asks the entity for every
 * query, insert, edit, save and delete. Signals from the marks set refill the boxes, so values
 * proposed for a new mark have to be written after the insert. The enabled state of
 * btMarcarPresenca doubles as the flag for an unsaved mark, and clicks on students or marks load
 * nothing while it is on.
 */
#include "Form.Lancamento.Frequencia.h"
#include "Botoes.Rodape.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Caixa.Pesquisa.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Colunas.Matriculas.Turmas.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "GridModel.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The title at rest; cancelar puts it back after novaPresenca or editar has changed it.
const QString kTitulo = QStringLiteral("Frequência");
// Two digits for each part, like the mask set in hora: five past nine in the morning becomes
// 09:05:00. Stored times and the times proposed for a new mark both go through it.
const QString kHora = QStringLiteral("HH:mm:ss");
// The student list's search items and the columns they search.
const char *const kColunasAlunos[] = {"ID_MATRICULA", "ID_ALUNO", "NOME_ALUNO"};

// The class grid in stripes: odd rows white, even rows light grey, the
// text black.
class ModeloListrado : public GridModel
{
public:
    using GridModel::GridModel;
    // Rows count from 0, so the first row on screen is row 0 and comes out white, and the second
    // is row 1 and comes out grey. Both colours are answered before GridModel is asked, so a
    // colour it might give a cell is not used in this grid.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::BackgroundRole)
            return index.row() % 2 == 0 ? QColor(Qt::white) : TFormModeloBase::corWindows(0xF1F2F3);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return GridModel::data(index, role);
    }
};

// Builds one time box; the three in the detail group share it so that they accept and show times
// alike.
QLineEdit *hora(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Each 0 accepts a digit without demanding one, and the character after the semicolon shows
    // empty places as spaces. With nothing typed, text() still returns the two colons, so testing
    // it for an empty string does not detect a time left blank.
    e->setInputMask(QStringLiteral("00:00:00; "));
    // Wide enough for the whole time, whatever the row around it.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    return e;
}

QTableView *grade(QWidget *pai, const char *nome, GridModel *modelo, QObject *filtro)
{
    return Controles::grade(pai, QString::fromLatin1(nome), modelo, filtro);
}
} // namespace

TFormLancamentoFrequencia::TFormLancamentoFrequencia(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormLancamentoFrequencia"));
    setWindowTitle(kTitulo);
    resize(1300, 680);
    auto *layout = new QHBoxLayout(corpo());

    // Classes, then the class's students.
    auto *esquerda = new QVBoxLayout;
    auto *grupoTurmas = new QGroupBox(QStringLiteral("Turmas"), corpo());
    auto *lt = new QVBoxLayout(grupoTurmas);
    auto *filtros = new QFormLayout;
    cbTurma = new QComboBox(grupoTurmas);
    cbTurma->setObjectName(QStringLiteral("cbTurma"));
    cbDia = new QComboBox(grupoTurmas);
    cbDia->setObjectName(QStringLiteral("cbDia"));
    filtros->addRow(QStringLiteral("Selecione a turma"), cbTurma);
    filtros->addRow(QStringLiteral("Selecione o dia"), cbDia);
    lt->addLayout(filtros);
    auto *opcoes = new QHBoxLayout;
    SpeedButton1 = Controles::botao(grupoTurmas, QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
    rbAtivas = new QRadioButton(QStringLiteral("Exibir somentes as turmas ativas"), grupoTurmas);
    rbAtivas->setObjectName(QStringLiteral("rbAtivas"));
    rbTodas = new QRadioButton(QStringLiteral("Exibir todas as turmas"), grupoTurmas);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    opcoes->addWidget(SpeedButton1);
    opcoes->addWidget(rbAtivas);
    opcoes->addWidget(rbTodas);
    lt->addLayout(opcoes);
    // The model starts without a data set. It is handed to the entity with each class query, the
    // first one in FormShow.
    ds_Turmas = new ModeloListrado(nullptr, this);
    ds_Turmas->setObjectName(QStringLiteral("ds_Turmas"));
    // The form passes itself as the filter object for all three grids; eventFilter then tells them
    // apart by their viewports.
    DBGrid2 = grade(grupoTurmas, "DBGrid2", ds_Turmas, this);
    lt->addWidget(DBGrid2);
    esquerda->addWidget(grupoTurmas, 1);

    auto *grupoAlunos = new QGroupBox(QStringLiteral("Alunos"), corpo());
    auto *la = new QVBoxLayout(grupoAlunos);
    auto *busca = new QHBoxLayout;
    cbPesquisarAlunos = new QComboBox(grupoAlunos);
    cbPesquisarAlunos->setObjectName(QStringLiteral("cbPesquisarAlunos"));
    cbPesquisarAlunos->setEditable(true);
    // The order must match kColunasAlunos, because an item's index picks the column: item 2, "Nome
    // do aluno", searches NOME_ALUNO. A fourth item needs a fourth column there and a new upper
    // bound in the two tests for item < 3.
    cbPesquisarAlunos->addItems(
        {QStringLiteral("Matrícula"), QStringLiteral("Código do aluno"), QStringLiteral("Nome do aluno")});
    cbPesquisarAlunos->setCurrentIndex(0);
    SearchBox2 = new QLineEdit(grupoAlunos);
    SearchBox2->setObjectName(QStringLiteral("SearchBox2"));
    SearchBox2->setToolTip(QStringLiteral("Digite a informação que deseja biscar"));
    SearchBox2->setPlaceholderText(QStringLiteral("Pesquisar aluno"));
    busca->addWidget(cbPesquisarAlunos);
    busca->addWidget(SearchBox2, 1);
    la->addLayout(busca);
    ds_Alunos = new GridModel(nullptr, this);
    ds_Alunos->setObjectName(QStringLiteral("ds_Alunos"));
    DBGrid3 = grade(grupoAlunos, "DBGrid3", ds_Alunos, this);
    la->addWidget(DBGrid3);
    esquerda->addWidget(grupoAlunos, 1);
    layout->addLayout(esquerda, 3);

    // The student's marks and the one shown.
    auto *direita = new QVBoxLayout;
    auto *grupoFrequencias = new QGroupBox(QStringLiteral("Frequências do aluno"), corpo());
    auto *lf = new QVBoxLayout(grupoFrequencias);
    ds_Frequencia = new GridModel(nullptr, this);
    ds_Frequencia->setObjectName(QStringLiteral("ds_Frequencia"));
    DBGrid1 = grade(grupoFrequencias, "DBGrid1", ds_Frequencia, this);
    lf->addWidget(DBGrid1);
    direita->addWidget(grupoFrequencias, 1);

    gbInformacoes = new QGroupBox(QStringLiteral("Informações da frequência"), corpo());
    gbInformacoes->setObjectName(QStringLiteral("gbInformacoes"));
    auto *detalhe = new QFormLayout(gbInformacoes);
    edtDataFrequencia = new TEditData(gbInformacoes);
    edtDataFrequencia->setObjectName(QStringLiteral("edtDataFrequencia"));
    edtHoraLancamento = hora(gbInformacoes, "edtHoraLancamento");
    edtHoraDeEntrada = hora(gbInformacoes, "edtHoraDeEntrada");
    edtHoraDeSaida = hora(gbInformacoes, "edtHoraDeSaida");
    auto *horas = new QHBoxLayout;
    horas->addWidget(new QLabel(QStringLiteral("Lançamento"), gbInformacoes));
    horas->addWidget(edtHoraLancamento);
    horas->addWidget(new QLabel(QStringLiteral("Entrada"), gbInformacoes));
    horas->addWidget(edtHoraDeEntrada);
    horas->addWidget(new QLabel(QStringLiteral("Saída"), gbInformacoes));
    horas->addWidget(edtHoraDeSaida);
    edtSituacao = new QComboBox(gbInformacoes);
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    // Editable, so a stored situation that is neither of the two items can still be shown and
    // saved again.
    edtSituacao->setEditable(true);
    edtSituacao->addItems({QStringLiteral("Presente"), QStringLiteral("Ausente")});
    edtJustificativa = new QLineEdit(gbInformacoes);
    edtJustificativa->setObjectName(QStringLiteral("edtJustificativa"));
    // The limit comes from the entity's own column table, so the box follows the definition of
    // JUSTIFICATIVA instead of repeating a number here.
    Colunas::limitar(edtJustificativa, TClasseEntityLancamentoFrequencia::colunas()[QStringLiteral("JUSTIFICATIVA")]);
    edtConteudo = new QPlainTextEdit(gbInformacoes);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    edtConteudo->setMaximumHeight(80);
    // A plain text box would otherwise take the Tab key as text, and the keyboard user could not
    // leave it that way.
    edtConteudo->setTabChangesFocus(true);
    detalhe->addRow(QStringLiteral("Data da frequência"), edtDataFrequencia);
    detalhe->addRow(horas);
    detalhe->addRow(QStringLiteral("Situação"), edtSituacao);
    detalhe->addRow(QStringLiteral("Justificativa"), edtJustificativa);
    detalhe->addRow(QStringLiteral("Conteúdo da aula"), edtConteudo);
    direita->addWidget(gbInformacoes);
    layout->addLayout(direita, 2);

    // The grid's menu offers the sheet as the buttons do; what an import
    // would read is not settled, so its items do nothing yet.
    PopupMenu1 = new QMenu(DBGrid1);
    PopupMenu1->addAction(QStringLiteral("Imprimir ficha de presença"));
    PopupMenu1->addAction(QStringLiteral("Exportar ficha de presença para o Microsoft Excel"));
    PopupMenu1->addAction(QStringLiteral("Importar os dados de presença a partir da lista do Excel"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position relative to the viewport, not to the whole grid.
    // Mapping it from the grid itself would shift the menu by the size of the headers.
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    const BotoesRodape botao(Panel2, layoutBotoes());
    btNovaPresenca = botao(QStringLiteral("Nova presença"), "btNovaPresenca");
    btMarcarPresenca = botao(QStringLiteral("Marcar presença"), "btMarcarPresenca");
    btEditar = botao(QStringLiteral("Editar"), "btEditar");
    btExcluir = botao(QStringLiteral("Excluir"), "btExcluir");
    btCancelar = botao(QStringLiteral("Cancelar"), "btCancelar");
    layoutBotoes()->addStretch();
    btImprimir = botao(QStringLiteral("Imprimir ficha de presença"), "btImprimir");
    btExcel = botao(QStringLiteral("Ficha de presença Excel"), "btExcel");
    // Nothing is selected or being edited yet. Nova presença and the two sheet buttons are outside
    // this switch and stay enabled; their handlers check the state or leave it to the entity.
    botoes(false, false, false, false);

    conectar(SpeedButton1, &QPushButton::clicked, this,
        [this] { FEntityFrequencia->listarTurmas(cbTurma->currentText(), cbDia->currentText(), ds_Turmas); });
    conectar(rbAtivas, &QRadioButton::clicked, this,
        [this] { FEntityFrequencia->retornarTurmasPorSituacao(QStringLiteral("Sim"), ds_Turmas); });
    conectar(rbTodas, &QRadioButton::clicked, this,
        [this] { FEntityFrequencia->listarTurmas(QString(), QString(), ds_Turmas); });
    // The activated signal comes only from a choice made by the user, so filling or resetting the
    // list in code does not pull the focus to the search box.
    conectar(cbPesquisarAlunos, &QComboBox::activated, this, [this] { SearchBox2->setFocus(); });
    // The box takes what the chosen column holds; a text that is no item
    // names no column, and the box takes anything.
    auto limitar = [this] {
        // The match is exact and minds case: "Matrícula" gives 0, while "matrícula" or "Nome"
        // gives -1. The upper bound matters too, since an editable combo can add a typed text as a
        // new item with index 3, which has no column in the array.
        const int item = cbPesquisarAlunos->findText(cbPesquisarAlunos->currentText());
        if (item >= 0 && item < 3)
            CaixaPesquisa::limitar(SearchBox2, colunasMatriculasTurmas()[QString::fromLatin1(kColunasAlunos[item])]);
        else
            CaixaPesquisa::liberar(SearchBox2);
    };
    conectar(cbPesquisarAlunos, &QComboBox::currentTextChanged, this, limitar);
    // Called once by hand, because the first item was chosen before the signal was connected.
    limitar();
    conectar(SearchBox2, &QLineEdit::returnPressed, this, [this] { pesquisarAluno(); });
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // The clicked position is a grid column, not a field number, so the model translates it. A
        // negative answer means no field stands behind that column, and the click sorts nothing.
        const int campo = ds_Frequencia->fieldIndex(c);
        if (campo >= 0)
            FEntityFrequencia->ordenarGrid(FEntityFrequencia->dados().field(campo).fieldName());
    });
    conectar(btNovaPresenca, &QPushButton::clicked, this, [this] { novaPresenca(); });
    conectar(btMarcarPresenca, &QPushButton::clicked, this, [this] { marcarPresenca(); });
    conectar(btEditar, &QPushButton::clicked, this, [this] { editar(); });
    conectar(btExcluir, &QPushButton::clicked, this, [this] { excluir(); });
    conectar(btCancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    conectar(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    conectar(btExcel, &QPushButton::clicked, this, [this] { excel(); });

    // Assigned last, which works because the lambdas above read the member only when their signal
    // fires. Anything that runs directly in the constructor before this point must not use the
    // entity.
    FEntityFrequencia = TClasseEntityLancamentoFrequencia::New();
}

TFormLancamentoFrequencia::~TFormLancamentoFrequencia() = default;

// Fills the lists and the two filter combos each time the base class calls it, then ties the
// detail boxes to the marks set.
void TFormLancamentoFrequencia::FormShow()
{
    TFormModeloBase::FormShow();
    FEntityFrequencia->listarGrid(ds_Frequencia);
    FEntityFrequencia->listarTurmas(QString(), QString(), ds_Turmas);
    FEntityFrequencia->listarAlunos(0, ds_Alunos);
    FEntityFrequencia->preencherComboboxTurmas(cbTurma);
    FEntityFrequencia->preencherComboboxDias(cbDia);
    DataSet &ds = FEntityFrequencia->dados();
    conectar(&ds, &DataSet::currentChanged, this, [this] { preencherDetalhe(); });
    conectar(&ds, &DataSet::stateChanged, this, [this] { preencherDetalhe(); });
    // The marks were listed before the two connections existed, so no signal has filled the boxes
    // for the first row.
    preencherDetalhe();
}

// The button itself is the flag: botoes with true in first place opens a pending edit, and
// disabling the button closes it. Enabling it for any other reason would block the clicks on
// students and marks.
bool TFormLancamentoFrequencia::edicaoPendente() const { return btMarcarPresenca->isEnabled(); }

void TFormLancamentoFrequencia::botoes(bool marcar, bool editar, bool excluir, bool cancelar)
{
    btMarcarPresenca->setEnabled(marcar);
    btEditar->setEnabled(editar);
    btExcluir->setEnabled(excluir);
    btCancelar->setEnabled(cancelar);
}

// Loads the students of the current class into the set that novaPresenca, marcarPresenca and
// imprimir read later. A closed or empty class list leaves the students as they are.
void TFormLancamentoFrequencia::turmaClick()
{
    SqlDataSet &turmas = FEntityFrequencia->turmas();
    if (!turmas.active() || turmas.isEmpty())
        return;
    FEntityFrequencia->listarAlunos(turmas.fieldByName(Tab::TURMAS::ID).asInteger(), ds_Alunos);
}

// Replaces the student list with the matches, whatever class is selected; an empty search box does
// nothing.
void TFormLancamentoFrequencia::pesquisarAluno()
{
    if (SearchBox2->text().isEmpty())
        return;
    // A text typed in the list that is none of its items names no column,
    // and the search is refused for it.
    const int item = cbPesquisarAlunos->findText(cbPesquisarAlunos->currentText());
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(kColunasAlunos[item]) : QString();
    FEntityFrequencia->localizarAluno(campo, SearchBox2->text(), ds_Alunos);
}

// Loads the marks of the selected student's enrolment. With a mark still unsaved it returns early,
// because reloading the set would pull the open row from under the edit.
void TFormLancamentoFrequencia::alunoClick()
{
    SqlDataSet &alunos = FEntityFrequencia->alunos();
    if (!alunos.active() || alunos.isEmpty() || edicaoPendente())
        return;
    FEntityFrequencia->localizarFrequencia(alunos.fieldByName(Tab::MATRICULAS_TURMAS::ID_MATRICULA).asInteger());
    FEntityFrequencia->listarGrid(ds_Frequencia);
    // Editar and Excluir go off until a mark is clicked, so neither acts on a row the user has not
    // picked since the reload.
    botoes(false, false, false, false);
}

// Offers Editar and Excluir for the clicked mark. During an edit it must not, since editar and
// excluir would then run on a set that already has a row open.
void TFormLancamentoFrequencia::frequenciaClick()
{
    if (edicaoPendente())
        return;
    DataSet &ds = FEntityFrequencia->dados();
    const bool linhas = ds.active() && !ds.isEmpty();
    btEditar->setEnabled(linhas);
    btExcluir->setEnabled(linhas);
}

// Shows the current mark in the boxes. It runs on each move and each state change of the set, so
// text typed in the boxes survives only as long as neither happens.
void TFormLancamentoFrequencia::preencherDetalhe()
{
    DataSet &ds = FEntityFrequencia->dados();
    // Tested once for the whole method: without a row, campo gives null instead of reading a
    // field, and the time, situation, justification and lesson boxes are emptied.
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    auto campo = [&ds, linha](const QString &nome) -> const Field * { return linha ? &ds.fieldByName(nome) : nullptr; };
    auto horaDe = [&campo](const QString &nome) {
        const Field *f = campo(nome);
        // A null time becomes empty text, so a missing time is not shown as midnight.
        return f && !f->isNull() ? f->asTime().toString(kHora) : QString();
    };
    const Field *dia = campo(Tab::LACAMENTO_FREQUENCIAS::DATA_FREQUENCIA);
    if (dia && !ZeroDate::isNoDate(dia->asDate()))
        edtDataFrequencia->setText(Datas::paraTexto(dia->asDate()));
    edtHoraLancamento->setText(horaDe(Tab::LACAMENTO_FREQUENCIAS::HORARIO_LANCAMENTO));
    edtHoraDeEntrada->setText(horaDe(Tab::LACAMENTO_FREQUENCIAS::HORARIO_ENTRADA));
    edtHoraDeSaida->setText(horaDe(Tab::LACAMENTO_FREQUENCIAS::HORARIO_SAIDA));
    const Field *situacao = campo(Tab::LACAMENTO_FREQUENCIAS::SITUACAO);
    edtSituacao->setCurrentText(situacao ? situacao->asString() : QString());
    const Field *justificativa = campo(Tab::LACAMENTO_FREQUENCIAS::JUSTIFICATIVA);
    edtJustificativa->setText(justificativa ? justificativa->asString() : QString());
    const Field *conteudo = campo(Tab::LACAMENTO_FREQUENCIAS::CONTEUDO_AULA);
    edtConteudo->setPlainText(conteudo ? conteudo->asString() : QString());
}

// Opens a new mark for the selected student and proposes today's date and the present time.
// Without a student there is nobody to mark, so saving and cancelling are switched off instead.
void TFormLancamentoFrequencia::novaPresenca()
{
    SqlDataSet &alunos = FEntityFrequencia->alunos();
    if (!alunos.active() || alunos.isEmpty()) {
        btMarcarPresenca->setEnabled(false);
        btCancelar->setEnabled(false);
        return;
    }
    DataSet &ds = FEntityFrequencia->dados();
    // Nova presença stays enabled during an edit, so a click can arrive with a row still open.
    // That unsaved row is dropped before the next one is inserted.
    if (ds.state() == DataSet::State::Insert || ds.state() == DataSet::State::Edit)
        FEntityFrequencia->cancelar();
    FEntityFrequencia->inserir();
    // One reading of the clock serves all three boxes, so they cannot differ by a second. The
    // texts go in after the insert, because the refill on a state change would wipe them.
    const QString agora = Clock::time().toString(kHora);
    edtDataFrequencia->setText(Datas::paraTexto(Clock::today()));
    edtHoraLancamento->setText(agora);
    edtHoraDeEntrada->setText(agora);
    edtHoraDeSaida->setText(agora);
    botoes(true, false, false, true);
    setWindowTitle(QStringLiteral("Frequência -> Inserindo a frequência do aluno"));
}

// Opens the current mark for editing and turns Marcar presença on, which is what the rest of the
// form takes as an edit in progress.
void TFormLancamentoFrequencia::editar()
{
    DataSet &ds = FEntityFrequencia->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    FEntityFrequencia->editar();
    // Cancelar is offered too, so an edit can be left without saving.
    botoes(true, false, false, true);
    setWindowTitle(QStringLiteral("Frequência -> Editando a frequência do aluno"));
}

// Saves the open mark, new or edited. The order is to settle whose mark it is, check the date,
// then write the mark and its event in one operation and only then change the buttons.
void TFormLancamentoFrequencia::marcarPresenca()
{
    DataSet &ds = FEntityFrequencia->dados();
    // Kept in a variable because the event text needs it after gravar, when the set may no longer
    // be in the insert state.
    const bool novo = ds.state() == DataSet::State::Insert;
    if (!novo && ds.state() != DataSet::State::Edit)
        return;
    // A new mark is the selected student's; an edited one stays with the
    // student and enrolment it was saved for, whoever is selected now.
    int aluno = 0, matricula = 0;
    QString nome;
    if (novo) {
        SqlDataSet &alunos = FEntityFrequencia->alunos();
        if (!alunos.active() || alunos.isEmpty())
            return;
        aluno = alunos.fieldByName(Tab::MATRICULAS_TURMAS::ID_ALUNO).asInteger();
        matricula = alunos.fieldByName(Tab::MATRICULAS_TURMAS::ID_MATRICULA).asInteger();
        nome = alunos.fieldByName(Tab::MATRICULAS_TURMAS::NOME_ALUNO).asString();
    } else {
        aluno = ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::ID_ALUNO).asInteger();
        matricula = ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::ID_MATRICULA).asInteger();
        nome = ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::NOME_ALUNO).asString();
    }
    const QDate dia = Datas::deTexto(edtDataFrequencia->text());
    // Refused before the operation opens, as the entity would refuse it.
    if (!Datas::plausivel(dia))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data para a frequência valida"), edtDataFrequencia);
    // The mark and its event share this operation, so both stand before the commit and neither is
    // confirmed alone.
    Database::Transaction operacao;
    FEntityFrequencia->getID_ALUNO(aluno)
        .getID_MATRICULA(matricula)
        .getNOME_ALUNO(nome)
        .getDATA_FREQUENCIA(dia)
        .getHORARIO_LANCAMENTO(edtHoraLancamento)
        .getHORARIO_ENTRADA(edtHoraDeEntrada)
        .getHORARIO_SAIDA(edtHoraDeSaida)
        .getSITUACAO(edtSituacao)
        .getJUSTIFICATIVA(edtJustificativa)
        .getCONTEUDO_AULA(edtConteudo)
        .gravar();
    registrarEvento(
        (novo ? QStringLiteral("Lançou a Frequência do aluno: ") : QStringLiteral("Editou a Frequência do aluno: "))
        + QString::number(matricula) + QLatin1Char(' ') + nome);
    operacao.commit();
    // Reached only when nothing above threw. After a refusal or a failed save both buttons stay
    // enabled, so the user can correct the boxes and try again or cancel.
    btCancelar->setEnabled(false);
    btMarcarPresenca->setEnabled(false);
    setWindowTitle(QStringLiteral("Frequência -> Frequência lançada"));
}

// Deletes the current mark once the user confirms, and records which one it was.
void TFormLancamentoFrequencia::excluir()
{
    DataSet &ds = FEntityFrequencia->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // The four texts are copied before the deletion, because afterwards the current row is another
    // mark or none and the event would name the wrong one.
    const QString matricula = QString::number(ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::ID_MATRICULA).asInteger());
    const QString nome = ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::NOME_ALUNO).asString();
    const QString dia = Datas::paraTexto(ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::DATA_FREQUENCIA).asDate());
    const QString situacao = ds.fieldByName(Tab::LACAMENTO_FREQUENCIAS::SITUACAO).asString();
    if (!FEntityFrequencia->opConfirmarExclusao())
        return;
    {
        // The inner block ends the operation before the buttons and the title change.
        Database::Transaction operacao;
        if (FEntityFrequencia->opExcluir())
            registrarEvento(QStringLiteral("Excluir a Frequência da Matrícula: ") + matricula + QLatin1Char(' ') + nome
                + QStringLiteral(" Data de frequência: ") + dia + QStringLiteral(" Situação: ") + situacao);
        operacao.commit();
    }
    botoes(false, false, false, false);
    setWindowTitle(QStringLiteral("Frequência -> Frequência Exluida"));
}

// Drops the open row, then closes the pending state, so students and marks answer to clicks again.
void TFormLancamentoFrequencia::cancelar()
{
    FEntityFrequencia->cancelar();
    botoes(false, false, false, false);
    setWindowTitle(kTitulo);
}

// Prints the student set as it stands: the class last clicked, or the result of a search made
// since. The report refers to that set by pointer, so the entity must keep it alive while the
// preview is open.
void TFormLancamentoFrequencia::imprimir()
{
    SqlDataSet &alunos = FEntityFrequencia->alunos();
    if (!alunos.active() || alunos.isEmpty())
        return;
    Relatorio relatorio(QStringLiteral("lista_de_presenca"));
    relatorio.vincular(QStringLiteral("frxDB_ListaDeFrequencia"), &alunos);
    relatorio.visualizar(this);
}

void TFormLancamentoFrequencia::excel() { FEntityFrequencia->fichaDePresencaExcel(); }

// Turns mouse releases on the grids into clicks on their lists. Table views receive the mouse on
// their viewport, which is why the viewports are compared and not the grids.
bool TFormLancamentoFrequencia::eventFilter(QObject *watched, QEvent *event)
{
    // The view moves its current row on the press, so by the release the data sets can be read for
    // the row just clicked. The button is not tested, so a right click selects in the same way
    // before the menu is used.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == DBGrid2->viewport())
            Sinais::executar(this, [this] { turmaClick(); });
        else if (watched == DBGrid3->viewport())
            Sinais::executar(this, [this] { alunoClick(); });
        else if (watched == DBGrid1->viewport())
            Sinais::executar(this, [this] { frequenciaClick(); });
    }
    return TFormModeloBase::eventFilter(watched, event);
}

// Maps F3 to F6 to the footer buttons and passes other keys to the base class. These four never
// reach the base class from here, even when their button is disabled.
void TFormLancamentoFrequencia::keyPressEvent(QKeyEvent *event)
{
    QPushButton *botao = nullptr;
    switch (event->key()) {
    case Qt::Key_F3:
        botao = btMarcarPresenca;
        break;
    case Qt::Key_F4:
        botao = btEditar;
        break;
    case Qt::Key_F5:
        botao = btExcluir;
        break;
    case Qt::Key_F6:
        botao = btCancelar;
        break;
    default:
        TFormModeloBase::keyPressEvent(event);
        return;
    }
    // Going through the button keeps the keys under the same rules as the mouse: F3 saves only
    // while a mark is pending.
    if (botao->isEnabled())
        botao->click();
}
