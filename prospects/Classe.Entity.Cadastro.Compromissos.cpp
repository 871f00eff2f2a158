/*
 * Turns the values typed for an appointment into rows of AGENDA_COMPROMISSOS and reads them back
 * by year, month or day. The setters check their input and hold it; day, month and year are also
 * kept as texts so that they can be joined into one date. A new appointment needs those three
 * first, then getIntervalorInsercaoCompromissis to compute how many months it covers, then gravar,
 * which writes one row per month in a single transaction. Editing and marking as done work on the
 * current row of the shared data set instead. Refusals rely on Recusa::erro not returning to the
 * caller.
 */
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Colunas.Montar.h"
#include "Datas.h"
#include "Database.h"
#include "Dialogs.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace {
const QString kSelecaoMes = QStringLiteral("select * from AGENDA_COMPROMISSOS where mes =:m and ano =:a");
const QString kSelecaoDia = QStringLiteral("select * from AGENDA_COMPROMISSOS where dia =:d and mes =:m and ano =:a");
const QString kSelecaoAno = QStringLiteral("select * from AGENDA_COMPROMISSOS where ano =:a");

const QString kTextoDia = QStringLiteral("ERRO! Informe o dia do compromisso");
const QString kTextoMes = QStringLiteral("ERRO! Informe o mês para o compromisso");
const QString kTextoAno = QStringLiteral("ERRO! Informe um ano valido para o compromisso");

// A whole number within the range, else the refusal.
void exigirNumero(const QString &texto, int minimo, int maximo, const QString &recusa, QWidget *controle)
{
    // An empty text, letters or a number too large for an int leave ok false and are refused like
    // a value out of range: for a day, "31" passes while "32" and "" do not. Only the check trims
    // the text; callers keep what they passed in.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n < minimo || n > maximo)
        Recusa::erro(recusa, controle);
}

// A missing combo reads as an empty text, the same as one with nothing chosen.
QString textoCombo(QComboBox *combo) { return combo ? combo->currentText() : QString(); }
} // namespace

const Colunas::Tabela &TClasseEntityCompromissos::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String;
    // Built once, on the first call, and alive until the program ends, so the reference can be
    // kept. Being static, the function can be called by the constructor before the object exists.
    static const Colunas::Tabela tabela(QStringLiteral("AGENDA_COMPROMISSOS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("COMPROMISSOS", T, "Compromisso", 500, 30).emMaiusculas(),
            coluna("DIA", T, "Dia", 10),
            coluna("MES", T, "Mês", 10),
            coluna("ANO", T, "Ano", 10),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("DEFINIR_LEMBRETE", T, "Definir lembrete", 3),
            coluna("ALARME", T, "Alarme", 3),
            coluna("URGENCIA", T, "Urgência", 3),
            coluna("REALIZADO", T, "Realizado", 3),
            coluna("OBS", T, "Observação", 500, 50).emMaiusculas(),
        });
    return tabela;
}

TClasseEntityCompromissos::TClasseEntityCompromissos() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar =
        QStringLiteral("ERRO! Não foi possível salvar as informações do compromisso no banco de dados. ");
    FTextoSucesso = QStringLiteral("Operação realizada com sucesso!");
    // The same word getREALIZADO falls back to when nothing is chosen; marcarComoRealizado later
    // replaces it with "Sim".
    definirPadrao(QStringLiteral("REALIZADO"), QStringLiteral("Nao"));
}

std::shared_ptr<iCompromissos> TClasseEntityCompromissos::New()
{
    return std::make_shared<TClasseEntityCompromissos>();
}

QStringList TClasseEntityCompromissos::sentencas() const
{
    // The three filtered statements are the constants the selections run, so a change to one of
    // them reaches this list as well.
    return {
        QStringLiteral("select * from AGENDA_COMPROMISSOS order by id desc"), kSelecaoMes, kSelecaoDia, kSelecaoAno};
}

QDate TClasseEntityCompromissos::dataInformada() const
{
    // The setters check each part alone, so day 31 passes whatever the month. Only here are the
    // parts judged together: 31, 04 and 2025 each pass, but "31/04/2025" gives an invalid date.
    return Datas::deTexto(FDIA + QLatin1Char('/') + FMES + QLatin1Char('/') + FANO);
}

// --- setters

iCompromissos &TClasseEntityCompromissos::getID(int value)
{
    FID = value;
    return *this;
}

iCompromissos &TClasseEntityCompromissos::getCOMPROMISSOS(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Informe o compromisso que deseja inserir"), value);
    return definir(QStringLiteral("COMPROMISSOS"), Cadastro::texto(value));
}

iCompromissos &TClasseEntityCompromissos::getDIA(QLineEdit *value)
{
    exigirNumero(Cadastro::texto(value), 1, 31, kTextoDia, value);
    // The day goes two ways: FDIA serves to build the date, and the column value is written
    // exactly as typed.
    FDIA = Cadastro::texto(value);
    return definir(QStringLiteral("DIA"), FDIA);
}

iCompromissos &TClasseEntityCompromissos::getDIA(const QString &value)
{
    exigirNumero(value, 1, 31, kTextoDia, nullptr);
    FDIA = value;
    return definir(QStringLiteral("DIA"), FDIA);
}

iCompromissos &TClasseEntityCompromissos::getMES(QLineEdit *value) { return getMES(Cadastro::texto(value)); }

iCompromissos &TClasseEntityCompromissos::getMES(const QString &value)
{
    exigirNumero(value, 1, 12, kTextoMes, nullptr);
    // Held only, not set as a column value. gravar and editarCompromisso derive MES from the
    // complete date, which makes a typed "3" a stored "03".
    FMES = value;
    return *this;
}

iCompromissos &TClasseEntityCompromissos::getANO(QLineEdit *value)
{
    exigirNumero(Cadastro::texto(value), 1900, 9999, kTextoAno, value);
    // Like the month, held for dataInformada; the ANO column is filled when the row is written.
    FANO = Cadastro::texto(value);
    return *this;
}

iCompromissos &TClasseEntityCompromissos::getANO(const QString &value)
{
    exigirNumero(value, 1900, 9999, kTextoAno, nullptr);
    FANO = value;
    return *this;
}

iCompromissos &TClasseEntityCompromissos::getHORA(QLineEdit *value)
{
    // Seconds are required: "08:30:00" is accepted, "08:30" gives an invalid time and is refused.
    const QTime hora = QTime::fromString(Cadastro::texto(value), QStringLiteral("hh:mm:ss"));
    if (Cadastro::vazio(value) || !hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário para o compromisso"), value);
    return getHORA(hora);
}

// Hands the time on as given; the validity check sits in the text overload above.
iCompromissos &TClasseEntityCompromissos::getHORA(const QTime &value) { return definir(QStringLiteral("HORA"), value); }

iCompromissos &TClasseEntityCompromissos::getDEFINIR_LEMBRETE(QComboBox *value)
{
    return definir(QStringLiteral("DEFINIR_LEMBRETE"), textoCombo(value));
}

iCompromissos &TClasseEntityCompromissos::getALARME(QComboBox *value)
{
    return definir(QStringLiteral("ALARME"), textoCombo(value));
}

iCompromissos &TClasseEntityCompromissos::getURGENCIA(QComboBox *value)
{
    return definir(QStringLiteral("URGENCIA"), textoCombo(value));
}

iCompromissos &TClasseEntityCompromissos::getREALIZADO(QComboBox *value)
{
    const QString texto = textoCombo(value);
    return definir(QStringLiteral("REALIZADO"), texto.isEmpty() ? QStringLiteral("Nao") : texto);
}

iCompromissos &TClasseEntityCompromissos::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// --- the period and the writes

iCompromissos &TClasseEntityCompromissos::getIntervalorInsercaoCompromissis(const QDate &fim)
{
    // The day, month and year must have been set before this call, since the start of the period
    // is built from them.
    const QDate inicio = dataInformada();
    if (!inicio.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o início do período"));
    // An end equal to the start is accepted and gives a single row, because the count below is
    // never less than 1.
    if (!fim.isValid() || fim < inicio)
        Recusa::erro(QStringLiteral("ATENÇÃO! A data de término do período não pode ser menor que a data de início"));
    // Spans of 30 days, not calendar months: the end's month is not always reached.
    FQtde_periodo = std::max(1, FCalDias.DifDiasMeses(inicio, fim));
    return *this;
}

iCompromissos &TClasseEntityCompromissos::gravar()
{
    if (FQtde_periodo <= 0)
        return *this; // no period computed yet: nothing to write
    // Checked again because the day, month or year may have been set anew after the period was
    // computed.
    QDate data = dataInformada();
    if (!data.isValid())
        Recusa::erro(kTextoDia);
    SqlDataSet &ds = registro();
    // The row the window appended to say "new" is never written: the
    // repetition appends its own.
    if (ds.state() == DataSet::State::Insert)
        ds.cancel();
    // Runs on every way out from here on, including exceptions, so the values of this save do not
    // leak into the next one. A refusal above happens before the guard exists.
    const auto recomecar = qScopeGuard([this] { recomecarValores(); });
    try {
        // The whole repetition or none of it.
        Database::Transaction transacao;
        // With a start of 15/11/2025 and a count of 3, the rows get 11/2025, 12/2025 and 01/2026,
        // all with day 15.
        for (int k = 0; k < FQtde_periodo; ++k) {
            ds.append();
            ds.fieldByName(QStringLiteral("ID")).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            // Every row keeps the typed day; month and year follow the calendar.
            definir(QStringLiteral("MES"), data.toString(QStringLiteral("MM")));
            definir(QStringLiteral("ANO"), data.toString(QStringLiteral("yyyy")));
            // Has to follow the two definir calls, which give this row its own month and year.
            escreverColunas(ds);
            ds.post();
            // Overwritten on each pass, so it ends up with the id of the last month of the series,
            // not the first.
            FUltimoIdGravado = ds.fieldByName(QStringLiteral("ID")).asInteger();
            // addMonths shortens the day where needed, so no month is skipped: 31/01/2025 becomes
            // 28/02/2025, then 28/03/2025. Only its month and year are used.
            data = data.addMonths(1);
        }
        // One box for the whole series: the months were written as one.
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso!")); });
        transacao.commit();
    } catch (const Exception &e) {
        // The transaction object is already destroyed when this handler runs, so it is closed
        // before the failure is reported.
        Cadastro::relatarFalha(FTextoFalhaGravar, e);
        Abort();
    }
    return *this;
}

iCompromissos &TClasseEntityCompromissos::editarCompromisso()
{
    // A day its month lacks (31/04, 29/02 of a common year) is no date.
    const QDate data = dataInformada();
    if (!data.isValid())
        Recusa::erro(kTextoDia);
    SqlDataSet &ds = registro();
    // Without a current row there is nothing to change; the call ends with no message and the held
    // values stay.
    if (!ds.active() || ds.isEmpty())
        return *this;
    const auto recomecar = qScopeGuard([this] { recomecarValores(); });
    try {
        Database::Transaction transacao;
        // A row already being edited is taken as it stands, with the changes made to it so far.
        if (ds.state() != DataSet::State::Edit)
            ds.edit();
        // Taken from the checked date rather than the typed texts, so an edited row has the same
        // two-digit month and four-digit year as a new one.
        definir(QStringLiteral("MES"), data.toString(QStringLiteral("MM")));
        definir(QStringLiteral("ANO"), data.toString(QStringLiteral("yyyy")));
        escreverColunas(ds);
        ds.post();
        // Registered before the commit but shown only after it, so a failed commit does not
        // announce success.
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso!!!")); });
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar as informações do compromisso. "), e);
        Abort();
    }
    return *this;
}

iCompromissos &TClasseEntityCompromissos::marcarComoRealizado()
{
    // Writes the one field directly, without definir or escreverColunas, so values held by the
    // setters neither reach this row nor get cleared.
    SqlDataSet &ds = registro();
    if (!ds.active() || ds.isEmpty())
        return *this;
    try {
        Database::Transaction transacao;
        ds.edit();
        ds.fieldByName(QStringLiteral("REALIZADO")).setAsString(QStringLiteral("Sim"));
        ds.post();
        Database::Transaction::afterCommit(
            [] { Msg::plain(QStringLiteral("O compromisso foi marcado como Realizado!!!")); });
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar o status do compromisso. "), e);
        Abort();
    }
    return *this;
}

// --- selections

// The day, month and year typed are compared with their columns: a text
// longer than a column holds is refused before the statement runs.
void TClasseEntityCompromissos::conferirPeriodo(const QString &dia, const QString &mes, const QString &ano)
{
    // Parts a search does not use arrive as empty texts, which have no length to exceed. The
    // explicit std::pair on the first element sets the type for the other two.
    for (const auto &[coluna, texto] :
        {std::pair{QStringLiteral("DIA"), dia}, {QStringLiteral("MES"), mes}, {QStringLiteral("ANO"), ano}})
        TclasseQuery::conferirPesquisa(FTabela, coluna, texto);
}

void TClasseEntityCompromissos::selecionar(const QString &sql, const QVariantHash &params)
{
    FQuery->abrirSql(sql, FTabela, params);
}

iCompromissos &TClasseEntityCompromissos::selecionarCompromissoMesAno(const QString &mes, const QString &ano)
{
    conferirPeriodo({}, mes, ano);
    // The comparison is between texts and gravar stores two-digit months, so March has to be
    // passed as "03"; "3" would not equal it.
    selecionar(kSelecaoMes, {{QStringLiteral("m"), mes}, {QStringLiteral("a"), ano}});
    return *this;
}

iCompromissos &TClasseEntityCompromissos::selecionarCompromissoMesAno(
    const QString &dia, const QString &mes, const QString &ano)
{
    conferirPeriodo(dia, mes, ano);
    selecionar(kSelecaoDia, {{QStringLiteral("d"), dia}, {QStringLiteral("m"), mes}, {QStringLiteral("a"), ano}});
    return *this;
}

iCompromissos &TClasseEntityCompromissos::selecionarCompromissoMesAno(const QString &ano)
{
    // The number of arguments picks the search: one is the year, two are month and year, three are
    // day, month and year.
    conferirPeriodo({}, {}, ano);
    selecionar(kSelecaoAno, {{QStringLiteral("a"), ano}});
    return *this;
}

int TClasseEntityCompromissos::retornarTotalCompromissos()
{
    SqlDataSet &ds = dados();
    if (!ds.active())
        return 0;
    // Wraps the open statement and reuses its parameters, so the count follows the current
    // selection. After a search by year it runs "select count(*) from (select * from
    // AGENDA_COMPROMISSOS where ano =:a)" with the same year. It queries the database again
    // instead of walking the loaded rows.
    return SqlDataSet::scalar(QStringLiteral("select count(*) from (%1)").arg(ds.sql()), ds.params()).toInt();
}
