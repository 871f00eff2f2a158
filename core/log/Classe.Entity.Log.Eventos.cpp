/*
 * Writes lines of the event log, each with employee, date, time and a text of what was done. The
 * setters collect pending values, escreverColunas moves them into the dataset row, and post and
 * commit store it. gravarLog does all of this in one call with the session's user and the current
 * time, while gravar stores whatever the caller has set on a row already opened.
 */
#include "Classe.Entity.Log.Eventos.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Sessao.h"
#include "Database.h"
#include "Clock.h"
#include "Lista.Vazia.h"
#include "Data.Module.h"
#include "Dialogs.h"

namespace {
const QString falhaGravar()
{
    // The text ends in a space because the exception's own message is appended directly to it.
    return QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
}
// Times are kept to the second, as the viewer shows them.
QTime semMilissegundos(const QTime &t) { return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t; }
} // namespace

const Colunas::Tabela &TClasseEntityLogEventos::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("LOG_EVENTOS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            {.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FieldType::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário")},
            {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Funcionário"),
                .largura = 30},
            {.nome = QStringLiteral("DATA"), .tipo = FieldType::Date, .rotulo = QStringLiteral("Data")},
            {.nome = QStringLiteral("HORA"), .tipo = FieldType::Time, .rotulo = QStringLiteral("Hora")},
            {.nome = QStringLiteral("OPERACAO"),
                .tipo = FieldType::String,
                .tamanho = 1000,
                .rotulo = QStringLiteral("Operação"),
                .largura = 100},
        },
        {QStringLiteral("DATA"), QStringLiteral("HORA"), QStringLiteral("NOME_FUNCIONARIO"),
            QStringLiteral("OPERACAO")});
    return tabela;
}

TClasseEntityLogEventos::TClasseEntityLogEventos() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = falhaGravar();
    // The employee columns hold the pending values, set by the caller.
    FCarimbar = false;
}

TClasseEntityLogEventos::TClasseEntityLogEventos(Cadastro::SemLista)
    : TEntidadeCadastro(colunas(), Cadastro::SemLista{})
{
    FTextoFalhaGravar = falhaGravar();
    FCarimbar = false;
    // FQuery belongs to the base class, so it can be used only here, once the base constructor has
    // run.
    Cadastro::listaVazia(*FQuery, FTabela);
}

std::shared_ptr<iLogEventos> TClasseEntityLogEventos::New() { return std::make_shared<TClasseEntityLogEventos>(); }

// The widget is ignored: the number of a new line is drawn while saving. Returning the object
// keeps the chain of calls going.
iLogEventos &TClasseEntityLogEventos::getID(QLineEdit *) { return *this; }
iLogEventos &TClasseEntityLogEventos::getID_FUNCIONARIO(int value)
{
    return definir(QStringLiteral("ID_FUNCIONARIO"), value);
}
iLogEventos &TClasseEntityLogEventos::getNOME_FUNCIONARIO(const QString &value)
{
    return definir(QStringLiteral("NOME_FUNCIONARIO"), value);
}
iLogEventos &TClasseEntityLogEventos::getDATA(const QDateTime &value)
{
    return definir(QStringLiteral("DATA"), value.date());
}
iLogEventos &TClasseEntityLogEventos::getHORA(const QDateTime &value)
{
    // One moment is split over two columns: 14:05:09.730 is stored here as 14:05:09, and getDATA
    // keeps only its day.
    return definir(QStringLiteral("HORA"), semMilissegundos(value.time()));
}
iLogEventos &TClasseEntityLogEventos::getOPERACAO(const QString &value)
{
    return definir(QStringLiteral("OPERACAO"), value);
}

iLogEventos &TClasseEntityLogEventos::gravarLog(const QString &value)
{
    // Inside a user operation the line joins its transaction: the action and
    // its line are kept together or not at all.
    Database::Transaction operacao;
    SqlDataSet &ds = dados();
    ds.append();
    try {
        // A failure to draw the id is not this write's message: it goes to
        // the error log like any unexpected error.
        if (ds.state() == DataSet::State::Insert)
            ds.fieldByName(Tab::LOG_EVENTOS::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
    } catch (...) {
        // Drops the row just appended, so the dataset is not left inserting, and passes the
        // original exception on unchanged.
        ds.cancel();
        throw;
    }
    try {
        // The clock is read once for both columns. Two readings around midnight could join the old
        // day to the new day's time.
        const QDateTime agora = Clock::now();
        // Replaces any employee, date or time set earlier on this object.
        getID_FUNCIONARIO(Sessao::idFuncionario()).getNOME_FUNCIONARIO(Sessao::usuario()).getDATA(agora).getHORA(agora);
        getOPERACAO(value);
        escreverColunas(ds);
        ds.post();
        // Reached only if post succeeded; an exception above skips it.
        operacao.commit();
    } catch (const Exception &e) {
        ds.cancel();
        const QString texto = falhaGravar() + e.message();
        Recusa::erro(texto);
    }
    return *this;
}

// Expects the caller to have put the dataset into insert or edit and set the values, since no
// employee or time is filled in here.
iLogEventos &TClasseEntityLogEventos::gravar()
{
    SqlDataSet &ds = dados();
    try {
        Database::Transaction operacao;
        // Only a new row draws a number; an edited one keeps its ID. A failure to draw it is
        // reported with the saving message here, unlike in gravarLog.
        if (ds.state() == DataSet::State::Insert)
            ds.fieldByName(Tab::LOG_EVENTOS::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
        escreverColunas(ds);
        ds.post();
        operacao.commit();
    } catch (const Exception &e) {
        Recusa::erro(falhaGravar() + e.message());
    }
    return *this;
}
