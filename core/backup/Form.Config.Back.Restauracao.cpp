/*
 * Lets the user run a backup, choose its folder and edit the daily backup times. The window works
 * through one TClasseConfigBackUp, and the grid's model and the button handlers share its schedule
 * query, so a handler acts on that query's current row. Novo or Editar starts a change, Salvar
 * posts it and Cancelar drops it, while botoes() enables the buttons that fit each step.
 * FormShow() fills the fields and gives the model its data set, and the destructor takes it away
 * again.
 */
#include "Form.Config.Back.Restauracao.h"
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Classe.Config.BackUp.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Shell.h"
#include "Sinais.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
QPushButton *botao(QWidget *pai, QBoxLayout *layout, const char *nome, const QString &legenda)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    // Inside a dialog, push buttons are auto-default, and Enter in a text field could press one of
    // them.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

// The schedule keeps times as the long time text.
const QString kFormatoHora = QStringLiteral("HH:mm:ss");
} // namespace

// The settings object is made before any control, and its constructor throws when the settings
// file or a table is missing; the window is then not created and the caller gets the error.
TFormConfigBackRestauracao::TFormConfigBackRestauracao(QWidget *parent)
    : TFormModeloBase(parent), FBackUp(std::make_unique<TClasseConfigBackUp>())
{
    setObjectName(QStringLiteral("FormConfigBackRestauracao"));
    setWindowTitle(QStringLiteral("BackUp e Restauração"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(corpo());
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // Manual backup
    auto *manual = new QWidget(PageControl1);
    manual->setObjectName(QStringLiteral("tsBackUpManual"));
    auto *lm = new QVBoxLayout(manual);
    auto *grupoBanco = new QGroupBox(QStringLiteral("Local do banco de dados"), manual);
    auto *lb = new QHBoxLayout(grupoBanco);
    edtLocalBancoDados = new QLineEdit(grupoBanco);
    edtLocalBancoDados->setObjectName(QStringLiteral("edtLocalBancoDados"));
    // Shows where the connected database is; it is not a setting of this window.
    edtLocalBancoDados->setReadOnly(true);
    lb->addWidget(edtLocalBancoDados);
    lm->addWidget(grupoBanco);
    auto *grupoLocal = new QGroupBox(QStringLiteral("Salvar os backups em:"), manual);
    auto *ll = new QHBoxLayout(grupoLocal);
    edtLocalBackUp = new QLineEdit(grupoLocal);
    edtLocalBackUp->setObjectName(QStringLiteral("edtLocalBackUp"));
    ll->addWidget(edtLocalBackUp);
    btnSalvarLocal = botao(grupoLocal, ll, "btnSalvarLocal", QStringLiteral("Salvar"));
    lm->addWidget(grupoLocal);
    auto *acoes = new QHBoxLayout;
    btnIniciarBackUp = botao(manual, acoes, "btnIniciarBackUp", QStringLiteral("Iniciar Backup"));
    btnCancelar = botao(manual, acoes, "btnCancelar", QStringLiteral("Cancelar"));
    btnIniciarRestauracao = botao(manual, acoes, "btnIniciarRestauracao", QStringLiteral("Iniciar Restauração"));
    lm->addLayout(acoes);
    lm->addStretch();
    PageControl1->addTab(manual, QStringLiteral("BackUp Manual"));

    // Daily times
    auto *automatico = new QWidget(PageControl1);
    automatico->setObjectName(QStringLiteral("tsBackUpAutomatico"));
    auto *la = new QVBoxLayout(automatico);
    la->addWidget(new QLabel(QStringLiteral("Horário"), automatico));
    DateTimePicker1 = new QTimeEdit(automatico);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    // Shows hours and minutes, while saving writes seconds too: 14:30 picked from a fresh start at
    // midnight is stored as "14:30:00".
    DateTimePicker1->setDisplayFormat(QStringLiteral("hh:mm"));
    // Stays disabled until Novo or Editar opens a row to receive the time.
    DateTimePicker1->setEnabled(false);
    la->addWidget(DateTimePicker1);
    auto *grupoHorarios = new QGroupBox(QStringLiteral("Horários"), automatico);
    auto *lh = new QVBoxLayout(grupoHorarios);
    DBGrid1 = criarGrade(grupoHorarios, QStringLiteral("DBGrid1"));
    // Starts without a data set; FormShow() supplies the schedule query.
    DataSource1 = new GridModel(nullptr, this);
    DBGrid1->setModel(DataSource1);
    GridModel::bindSelection(DBGrid1, DataSource1);
    lh->addWidget(DBGrid1);
    la->addWidget(grupoHorarios, 1);
    auto *botoesHorario = new QHBoxLayout;
    sbNovo = botao(automatico, botoesHorario, "sbNovo", QStringLiteral("Novo horario"));
    sbSalvar = botao(automatico, botoesHorario, "sbSalvar", QStringLiteral("Salvar"));
    sbEditar = botao(automatico, botoesHorario, "sbEditar", QStringLiteral("Editar"));
    sbExcluir = botao(automatico, botoesHorario, "sbExcluir", QStringLiteral("Excluir"));
    sbCancelar = botao(automatico, botoesHorario, "sbCancelar", QStringLiteral("Cancelar"));
    la->addLayout(botoesHorario);
    PageControl1->addTab(automatico, QStringLiteral("Configurações de backup automático "));
    // Only Novo is open at first. Editar and Excluir wait for a click on a grid row.
    botoes(true, false, false, false, false);

    conectar(btnSalvarLocal, &QPushButton::clicked, this,
        [this] { FBackUp->incluirLocalDosBackUps(edtLocalBackUp->text()); });
    conectar(btnIniciarBackUp, &QPushButton::clicked, this, [this] { FBackUp->RealizarBackUp(this); });
    conectar(btnCancelar, &QPushButton::clicked, this, [this] { close(); });
    conectar(
        btnIniciarRestauracao, &QPushButton::clicked, this, &TFormConfigBackRestauracao::btnIniciarRestauracaoClick);
    conectar(sbNovo, &QPushButton::clicked, this, &TFormConfigBackRestauracao::sbNovoClick);
    conectar(sbSalvar, &QPushButton::clicked, this, &TFormConfigBackRestauracao::sbSalvarClick);
    conectar(sbEditar, &QPushButton::clicked, this, &TFormConfigBackRestauracao::sbEditarClick);
    conectar(sbExcluir, &QPushButton::clicked, this, &TFormConfigBackRestauracao::sbExcluirClick);
    conectar(sbCancelar, &QPushButton::clicked, this, &TFormConfigBackRestauracao::sbCancelarClick);
    conectar(DBGrid1, &QTableView::clicked, this, &TFormConfigBackRestauracao::DBGrid1CellClick);
}

// The model is a child of the window and is deleted by the base class, after the member FBackUp
// and its query are gone. Detaching it here keeps it from pointing to a destroyed data set.
TFormConfigBackRestauracao::~TFormConfigBackRestauracao() { DataSource1->setDataSet(nullptr); }

void TFormConfigBackRestauracao::FormShow()
{
    TFormModeloBase::FormShow();
    edtLocalBancoDados->setText(FBackUp->retornarLocalBancoDeDados());
    edtLocalBackUp->setText(FBackUp->retornarLocalBackUp());
    // Reads the schedule again and attaches it to the model, so the grid has rows from this point
    // on.
    FBackUp->retornarHorariosDeBackUp(DataSource1);
    DateTimePicker1->setTime(QTime(0, 0, 0));
}

// The arguments follow the order Novo, Salvar, Editar, Excluir, Cancelar. The time picker is not
// covered and is switched separately by the handlers.
void TFormConfigBackRestauracao::botoes(bool novo, bool salvar, bool editar, bool excluir, bool cancelar)
{
    sbNovo->setEnabled(novo);
    sbSalvar->setEnabled(salvar);
    sbEditar->setEnabled(editar);
    sbExcluir->setEnabled(excluir);
    sbCancelar->setEnabled(cancelar);
}

void TFormConfigBackRestauracao::sbNovoClick()
{
    // Opens a new row in the data set; nothing reaches the file until sbSalvarClick() posts it,
    // and sbCancelarClick() drops it.
    FBackUp->queryHorarios().append();
    DateTimePicker1->setEnabled(true);
    DateTimePicker1->setFocus();
    botoes(false, true, false, false, true);
}

void TFormConfigBackRestauracao::sbEditarClick()
{
    SqlDataSet &q = FBackUp->queryHorarios();
    // With an empty schedule there is no row to edit, so the picker and buttons stay as they are.
    if (q.isEmpty())
        return;
    q.edit();
    DateTimePicker1->setEnabled(true);
    DateTimePicker1->setFocus();
    // Excluir stays open during an edit, because sbExcluirClick() cancels the edit before
    // deleting. For a new row it is closed.
    botoes(false, true, false, true, true);
}

void TFormConfigBackRestauracao::sbSalvarClick()
{
    SqlDataSet &q = FBackUp->queryHorarios();
    try {
        // The text must keep the "HH:mm:ss" form: AgendaBackUp::carregar() ignores a text it
        // cannot read that way, and the backup would then not run at that time.
        q.fieldByName(Tab::HISTORICO_ALUNOS_TURMAS::HORARIO)
            .setAsString(DateTimePicker1->time().toString(kFormatoHora));
        q.post();
    } catch (const Exception &e) {
        // The picker stays enabled and the row is not cancelled here, so the user can change the
        // time and press Salvar again, or give up with Cancelar.
        botoes(false, true, false, false, true);
        Msg::error(QStringLiteral("ERRO! Não foi possível inserir o horário informado. ") + e.message());
        return;
    }
    // Read again: a new row gets its key from the file.
    FBackUp->retornarHorariosDeBackUp(DataSource1);
    DateTimePicker1->setEnabled(false);
    // The schedule now holds at least the saved row, so Editar and Excluir are open without a
    // click on the grid.
    botoes(true, false, true, true, false);
}

void TFormConfigBackRestauracao::sbExcluirClick()
{
    SqlDataSet &q = FBackUp->queryHorarios();
    // The last remaining time cannot be deleted: with two rows one may go, with one row the click
    // does nothing and shows no message.
    if (q.recordCount() < 2)
        return;
    if (!Msg::ask(QStringLiteral("Deseja excluir o registro selecionado?"), QStringLiteral("Pergunta do sistema")))
        return;
    q.cancel(); // a row being edited is deleted as it was read
    q.deleteRecord();
    // Editar and Excluir close again until a row is clicked, so the next change starts from a row
    // the user has chosen.
    botoes(true, false, false, false, false);
}

void TFormConfigBackRestauracao::sbCancelarClick()
{
    // Drops a row begun with Novo, or puts back the values of one opened with Editar.
    FBackUp->queryHorarios().cancel();
    botoes(true, false, false, false, false);
}

void TFormConfigBackRestauracao::DBGrid1CellClick()
{
    SqlDataSet &q = FBackUp->queryHorarios();
    const bool vazia = q.isEmpty();
    // Parsed with the same format that saving uses, so a stored "14:30:00" comes back into the
    // picker as 14:30. An empty schedule shows midnight.
    DateTimePicker1->setTime(vazia
            ? QTime(0, 0, 0)
            : QTime::fromString(q.fieldByName(Tab::HISTORICO_ALUNOS_TURMAS::HORARIO).asString(), kFormatoHora));
    sbEditar->setEnabled(!vazia);
    sbExcluir->setEnabled(!vazia);
}

// Does not go through TClasseConfigBackUp::RealizarRestauracao(), which only shows instructions;
// this handler starts the restore program itself.
void TFormConfigBackRestauracao::btnIniciarRestauracaoClick()
{
    // The restore program replaces the database this program has open: the
    // program ends whether it started or not.
    Shell::instance().startProgram(AppPaths::resource(QStringLiteral("mobrenta")));
    Aplicacao::terminate();
    close();
}
