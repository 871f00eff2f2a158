/*
 * Runs the month calendar of appointments and the list beside it. A command usually queries the
 * shared FCompromissos, opens the dialog on that same object, then queries again and calls
 * recarregar, which copies the rows to the list and gathers the days to mark. There is one dataset
 * behind all this, so each query replaces the rows of the one before. A command that narrows it to
 * a day or an id therefore loads the month or year again before it refreshes the list.
 */
#include "Form.Cadastro.Compromissos.h"
#include "Calendario.Agenda.h"
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Clock.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Cadastro.Compromissos.Criar.h"
#include "GridModel.h"
#include "Registrar.Evento.h"
#include "Sinais.h"
#include <QAction>
#include <QMenu>

// The base class receives the captions of the buttons and of the two menus, then the columns of
// the in-memory list. ID is hidden but has to be there, because the list's commands find the
// appointment again by its key.
TFormCadastroCompromissos::TFormCadastroCompromissos(QWidget *parent)
    : TFormCalendarioMarcado(
        {.botoes = {QStringLiteral("Novo compromisso"), QStringLiteral("Editar Compromisso"),
             QStringLiteral("Excluir compromisso"), QStringLiteral("Consultar compromisso")},
            .calendario = {QStringLiteral("Novo compromisso"), QStringLiteral("Editar compromisso"),
                QStringLiteral("Excluir compromisso"), QStringLiteral("Consultar")},
            .lista = {QStringLiteral("Editar compromisso"), QStringLiteral("Excluir compromisso"),
                QStringLiteral("Consultar")}},
        {{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            {.nome = QStringLiteral("COMPROMISSO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Compromisso"),
                .largura = 30},
            {.nome = QStringLiteral("DATA"), .tipo = FieldType::Date, .rotulo = QStringLiteral("Data")},
            {.nome = QStringLiteral("HORA"), .tipo = FieldType::Time, .rotulo = QStringLiteral("Hora")},
            {.nome = QStringLiteral("REALIZADO"),
                .tipo = FieldType::String,
                .tamanho = 10,
                .rotulo = QStringLiteral("Realizado")}},
        parent),
      FCompromissos(TClasseEntityCompromissos::New())
{
    setObjectName(QStringLiteral("FormCadastroCompromissos"));
    setWindowTitle(QStringLiteral("Compromissos"));
    resize(1100, 560);

    // The list's menu also makes an appointment and shows the year or the
    // month.
    acNovoLista = new QAction(QStringLiteral("Novo compromisso"), PopupLista);
    // Inserted before the edit entry so that it stands above it; the two viewing entries are
    // appended and end up at the bottom of the menu.
    PopupLista->insertAction(acEditarLista, acNovoLista);
    acVerAno = PopupLista->addAction(QStringLiteral("Ver compromissos do ano"));
    acVerMes = PopupLista->addAction(QStringLiteral("Ver todos os compromissos do mês"));

    ligarComandos({.novo = [this] { novoCompromisso(); },
        .editar = [this] { editarCompromissoSelecionado(); },
        .excluir = [this] { excluirCompromissoSelecionado(); },
        .consultar = [this] { consultarCompromissosMes(); },
        .editarDaLista = [this] { editarDaLista(); },
        .excluirDaLista = [this] { excluirDaLista(); },
        .consultarDaLista = [this] { consultarDaLista(); }});
    conectar(acNovoLista, &QAction::triggered, this, &TFormCadastroCompromissos::novoCompromisso);
    conectar(acVerAno, &QAction::triggered, this, [this] {
        selecionarAno();
        recarregar();
    });
    conectar(acVerMes, &QAction::triggered, this, [this] {
        selecionarMes();
        recarregar();
    });
    // A click on a day loads that day's whole month, not the day alone.
    conectar(MonthCalendar1, &QCalendarWidget::clicked, this, [this](QDate) {
        selecionarMes();
        recarregar();
    });
    // The month arrows (and the month and year lists) show another page: its
    // appointments are read, so the days marked are the page's, as a click
    // on one of its days would show them.
    conectar(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this](int ano, int mes) {
        if (!lista().active())
            return; // not shown yet: the show reads the year
        // Day 1 only serves to make a valid date, since just the month and year are used: page
        // 2024/3 becomes 2024-03-01. selecionarMes would not do here, because it reads the
        // selected date, and turning the page leaves that date where it was.
        const DiaAgenda d = DiaAgenda::de(QDate(ano, mes, 1));
        FCompromissos->selecionarCompromissoMesAno(d.mes, d.ano).listarGrid(modeloEntidade());
        recarregar();
    });
}

TFormCadastroCompromissos::~TFormCadastroCompromissos() = default;

void TFormCadastroCompromissos::FormShow()
{
    TFormModeloBase::FormShow();
    // Every appointment of the current year.
    FCompromissos->getCampo(QStringLiteral("ANO"))
        .getValor(Clock::today().toString(QStringLiteral("yyyy")))
        .sqlPesquisaEstatica()
        .listarGrid(modeloEntidade());
    // The query comes before this, and the list has to exist before recarregar copies the rows
    // into it.
    criarLista();
    recarregar();
    Controles::larguras(DBGrid1, modeloLista());
    Controles::chaves(DBGrid1,
        {QStringLiteral("COMPROMISSO"), QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("REALIZADO")});
}

void TFormCadastroCompromissos::recarregar()
{
    // The days still holding a pending appointment are marked.
    carregarLista(FCompromissos->dados(), [](const SqlDataSet &ds, MemDataSet &lista) {
        // The table keeps the date as three separate texts; they are joined here so that the list
        // can show one date and the calendar can mark it.
        const QDate dia = DiaAgenda{ds.fieldByName(QStringLiteral("DIA")).asString(),
            ds.fieldByName(QStringLiteral("MES")).asString(), ds.fieldByName(QStringLiteral("ANO")).asString()}
                              .data();
        const QString realizado = ds.fieldByName(QStringLiteral("REALIZADO")).asString();
        lista.fieldByName(QStringLiteral("ID")).setAsInteger(ds.fieldByName(QStringLiteral("ID")).asInteger());
        // The names differ by one letter: COMPROMISSO is the list's column, COMPROMISSOS the
        // table's.
        lista.fieldByName(QStringLiteral("COMPROMISSO"))
            .setAsString(ds.fieldByName(QStringLiteral("COMPROMISSOS")).asString());
        lista.fieldByName(QStringLiteral("DATA")).setAsDate(dia);
        lista.fieldByName(QStringLiteral("HORA")).setAsTime(ds.fieldByName(QStringLiteral("HORA")).asTime());
        lista.fieldByName(QStringLiteral("REALIZADO")).setAsString(realizado);
        // The returned date is the day to mark, and a null date marks none. With two appointments
        // on the 12th, one "Sim" and one "Nao", the second returns the 12th and the day is marked.
        // A blank REALIZADO does not count as pending.
        return realizado == QLatin1String("Nao") ? dia : QDate();
    });
}

void TFormCadastroCompromissos::selecionarDia()
{
    FCompromissos->selecionarDia(DiaAgenda::de(MonthCalendar1->selectedDate())).listarGrid(modeloEntidade());
}

void TFormCadastroCompromissos::selecionarMes()
{
    const DiaAgenda d = DiaAgenda::de(MonthCalendar1->selectedDate());
    FCompromissos->selecionarCompromissoMesAno(d.mes, d.ano).listarGrid(modeloEntidade());
}

// Uses the form of the selection that takes the year alone; the year is that of the date selected
// on the calendar, which may not be the current one.
void TFormCadastroCompromissos::selecionarAno()
{
    FCompromissos->selecionarCompromissoMesAno(DiaAgenda::de(MonthCalendar1->selectedDate()).ano)
        .listarGrid(modeloEntidade());
}

// An id of 0 means there is no row to look for, and the dataset keeps what it had. Otherwise the
// query replaces the loaded rows even when nothing is found, for instance after the appointment
// was deleted elsewhere, so callers that refresh the list reload the month in either case.
bool TFormCadastroCompromissos::selecionarPorId()
{
    const int id = idDaLista();
    if (id == 0)
        return false;
    FCompromissos->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(id))
        .sqlPesquisaEstatica()
        .listarGrid(modeloEntidade());
    return !FCompromissos->dados().isEmpty();
}

// comData is true only for a new appointment; in the other modes the dialog fills itself from the
// current row. The dataset must already be in the wanted state, since the dialog reads it when it
// shows.
void TFormCadastroCompromissos::mostrarDialogo(bool comData)
{
    auto *dialogo = new TFormCriarCompromissos(FCompromissos, this);
    if (comData)
        dialogo->getData(MonthCalendar1->selectedDate());
    // Whatever the dialog did, the object leaves no pending insert or edit.
    mostrarSobre(dialogo, [this] {
        // A dataset that is only browsing is left alone, so consulting an appointment cancels
        // nothing.
        const DataSet::State st = FCompromissos->dados().state();
        if (st == DataSet::State::Insert || st == DataSet::State::Edit)
            FCompromissos->cancelar();
    });
}

void TFormCadastroCompromissos::novoCompromisso()
{
    registrarEvento(QStringLiteral("Inserindo um novo compromisso"));
    FCompromissos->inserir(); // the dialog opens as a new appointment
    mostrarDialogo(true);
    // A new appointment can repeat over several months, and loading the year brings in the
    // repetitions that fall in it; the edit commands reload just the month.
    selecionarAno();
    recarregar();
}

void TFormCadastroCompromissos::editarCompromissoSelecionado()
{
    // The button works from the day selected on the calendar, not from the row selected in the
    // list. An empty day ends the command with the month's rows already replaced in the dataset,
    // though the list still shows its own copies.
    selecionarDia();
    if (FCompromissos->dados().isEmpty())
        return;
    registrarEvento(QStringLiteral("Preparando para editar o compromisso: ")
        + FCompromissos->dados().fieldByName(QStringLiteral("COMPROMISSOS")).asString() + QLatin1Char(' ')
        + dataDoCalendario());
    FCompromissos->editar();
    mostrarDialogo(false);
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::excluirCompromissoSelecionado()
{
    selecionarDia();
    if (FCompromissos->dados().isEmpty())
        return;
    // Copied before the deletion, because afterwards the dataset no longer stands on this row and
    // the log line needs its text.
    const QString compromisso = FCompromissos->dados().fieldByName(QStringLiteral("COMPROMISSOS")).asString();
    // The question before the operation; no, and nothing more happens.
    if (!FCompromissos->opConfirmarExclusao())
        return;
    {
        // The deletion and its log line are committed together. When opExcluir returns false no
        // line is written, yet the commit still runs. The braces end the transaction before the
        // month is read again.
        Database::Transaction operacao;
        if (FCompromissos->opExcluir())
            registrarEvento(
                QStringLiteral("Excluiu o compromisso: ") + compromisso + QLatin1Char(' ') + dataDoCalendario());
        operacao.commit();
    }
    selecionarMes();
    recarregar();
}

// Neither inserir nor editar is called, so the dialog finds the dataset browsing, shows the
// current row of the month and keeps saving disabled.
void TFormCadastroCompromissos::consultarCompromissosMes()
{
    selecionarMes();
    mostrarDialogo(false);
}

void TFormCadastroCompromissos::editarDaLista()
{
    if (selecionarPorId()) {
        FCompromissos->editar();
        mostrarDialogo(false);
    }
    // Runs even when no appointment was found, because the search by id may have left the dataset
    // with one row or none.
    selecionarMes();
    recarregar();
}

void TFormCadastroCompromissos::excluirDaLista()
{
    if (selecionarPorId())
        FCompromissos->deletar();
    selecionarMes();
    recarregar();
}

// The dataset stays narrowed to this appointment after the dialog closes, until the next query;
// the list keeps its rows because they are copies.
void TFormCadastroCompromissos::consultarDaLista()
{
    selecionarPorId();
    mostrarDialogo(false);
}
