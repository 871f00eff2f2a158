// The behaviour-notes page of "Alunos e Matrículas": dated notes on the
// student of the shown enrolment. The list always holds that enrolment's
// notes, whichever way the student and enrolment were loaded, so a note is
// never saved onto another student.
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Clock.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

constexpr int kPagina = 7;
const QString kLegenda = QStringLiteral("Alunos e Matrículas -> Inf. comportamento");
// A note saved without a day carries the platform's zero date.
const QDate kDataZero(1899, 12, 30);

// carregarComportamento and the header click ask this before they read the list again, since an
// insert or edit is then still open on the same dataset.
bool alterando(const DataSet &ds) { return ds.state() == DataSet::State::Insert || ds.state() == DataSet::State::Edit; }

} // namespace

// Builds the page in the order its parts need: the entity first, because the list, the header
// click and the change signal use its dataset, then the buttons and boxes, then the connections.
// The first load comes last, since it ends in ds_InfComportamentoDataChange, which writes to the
// boxes.
void TFormCadastroAlunos::montarComportamento(QWidget *pagina)
{
    FEntityComportamentoAluno = TClasseEntityComportamentoAluno::New();

    auto *l = new QVBoxLayout(pagina);
    auto *botoes = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const char *texto) {
        b = Controles::botao(pagina, QString::fromLatin1(nome), QString::fromUtf8(texto));
        botoes->addWidget(b);
    };
    botao(sbComportamentoNovo, "sbComportamentoNovo", "Novo");
    botao(sbComportamentoSalvar, "sbComportamentoSalvar", "Salvar");
    botao(sbComportamentoEditar, "sbComportamentoEditar", "Editar");
    botao(sbComportamentoCancelar, "sbComportamentoCancelar", "Cancelar");
    botao(sbComportamentoExcluir, "sbComportamentoExcluir", "Excluir");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    // Sets a label over a control and puts the pair at a row and column of the grid, `largura`
    // columns wide. The note text at 0, 0 with width 4 fills the first row; the day, the time and
    // the two employee boxes share row 1, one column apiece.
    auto colocar = [&](const char *rotulo, QWidget *controle, int linha, int coluna, int largura = 1) {
        auto *caixa = new QVBoxLayout;
        caixa->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        caixa->addWidget(controle);
        grade->addLayout(caixa, linha, coluna, 1, largura);
    };
    // The box starts read-only and carries in campoDaPagina whether it counts as one of the page's
    // own fields: false for the employee's code and name, true for the remark.
    auto texto = [&](QLineEdit *&e, const char *nome, bool daPagina) {
        e = new QLineEdit(pagina);
        e->setObjectName(QString::fromLatin1(nome));
        e->setProperty("campoDaPagina", daPagina);
        e->setReadOnly(true);
        return e;
    };
    edtComportamentoAnotacao = new QPlainTextEdit(pagina);
    edtComportamentoAnotacao->setObjectName(QStringLiteral("edtComportamentoAnotacao"));
    edtComportamentoAnotacao->setMaximumHeight(90);
    colocar("Anotação sobre o comportamento", edtComportamentoAnotacao, 0, 0, 4);
    edtComportamentoDataAnotacao = new QDateEdit(pagina);
    edtComportamentoDataAnotacao->setObjectName(QStringLiteral("edtComportamentoDataAnotacao"));
    edtComportamentoDataAnotacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtComportamentoDataAnotacao->setCalendarPopup(true);
    colocar("Data da anotação", edtComportamentoDataAnotacao, 1, 0);
    edtComportamentoHoraAnotacao = new QTimeEdit(pagina);
    edtComportamentoHoraAnotacao->setObjectName(QStringLiteral("edtComportamentoHoraAnotacao"));
    edtComportamentoHoraAnotacao->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    colocar("Hora da anotação", edtComportamentoHoraAnotacao, 1, 1);
    // The employee is shown only: the save stamps the signed-in one.
    colocar("Cód. Funcionário / Nome do funcionário",
        texto(edtComportamentoCodigoFuncionario, "edtComportamentoCodigoFuncionario", false), 1, 2);
    colocar("", texto(edtComportamentoFuncionario, "edtComportamentoFuncionario", false), 1, 3);
    colocar("Observação", texto(edtComportamentoObservacao, "edtComportamentoObservacao", true), 2, 0, 4);
    Colunas::limitar(edtComportamentoObservacao, TClasseEntityComportamentoAluno::colunas()[QStringLiteral("OBS")]);
    l->addLayout(grade);

    DBGrid2 = criarGrade(pagina, QStringLiteral("DBGrid2"));
    // Created without a dataset. carregarComportamento hands one over once the hidden columns and
    // widths are set on its fields.
    ds_InfComportamento = new GridModel(nullptr, this);
    ds_InfComportamento->setObjectName(QStringLiteral("ds_InfComportamento"));
    DBGrid2->setModel(ds_InfComportamento);
    Controles::larguras(DBGrid2, ds_InfComportamento);
    GridModel::bindSelection(DBGrid2, ds_InfComportamento);
    l->addWidget(DBGrid2, 1);

    FControleBotoes->btComportamentoNovo(sbComportamentoNovo);
    FControleBotoes->btComportamentoSalvar(sbComportamentoSalvar);
    FControleBotoes->btComportamentoEditar(sbComportamentoEditar);
    FControleBotoes->btComportamentoExcluir(sbComportamentoExcluir);
    FControleBotoes->btComportamentoCancelar(sbComportamentoCancelar);
    // The button control has to know the five buttons before it gets its first word.
    FControleBotoes->controleBotoesComportamento(QStringLiteral("cancelar"));
    bloquearComportamento(true);

    conectar(sbComportamentoNovo, &QPushButton::clicked, this, [this] { sbComportamentoNovoClick(); });
    conectar(sbComportamentoSalvar, &QPushButton::clicked, this, [this] { sbComportamentoSalvarClick(); });
    conectar(sbComportamentoEditar, &QPushButton::clicked, this, [this] { sbComportamentoEditarClick(); });
    conectar(sbComportamentoCancelar, &QPushButton::clicked, this, [this] { sbComportamentoCancelarClick(); });
    conectar(sbComportamentoExcluir, &QPushButton::clicked, this, [this] { sbComportamentoExcluirClick(); });
    conectar(DBGrid2, &QTableView::clicked, this, [this] {
        const bool linhas = !FEntityComportamentoAluno->dados().isEmpty();
        sbComportamentoEditar->setEnabled(linhas);
        sbComportamentoExcluir->setEnabled(linhas);
    });
    conectar(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        DataSet &ds = FEntityComportamentoAluno->dados();
        // fieldIndex turns the clicked column into the dataset's field number. A negative result
        // means that no field belongs to the column, and the click is ignored.
        const int campo = ds_InfComportamento->fieldIndex(c);
        // Sorting reads the list again: not while a note is being typed.
        if (campo < 0 || alterando(ds))
            return;
        FEntityComportamentoAluno->ordenarGrid(ds.field(campo).fieldName());
    });
    // Moving to another row refills the boxes. The handlers for new, save, cancel and delete also
    // call ds_InfComportamentoDataChange themselves, so they do not depend on this signal.
    conectar(&FEntityComportamentoAluno->dados(), &DataSet::currentChanged, this,
        [this] { ds_InfComportamentoDataChange(); });

    // Nothing is shown until a student and enrolment are.
    carregarComportamento();
}

// Makes the list hold the notes of FMatricula and records that number in FMatriculaComportamento,
// by which later calls see whether the list is out of date. Say a note is being typed under
// enrolment 12 when the window moves to 15: 12 differs from 15, so the note is cancelled and the
// notes of 15 are read.
void TFormCadastroAlunos::carregarComportamento()
{
    DataSet &ds = FEntityComportamentoAluno->dados();
    if (alterando(ds)) {
        // A note being typed for the enrolment still shown stays as it is.
        if (FMatriculaComportamento == FMatricula)
            return;
        // Otherwise it belongs to the enrolment shown before: dropped.
        FEntityComportamentoAluno->cancelar();
        // The buttons and boxes follow the cancelled note, or the page would still look open for
        // typing.
        FControleBotoes->controleBotoesComportamento(QStringLiteral("cancelar"));
        bloquearComportamento(true);
    }
    FEntityComportamentoAluno->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(FMatricula))
        .sqlPesquisaEstatica()
        .listarGrid(ds_InfComportamento);
    FMatriculaComportamento = FMatricula;
    // Hidden from the list only: the employee's code and name are still read from these fields to
    // fill the boxes.
    for (const char *oculta : {"ID", "ID_ALUNO", "NOME_ALUNO", "ID_MATRICULA", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
        ds.fieldByName(QLatin1String(oculta)).setVisible(false);
    ds.fieldByName(QStringLiteral("ANOTACAO")).setDisplayWidth(30);
    ds.fieldByName(QStringLiteral("OBS")).setDisplayWidth(50);
    ds_InfComportamento->setDataSet(&ds); // the columns again, as set above
    ds_InfComportamentoDataChange();
}

// The note text is a QPlainTextEdit and is locked here by hand, next to the boxes that
// bloquearCampos handles.
void TFormCadastroAlunos::bloquearComportamento(bool somenteLeitura)
{
    bloquearCampos(kPagina, somenteLeitura);
    edtComportamentoAnotacao->setReadOnly(somenteLeitura);
}

// Copies the current row into the boxes. With a closed dataset or no row, `valor` gives null and
// `texto` an empty string, so no caller has to test first. sbComportamentoNovoClick calls it right
// after inserir, to replace the text of the note shown before with the values of the new row.
void TFormCadastroAlunos::ds_InfComportamentoDataChange()
{
    DataSet &ds = FEntityComportamentoAluno->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    auto valor = [&ds, linha](const char *coluna) -> const Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    auto texto = [&valor](const char *coluna) {
        const Field *f = valor(coluna);
        return f ? f->asString() : QString();
    };
    // A null day and 30/12/1899 both count as no day, and the stored time is then passed over too:
    // a row with the zero date and 14:30:00 shows today's date and the present time.
    const Field *dia = valor("DATA_ANOTACAO");
    if (dia && !dia->isNull() && dia->asDate() != kDataZero) {
        edtComportamentoDataAnotacao->setDate(dia->asDate());
        edtComportamentoHoraAnotacao->setTime(valor("HORA_ANOTACAO")->asTime());
    } else {
        edtComportamentoDataAnotacao->setDate(Clock::today());
        edtComportamentoHoraAnotacao->setTime(Clock::time());
    }
    edtComportamentoCodigoFuncionario->setText(texto("ID_FUNCIONARIO"));
    edtComportamentoFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtComportamentoObservacao->setText(texto("OBS"));
    edtComportamentoAnotacao->setPlainText(texto("ANOTACAO"));
}

void TFormCadastroAlunos::sbComportamentoNovoClick()
{
    // A note belongs to an enrolment that is shown (and still exists).
    if (FCodigoAluno == 0 || FMatricula == 0 || FEntityMatricula->dados().isEmpty()) {
        Recusa::aviso(QStringLiteral("ATENÇÀO! Selecione um aluno antes de inserir os dados sobre o comportamento"));
    }
    // The enrolment may have changed since the list was read. The new row has to be opened on the
    // list of the enrolment now shown, so this comes before inserir.
    if (FMatriculaComportamento != FMatricula)
        carregarComportamento();
    edtComportamentoAnotacao->setFocus();
    FEntityComportamentoAluno->inserir();
    ds_InfComportamentoDataChange();
    FControleBotoes->controleBotoesComportamento(QStringLiteral("novo"));
    setWindowTitle(kLegenda + QStringLiteral(" -> INSERINDO INFORMAÇÕES**"));
    bloquearComportamento(false);
}

// Hands the page's values to the entity in one chain that ends in gravar. The student and
// enrolment come from the window's own fields, not from the row. If a step of the chain throws,
// the lines after it do not run and the page stays open for typing.
void TFormCadastroAlunos::sbComportamentoSalvarClick()
{
    FEntityComportamentoAluno->getID_ALUNO(FCodigoAluno)
        .getNOME_ALUNO(FNomeAluno)
        .getID_MATRICULA(QString::number(FMatricula))
        .getANOTACAO(edtComportamentoAnotacao)
        .getDATA_ANOTACAO(edtComportamentoDataAnotacao->date())
        .getHORA_ANOTACAO(edtComportamentoHoraAnotacao->time())
        .getOBS(edtComportamentoObservacao)
        .gravar();
    FControleBotoes->controleBotoesComportamento(QStringLiteral("salvar"));
    setWindowTitle(kLegenda);
    bloquearComportamento(true);
    ds_InfComportamentoDataChange();
}

// Does nothing on an empty list. The boxes already show the current note, so editing starts from
// its stored text.
void TFormCadastroAlunos::sbComportamentoEditarClick()
{
    if (FEntityComportamentoAluno->dados().isEmpty())
        return;
    edtComportamentoAnotacao->setFocus();
    FEntityComportamentoAluno->editar();
    FControleBotoes->controleBotoesComportamento(QStringLiteral("editar"));
    setWindowTitle(kLegenda + QStringLiteral(" -> EDITANDO INFORMAÇÕES**"));
    bloquearComportamento(false);
}

// The dataset is cancelled before the boxes are refilled, so that they show the stored note again,
// or blanks with the present day and time if there is none.
void TFormCadastroAlunos::sbComportamentoCancelarClick()
{
    FEntityComportamentoAluno->cancelar();
    FControleBotoes->controleBotoesComportamento(QStringLiteral("cancelar"));
    setWindowTitle(kLegenda);
    bloquearComportamento(true);
    ds_InfComportamentoDataChange();
}

void TFormCadastroAlunos::sbComportamentoExcluirClick()
{
    if (FEntityComportamentoAluno->dados().isEmpty())
        return;
    // deletar asks the question itself; the outcome is read back through excluiu, and the title,
    // buttons and boxes change only when the row is gone.
    FEntityComportamentoAluno->deletar();
    // A "no" to the question leaves the page as it was.
    if (!FEntityComportamentoAluno->excluiu())
        return;
    FControleBotoes->controleBotoesComportamento(QStringLiteral("excluir"));
    setWindowTitle(kLegenda + QStringLiteral(" -> REGISTRO EXCLUIDO**"));
    bloquearComportamento(true);
    ds_InfComportamentoDataChange();
}
