// The data layer and the shared query, against a real database.
#include "Aplicacao.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

class TestData : public QObject
{
    Q_OBJECT

    // A scratch table with every kind of column the registers use.
    void criarTabelaMista()
    {
        TestDatabase::exec(QStringLiteral(
            "create table MISTA (ID integer not null primary key, NOME varchar(60), VALOR numeric(18,4), "
            "DATA date, MOMENTO timestamp, OBS blob sub_type text)"));
    }

private slots:
    void init() { TestDatabase::fresh(); }

    void openQueryListsNewestFirst()
    {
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
        const int a = q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID"));
        const int b = q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID"));
        QCOMPARE(b, a + 1);
        try {
            q->codigoCadatro(QStringLiteral("SP_GEN_NADA_ID"));
            QFAIL("a missing procedure must not give an id");
        } catch (const EDatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("SP_GEN_NADA_ID")), qPrintable(e.message()));
        }
    }

    void searches()
    {
        criarTabelaMista();
        const QList<std::tuple<int, QString, QDate>> linhas{{1, QStringLiteral("MARIA"), QDate(2024, 3, 1)},
                                                            {2, QStringLiteral("MARCOS"), QDate(2024, 3, 10)},
                                                            {3, QStringLiteral("ANA MARIA"), QDate(2024, 3, 11)},
                                                            {4, QStringLiteral("50%"), QDate(2024, 2, 29)}};
        for (const auto &[id, nome, data] : linhas)
            SqlDataSet::execute(QStringLiteral("insert into MISTA (ID, NOME, DATA) values (:i, :n, :d)"),
                                {{QStringLiteral("i"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("d"), data}});
        auto q = TclasseQuery::New();
        q->getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("MAR")).sqlPesquisar(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 2); // prefix: ANA MARIA is not found
        q->getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("MARIA")).sqlPesquisaEstatica(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 1);
        q->getCampo(QStringLiteral("DATA")).getDataInicial(QDate(2024, 3, 1)).getDataFinal(QDate(2024, 3, 10));
        q->sqlPesquisarData(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 2); // both ends included
        // A value is data, never SQL.
        q->getCampo(QStringLiteral("NOME")).getValor(QStringLiteral("' or 1=1 --")).sqlPesquisaEstatica(QStringLiteral("MISTA"));
        QCOMPARE(q->TQuery().recordCount(), 0);
    }

    void emptyArgumentsAndBadNames()
    {
        ScriptedDialogs dialogs;
        auto q = TclasseQuery::New();
        try { q->getCampo(QString()); QFAIL("no error"); }
        catch (const Exception &e) { QCOMPARE(e.message(), QStringLiteral("ERRO! Informe o campo que deseja pesquisar")); }
        try { q->getValor(QString()); QFAIL("no error"); }
        catch (const Exception &e) { QCOMPARE(e.message(), QStringLiteral("ERRO! Informe um valor para a pesquisa")); }
        QVERIFY_THROWS_EXCEPTION(EAbort, q->getTabela(QString()));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Você precisa informar qual tabela deseja abrir."));
        // A column name that is not a plain identifier never reaches SQL.
        q->getCampo(QStringLiteral("DIAS = DIAS or 1")).getValor(QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(Exception, q->sqlPesquisar(QStringLiteral("DIAS")));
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
        ds.fieldByName(QStringLiteral("VALOR")).setAsMoney(Money::fromString(QStringLiteral("98765432.1234")));
        ds.fieldByName(QStringLiteral("DATA")).setAsDate(ZeroDate::value()); // "no date"
        ds.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("texto longo"));
        ds.post();
        QCOMPARE(ds.state(), DataSet::State::Browse);
        QVERIFY(SqlDataSet::scalar(QStringLiteral("select DATA from MISTA where ID = 7")).isNull());

        q->openQuery(QStringLiteral("MISTA"));
        QCOMPARE(ds.fieldByName(QStringLiteral("VALOR")).asMoney().toDecimalString(), QStringLiteral("98765432.1234"));
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("AÇÃO"));
        QCOMPARE(ds.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("texto longo"));
        QCOMPARE(ds.fieldByName(QStringLiteral("VALOR")).displayText(), QStringLiteral("R$ 98.765.432,12"));

        // An edit writes only what changed and leaves a stored date alone.
        SqlDataSet::execute(QStringLiteral("update MISTA set DATA = '2024-05-06' where ID = 7"));
        ds.refresh();
        ds.edit();
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO"));
        ds.post();
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select DATA from MISTA where ID = 7")).toDate(), QDate(2024, 5, 6));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select NOME from MISTA where ID = 7")).toString(), QStringLiteral("NOVO"));

        // Cancel drops the edit; delete removes the row.
        ds.edit();
        ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DESCARTADO"));
        ds.cancel();
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("NOVO"));
        ds.deleteRecord();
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
        ds.append();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("SEM ID")); // ID is required
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, ds.post());
        QCOMPARE(ds.state(), DataSet::State::Insert);
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(1);
        ds.post();
        QCOMPARE(ds.recordCount(), 1);
    }

    void lazyFetchSortAndRefresh()
    {
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 5000) do begin "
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
        ds.post();
        QCOMPARE(ds.recordCount(), 5001);

        ds.setIndexFieldNames(QStringLiteral("DIAS"));
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DIA 00001"));
        ds.setIndexFieldNames(QStringLiteral("DIAS:D"));
        ds.first();
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("NOVO"));

        ds.setIndexFieldNames(QString());
        q->openQuery(QStringLiteral("DIAS"));
        ds.setRecNo(120);
        const int id = ds.fieldByName(QStringLiteral("ID")).asInteger();
        SqlDataSet::execute(QStringLiteral("update DIAS set DIAS = 'MUDOU' where ID = :i"), {{QStringLiteral("i"), id}});
        ds.refresh();
        QCOMPARE(ds.fieldByName(QStringLiteral("ID")).asInteger(), id);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("MUDOU"));
    }

    void transactionRollsBackUnlessCommitted()
    {
        {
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

    void memoryDataSet()
    {
        MemDataSet mem;
        mem.addField(QStringLiteral("NOME"), FieldType::String, 50);
        mem.addField(QStringLiteral("VALOR"), FieldType::Money);
        mem.createDataSet();
        for (const auto &[nome, valor] : QList<std::pair<QString, QString>>{{QStringLiteral("B"), QStringLiteral("2.5")},
                                                                            {QStringLiteral("A"), QStringLiteral("1")}}) {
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
        mem.deleteRecord();
        QCOMPARE(mem.recordCount(), 1);
        mem.emptyDataSet();
        QVERIFY(mem.isEmpty());
    }

    void gridFollowsTheDataSet()
    {
        TestDatabase::exec(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 300) do begin "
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
        view.setCurrentIndex(model.index(3, 1));
        QCOMPARE(ds.recNo(), 4);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), model.index(3, 1).data().toString());
    }

    void moneyArithmetic_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("brl");
        QTest::newRow("grouping") << "1234567.891" << "1234567.8910" << "R$ 1.234.567,89";
        QTest::newRow("half up to cents") << "0.005" << "0.0050" << "R$ 0,01";
        QTest::newRow("negative") << "-1234.5" << "-1234.5000" << "-R$ 1.234,50";
        QTest::newRow("comma") << "12,3" << "12.3000" << "R$ 12,30";
        QTest::newRow("driver exponent") << "-1e-04" << "-0.0001" << "R$ 0,00";
        QTest::newRow("fifth place, half even") << "0.00005" << "0.0000" << "R$ 0,00";
    }
    void moneyArithmetic()
    {
        QFETCH(QString, texto);
        QFETCH(QString, decimal);
        QFETCH(QString, brl);
        bool ok = false;
        const Money m = Money::fromString(texto, &ok);
        QVERIFY(ok);
        QCOMPARE(m.toDecimalString(), decimal);
        QCOMPARE(m.toBrl(), brl);
    }
};

BRV_TEST_MAIN(TestData)
#include "tst_data.moc"
