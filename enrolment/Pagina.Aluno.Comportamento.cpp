// The behaviour-notes page of "Alunos e Matrículas": dated notes on the
// student of the shown enrolment. The list always holds that enrolment's
// notes, whichever way the student and enrolment were loaded, so a note is
// never saved onto another student.
#include "Colunas.Banco.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Clock.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Form.Modelo.Base.h"
#include "Linha.Botoes.h"
#include "Pagina.Aluno.Comportamento.h"
#include "GridModel.h"
#include "Recusa.h"
#include "Sinais.h"
#include "Edit.Data.h"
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

// The caption at rest. Starting or deleting a note appends to it what is going on; saving and
// cancelling put it back as it is here.
const QString kLegenda = QStringLiteral("Alunos e Matrículas -> Inf. comportamento");
// A note saved without a day carries the platform's zero date.
const QDate kDataZero(1899, 12, 30);

// True while a note is being typed. Reloading and sorting ask this first, as both read the list
// again.
bool alterando(const DataSet &ds) { return ds.state() == DataSet::State::Insert || ds.state() == DataSet::State::Edit; }

} // namespace

// The order matters: the entity exists before its dataset is connected, the buttons are handed to
// the shared controller before it is told a state, and the first load comes last, when the grid,
// its model and the boxes it writes to are there.
TPaginaComportamento::TPaginaComportamento(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("ts_InfComportamentoAluno"))
{
    FEntityComportamentoAluno = TClasseEntityComportamentoAluno::New();

    auto *l = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    const LinhaBotoes botao(this, botoes);
    sbComportamentoNovo = botao("sbComportamentoNovo", "Novo");
    sbComportamentoSalvar = botao("sbComportamentoSalvar", "Salvar");
    sbComportamentoEditar = botao("sbComportamentoEditar", "Editar");
    sbComportamentoCancelar = botao("sbComportamentoCancelar", "Cancelar");
    sbComportamentoExcluir = botao("sbComportamentoExcluir", "Excluir");
    botoes->addStretch();
    l->addLayout(botoes);

    auto *grade = new QGridLayout;
    // Puts a label above its control in one cell of the grid, which is four columns wide: the note
    // and the remark span all four, the date, time and employee boxes take one each.
    auto colocar = [&](const char *rotulo, QWidget *controle, int linha, int coluna, int largura = 1) {
        auto *caixa = new QVBoxLayout;
        caixa->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        caixa->addWidget(controle);
        grade->addLayout(caixa, linha, coluna, 1, largura);
    };
    // `daPagina` sets the same property that CamposPessoa::travar looks for. With false, as for
    // the two employee boxes, that function passes the edit by and it stays read-only while a note
    // is typed.
    auto texto = [&](QLineEdit *&e, const char *nome, bool daPagina) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setProperty("campoDaPagina", daPagina);
        e->setReadOnly(true);
        return e;
    };
    edtComportamentoAnotacao = new QPlainTextEdit(this);
    edtComportamentoAnotacao->setObjectName(QStringLiteral("edtComportamentoAnotacao"));
    edtComportamentoAnotacao->setMaximumHeight(90);
    colocar("Anotação sobre o comportamento", edtComportamentoAnotacao, 0, 0, 4);
    edtComportamentoDataAnotacao = new TEditData(this);
    edtComportamentoDataAnotacao->setObjectName(QStringLiteral("edtComportamentoDataAnotacao"));
    edtComportamentoDataAnotacao->setCalendarPopup(true);
    colocar("Data da anotação", edtComportamentoDataAnotacao, 1, 0);
    edtComportamentoHoraAnotacao = new QTimeEdit(this);
    edtComportamentoHoraAnotacao->setObjectName(QStringLiteral("edtComportamentoHoraAnotacao"));
    edtComportamentoHoraAnotacao->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    colocar("Hora da anotação", edtComportamentoHoraAnotacao, 1, 1);
    // The employee is shown only: the save stamps the signed-in one.
    colocar("Cód. Funcionário / Nome do funcionário",
        texto(edtComportamentoCodigoFuncionario, "edtComportamentoCodigoFuncionario", false), 1, 2);
    colocar("", texto(edtComportamentoFuncionario, "edtComportamentoFuncionario", false), 1, 3);
    edtComportamentoFuncionario->setAccessibleName(
        QStringLiteral("Nome do funcionário")); // its label is beside the code
    colocar("Observação", texto(edtComportamentoObservacao, "edtComportamentoObservacao", true), 2, 0, 4);
    Colunas::limitar(edtComportamentoObservacao, TClasseEntityComportamentoAluno::colunas()[QStringLiteral("OBS")]);
    l->addLayout(grade);

    DBGrid2 = TFormModeloBase::criarGrade(this, QStringLiteral("DBGrid2"));
    // The model starts without a dataset; carregarComportamento gives it the entity's one with the
    // first list.
    ds_InfComportamento = new GridModel(nullptr, this);
    ds_InfComportamento->setObjectName(QStringLiteral("ds_InfComportamento"));
    DBGrid2->setModel(ds_InfComportamento);
    Controles::larguras(DBGrid2, ds_InfComportamento);
    GridModel::bindSelection(DBGrid2, ds_InfComportamento);
    l->addWidget(DBGrid2, 1);

    contexto().botoes().btComportamentoNovo(sbComportamentoNovo);
    contexto().botoes().btComportamentoSalvar(sbComportamentoSalvar);
    contexto().botoes().btComportamentoEditar(sbComportamentoEditar);
    contexto().botoes().btComportamentoExcluir(sbComportamentoExcluir);
    contexto().botoes().btComportamentoCancelar(sbComportamentoCancelar);
    // The page opens in the state a cancelled edit leaves behind: the buttons as after "cancelar"
    // and the fields locked.
    contexto().botoes().controleBotoesComportamento(QStringLiteral("cancelar"));
    bloquearComportamento(true);

    conectar(sbComportamentoNovo, &QPushButton::clicked, this, [this] { sbComportamentoNovoClick(); });
    conectar(sbComportamentoSalvar, &QPushButton::clicked, this, [this] { sbComportamentoSalvarClick(); });
    conectar(sbComportamentoEditar, &QPushButton::clicked, this, [this] { sbComportamentoEditarClick(); });
    conectar(sbComportamentoCancelar, &QPushButton::clicked, this, [this] { sbComportamentoCancelarClick(); });
    conectar(sbComportamentoExcluir, &QPushButton::clicked, this, [this] { sbComportamentoExcluirClick(); });
    // A click in the grid offers editing and deleting only when the list has a row to act on.
    conectar(DBGrid2, &QTableView::clicked, this, [this] {
        const bool linhas = !FEntityComportamentoAluno->dados().isEmpty();
        sbComportamentoEditar->setEnabled(linhas);
        sbComportamentoExcluir->setEnabled(linhas);
    });
    // Sorts by the clicked column. The grid's column number is first turned into the dataset's
    // field index; a negative one means there is no field behind that column.
    conectar(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        DataSet &ds = FEntityComportamentoAluno->dados();
        const int campo = ds_InfComportamento->fieldIndex(c);
        // Sorting reads the list again: not while a note is being typed.
        if (campo < 0 || alterando(ds))
            return;
        FEntityComportamentoAluno->ordenarGrid(ds.field(campo).fieldName());
    });
    // Moving to another row rewrites the boxes, so they follow the grid's selection.
    conectar(&FEntityComportamentoAluno->dados(), &DataSet::currentChanged, this,
        [this] { ds_InfComportamentoDataChange(); });

    // This is what keeps the list on the shown enrolment: whenever the context announces a change,
    // the notes are read again.
    conectar(&contextoAluno, &ContextoAluno::matriculaMudou, this, [this] { carregarComportamento(); });

    // Nothing is shown until a student and enrolment are.
    carregarComportamento();
}

// Reads the notes of the context's enrolment and shows the current one. It may be called again for
// the same enrolment: with a note being typed for enrolment 12, a signal that still says 12
// changes nothing, while one that says 15 drops the note, locks the page and lists the notes of
// 15.
void TPaginaComportamento::carregarComportamento()
{
    DataSet &ds = FEntityComportamentoAluno->dados();
    if (alterando(ds)) {
        // A note being typed for the enrolment still shown stays as it is.
        if (FMatriculaComportamento == contexto().matricula())
            return;
        // Otherwise it belongs to the enrolment shown before: dropped.
        FEntityComportamentoAluno->cancelar();
        // Cancelling the dataset alone would leave the buttons and boxes as if a note were still
        // open.
        contexto().botoes().controleBotoesComportamento(QStringLiteral("cancelar"));
        bloquearComportamento(true);
    }
    FEntityComportamentoAluno->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(contexto().matricula()))
        .sqlPesquisaEstatica()
        .listarGrid(ds_InfComportamento);
    // Remembered once the list has been read, so it names the enrolment whose notes are really in
    // the grid. The test above and sbComportamentoNovoClick compare against it.
    FMatriculaComportamento = contexto().matricula();
    // Hidden from the grid only: the fields remain in the row, and ds_InfComportamentoDataChange
    // still reads the employee's code and name from them.
    for (const char *oculta : {"ID", "ID_ALUNO", "NOME_ALUNO", "ID_MATRICULA", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
        ds.fieldByName(QLatin1String(oculta)).setVisible(false);
    ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::ANOTACAO).setDisplayWidth(30);
    ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::OBS).setDisplayWidth(50);
    ds_InfComportamento->setDataSet(&ds); // the columns again, as set above
    // Called directly so the boxes are right even when the new list is empty and there is no row
    // to move to.
    ds_InfComportamentoDataChange();
}

// The note is a QPlainTextEdit rather than a line edit, so it is locked here beside the fields the
// base class handles. The two have to change together.
void TPaginaComportamento::bloquearComportamento(bool somenteLeitura)
{
    TPaginaAluno::bloquearCampos(somenteLeitura);
    edtComportamentoAnotacao->setReadOnly(somenteLeitura);
}

// Copies the current row into the boxes. It runs on each row change and again after each action,
// and overwrites whatever was typed, so a save has to take the boxes' values before this is
// called. With no row the texts are emptied.
void TPaginaComportamento::ds_InfComportamentoDataChange()
{
    DataSet &ds = FEntityComportamentoAluno->dados();
    const bool linha = ds.active() && !ds.isEmpty();
    // Gives null when there is no current row, so that no field is looked up in a closed or empty
    // dataset.
    auto valor = [&ds, linha](const char *coluna) -> const Field * {
        return linha ? &ds.fieldByName(QLatin1String(coluna)) : nullptr;
    };
    auto texto = [&valor](const char *coluna) {
        const Field *f = valor(coluna);
        return f ? f->asString() : QString();
    };
    const Field *dia = valor("DATA_ANOTACAO");
    // Date and time are decided together: a row whose day is null or the zero date shows today and
    // the present time, even if it has a time stored. A new row without a day thus starts at the
    // present moment. HORA_ANOTACAO needs no null test here, since a non-null `dia` means there is
    // a row.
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

void TPaginaComportamento::sbComportamentoNovoClick()
{
    // A note belongs to an enrolment that is shown (and still exists).
    if (contexto().aluno() == 0 || contexto().matricula() == 0 || !contexto().matriculaExiste()) {
        Recusa::aviso(QStringLiteral("ATENÇÀO! Selecione um aluno antes de inserir os dados sobre o comportamento"));
    }
    // Has to come before inserir(): once the dataset is inserting, a reload for another enrolment
    // would cancel the new note.
    if (FMatriculaComportamento != contexto().matricula())
        carregarComportamento();
    edtComportamentoAnotacao->setFocus();
    FEntityComportamentoAluno->inserir();
    // Shows the new row in the boxes, so the text of the note selected before doesn't remain and
    // get saved as part of the new one.
    ds_InfComportamentoDataChange();
    contexto().botoes().controleBotoesComportamento(QStringLiteral("novo"));
    definirLegenda(kLegenda + QStringLiteral(" -> INSERINDO INFORMAÇÕES**"));
    bloquearComportamento(false);
}

// Saves a new or an edited note alike. The student and the enrolment come from the context, not
// from boxes on the page, and the label passed to dataValida names the field there. gravar() ends
// the chain, after the values have been handed over; the buttons, caption and lock change only
// after it, so an exception on the way leaves the page in editing with the typed text.
void TPaginaComportamento::sbComportamentoSalvarClick()
{
    FEntityComportamentoAluno->getID_ALUNO(contexto().aluno())
        .getNOME_ALUNO(contexto().nomeAluno())
        .getID_MATRICULA(QString::number(contexto().matricula()))
        .getANOTACAO(edtComportamentoAnotacao)
        .getDATA_ANOTACAO(edtComportamentoDataAnotacao->dataValida(QStringLiteral("Data da anotação")))
        .getHORA_ANOTACAO(edtComportamentoHoraAnotacao->time())
        .getOBS(edtComportamentoObservacao)
        .gravar();
    contexto().botoes().controleBotoesComportamento(QStringLiteral("salvar"));
    definirLegenda(kLegenda);
    bloquearComportamento(true);
    // Reads the saved row back, which also brings in the employee the save stamped.
    ds_InfComportamentoDataChange();
}

// Needs a current row. The dataset enters editing before the fields are unlocked, so typing starts
// only once alterando() protects it from a reload.
void TPaginaComportamento::sbComportamentoEditarClick()
{
    if (FEntityComportamentoAluno->dados().isEmpty())
        return;
    edtComportamentoAnotacao->setFocus();
    FEntityComportamentoAluno->editar();
    contexto().botoes().controleBotoesComportamento(QStringLiteral("editar"));
    definirLegenda(kLegenda + QStringLiteral(" -> EDITANDO INFORMAÇÕES**"));
    bloquearComportamento(false);
}

void TPaginaComportamento::sbComportamentoCancelarClick()
{
    FEntityComportamentoAluno->cancelar();
    contexto().botoes().controleBotoesComportamento(QStringLiteral("cancelar"));
    definirLegenda(kLegenda);
    bloquearComportamento(true);
    // Typed text sits only in the boxes until a save, so cancelling the dataset doesn't undo it on
    // screen; showing the row again does.
    ds_InfComportamentoDataChange();
}

void TPaginaComportamento::sbComportamentoExcluirClick()
{
    if (FEntityComportamentoAluno->dados().isEmpty())
        return;
    // deletar() asks the user itself and reports the outcome through excluiu(), which therefore
    // has to be read after it.
    FEntityComportamentoAluno->deletar();
    // A "no" to the question leaves the page as it was.
    if (!FEntityComportamentoAluno->excluiu())
        return;
    contexto().botoes().controleBotoesComportamento(QStringLiteral("excluir"));
    definirLegenda(kLegenda + QStringLiteral(" -> REGISTRO EXCLUIDO**"));
    bloquearComportamento(true);
    // The boxes still hold the deleted note; this shows the row that is now current, or empty
    // texts with the present date and time when none is left.
    ds_InfComportamentoDataChange();
}
