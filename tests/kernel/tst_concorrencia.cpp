// Two workstations on one database: another desk's change is never
// overwritten, a lost attachment is replaced, and the cash desk opens once a
// day however many desks try at once.
#include "Aplicacao.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Query.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <latch>
#include <thread>

namespace {

void gravar(DataSet &ds)
{
    Database::Transaction t;
    ds.post();
    t.commit();
}

void excluir(DataSet &ds)
{
    Database::Transaction t;
    ds.deleteRecord();
    t.commit();
}

int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

const QString kAlterado = QStringLiteral(
    "ATENÇÃO! Este registro foi alterado ou excluído em outro computador. Atualize a pesquisa e tente novamente.");

} // namespace

class TestConcorrencia : public QObject
{
    Q_OBJECT

    std::shared_ptr<iQueryFireDac> m_q;

    // Desk A (this program) reads the row of day 1; the test then acts as
    // desk B.
    SqlDataSet &lerDia()
    {
        m_q = TclasseQuery::New();
        m_q->openQuery(QStringLiteral("DIAS"));
        return m_q->TQuery();
    }

private slots:
    void init()
    {
        TestDatabase::fresh();
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA')"));
    }
    void cleanup() { m_q.reset(); }

    void anotherDesksSaveIsNeverOverwritten()
    {
        SqlDataSet &ds = lerDia();
        OutraEstacao b;
        b.executar(QStringLiteral("update DIAS set DIAS = 'DA MESA B' where ID = 1"));
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DA MESA A"));
        try {
            gravar(ds);
            QFAIL("desk A overwrote desk B's change");
        } catch (const EConcorrencia &e) {
            QCOMPARE(e.message(), kAlterado);
        }
        QCOMPARE(ds.state(), DataSet::State::Edit);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("DA MESA A"));
        QCOMPARE(b.valor(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(), QStringLiteral("DA MESA B"));
        // After a refresh A sees B's value and may change it.
        ds.cancel();
        ds.refresh();
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DA MESA A"));
        gravar(ds);
        QCOMPARE(b.valor(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(), QStringLiteral("DA MESA A"));
    }

    void aRowAnotherDeskDeletedIsNotBroughtBack()
    {
        SqlDataSet &ds = lerDia();
        OutraEstacao b;
        b.executar(QStringLiteral("delete from DIAS where ID = 1"));
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("EDITADO"));
        QVERIFY_THROWS_EXCEPTION(EConcorrencia, gravar(ds));
        QCOMPARE(ds.state(), DataSet::State::Edit);
        ds.cancel();
        QVERIFY_THROWS_EXCEPTION(EConcorrencia, excluir(ds));
        QCOMPARE(ds.recordCount(), 1); // still listed until refreshed
        QCOMPARE(b.valor(QStringLiteral("select count(*) from DIAS")).toInt(), 0);
    }

    // Another desk deletes the row and has not committed yet: this desk's
    // save or delete waits on it, and once the delete commits the engine
    // answers that the record is erased. That is a change made elsewhere
    // like any other, read as the concurrent-change text.
    void aDeleteCommittedWhileThisDeskWaits_data()
    {
        QTest::addColumn<bool>("salvando");
        QTest::newRow("save") << true;
        QTest::newRow("delete") << false;
    }
    void aDeleteCommittedWhileThisDeskWaits()
    {
        QFETCH(bool, salvando);
        SqlDataSet &ds = lerDia();
        OutraEstacao b;
        b.segurar(QStringLiteral("delete from DIAS where ID = 1"));
        std::thread confirmar([&b] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            b.confirmar();
        });
        QString texto;
        try {
            if (salvando) {
                ds.edit();
                ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DA MESA A"));
                gravar(ds);
            } else {
                excluir(ds);
            }
            texto = QStringLiteral("(nothing refused)");
        } catch (const Exception &e) {
            texto = e.message();
        }
        confirmar.join();
        QCOMPARE(texto, kAlterado);
        QVERIFY(!Database::Transaction::active());
        QCOMPARE(b.valor(QStringLiteral("select count(*) from DIAS")).toInt(), 0);
    }

    void aLockHeldElsewhereIsAnsweredWithinTheTimeOut()
    {
        SqlDataSet &ds = lerDia();
        OutraEstacao b;
        b.segurar(QStringLiteral("update DIAS set DIAS = 'NAO CONFIRMADO' where ID = 1"));
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DA MESA A"));
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY_THROWS_EXCEPTION(EConcorrencia, gravar(ds));
        QVERIFY2(relogio.elapsed() < (Fb::kEsperaBloqueio + 3) * 1000, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(ds.state(), DataSet::State::Edit);
        // B gives up its change: A's save now goes through.
        b.soltar();
        gravar(ds);
        QCOMPARE(b.valor(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(), QStringLiteral("DA MESA A"));
    }

    void onlyTheColumnsBeingChangedAreChecked()
    {
        TestDatabase::exec(QStringLiteral("create table DUAS (ID integer not null primary key, A varchar(10), "
                                          "B varchar(10), V numeric(18,4), D date)"));
        SqlDataSet::execute(QStringLiteral("insert into DUAS values (1, 'a', null, 1.2345, null)"));
        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DUAS"));
        SqlDataSet &ds = q->TQuery();
        OutraEstacao b;
        b.executar(QStringLiteral("update DUAS set B = 'de B' where ID = 1"));
        // A changes other columns, read as a text, a money and a null date.
        ds.edit();
        ds.fieldByName(QStringLiteral("A")).setAsString(QStringLiteral("de A"));
        ds.fieldByName(QStringLiteral("V")).setAsMoney(Money::fromString(QStringLiteral("9.9999")));
        ds.fieldByName(QStringLiteral("D")).setAsDate(QDate(2025, 1, 2));
        gravar(ds);
        const auto linha = b.linhas(QStringLiteral("select A, B, V from DUAS")).value(0);
        QCOMPARE(linha.value(0).toString(), QStringLiteral("de A"));
        QCOMPARE(linha.value(1).toString(), QStringLiteral("de B"));
        QCOMPARE(linha.value(2).value<Money>(), Money::fromString(QStringLiteral("9.9999")));
    }

    // The program's attachment is killed from another desk (as a server
    // restart or a network fault would end it): the next search and the
    // next save reconnect and work.
    void aLostAttachmentIsReplaced()
    {
        OutraEstacao b;
        auto matar = [&] {
            const qlonglong eu =
                SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
            b.executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :a"),
                {{QStringLiteral("a"), eu}});
        };
        SqlDataSet &ds = lerDia();
        const qlonglong antes =
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        matar();
        QCOMPARE(b.valor(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :a"),
                      {{QStringLiteral("a"), antes}})
                     .toInt(),
            0);
        // A save first: nothing was written yet when the loss shows.
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("DEPOIS DA QUEDA"));
        gravar(ds);
        QCOMPARE(b.valor(QStringLiteral("select DIAS from DIAS where ID = 1")).toString(),
            QStringLiteral("DEPOIS DA QUEDA"));
        QVERIFY(
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong() != antes);
        // Then a search.
        matar();
        m_q->getCampo(QStringLiteral("DIAS")).getValor(QStringLiteral("DEPOIS")).sqlPesquisar(QStringLiteral("DIAS"));
        QCOMPARE(m_q->TQuery().recordCount(), 1);
    }

    // Lost after the operation wrote: it fails as a whole, clearly, and
    // the next operation works.
    void aLossAfterAWriteKeepsNothing()
    {
        OutraEstacao b;
        try {
            Database::Transaction t;
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'PERDIDO')"));
            const qlonglong eu =
                SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
            b.executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :a"),
                {{QStringLiteral("a"), eu}});
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (3, 'TAMBEM')"));
            t.commit();
            QFAIL("an operation cut in half must not go on");
        } catch (const EDatabaseError &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("ERRO! A conexão com o banco de dados foi perdida")),
                qPrintable(e.message()));
        }
        QCOMPARE(b.valor(QStringLiteral("select count(*) from DIAS")).toInt(), 1);
        SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (4, 'DE NOVO')"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DIAS")), 2);
    }

    // Two desks open the cash desk at the same moment: exactly one "aberto"
    // desk for the day is kept.
    void oneOpenDeskADay()
    {
        std::latch largada(2);
        QStringList erros;
        std::mutex m;
        auto abrir = [&](int id) {
            OutraEstacao estacao;
            largada.arrive_and_wait();
            try {
                estacao.executar(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO) "
                                                "values (:i, current_date, 'aberto')"),
                    {{QStringLiteral("i"), id}});
            } catch (const EDatabaseError &e) {
                std::lock_guard g(m);
                erros << e.message();
            }
        };
        std::thread um(abrir, 1001), dois(abrir, 1002);
        um.join();
        dois.join();
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA where SITUACAO = 'aberto' "
                                       "and DATA_ABERTURA = current_date")),
            1);
        QCOMPARE(erros.size(), 1);

        // The program opening it a moment later sees it open.
        ScriptedDialogs dialogs;
        Clock::pin({});
        auto caixa = TClasseEntityContrleCaixa::New();
        QVERIFY_THROWS_EXCEPTION(EAbort, caixa->iniciarCaixa(QDate::currentDate(), QTime(9, 0), Money(), Money(), {}));
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ATENÇÃO! O caixa de hoje já foi aberto em outro computador.")});
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 1);
        QCOMPARE(TClasseEntityContrleCaixa::New()->statusCaixa(), StatusCaixa::aberto());
    }
};

BRV_TEST_MAIN(TestConcorrencia)
#include "tst_concorrencia.moc"
