/*
 * Runs the holiday window: a calendar and a list, both fed from one iFeriados object whose loaded
 * rows change with the task. selecionarAno loads the current year, while selecionarData and
 * selecionarPorId narrow the same object to one date or one row. After an edit or a delete the
 * year is therefore loaded again and recarregar rebuilds the list from it. The dialog works on
 * this object too, so inserir or editar must come before mostrarDialogo, and without them it opens
 * only for reading.
 */
#include "Form.Cadastro.Feriado.h"
#include "Calendario.Agenda.h"
#include "Classe.Entity.Agenda.Feriados.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Cadastro.Feriado.Criar.h"
#include "GridModel.h"
#include "Interface.Compromissos.h"
#include "Registrar.Evento.h"

// Gives the base window its captions and the four columns of the in-memory list, then ties each
// command to a method. The calendar commands act on the chosen date, the DaLista ones on the
// current row of the list.
TformCadastroFeriados::TformCadastroFeriados(QWidget *parent)
    : TFormCalendarioMarcado({.botoes = {QStringLiteral("Novo feriado"), QStringLiteral("Editar feriado"),
                                  QStringLiteral("Excluir feriado"), QStringLiteral("Consultar feriado")},
                                 .calendario = {QStringLiteral("Novo Feriado"), QStringLiteral("Editar Feriado"),
                                     QStringLiteral("Excluir feriado"), QStringLiteral("Consultar feriado")},
                                 .lista = {QStringLiteral("Editar Feriado"), QStringLiteral("Excluir feriado"),
                                     QStringLiteral("Consultar feriado")}},
        {{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("FERIADO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Feriado"),
                .largura = 20},
            {.nome = QStringLiteral("DATA"), .tipo = FieldType::Date, .rotulo = QStringLiteral("Data")},
            {.nome = QStringLiteral("TIPO"),
                .tipo = FieldType::String,
                .tamanho = 50,
                .rotulo = QStringLiteral("Tipo"),
                .largura = 20}},
        parent),
      FFeriados(TClasseEntityAgendaFeriados::New())
{
    setObjectName(QStringLiteral("formCadastroFeriados"));
    setWindowTitle(QStringLiteral("Feriados"));
    resize(1000, 520);
    ligarComandos({.novo = [this] { novoFeriado(); },
        .editar = [this] { editarFeriadoSelecionado(); },
        .excluir = [this] { excluirFeriadoSelecionado(); },
        .consultar = [this] { consultarFeriadoSelecionado(); },
        .editarDaLista = [this] { editarDaLista(); },
        .excluirDaLista = [this] { excluirDaLista(); },
        .consultarDaLista = [this] { consultarDaLista(); }});
}

TformCadastroFeriados::~TformCadastroFeriados() = default;

void TformCadastroFeriados::FormShow()
{
    TFormModeloBase::FormShow();
    // The order matters: recarregar copies the rows that selecionarAno loads into the list that
    // criarLista prepares.
    selecionarAno();
    MonthCalendar1->setSelectedDate(Clock::today());
    criarLista();
    recarregar();
    Controles::larguras(DBGrid1, modeloLista());
}

// Copies each loaded row into the list. The table keeps day, month and year in three columns, so
// dataDaLinha joins them into one date, which goes into DATA and also back to carregarLista as the
// day of that row.
void TformCadastroFeriados::recarregar()
{
    carregarLista(FFeriados->dados(), [](const SqlDataSet &ds, MemDataSet &lista) {
        const QDate dia = TClasseEntityAgendaFeriados::dataDaLinha(ds.fieldByName(Tab::AGENDA_FERIADOS::DIA).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::MES).asString(), ds.fieldByName(Tab::AGENDA_FERIADOS::ANO).asString());
        lista.fieldByName(QStringLiteral("ID")).setAsInteger(ds.fieldByName(Tab::AGENDA_FERIADOS::ID).asInteger());
        lista.fieldByName(QStringLiteral("FERIADO"))
            .setAsString(ds.fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString());
        lista.fieldByName(QStringLiteral("TIPO")).setAsString(ds.fieldByName(Tab::AGENDA_FERIADOS::TIPO).asString());
        lista.fieldByName(QStringLiteral("DATA")).setAsDate(dia);
        return dia;
    });
}

// The year comes from the clock, not from the calendar: with today in 2025, a calendar turned to
// 2026 still loads the holidays of 2025.
void TformCadastroFeriados::selecionarAno()
{
    FFeriados->getCampo(QStringLiteral("ANO"))
        .getValor(QString::number(Clock::today().year()))
        .sqlPesquisaEstatica()
        .listarGrid(modeloEntidade());
}

// Replaces the loaded rows with those of the chosen day. When a day has several holidays, the
// callers work on the row that is current after this load.
bool TformCadastroFeriados::selecionarData()
{
    const DiaAgenda d = DiaAgenda::de(MonthCalendar1->selectedDate());
    FFeriados->selecionarFeriado(d.dia, d.mes, d.ano).listarGrid(modeloEntidade());
    return !FFeriados->dados().isEmpty();
}

bool TformCadastroFeriados::selecionarPorId()
{
    const int id = idDaLista();
    // Without a current row in the list no query runs, and the rows already loaded stay.
    if (id == 0)
        return false;
    FFeriados->getCampo(QStringLiteral("ID"))
        .getValor(QString::number(id))
        .sqlPesquisaEstatica()
        .listarGrid(modeloEntidade());
    return !FFeriados->dados().isEmpty();
}

// The dialog receives the shared object itself, so what it saves is seen here at once. The texts
// come from the object's current row, hence comInformacoes needs a loaded row; a new holiday
// passes false and starts with empty fields.
void TformCadastroFeriados::mostrarDialogo(const QDate &dia, bool comInformacoes)
{
    auto *dialogo = new TFormCadastrarEditarFeriado(FFeriados, this);
    dialogo->getData(dia);
    if (comInformacoes) {
        const DataSet &ds = FFeriados->dados();
        dialogo->getInformacoes(ds.fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::TIPO).asString(),
            ds.fieldByName(Tab::AGENDA_FERIADOS::OBS).asString());
    }
    // However the dialog was closed, the object keeps no pending insert or edit.
    mostrarSobre(dialogo, [this] {
        const DataSet::State st = FFeriados->dados().state();
        if (st == DataSet::State::Insert || st == DataSet::State::Edit)
            FFeriados->cancelar();
    });
}

void TformCadastroFeriados::novoFeriado()
{
    {
        // The log line is committed in a block of its own before the dialog opens, so this
        // transaction does not wait for the user, and the line remains even if the insert is
        // cancelled.
        Database::Transaction operacao;
        registrarEvento(QStringLiteral("Inserindo um novo Feriado"));
        operacao.commit();
    }
    FFeriados->inserir();
    mostrarDialogo(MonthCalendar1->selectedDate(), false);
    // The rows the object holds now include the new one.
    recarregar();
}

void TformCadastroFeriados::editarFeriadoSelecionado()
{
    if (!selecionarData())
        return;
    {
        Database::Transaction operacao;
        registrarEvento(QStringLiteral("Editando os dados do Feriado: ")
            + FFeriados->dados().fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString() + QLatin1Char(' ')
            + dataDoCalendario());
        operacao.commit();
    }
    FFeriados->editar();
    mostrarDialogo(MonthCalendar1->selectedDate(), true);
    // selecionarData left only the chosen day's rows in the object; without loading the year again
    // the list would shrink to that day.
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::excluirFeriadoSelecionado()
{
    if (!selecionarData())
        return;
    // Kept before the delete, because the log line is written when the row is already gone.
    const QString feriado = FFeriados->dados().fieldByName(Tab::AGENDA_FERIADOS::FERIADO).asString();
    // The question before the operation; no, and nothing more happens.
    if (!FFeriados->opConfirmarExclusao())
        return;
    {
        Database::Transaction operacao;
        // The delete and its log line share one transaction, and the line is written only when
        // opExcluir reports success.
        if (FFeriados->opExcluir())
            registrarEvento(QStringLiteral("Excluiu o Feriado: ") + feriado + QLatin1Char(' ') + dataDoCalendario());
        operacao.commit();
    }
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::consultarFeriadoSelecionado()
{
    // Nothing is reloaded: the list and the green days stay as they were.
    if (selecionarData())
        mostrarDialogo(MonthCalendar1->selectedDate(), true);
}

void TformCadastroFeriados::editarDaLista()
{
    // An empty list gives an invalid date here, but it does not reach the dialog, since
    // selecionarPorId then returns false.
    const QDate dia = idDaLista() != 0 ? lista().fieldByName(QStringLiteral("DATA")).asDate() : QDate();
    if (selecionarPorId()) {
        FFeriados->editar();
        mostrarDialogo(dia, true);
    }
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::excluirDaLista()
{
    // The clicked row itself, by its code: another holiday of the same date
    // stays.
    if (selecionarPorId())
        FFeriados->deletar();
    // Done whether or not a row was deleted: selecionarPorId may have narrowed the object to a
    // single row.
    selecionarAno();
    recarregar();
}

void TformCadastroFeriados::consultarDaLista()
{
    const QDate dia = idDaLista() != 0 ? lista().fieldByName(QStringLiteral("DATA")).asDate() : QDate();
    // There is no call to editar, so the object stays in browse state and the dialog opens with
    // saving disabled.
    if (selecionarPorId())
        mostrarDialogo(dia, true);
}
