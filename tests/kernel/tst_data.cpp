// The data layer and the shared query, against a real database.
#include "Aplicacao.h"
#include "Avisos.h"
#include "Recusa.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Divisao.Arredondada.h"
#include "Errors.h"
#include "Firebird.h"
#include "GridModel.h"
#include "Leitura.Linha.h"
#include "TestSupport.h"
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {
// A post or delete as one operation of its own.
void gravar(DataSet &ds)
{
    // A dataset refuses post() outside an operation (writesOnlyInsideAnOperation checks this), so
    // the helper opens one around it. When post() throws, commit() is skipped and leaving the
    // scope rolls the operation back. The row stays pending, which lets failedPostStaysPending
    // call this several times on the same dataset.
    Database::Transaction t;
    ds.post();
    t.commit();
}
// Deletes the row the dataset stands on, so the caller must have positioned it first. As in
// gravar, an exception before commit() undoes the deletion.
void excluir(DataSet &ds)
{
    Database::Transaction t;
    ds.deleteRecord();
    t.commit();
}
} // namespace

// Each private slot is a test of its own for Qt Test. A slot ending in _data fills a table, and
// the slot of the same name without the suffix runs once for each row of it, reading the columns
// by name with QFETCH. Tests share nothing but the database and process-wide state, so a test
// creates the tables it needs beyond the standard ones.
class TestData : public QObject
{
    Q_OBJECT

    // A scratch table with every kind of column the registers use.
    void criarTabelaMista()
    {
        // Just ID is required; the other columns accept null, so tests insert only what they look
        // at. The lengths and types matter to the tests: the 60 of NOME is the limit expected by
        // aSearchLongerThanItsColumnIsRefused, and the four decimals of VALOR are checked in
        // postEditDeleteAndTypes. Call it once per test, since a second "create table" would fail.
        TestDatabase::exec(QStringLiteral(
            "create table MISTA (ID integer not null primary key, NOME varchar(60), VALOR numeric(18,4), "
            "DATA date, MOMENTO timestamp, OBS blob sub_type text)"));
        // The index is named in the explicit plan of one statement in
        // lastRowsOfEachStatement_data, and Firebird rejects a plan that names an index it does
        // not have. Rename both together.
        TestDatabase::exec(QStringLiteral("create index MISTA_DATA on MISTA (DATA)"));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The tests rely
    // on it: they expect DIAS to start empty, reuse ids such as 1, and create MISTA or NUMEROS
    // anew for every row of data.
    void init() { TestDatabase::fresh(); }

    // A refusal inside an operation: nothing written, and its box only once
    // the operation has ended, so no lock waits for the user. Outside one,
    // the box shows at once.
    void aRefusalWaitsForTheOperationToEnd()
    {
        // Records the boxes instead of leaving them to wait for a user; it has to exist before the
        // first refusal. The inner block matters too: its closing brace is what ends the
        // operation, so the checks after it see the state once the operation is over.
        ScriptedDialogs dialogs;
        QLineEdit campo;
        {
            Database::Transaction operacao;
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA')"));
            // The refusal throws EAbort, which the macro catches here, so control stays inside the
            // still open operation and the next line can check that no box has been shown yet.
            QVERIFY_THROWS_EXCEPTION(EAbort, Recusa::erro(QStringLiteral("ERRO! Informe o dia"), &campo));
            QVERIFY(dialogs.shown.isEmpty());
        }
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe o dia")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The insert above went through before the refusal, so a count of 0 shows that it was
        // undone, not merely that nothing was attempted.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 0);

        dialogs.clear();
        // No operation is open at this point, so the box must already be recorded when the
        // exception has been caught. It also tells the two refusals apart: aviso gives a Warning
        // where erro gave an Error.
        QVERIFY_THROWS_EXCEPTION(EAbort, Recusa::aviso(QStringLiteral("ATENÇÃO! Sem acesso")));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Sem acesso")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
    }

    // A notice given inside an operation is sent once, after the commit;
    // none when it rolls back; at once outside an operation.
    void noticesFollowTheCommit()
    {
        // A spy records from its construction on, so both must exist before the first notice is
        // given.
        QSignalSpy mensalidades(&Avisos::instancia(), &Avisos::mensalidadesMudaram);
        QSignalSpy caixa(&Avisos::instancia(), &Avisos::caixaMudou);
        {
            // Never committed: the closing brace rolls it back, and the two notices given inside
            // must be dropped with it rather than kept for the next operation.
            Database::Transaction desfeita;
            Avisos::mensalidades(7);
            Avisos::caixa();
        }
        QCOMPARE(mensalidades.count(), 0);
        QCOMPARE(caixa.count(), 0);
        {
            Database::Transaction operacao;
            // Equal notices are merged and the rest keep their order: 7, 7, 8 must come out as two
            // signals, first 7 and then 8. The first 7 being sent once also shows that nothing was
            // left over from the rolled back block above.
            Avisos::mensalidades(7);
            Avisos::mensalidades(7);
            Avisos::mensalidades(8);
            Avisos::caixa();
            QCOMPARE(mensalidades.count(), 0);
            operacao.commit();
        }
        QCOMPARE(mensalidades.count(), 2);
        QCOMPARE(mensalidades.at(0).at(0).toInt(), 7);
        QCOMPARE(mensalidades.at(1).at(0).toInt(), 8);
        QCOMPARE(caixa.count(), 1);
        Avisos::caixa();
        QCOMPARE(caixa.count(), 2);
    }

    void openQueryListsNewestFirst()
    {
        // The ids come from the procedure in rising order, so QUARTA, inserted last, has the
        // highest one. It is the first row only if the list runs from the highest id down.
        auto q = TclasseQuery::New();
        for (const char *dia : {"SEGUNDA", "TERÇA", "QUARTA"}) {
            const int id = q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID"));
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (:id, :d)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("d"), QString::fromUtf8(dia)}});
        }
        q->openQuery(QStringLiteral("DIAS"));
        QCOMPARE(q->TQuery().fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("QUARTA"));
        q->openQueryCrud(QStringLiteral("DIAS"), QStringLiteral("DIAS"));
        QCOMPARE(q->TQuery().recordCount(), 3); // the column has no effect
    }

    void successiveIdsAndMissingProcedure()
    {
        auto q = TclasseQuery::New();
        // Nothing else draws an id between the two calls, so the second must be exactly one more
        // than the first. A cached or repeated value would fail here before it caused a duplicate
        // key elsewhere.
        const int a = q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID"));
        const int b = q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID"));
        QCOMPARE(b, a + 1);
        try {
            q->codigoCadatro(QStringLiteral("SP_GEN_NADA_ID"));
            // QFAIL records the failure and returns from the test. The error expected instead must
            // carry the procedure's name, so that whoever reads it can tell which one is absent.
            QFAIL("a missing procedure must not give an id");
        } catch (const EDatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("SP_GEN_NADA_ID")), qPrintable(e.message()));
        }
    }

    void searches()
    {
        criarTabelaMista();
        // The rows sit just inside and just outside each search. MARIA and MARCOS share the start
        // MAR, while ANA MARIA has it only in the middle. 2024 is a leap year, so 29 February is
        // the day right before the range searched below, and 11 March the day right after it.
        const QList<std::tuple<int, QString, QDate>> linhas{{1, QStringLiteral("MARIA"), QDate(2024, 3, 1)},
            {2, QStringLiteral("MARCOS"), QDate(2024, 3, 10)}, {3, QStringLiteral("ANA MARIA"), QDate(2024, 3, 11)},
            {4, QStringLiteral("50%"), QDate(2024, 2, 29)}};
        for (const auto &[id, nome, data] : linhas)
            SqlDataSet::execute(QStringLiteral("insert into MISTA (ID, NOME, DATA) values (:i, :n, :d)"),
                {{QStringLiteral("i"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("d"), data}});
        auto q = TclasseQuery::New();
        // The setters can be chained and leave the field and value in the query object; the
        // sqlPesquisar call then builds and runs the search from them. The date search below
        // relies on the same thing, setting its bounds in one statement and running in the next.
        q->getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("MAR")).sqlPesquisar(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 2); // prefix: ANA MARIA is not found
        q->getCampo(QStringLiteral("NOME"))
            .getValor(QStringLiteral("MARIA"))
            .sqlPesquisaEstatica(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 1);
        // The range holds MARIA on its first day and MARCOS on its last, hence 2. An exclusive
        // bound at either end would give 1, and a range one day too wide would give 3.
        q->getCampo(QStringLiteral("DATA")).getDataInicial(QDate(2024, 3, 1)).getDataFinal(QDate(2024, 3, 10));
        q->sqlPesquisarData(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 2); // both ends included
        // A value is data, never SQL.
        q->getCampo(QStringLiteral("NOME"))
            .getValor(QStringLiteral("' or 1=1 --"))
            .sqlPesquisaEstatica(QStringLiteral("MISTA"));
        // Compared as a plain value, the text equals no NOME, so the count is 0. Read as part of
        // the statement, its 1=1 would have listed all four rows.
        QCOMPARE(q->TQuery().recordCount(), 0);
    }

    // A search text is checked against what its column can match before the
    // statement runs (the column as the catalogue states it, for a table no
    // description names): at the limit the search runs, one character more
    // is refused naming the column, by the prefix and the equality search
    // alike; characters are counted as the database counts them.
    void aSearchLongerThanItsColumnIsRefused_data()
    {
        // For each column: a character to repeat and the greatest number of repetitions that the
        // search must still accept. The 60 of NOME is its declared varchar length; OBS is a blob
        // and declares none, so its limit cannot come from the table definition.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<int>("limite");
        QTest::newRow("text") << "NOME" << "A" << 60;
        // This character takes two UTF-16 units in a QString, so 60 of them have a size() of 120.
        // A check on size() would already refuse 31 of them, at 62 units; the limit has to count
        // code points.
        QTest::newRow("text outside the BMP") << "NOME" << QString::fromUcs4(U"\U0001F600") << 60;
        QTest::newRow("whole number") << "ID" << "1" << 11;
        QTest::newRow("amount") << "VALOR" << "1" << 21;
        QTest::newRow("date") << "DATA" << "1" << 10;
        QTest::newRow("date and time") << "MOMENTO" << "1" << 24;
        QTest::newRow("text without a length") << "OBS" << "A" << 1000;
    }
    void aSearchLongerThanItsColumnIsRefused()
    {
        QFETCH(QString, campo);
        QFETCH(QString, letra);
        QFETCH(int, limite);
        criarTabelaMista();
        // One row whose VALOR, DATA, MOMENTO and OBS are null. The text at the limit matches
        // nothing in it, so the search returns an empty list, which must differ from a refusal: no
        // box and no exception.
        SqlDataSet::execute(QStringLiteral("insert into MISTA (ID, NOME) values (1, 'MARIA')"));
        ScriptedDialogs dialogs;
        auto q = TclasseQuery::New();
        q->getCampo(campo).getValor(letra.repeated(limite)).sqlPesquisar(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 0);
        QCOMPARE(dialogs.texts(), QStringList());
        // The refusal names the column and its limit, for NOME "... pesquisado em NOME tem mais de
        // 60 caracteres." The two arg calls fill %1 and then %2, so their order matters.
        const QString recusa =
            QStringLiteral("ERRO! O texto pesquisado em %1 tem mais de %2 caracteres.").arg(campo).arg(limite);
        QVERIFY_THROWS_EXCEPTION(
            EAbort, q->getCampo(campo).getValor(letra.repeated(limite + 1)).sqlPesquisar(QStringLiteral("MISTA")));
        QVERIFY_THROWS_EXCEPTION(EAbort,
            q->getCampo(campo).getValor(letra.repeated(limite + 1)).sqlPesquisaEstatica(QStringLiteral("MISTA")));
        // Exactly two boxes, one for the prefix search and one for the equality search, with the
        // same text. An extra one would mean the search at the limit had been refused as well.
        QCOMPARE(dialogs.texts(), (QStringList{recusa, recusa}));
    }

    // A prefix search matches the text as typed: "%", "_" and "\\" are no
    // wildcards (but "%" alone asks for every row), quotes are data.
    void aTextSearchMatchesWhatWasTyped_data()
    {
        // The expected lists must be written in the order QStringList::sort gives, by character
        // code, since the test sorts what it found before comparing. That is why AXB stands before
        // A_B (X is 0x58, the underscore 0x5F) and C:X before C:\X (the backslash is 0x5C).
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        // As a wildcard the underscore would match any one character and bring in AXB too.
        QTest::newRow("underscore") << "A_B" << QStringList{"A_B"};
        // The typed percent sign must be found in the text itself, so 500 is missing from the list
        // although it starts with 50.
        QTest::newRow("percent") << "50%" << QStringList{"50%", "50% DESCONTO"};
        // "%" alone is the windows' request for every row.
        QTest::newRow("percent alone") << "%"
                                       << QStringList{"%", "50%", "50% DESCONTO", "500", "AXB", "A_B", "C:X", "C:\\X",
                                              "D'AVILA"};
        // In C++ source this is the three characters C, colon and one backslash. C:X must not be
        // found, which it would be if the backslash were dropped or taken as an escape.
        QTest::newRow("backslash") << "C:\\" << QStringList{"C:\\X"};
        QTest::newRow("quote") << "D'A" << QStringList{"D'AVILA"};
        QTest::newRow("plain prefix") << "A" << QStringList{"AXB", "A_B"};
    }
    void aTextSearchMatchesWhatWasTyped()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        criarTabelaMista();
        int id = 0;
        // The names come in near pairs that differ just where a wildcard would blur them: A_B and
        // AXB, 50% and 500, C:\X and C:X. The ids run from 1 to 9 through the pre-increment in the
        // parameters.
        for (const char *nome : {"A_B", "AXB", "50%", "50% DESCONTO", "500", "%", "C:\\X", "C:X", "D'AVILA"})
            SqlDataSet::execute(QStringLiteral("insert into MISTA (ID, NOME) values (:i, :n)"),
                {{QStringLiteral("i"), ++id}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
        auto q = TclasseQuery::New();
        q->getCampo(QStringLiteral("NOME")).getValor(texto).sqlPesquisar(QStringLiteral("MISTA"));
        QStringList nomes;
        SqlDataSet &ds = q->TQuery();
        for (ds.first(); !ds.eof(); ds.next())
            nomes << ds.fieldByName(QStringLiteral("NOME")).asString();
        // The test is about which rows are found, not their order, so the result is sorted before
        // the comparison.
        nomes.sort();
        QCOMPARE(nomes, achados);
    }

    // A prefix search over a number column finds the numbers whose text
    // starts with what was typed (by ranges an index can serve): zero,
    // negative numbers, the largest values, a leading zero and wildcard
    // characters (matched as typed) included.
    void aNumberColumnIsSearchedByItsStart_data()
    {
        // No expected result is listed here: the test computes it with a second, plain text search
        // over the same rows. A new case therefore needs a column and a text, but it proves
        // something only if the values inserted below include numbers near it.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("texto");
        // Edges of the integer column: 2147483647 is its largest value, and 21474836470 has one
        // digit more, so no integer starts with it. 01, 1% and 1_ must find nothing, since no
        // number is written that way. The text reaches addRow as an argument of "N %s", so a
        // percent sign in it is not read as a format.
        for (const char *t : {"1", "12", "0", "01", "9", "2147483647", "21474836470", "214748364", "-1", "1%", "1_"})
            QTest::addRow("N %s", t) << "N" << t;
        // 92233720368547758 is the start of both an 18 digit and a 19 digit value below. Completed
        // to 19 digits it spans ...5800 to ...5899, but bigint ends at 9223372036854775807, so the
        // upper end of that range has to be cut off instead of overflowing.
        for (const char *t : {"9", "92233720368547758", "123456789012"})
            QTest::addRow("G %s", t) << "G" << t;
    }
    void aNumberColumnIsSearchedByItsStart()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, texto);
        TestDatabase::exec(
            QStringLiteral("create table NUMEROS (ID integer not null primary key, N integer, G bigint)"));
        // Registers the table's description, so the search learns from it that N is an Integer and
        // G a LargeInt, where MISTA has to be looked up in the catalogue. Being static, it is
        // built once, outlives the function call and is registered again for every data row.
        static const Colunas::Tabela numeros(QStringLiteral("NUMEROS"),
            {{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer},
                {.nome = QStringLiteral("N"), .tipo = FieldType::Integer},
                {.nome = QStringLiteral("G"), .tipo = FieldType::LargeInt}});
        Colunas::registrar(numeros);
        // The same digits appear at several lengths, because a prefix search on numbers needs one
        // range per length: "214748364" must find 214748364 and 2147483647 but not 21474836.
        // 1000000000 and 1999999999 are the two ends of the ten digit range for "1", and -1 and
        // -12 serve the search for "-1".
        const qint64 valores[] = {0, 1, 9, 10, 12, 19, 100, 120, 1299, 214748364, 2147483647, 21474836, -1, -12,
            1000000000, 1999999999, 9223372036854775807LL, 922337203685477580LL, 123456789012LL};
        // Three values are too large for an integer column, so their N is stored as null while G
        // always gets the value. In the searches on N those rows must simply not be found.
        int id = 0;
        for (qint64 v : valores)
            SqlDataSet::execute(QStringLiteral("insert into NUMEROS (ID, N, G) values (:i, :n, :g)"),
                {{QStringLiteral("i"), ++id},
                    {QStringLiteral("n"), v >= INT_MIN && v <= INT_MAX ? QVariant(v) : QVariant()},
                    {QStringLiteral("g"), v}});
        // Sorts the ids because the reference statement has no "order by" and the two lists may
        // arrive in different orders. std::sort works on the copy, so the dataset keeps its own
        // order.
        auto ids = [](SqlDataSet &ds) {
            QList<int> l;
            for (ds.first(); !ds.eof(); ds.next())
                l << ds.fieldByName(QStringLiteral("ID")).asInteger();
            std::sort(l.begin(), l.end());
            return l;
        };
        // The reference answer: the number is turned into text and must contain the typed text at
        // position 1. position() knows no wildcards, and varchar(30) has room for the longest
        // bigint, 20 characters with its sign. The column name goes in through arg because a
        // statement parameter can stand for a value but not for a name.
        SqlDataSet texto_;
        texto_.setSQL(
            QStringLiteral("select ID from NUMEROS where position(:p in cast(%1 as varchar(30))) = 1").arg(coluna));
        texto_.setParam(QStringLiteral("p"), texto);
        texto_.open();
        auto q = TclasseQuery::New();
        q->getCampo(coluna).getValor(texto).sqlPesquisar(QStringLiteral("NUMEROS"));
        QCOMPARE(ids(q->TQuery()), ids(texto_));
    }

    void emptyArgumentsAndBadNames()
    {
        // Empty arguments are refused in two ways. getCampo and getValor throw an Exception that
        // carries the text, before any search is run; getTabela shows the text in a box and throws
        // EAbort, so there the recorded box is checked instead of the message.
        ScriptedDialogs dialogs;
        auto q = TclasseQuery::New();
        try {
            q->getCampo(QString());
            QFAIL("no error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
        }
        try {
            q->getValor(QString());
            QFAIL("no error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! Informe um valor para a pesquisa"));
        }
        QVERIFY_THROWS_EXCEPTION(EAbort, q->getTabela(QString()));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Você precisa informar qual tabela deseja abrir."));
        // A column name that is not a plain identifier never reaches SQL.
        q->getCampo(QStringLiteral("DIAS = DIAS or 1")).getValor(QStringLiteral("X"));
        // The setters above took the odd name without complaint, as they run outside the macro; it
        // is the search that checks it. Whoever adds another search has to make the same check
        // there.
        QVERIFY_THROWS_EXCEPTION(Exception, q->sqlPesquisar(QStringLiteral("DIAS")));
    }

    // A register's boxes show the current row, or the row being typed,
    // even the first one of an empty list; nothing once it is given up.
    void aRegisterShowsTheCurrentOrTypedRow()
    {
        criarTabelaMista();
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from MISTA"));
        // Walks through the states in order: not open, open but empty, a first row being typed,
        // that row given up, a saved row, the same row being edited, and empty again after the
        // deletion. The answer must follow each change, so the calls cannot be reordered without
        // changing what is tested.
        QVERIFY(!LeituraLinha::atualOuDigitada(ds));
        ds.open();
        QVERIFY(!LeituraLinha::atualOuDigitada(ds));
        ds.append();
        QVERIFY(LeituraLinha::atualOuDigitada(ds));
        ds.cancel();
        QVERIFY(!LeituraLinha::atualOuDigitada(ds));
        // The earlier cancel() discarded the pending row, so a new one is needed. ID is the one
        // required column and is enough to save it.
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(1);
        gravar(ds);
        QVERIFY(LeituraLinha::atualOuDigitada(ds));
        ds.edit();
        QVERIFY(LeituraLinha::atualOuDigitada(ds));
        ds.cancel();
        excluir(ds);
        QVERIFY(!LeituraLinha::atualOuDigitada(ds));
    }

    void postEditDeleteAndTypes()
    {
        criarTabelaMista();
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("MISTA"));
        SqlDataSet &ds = q->TQuery();
        QVERIFY(ds.isEmpty());
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(7);
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("AÇÃO"));
        // The amount uses all four decimals of numeric(18,4). Read back it must be the same to the
        // last digit, while displayText() further down shows it with two, as 98.765.432,12.
        ds.fieldByName(QStringLiteral("VALOR")).setAsMoney(Money::fromString(QStringLiteral("98765432.1234")));
        ds.fieldByName(QStringLiteral("DATA")).setAsDate(ZeroDate::value()); // "no date"
        ds.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("texto longo"));
        gravar(ds);
        QCOMPARE(ds.state(), DataSet::State::Browse);
        // The "no date" value must reach the table as null, not as a real date that later searches
        // by period would find. The query goes to the database itself rather than to the dataset's
        // copy.
        QVERIFY(SqlDataSet::scalar(QStringLiteral("select DATA from MISTA where ID = 7")).isNull());

        // Opened again so that the values compared below come from the database and not from what
        // was typed. ds refers to the dataset inside q, and opening another query keeps that
        // reference valid.
        q->openQuery(QStringLiteral("MISTA"));
        QCOMPARE(ds.fieldByName(QStringLiteral("VALOR")).asMoney().toDecimalString(), QStringLiteral("98765432.1234"));
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("AÇÃO"));
        QCOMPARE(ds.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("texto longo"));
        QCOMPARE(ds.fieldByName(QStringLiteral("VALOR")).displayText(), QStringLiteral("R$ 98.765.432,12"));

        // An edit writes only what changed and leaves a stored date alone.
        SqlDataSet::execute(QStringLiteral("update MISTA set DATA = '2024-05-06' where ID = 7"));
        // The date was written past the dataset, so it must be read again before editing. The edit
        // then touches just NOME, and DATA must come out of the post unchanged.
        ds.refresh();
        ds.edit();
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO"));
        gravar(ds);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DATA from MISTA where ID = 7")).toDate(), QDate(2024, 5, 6));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select NOME from MISTA where ID = 7")).toString(),
            QStringLiteral("NOVO"));

        // Cancel drops the edit; delete removes the row.
        ds.edit();
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DESCARTADO"));
        ds.cancel();
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("NOVO"));
        // The row deleted is the one whose edit was just cancelled: after cancel() the dataset is
        // browsing again and still stands on it. It was the only row, so both the list and the
        // table end up empty.
        excluir(ds);
        QVERIFY(ds.isEmpty());
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from MISTA")).toInt(), 0);
        // Values set while browsing are refused.
        QVERIFY_THROWS_EXCEPTION(Exception, ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("X")));
    }

    void failedPostStaysPending()
    {
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        // The same pending row is tried three times: with nothing typed, with DIAS but no ID, and
        // complete. After each failure the state must still be Insert, so the user can correct the
        // row without typing it again.
        ds.append();
        // A row with nothing typed is refused in the user's language.
        try {
            gravar(ds);
            QFAIL("an empty row was written");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! Não há dados informados para gravar."));
        }
        QCOMPARE(ds.state(), DataSet::State::Insert);
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("SEM ID")); // ID is required
        // This time the database refuses the row, because ID may not be null, so the error is an
        // EDatabaseError and not the dataset's own message for an empty row.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, gravar(ds));
        QCOMPARE(ds.state(), DataSet::State::Insert);
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(1);
        gravar(ds);
        // DIAS was typed before the failed attempt and not set again, yet the row is saved by
        // adding just the ID. The count of 1 shows that the failed attempts left no extra rows in
        // the list.
        QCOMPARE(ds.recordCount(), 1);
    }

    void lazyFetchSortAndRefresh()
    {
        // Far more rows than one fetch brings. The numbers are padded to five digits so that
        // sorting by text gives the same order as sorting by number; without the zeros, "DIA 10"
        // would come before "DIA 2".
        TestDatabase::exec(
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 5000) do begin "
                           "insert into DIAS (ID, DIAS) values (:i, 'DIA ' || lpad(:i, 5, '0')); i = i + 1; end end"));
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        QVERIFY(ds.fetchedCount() < 5000); // the first screenful, not the table
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 5000);

        // A row posted mid-fetch is listed once.
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(9999);
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("NOVO"));
        gravar(ds);
        QCOMPARE(ds.recordCount(), 5001);

        // Sorting asks the database, and fetches no more than a screenful.
        ds.setIndexFieldNames(QStringLiteral("DIAS"));
        QVERIFY(ds.fetchedCount() < 5001);
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DIA 00001"));
        // In the sort text ":D" after a column means descending and ";" separates columns. NOVO
        // comes first here because N sorts after the D that all the other rows start with.
        ds.setIndexFieldNames(QStringLiteral("DIAS:D"));
        QVERIFY(ds.fetchedCount() < 5001);
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("NOVO"));
        // There is no first() after this sort: the call itself must leave the dataset on the first
        // row of the new order, which is DIA 00001 with id 1.
        ds.setIndexFieldNames(QStringLiteral("DIAS;ID:D"));
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 1);

        // Clears the header sort, so the list opened next is newest first again. Row 1 is then
        // 9999 and row 2 is 5000, which puts id 4882 at row 120. refresh() has to find that id
        // again and show its new text, not go back to the top.
        ds.setIndexFieldNames(QString());
        q->openQuery(QStringLiteral("DIAS"));
        ds.setRecNo(120);
        const int id = ds.fieldByName(QStringLiteral("ID")).asInteger();
        SqlDataSet::execute(
            QStringLiteral("update DIAS set DIAS = 'MUDOU' where ID = :i"), {{QStringLiteral("i"), id}});
        ds.refresh();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), id);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("MUDOU"));
    }

    void transactionRollsBackUnlessCommitted()
    {
        {
            // Statements run through SqlDataSet::execute join the open operation, so both inserts
            // stand or fall together. The first block ends without commit() and leaves nothing;
            // the second inserts the same id 1, which works only if the first was really undone.
            Database::Transaction t;
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'A')"));
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'B')"));
        }
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 0);
        {
            Database::Transaction t;
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'A')"));
            t.commit();
        }
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
    }

    // The reads of an operation share one read transaction, ended with the
    // operation, whether it commits or not: each transaction started costs
    // the server a write of a page every desk shares. Each read still sees
    // what another desk committed before it, as a fresh transaction would;
    // outside an operation each read has its own.
    void anOperationsReadsShareOneReadTransaction()
    {
        // Reads through a dataset of its own, opened and closed each time, and not through
        // SqlDataSet::scalar. The difference matters inside an operation: nestedOperations shows
        // that scalar sees the operation's own uncommitted rows, while this read must not.
        const auto contar = [] {
            SqlDataSet ds;
            ds.setSQL(QStringLiteral("select count(*) from DIAS"));
            ds.open();
            const int n = ds.field(0).asInteger();
            ds.close();
            return n;
        };
        // Counts the transactions open on this connection alone, so the other desk's do not
        // disturb the number.
        const QString abertas = QStringLiteral(
            "select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = current_connection");
        OutraEstacao outra;
        // The same steps run once with commit and once without, because the shared read
        // transaction has to end either way. DIAS is emptied first so that ids 1 and 2 are free
        // again.
        for (const bool confirmar : {true, false}) {
            TestDatabase::exec(QStringLiteral("delete from DIAS"));
            // The counter only grows, so the test works with the difference between two readings.
            // Take the first one right before the block: any statement placed in between would add
            // to the count.
            quint64 antes = Fb::Transacao::iniciadas();
            {
                Database::Transaction t;
                QCOMPARE(contar(), 0);
                outra.executar(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'A')"));
                // The other desk committed after this operation's first read, and the row is
                // visible at once. The shared transaction must therefore be read committed; a
                // snapshot would still answer 0.
                QCOMPARE(contar(), 1);
                SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'B')"));
                QCOMPARE(contar(), 1); // a read, not the operation's own writes
                if (confirmar)
                    t.commit();
            }
            // the write, one read, and the other desk's own
            QCOMPARE(Fb::Transacao::iniciadas() - antes, quint64(3));
            // (only the transaction of this very question is left open)
            QCOMPARE(SqlDataSet::scalar(abertas).toInt(), 1);
            antes = Fb::Transacao::iniciadas();
            // With commit the table holds the row of the other desk and this operation's, 2 in
            // all. Without it, only the other desk's row remains, 1. Two reads outside an
            // operation must then start two transactions.
            QCOMPARE(contar(), confirmar ? 2 : 1);
            QCOMPARE(contar(), confirmar ? 2 : 1);
            QCOMPARE(Fb::Transacao::iniciadas() - antes, quint64(2));
        }
    }

    void writesOnlyInsideAnOperation()
    {
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(1);
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("SEGUNDA"));
        // Refused before anything is written: the state remains Insert and the table is empty. The
        // same typed row is then saved by gravar, so the refusal may not discard or mark it as
        // posted.
        QVERIFY_THROWS_EXCEPTION(Exception, ds.post());
        QCOMPARE(ds.state(), DataSet::State::Insert);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 0);
        gravar(ds);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
    }

    // An operation that fails after its rows were posted keeps none of them,
    // and the dataset is back where the user was: inserting or editing with
    // the typed values, or showing the row that was to be deleted.
    void aFailedOperationPutsEverythingBack()
    {
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA')"));
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        // Runs the given write, which succeeds, and then an insert that the database refuses for
        // lack of an ID. The exception leaves before commit(), so t rolls back and the dataset,
        // which had already taken its row as saved or deleted, has to return to its earlier state.
        auto falhaDepois = [&](const std::function<void()> &escrever) {
            Database::Transaction t;
            escrever();
            SqlDataSet::execute(QStringLiteral("insert into DIAS (DIAS) values ('SEM ID')")); // ID is required
            t.commit();
        };
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(2);
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("TERÇA"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, falhaDepois([&] { ds.post(); }));
        QCOMPARE(ds.state(), DataSet::State::Insert);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("TERÇA"));
        // Gives up the restored row, so the list is back to the one row in the table and the edit
        // below starts from it.
        ds.cancel();
        QCOMPARE(ds.recordCount(), 1);

        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DOMINGO"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, falhaDepois([&] { ds.post(); }));
        QCOMPARE(ds.state(), DataSet::State::Edit);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DOMINGO"));
        ds.cancel();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("SEGUNDA"));

        // The deletion had already taken the row out of the list when the later statement failed.
        // It must be back with its text, in the list as well as in the table.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, falhaDepois([&] { ds.deleteRecord(); }));
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("SEGUNDA"));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(),
            QStringLiteral("SEGUNDA"));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
    }

    // Operations nest: the outermost commits once; an inner one left
    // uncommitted dooms the whole; follow-ups run only after a commit.
    void nestedOperations()
    {
        // Collects the follow-ups in the order they run. The lambdas hold it by reference, so it
        // must be declared outside the operations and outlive them.
        QStringList ocorrido;
        {
            Database::Transaction fora;
            {
                Database::Transaction dentro;
                SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'A')"));
                // Registered in the inner operation but run when the outermost one ends: after
                // dentro.commit() the list must still be empty.
                Database::Transaction::afterCommit([&] { ocorrido << QStringLiteral("confirmado"); });
                Database::Transaction::afterEnd([&] { ocorrido << QStringLiteral("terminado"); });
                dentro.commit();
            }
            QVERIFY(ocorrido.isEmpty());
            // Inside the operation, reads see its own writes; others do not.
            QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
            OutraEstacao outra;
            QCOMPARE(outra.valor(QStringLiteral("select count(*) from DIAS")).toInt(), 0);
            fora.commit();
        }
        // afterEnd runs before afterCommit, although it was registered second here. A follow-up
        // that depends on the other kind has to count on that order.
        QCOMPARE(ocorrido, (QStringList{QStringLiteral("terminado"), QStringLiteral("confirmado")}));

        ocorrido.clear();
        try {
            Database::Transaction fora;
            {
                Database::Transaction dentro; // left without commit
                SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'B')"));
                Database::Transaction::afterCommit([&] { ocorrido << QStringLiteral("confirmado"); });
                Database::Transaction::afterEnd([&] { ocorrido << QStringLiteral("terminado"); });
            }
            // The inner operation ended without commit, so this call must throw instead of writing
            // part of the work. By the time the handler runs, fora has been destroyed and the end
            // follow-ups have been called.
            fora.commit();
            QFAIL("a doomed operation must not commit");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! A operação não foi concluída e nada foi gravado."));
        }
        // afterEnd runs however the operation ends; afterCommit does not run here. The count of 1
        // below is the row from the first half of the test, so row 2 was not kept.
        QCOMPARE(ocorrido, QStringList{QStringLiteral("terminado")});
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
        QVERIFY(!Database::Transaction::active());
    }

    // An open dataset holds no write transaction, only the read-only read
    // committed one that Firebird never lets hold back garbage collection,
    // and none at all once its rows are all fetched. Another desk's commits
    // show at the next refresh.
    void anIdleDataSetHoldsBackNothing()
    {
        // Enough rows that the first fetch cannot finish the list, which is the case where a read
        // transaction has to remain open.
        TestDatabase::exec(
            QStringLiteral("execute block as declare i integer = 1; begin while (i <= 10000) do begin "
                           "insert into DIAS (ID, DIAS) values (:i, 'DIA ' || lpad(:i, 5, '0')); i = i + 1; end end"));
        const qlonglong eu =
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        OutraEstacao outra;
        // Asked from the other desk's connection: asked from this one, the question would need a
        // transaction of its own and would appear in the answer.
        auto transacoes = [&] {
            return outra.linhas(QStringLiteral("select MON$ISOLATION_MODE, MON$READ_ONLY from MON$TRANSACTIONS "
                                               "where MON$ATTACHMENT_ID = :a"),
                {{QStringLiteral("a"), eu}});
        };
        QVERIFY(transacoes().isEmpty());

        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        QVERIFY(ds.fetchedCount() < 10000);
        const auto abertas = transacoes();
        QCOMPARE(abertas.size(), 1);
        // In MON$ISOLATION_MODE, 2 and 3 are the two read committed variants, with and without
        // record versions. Either is accepted.
        QVERIFY2(abertas.first().at(0).toInt() == 2 || abertas.first().at(0).toInt() == 3, "read committed");
        QCOMPARE(abertas.first().at(1).toInt(), 1); // read only

        // Another desk commits while the rows are on screen.
        outra.executar(QStringLiteral("update DIAS set DIAS = 'OUTRA MESA' where ID = 10000"));
        outra.executar(QStringLiteral("insert into DIAS (ID, DIAS) values (10001, 'NOVO')"));
        // Rows already fetched do not change by themselves; the new text appears with refresh().
        // The refresh stays on id 10000 even though 10001 now comes before it, and first() then
        // reaches the new row.
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DIA 10000"));
        ds.refresh();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 10000);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("OUTRA MESA"));
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 10001);

        ds.last(); // every row fetched: the read ends
        QVERIFY(transacoes().isEmpty());
        q->openQuery(QStringLiteral("DIAS"));
        QCOMPARE(transacoes().size(), 1);
        // Closing a half fetched list must end its read as well, just as reading it to the end did
        // above.
        ds.close();
        QVERIFY(transacoes().isEmpty());
    }

    // "Último" on a list of 200 000 rows reads the last screenful from the
    // end of the result: the right rows, and neither the table nor its memory.
    void lastReadsTheEndNotTheTable()
    {
        const int total = 200000;
        // 7919 has no factor in common with 200000, so the multiplication gives every row a
        // different number from 0 to 199999, in an order unrelated to the ids. The number 0 falls
        // to id 200000, since 200000 * 7919 is a multiple of 200000. arg replaces both places
        // where %1 stands.
        TestDatabase::exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                          "insert into DIAS (ID, DIAS) values (:i, 'DIA ' || "
                                          "lpad(mod(:i * 7919, %1), 6, '0')); i = i + 1; end end")
                               .arg(total));
        // Resident memory in bytes: the second number of /proc/self/statm is in pages, hence the
        // multiplication by the page size. This works on Linux only; where the file cannot be
        // opened it gives -1, and the check on antes below fails instead of comparing nonsense.
        auto residente = [] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly))
                return qint64(-1);
            return statm.readAll().split(' ').value(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE));
        };
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        const qint64 antes = residente();
        QVERIFY(antes > 0);
        ds.last();
        QVERIFY2(ds.fetchedCount() <= 100, qPrintable(QString::number(ds.fetchedCount())));
        QVERIFY(residente() - antes < 50LL * 1024 * 1024);
        QVERIFY(ds.eof());
        // recNo() counts within the rows held, not within the whole table, so at the end it equals
        // fetchedCount(). With 100 rows held, the first is id 100 and the last id 1, which is what
        // the loop below checks.
        QCOMPARE(ds.recNo(), ds.fetchedCount());
        // Newest first: the last rows are the oldest ids, in the list's order.
        for (int r = 0; r < ds.fetchedCount(); ++r)
            QCOMPARE(ds.rowValue(r, 0).toInt(), ds.fetchedCount() - r);

        // Moving up past the first row held reads the ones before it.
        ds.setRecNo(1);
        const int primeiraLida = ds.fieldByName(QStringLiteral("ID")).asInteger();
        ds.prior();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), primeiraLida + 1);
        // Moving up read one more block and kept the first: at most 100 + 100 rows.
        QVERIFY(ds.fetchedCount() <= 200);

        // A refresh keeps the row; a key among the last rows is found there.
        SqlDataSet::execute(QStringLiteral("update DIAS set DIAS = 'MUDOU' where ID = 3"));
        QVERIFY(ds.locate(QStringLiteral("ID"), 3));
        ds.refresh();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("MUDOU"));
        QVERIFY(ds.fetchedCount() <= 200);
        // One before them is looked for from the start.
        QVERIFY(ds.locate(QStringLiteral("ID"), total - 10));
        // Found from the start, the position counts from the top again: the list runs down from
        // 200000, so id 199990 is row 200000 - 199990 + 1 = 11.
        QCOMPARE(ds.recNo(), 11);

        // A header sort, then "Último": the last rows of that order.
        ds.setIndexFieldNames(QStringLiteral("DIAS:D"));
        // In descending order the smallest text, DIA 000000, is last. MUDOU, given to id 3 above,
        // is greater than anything starting with DIA and so comes first.
        ds.last();
        QVERIFY(ds.fetchedCount() <= 100);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DIA 000000"));
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("MUDOU"));

        // Editing and saving a row among the last ones.
        ds.setIndexFieldNames(QString());
        // Newest first again, so the last row is id 1. Saving it must write to that id although
        // the row's position in memory says nothing of its place in the table; afterwards
        // recordCount() must still give the whole total.
        ds.last();
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("ÚLTIMO"));
        gravar(ds);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(),
            QStringLiteral("ÚLTIMO"));
        QCOMPARE(ds.recordCount(), total);
    }

    // Read from the end, each kind of statement gives the same last rows as
    // reading it from the start, and the rows before them in turn.
    void lastRowsOfEachStatement_data()
    {
        // Two columns: the statement and an optional header sort, in the format of
        // setIndexFieldNames. Each ordered case must fix the order completely, by a unique column
        // or by ID as the last one. With ties the two readings could differ without either being
        // wrong.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("ordem");
        const QString tudo = QStringLiteral("select * from MISTA");
        QTest::newRow("newest first") << QStringLiteral("select * from MISTA order by ID desc") << QString();
        // DATA can stand alone as the sort: 17 and 1000 share no factor, so the 1000 rows get 1000
        // different dates.
        QTest::newRow("header sort") << tudo << QStringLiteral("DATA");
        QTest::newRow("sort on two columns") << tudo << QStringLiteral("NOME:D;ID");
        QTest::newRow("nulls placed") << QStringLiteral("select ID, NOME from MISTA order by NOME nulls first, ID desc")
                                      << QString();
        QTest::newRow("join, filter, expression")
            << QStringLiteral("select m.ID, upper(m.NOME) as N from MISTA m join MISTA o on o.ID = m.ID "
                              "where m.ID > 10 order by upper(m.NOME) asc, m.ID")
            << QString();
        // The words "order by" also appear in a text and in a comment, there is a comma inside
        // another text, and a comment closes the statement. The real sort has to be found among
        // them.
        QTest::newRow("words in texts and comments")
            << QStringLiteral("select ID, 'order by x' as T from MISTA /* order by ID */ where NOME <> 'a, b' "
                              "order by VALOR desc, ID -- last\n")
            << QString();
        QTest::newRow("union") << QStringLiteral("select ID from MISTA where ID < 100 union all select ID from MISTA "
                                                 "where ID > 900 order by 1 desc")
                               << QString();
        QTest::newRow("wrapped by the header sort")
            << QStringLiteral("select ID, NOME from MISTA where ID in (select ID from MISTA where VALOR > 1)")
            << QStringLiteral("NOME;ID:D");
        QTest::newRow("a plan along an index")
            << QStringLiteral("select * from MISTA where DATA >= date '2020-03-01' plan (MISTA order MISTA_DATA) "
                              "order by DATA")
            << QString();
        // Reversing this sort would be wrong: "first 300" would then pick ids 1000 down to 701,
        // while the last rows of the statement are those up to id 300.
        QTest::newRow("limited: read to the end") << QStringLiteral("select first 300 * from MISTA order by ID") << QString();
        QTest::newRow("no order: read to the end") << tudo << QString();
    }

    void lastRowsOfEachStatement()
    {
        QFETCH(QString, sql);
        QFETCH(QString, ordem);
        criarTabelaMista();
        // Every seventh NOME is null and the others repeat among N0 to N96, so the sorts by name
        // meet both nulls and ties. VALOR adds i/1000 to a whole number, which keeps the values
        // distinct.
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
            "insert into MISTA (ID, NOME, VALOR, DATA) values (:i, iif(mod(:i, 7) = 0, null, 'N' || mod(:i * 31, 97)), "
            "mod(:i * 13, 1000) + :i / 1000.0, dateadd(mod(:i * 17, 1000) day to date '2020-01-01')); "
            "i = i + 1; end end"));
        auto abrir = [&](SqlDataSet &ds) {
            ds.setSQL(sql);
            ds.setIndexFieldNames(ordem);
            ds.open();
        };
        SqlDataSet inteiro;
        abrir(inteiro);
        // The reference: the same statement read from start to end. The second dataset below never
        // reads it that way before its last rows have been compared.
        inteiro.fetchAll();
        auto linha = [](const DataSet &ds, int r) {
            QStringList v;
            for (int c = 0; c < ds.fieldCount(); ++c)
                v << ds.rowValue(r, c).toString();
            return v.join(QLatin1Char('|'));
        };
        const int total = inteiro.fetchedCount();
        // With 100 rows or fewer, last() could simply hold the whole result and the comparison
        // would prove little. Every statement in the table has to give more; the union, the
        // smallest fixed one, gives 99 + 100 = 199.
        QVERIFY(total > 100);

        SqlDataSet ds;
        abrir(ds);
        ds.last();
        const int lidas = ds.fetchedCount();
        // Row r of those held is row total - lidas + r of the full list. With 1000 rows and 100
        // held, row 0 is compared with row 900 and row 99 with row 999.
        QCOMPARE(ds.recNo(), lidas);
        for (int r = 0; r < lidas; ++r)
            QCOMPARE(linha(ds, r), linha(inteiro, total - lidas + r));
        // Up from the first row held, through the rows before it.
        // A value that is nowhere leaves the position where it was.
        QVERIFY(!ds.locate(QStringLiteral("ID"), -1));
        QCOMPARE(ds.recNo(), lidas);
        QCOMPARE(linha(ds, ds.recNo() - 1), linha(inteiro, total - 1));
        ds.setRecNo(1);
        // Up to 60 steps, or fewer where last() had to read the whole result and the top is
        // reached; the second condition stops there. The current row is asked for through recNo()
        // each time, because rows read in front of the ones held change the numbering. recNo()
        // starts at 1 and linha at 0.
        for (int k = 1; k <= 60 && total - lidas - k >= 0; ++k) {
            ds.prior();
            QCOMPARE(linha(ds, ds.recNo() - 1), linha(inteiro, total - lidas - k));
        }
        // From the end back to the start and to the end again: neither jump may leave rows of the
        // previous position mixed into the list.
        ds.first();
        QCOMPARE(linha(ds, 0), linha(inteiro, 0));
        ds.last();
        QCOMPARE(ds.recordCount(), total);
        QCOMPARE(linha(ds, ds.recNo() - 1), linha(inteiro, total - 1));
    }

    // The grid: Ctrl+End and the scroll bar dragged to its end show the last
    // rows without fetching the table; Ctrl+Home and Up go back.
    void gridReachesTheEndDirectly()
    {
        TestDatabase::exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 5000) do begin "
                                          "insert into DIAS (ID, DIAS) values (:i, 'D' || :i); i = i + 1; end end"));
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        GridModel model(&ds);
        QTableView view;
        view.resize(400, 300);
        // Gives the view its model, as there is no setModel call here, and ties the current cell
        // to the dataset's current row. The checks below always look at both sides.
        GridModel::bindSelection(&view, &model);
        view.show();
        // The window must really be laid out: the keys go to it, and the scroll bar has a range
        // only when the view knows its size.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto idAtual = [&] { return model.index(view.currentIndex().row(), 0).data().toInt(); };

        view.setCurrentIndex(model.index(0, 0));
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(model.rowCount() <= 100);
        QCOMPARE(idAtual(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 1);

        // Up from the first row held: the row before it.
        view.setCurrentIndex(model.index(0, 0));
        // Row 0 is merely the first row held, not the first of the list. Up must read the rows
        // before it, which shifts the row numbers, so the check compares ids and expects one more,
        // the list running from the highest id down.
        const int topo = idAtual();
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(idAtual(), topo + 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), topo + 1);

        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(idAtual(), 5000);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), 5000);

        // The bar dragged to its end.
        QScrollBar *barra = view.verticalScrollBar();
        QVERIFY(barra->maximum() > 0);
        // Imitates a drag with the mouse: pressed, moved to the end, released. Setting the value
        // alone would not pass through the slider states of a real drag.
        barra->setSliderDown(true);
        barra->setSliderPosition(barra->maximum());
        barra->setSliderDown(false);
        // Retries while the event loop runs, since the rows may arrive after the release has been
        // handled. Row 0 of the model need not be the list's first row at this point, so the last
        // one is checked.
        QTRY_COMPARE(model.index(model.rowCount() - 1, 0).data().toInt(), 1);
        QVERIFY(model.rowCount() <= 200);
    }

    void memoryDataSet()
    {
        // Fields are declared before createDataSet(), and rows only after it. Unlike SqlDataSet,
        // post() and deleteRecord() need no operation here, as nothing goes to the database.
        MemDataSet mem;
        mem.addField(QStringLiteral("NOME"), FieldType::String, 50);
        mem.addField(QStringLiteral("VALOR"), FieldType::Money);
        mem.createDataSet();
        for (const auto &[nome, valor] : QList<std::pair<QString, QString>>{
                 {QStringLiteral("B"), QStringLiteral("2.5")}, {QStringLiteral("A"), QStringLiteral("1")}}) {
            mem.append();
            mem.fieldByName(QStringLiteral("NOME")).setAsString(nome);
            mem.fieldByName(QStringLiteral("VALOR")).setAsString(valor);
            mem.post();
        }
        QCOMPARE(mem.recordCount(), 2);
        Money total;
        for (mem.first(); !mem.eof(); mem.next())
            total += mem.fieldByName(QStringLiteral("VALOR")).asMoney();
        QCOMPARE(total.toBrl(), QStringLiteral("R$ 3,50"));
        mem.setIndexFieldNames(QStringLiteral("NOME"));
        mem.first();
        QCOMPARE(mem.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("A"));
        // The sort put A first, and the deletion takes the row the dataset stands on, so B
        // remains.
        mem.deleteRecord();
        QCOMPARE(mem.recordCount(), 1);
        mem.emptyDataSet();
        QVERIFY(mem.isEmpty());
    }

    void gridFollowsTheDataSet()
    {
        TestDatabase::exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 300) do begin "
                                          "insert into DIAS (ID, DIAS) values (:i, 'D' || :i); i = i + 1; end end"));
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        ds.fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Código"));
        GridModel model(&ds);
        QTableView view;
        GridModel::bindSelection(&view, &model);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QVERIFY(model.rowCount() < 300);
        QVERIFY(model.canFetchMore({}));
        // The model counts rows from 0 and recNo() from 1, so row 3 of the grid must move the
        // dataset to record 4. Column 1 is DIAS.
        view.setCurrentIndex(model.index(3, 1));
        QCOMPARE(ds.recNo(), 4);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), model.index(3, 1).data().toString());
    }

    void moneyArithmetic_data()
    {
        // The typed text, its value with four decimals, and how it is shown in reais with two. The
        // two steps round differently: a fifth decimal goes half to even on the way in, while the
        // cents shown go half up.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("brl");
        QTest::newRow("grouping") << "1234567.891"
                                  << "1234567.8910"
                                  << "R$ 1.234.567,89";
        QTest::newRow("half up to cents") << "0.005"
                                          << "0.0050"
                                          << "R$ 0,01";
        QTest::newRow("negative") << "-1234.5"
                                  << "-1234.5000"
                                  << "-R$ 1.234,50";
        QTest::newRow("comma") << "12,3"
                               << "12.3000"
                               << "R$ 12,30";
        // Scientific notation must be accepted. An amount that rounds to no cents is shown without
        // a minus sign, although the stored value is still -0.0001.
        QTest::newRow("driver exponent") << "-1e-04"
                                         << "-0.0001"
                                         << "R$ 0,00";
        // 0.00005 lies halfway between 0.0000 and 0.0001, and the even neighbour is 0.0000.
        // Rounding half up here would give 0.0001.
        QTest::newRow("fifth place, half even") << "0.00005"
                                                << "0.0000"
                                                << "R$ 0,00";
    }
    void moneyArithmetic()
    {
        QFETCH(QString, texto);
        QFETCH(QString, decimal);
        QFETCH(QString, brl);
        // Starts as false, so a conversion that forgets to report success fails the test.
        bool ok = false;
        const Money m = Money::fromString(texto, &ok);
        QVERIFY(ok);
        QCOMPARE(m.toDecimalString(), decimal);
        QCOMPARE(m.toBrl(), brl);
    }

    // The one rounding of the exact ratios (amounts, interest, late
    // charges): to the nearest, halves to the even neighbour, whatever the
    // signs, and the same when both terms are beyond 64 bits.
    void quotientRoundsHalvesToEven_data()
    {
        // The casts in the rows are needed: Qt Test requires each value to have exactly the type
        // of its column, and a plain literal is an int.
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<qint64>("quociente");
        // This row and the next tell the rule from its relatives: 5/2 = 2.5 goes down to 2 and 7/2
        // = 3.5 goes up to 4. Half up would give 3 and 4, cutting off 2 and 3.
        QTest::newRow("half, even below") << qint64(5) << qint64(2) << qint64(2);
        QTest::newRow("half, even above") << qint64(7) << qint64(2) << qint64(4);
        QTest::newRow("negative half") << qint64(-5) << qint64(2) << qint64(-2);
        QTest::newRow("negative half, even beyond") << qint64(-7) << qint64(2) << qint64(-4);
        QTest::newRow("negative divisor") << qint64(7) << qint64(-2) << qint64(-4);
        QTest::newRow("both negative") << qint64(-10) << qint64(-4) << qint64(2);
        QTest::newRow("below half") << qint64(9) << qint64(4) << qint64(2);
        QTest::newRow("above half") << qint64(11) << qint64(4) << qint64(3);
        QTest::newRow("negative above half") << qint64(-11) << qint64(4) << qint64(-3);
        QTest::newRow("a third") << qint64(1) << qint64(3) << qint64(0);
        QTest::newRow("two thirds") << qint64(-2) << qint64(3) << qint64(-1);
        QTest::newRow("exact") << qint64(12) << qint64(4) << qint64(3);
        QTest::newRow("zero") << qint64(0) << qint64(-7) << qint64(0);
    }
    void quotientRoundsHalvesToEven()
    {
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(qint64, quociente);
        QCOMPARE(qint64(DivisaoArredondada::quociente(num, den)), quociente);
        // Multiplying both terms by 2^64 leaves the ratio and so the expected result unchanged,
        // but neither term fits in 64 bits any more unless it is zero. The factors are small
        // enough to stay within 128 bits.
        const __int128 escala = __int128(1) << 64;
        QCOMPARE(qint64(DivisaoArredondada::quociente(num * escala, den * escala)), quociente);
    }

    // Every way into an amount refuses what the type cannot hold, instead
    // of wrapping it into an amount of the other sign: the conversions
    // report it through ok (or an Exception without one), the arithmetic
    // through an Exception with a Portuguese text.
    void moneyOutOfRange_data()
    {
        // Each name is a key into the table of functions in the test, so a new case must be added
        // in both places with the same spelling.
        QTest::addColumn<QString>("caminho");
        for (const char *c : {"fromDouble 1e300", "fromDouble -1e300", "fromDouble 9.3e14", "fromDouble inf",
                 "fromDouble nan", "fromDouble 1e300 without ok", "fromString 1e300", "fromString 922337203685478",
                 "fromInt 1e15", "times integer", "times amount", "divided by a tiny amount", "plus", "minus",
                 "negated minimum", "plus equals"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void moneyOutOfRange()
    {
        QFETCH(QString, caminho);
        // Five units of 0.0001 below the largest amount, 922337203685477.5807. Adding 1, which is
        // 10000 units, already goes over, and so does dividing by one unit, which multiplies by
        // 10000.
        const Money grande = Money::fromUnits(std::numeric_limits<qint64>::max() - 5);
        // The negative side reaches one unit further than the positive, so the negation of this
        // amount has no representation.
        const Money minimo = Money::fromUnits(std::numeric_limits<qint64>::min());
        // All the ways in share one signature so the test can call them alike. Those that have no
        // ok to report through ignore the pointer and are expected to throw.
        const QHash<QString, std::function<Money(bool *)>> caminhos{
            {"fromDouble 1e300", [](bool *ok) { return Money::fromDouble(1e300, ok); }},
            {"fromDouble -1e300", [](bool *ok) { return Money::fromDouble(-1e300, ok); }},
            {"fromDouble 9.3e14", [](bool *ok) { return Money::fromDouble(9.3e14, ok); }},
            {"fromDouble inf", [](bool *ok) { return Money::fromDouble(std::numeric_limits<double>::infinity(), ok); }},
            {"fromDouble nan", [](bool *ok) { return Money::fromDouble(std::nan(""), ok); }},
            {"fromDouble 1e300 without ok", [](bool *) { return Money::fromDouble(1e300); }},
            {"fromString 1e300", [](bool *ok) { return Money::fromString(QStringLiteral("1e300"), ok); }},
            {"fromString 922337203685478",
                [](bool *ok) { return Money::fromString(QStringLiteral("922337203685478"), ok); }},
            {"fromInt 1e15", [](bool *) { return Money::fromInt(1'000'000'000'000'000); }},
            {"times integer", [grande](bool *) { return grande * 2; }},
            {"times amount", [grande](bool *) { return grande * Money::fromInt(2); }},
            {"divided by a tiny amount", [grande](bool *) { return grande / Money::fromUnits(1); }},
            {"plus", [grande](bool *) { return grande + Money::fromInt(1); }},
            {"minus", [minimo](bool *) { return minimo - Money::fromUnits(1); }},
            {"negated minimum", [minimo](bool *) { return -minimo; }},
            {"plus equals",
                [grande](bool *) {
                    Money m = grande;
                    m += grande;
                    return m;
                }},
        };
        // value() on a name that is absent would return an empty function, and calling it throws
        // std::bad_function_call, which says little about the cause.
        QVERIFY(caminhos.contains(caminho));
        // Starts as true on purpose. A conversion that neither sets it to false nor throws, and
        // arithmetic that returns a wrapped amount, both fail on the check after the call.
        bool ok = true;
        try {
            const Money m = caminhos.value(caminho)(&ok);
            // A conversion that reports through ok says no and gives nothing.
            QVERIFY2(!ok, qPrintable(m.toDecimalString()));
            QCOMPARE(m, Money());
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("ERRO! O valor informado está fora do limite aceito."));
        }
        // What fits still converts exactly.
        bool cabe = false;
        // A double cannot hold 123456789.1234 exactly, so the conversion has to round to the
        // nearest four decimals rather than cut off. Cutting off could give ...1233.
        QCOMPARE(Money::fromDouble(123456789.1234, &cabe).toDecimalString(), QStringLiteral("123456789.1234"));
        QVERIFY(cabe);
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the code moc generates
// for it is included at the end, where the class is already complete.
BRV_TEST_MAIN(TestData)
#include "tst_data.moc"
