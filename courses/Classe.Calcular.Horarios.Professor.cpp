/*
 * Builds the monthly pay summary in a memory table fed by two queries. A selection method, by
 * teacher or by period, leaves month rows in FQueryHoras; retornarDataSource then walks them,
 * looks up each row's teacher through FQueryProfessor and writes name, hours and pay. getCampo has
 * to run before selecionarPorProfessor, because that search builds its SQL from FCampo. exportar
 * hands over whatever the last refill left in the table.
 */
#include "Classe.Calcular.Horarios.Professor.h"
#include "Colunas.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "GridModel.h"

namespace {
// The summary's own field, computed here and in no table.
constexpr char kQuantidadeHoras[] = "QUANTIDADE_HORAS";
} // namespace

std::shared_ptr<iCalcularHorasTrabalhadas> TEntityCalcularHorasTrabalhadas::New()
{
    return std::make_shared<TEntityCalcularHorasTrabalhadas>();
}

TEntityCalcularHorasTrabalhadas::TEntityCalcularHorasTrabalhadas()
    : FQueryProfessor(TclasseQuery::New()),
      FQueryHoras(TclasseQuery::New()),
      FClientDataSet(std::make_unique<MemDataSet>())
{
    FQueryProfessor->openQueryCrud(FTabelaProfessor);
    FQueryHoras->openQueryCrud(FTabelaHoras);
    MemDataSet &t = *FClientDataSet;
    // These literal names must match the Tab constants that look the fields up below, so a renamed
    // column changes in both places.
    t.addField(QStringLiteral("ID_PROFESSOR"), FieldType::Integer);
    t.addField(QStringLiteral("PROFESSOR"), FieldType::String, 75);
    t.addField(QStringLiteral("MES"), FieldType::String, 20);
    t.addField(QStringLiteral("ANO"), FieldType::String, 10);
    t.addField(QString::fromLatin1(kQuantidadeHoras), FieldType::Integer);
    t.addField(QStringLiteral("TOTAL"), FieldType::Money);
    t.createDataSet();
    t.fieldByName(Tab::DISCIPLINAS_PROFESSOR::ID_PROFESSOR).setDisplayLabel(QStringLiteral("Cód. Professor"));
    t.fieldByName(Tab::DISCIPLINAS_PROFESSOR::PROFESSOR).setDisplayLabel(QStringLiteral("Professor"));
    t.fieldByName(Tab::DISCIPLINAS_PROFESSOR::PROFESSOR).setDisplayWidth(30);
    t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::MES).setDisplayLabel(QStringLiteral("Mês"));
    t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::ANO).setDisplayLabel(QStringLiteral("Ano"));
    t.fieldByName(kQuantidadeHoras).setDisplayLabel(QStringLiteral("Qtde. Horas"));
    t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::TOTAL).setDisplayLabel(QStringLiteral("Total"));
}

// Defined here because the header only forward-declares MemDataSet, and destroying the unique_ptr
// needs the complete type.
TEntityCalcularHorasTrabalhadas::~TEntityCalcularHorasTrabalhadas() = default;

QString TEntityCalcularHorasTrabalhadas::nomeMes(int mes)
{
    static const char *const nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
        "Setembro", "Outubro", "Novembro", "Dezembro"};
    // The range check guards the array index: 3 reads nomes[2], "Março", while 0 and 13 give an
    // empty string.
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(nomes[mes - 1]) : QString();
}

iCalcularHorasTrabalhadas &TEntityCalcularHorasTrabalhadas::getCampo(const QString &value)
{
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja pesquisar"));
    }
    // A column name cannot be a bound parameter and is joined into the SQL text, so it goes
    // through identificador first.
    FCampo = TclasseQuery::identificador(value);
    return *this;
}

iCalcularHorasTrabalhadas &TEntityCalcularHorasTrabalhadas::selecionarPorProfessor(const QString &value)
{
    // The column is the program's own; the text is bound and matched as
    // typed ("_" and "%" are no wildcards). A code is matched by its digits
    // ("1" finds 1, 10, 11, ...).
    TclasseQuery::conferirPesquisa(QStringLiteral("CADASTRO_PROFESSORES"), FCampo, value);
    // The cast lets one statement search the numeric ID and the text NOME alike.
    FQueryProfessor->executeSQL(QStringLiteral("select * from CADASTRO_PROFESSORES where cast(") + FCampo
            + QStringLiteral(" as varchar(100)) starting with :V"),
        {{QStringLiteral("V"), Colunas::maiusculas(value)}});
    SqlDataSet &professores = FQueryProfessor->TQuery();
    // Only the first match counts. With no match the id is 0 and the hours query still runs, so
    // the months of an earlier search do not linger.
    const int id = professores.isEmpty() ? 0 : professores.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::ID).asInteger();
    FQueryHoras->executeSQL(
        QStringLiteral("SELECT * FROM REL_QTDE_HORAS_TRABALHADAS WHERE ID =:I"), {{QStringLiteral("I"), id}});
    return *this;
}

iCalcularHorasTrabalhadas &TEntityCalcularHorasTrabalhadas::selecionarPorPeriodo(const QString &mes, const QString &ano)
{
    // The month is compared as its number in text form; month names appear only when the result
    // table is filled.
    FQueryHoras->executeSQL(QStringLiteral("SELECT * FROM REL_QTDE_HORAS_TRABALHADAS WHERE MES =:M AND ANO =:A"),
        {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}});
    return *this;
}

iCalcularHorasTrabalhadas &TEntityCalcularHorasTrabalhadas::retornarDataSource(GridModel *value)
{
    MemDataSet &t = *FClientDataSet;
    // Emptied first, so that repeated calls do not pile up rows.
    t.emptyDataSet();
    SqlDataSet &horas = FQueryHoras->TQuery();
    for (horas.first(); !horas.eof(); horas.next()) {
        const int id = horas.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::ID).asInteger();
        // This reuses the teacher query and replaces the result of a search by teacher; the loop
        // is unaffected because it moves over FQueryHoras.
        FQueryProfessor->executeSQL(
            QStringLiteral("SELECT * FROM ") + FTabelaProfessor + QStringLiteral(" WHERE ID =:I"),
            {{QStringLiteral("I"), id}});
        SqlDataSet &professor = FQueryProfessor->TQuery();
        // A month whose teacher is not found still gets a row, with an empty name and a zero rate,
        // hence a zero total.
        const bool existe = !professor.isEmpty();
        const double total = horas.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::TOTAL).asFloat();
        // Today's pay rate, on the money's fixed point (four places, halves to even).
        const Money valorHora =
            existe ? professor.fieldByName(Tab::CADASTRO_PROFESSORES::VALOR_POR_HORA_AULA).asMoney() : Money();
        t.append();
        t.fieldByName(Tab::DISCIPLINAS_PROFESSOR::ID_PROFESSOR).setAsInteger(id);
        t.fieldByName(Tab::DISCIPLINAS_PROFESSOR::PROFESSOR)
            .setAsString(existe ? professor.fieldByName(Tab::CADASTRO_PROFESSORES::NOME).asString() : QString());
        // Text that is not a number converts to 0, for which nomeMes returns an empty name.
        t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::MES)
            .setAsString(nomeMes(horas.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::MES).asString().toInt()));
        t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::ANO)
            .setAsString(horas.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::ANO).asString());
        // The displayed count drops any fraction, while the pay below uses the full figure: 40
        // hours at 25.50 give 1020.00.
        t.fieldByName(kQuantidadeHoras).setAsInteger(int(total));
        t.fieldByName(Tab::REL_QTDE_HORAS_TRABALHADAS::TOTAL).setAsMoney(Money::fromDouble(total) * valorHora);
        t.post();
    }
    t.first();
    // The grid receives the address of a table this object owns, so the object must outlive the
    // grid's use of it.
    value->setDataSet(&t);
    return *this;
}

iCalcularHorasTrabalhadas &TEntityCalcularHorasTrabalhadas::exportar()
{
    Cadastro::exportar(*FClientDataSet);
    return *this;
}
