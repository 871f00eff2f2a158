// The enrolment summary the database keeps for the four month views: every
// kind of change of the dated rows leaves each view equal to the rows'
// own count by month (folded or not), the daily check finds and mends a
// drift, and two desks enrolling in one month never wait for each other
// nor for a fold.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Resumo.Matriculas.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <functional>

namespace {

const QDate HOJE(2025, 3, 12);

void matricula(int id, const QVariant &data)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA, "
                                       "SITAUCAO_MATRICULA) values (:id, :id, 'ALUNO', :d, 'ATIVA')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("d"), data}});
}

void finalizada(int id, const QVariant &data)
{
    SqlDataSet::execute(QStringLiteral("insert into MATRICULAS_FINALIZADOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "DATA_FINALIZACA) values (:id, :id, 'ALUNO', :id, :d)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("d"), data}});
}

// A cancellation or a lock (the two tables have the same columns).
void trancada(const char *tabela, int id, const QVariant &data)
{
    SqlDataSet::execute(QStringLiteral("insert into %1 (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_TRANCADO, "
                                       "MOTIVO) values (:id, :id, 'ALUNO', :id, :d, 'VIAGEM')")
                            .arg(QLatin1String(tabela)),
        {{QStringLiteral("id"), id}, {QStringLiteral("d"), data}});
}

// Enrolments over three months and two years, one without a date; a
// finalisation, two cancellations and a lock.
void fixture()
{
    matricula(1, QDate(2025, 3, 1));
    matricula(2, QDate(2025, 3, 31));
    matricula(3, QDate(2025, 2, 10));
    matricula(4, QDate(2024, 3, 5));
    matricula(5, QVariant(QMetaType::fromType<QDate>()));
    finalizada(1, QDate(2025, 2, 28));
    trancada("MATRICULAS_CANCELADAS", 1, QDate(2025, 3, 2));
    trancada("MATRICULAS_CANCELADAS", 2, QDate(2025, 3, 3));
    trancada("MATRICULAS_TRANCADAS", 1, QDate(2024, 12, 31));
}

// Each view beside its rows' own count, as one text per view.
QStringList dasViews()
{
    QStringList l;
    for (const TestSupport::MesDasMatriculas &m : TestSupport::mesesDasMatriculas())
        l << QLatin1String(m.view) + QLatin1Char(':') + TestDatabase::linhas(TestSupport::mesesDaView(m)).join(u';');
    return l;
}

QStringList dasLinhas()
{
    QStringList l;
    for (const TestSupport::MesDasMatriculas &m : TestSupport::mesesDasMatriculas())
        l << QLatin1String(m.view) + QLatin1Char(':')
                + TestDatabase::linhas(TestSupport::mesesDasLinhas(m)).join(u';');
    return l;
}

qint64 contar(const QString &sql) { return SqlDataSet::scalar(sql).toLongLong(); }

using Mudanca = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Mudanca)

class TestResumoMatriculas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        fixture();
    }
    void cleanup() { Clock::pin({}); }

    // Each kind of change: the views equal the rows before and after a fold,
    // the fold leaves no delta, and the check finds nothing to mend.
    void everyChangeKeepsTheViewsExact_data()
    {
        QTest::addColumn<Mudanca>("mudanca");
        QTest::addColumn<bool>("mudaContagem");
        QTest::newRow("new rows in every table, one in a new year") << Mudanca([] {
            matricula(10, QDate(2026, 1, 5));
            matricula(11, QDate(2025, 3, 12));
            finalizada(10, QDate(2025, 3, 12));
            trancada("MATRICULAS_CANCELADAS", 10, QDate(2025, 3, 12));
            trancada("MATRICULAS_TRANCADAS", 10, QDate(2025, 3, 12));
        }) << true;
        QTest::newRow("dates moved to another month, to none, from none") << Mudanca([] {
            SqlDataSet::execute(QStringLiteral("update MATRICULA set DATA_MATRICULA = '2024-03-06' where ID = 3"));
            SqlDataSet::execute(QStringLiteral("update MATRICULA set DATA_MATRICULA = null where ID = 1"));
            SqlDataSet::execute(QStringLiteral("update MATRICULA set DATA_MATRICULA = '2025-02-01' where ID = 5"));
            SqlDataSet::execute(
                QStringLiteral("update MATRICULAS_CANCELADAS set DATA_TRANCADO = '2025-04-01' where ID = 2"));
            SqlDataSet::execute(
                QStringLiteral("update MATRICULAS_TRANCADAS set DATA_TRANCADO = '2025-01-01' where ID = 1"));
            SqlDataSet::execute(
                QStringLiteral("update MATRICULAS_FINALIZADOS set DATA_FINALIZACA = '2025-03-01' where ID = 1"));
        }) << true;
        QTest::newRow("rows deleted, a month left empty") << Mudanca([] {
            SqlDataSet::execute(QStringLiteral("delete from MATRICULA where ID in (3, 5)"));
            SqlDataSet::execute(QStringLiteral("delete from MATRICULAS_FINALIZADOS"));
            SqlDataSet::execute(QStringLiteral("delete from MATRICULAS_CANCELADAS where ID = 1"));
        }) << true;
        QTest::newRow("a date moved within its month, other columns changed") << Mudanca([] {
            SqlDataSet::execute(QStringLiteral("update MATRICULA set DATA_MATRICULA = '2025-03-20', "
                                               "SITAUCAO_MATRICULA = 'Trancada' where ID = 1"));
            SqlDataSet::execute(QStringLiteral("update MATRICULAS_TRANCADAS set MOTIVO = 'SAUDE' where ID = 1"));
        }) << false;
    }
    void everyChangeKeepsTheViewsExact()
    {
        QFETCH(Mudanca, mudanca);
        QFETCH(bool, mudaContagem);
        // The history folded before the change, as in a running school.
        QVERIFY(ResumoMatriculas::dobrar());
        QCOMPARE(dasViews(), dasLinhas());
        const QStringList antes = dasLinhas();
        mudanca();
        QCOMPARE(dasLinhas() != antes, mudaContagem);
        if (!mudaContagem) // nothing a view shows moved: no delta either
            QCOMPARE(contar(QStringLiteral("select count(*) from MATR_RESUMO_DELTA")), qint64(0));
        QCOMPARE(dasViews(), dasLinhas());
        QVERIFY(ResumoMatriculas::dobrar());
        QCOMPARE(contar(QStringLiteral("select count(*) from MATR_RESUMO_DELTA")), qint64(0));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATR_RESUMO where QUANTIDADE <= 0")), qint64(0));
        QCOMPARE(dasViews(), dasLinhas());
        const ResumoControle::Conferencia c = ResumoMatriculas::conferir(HOJE);
        QVERIFY(c.feita);
        QCOMPARE(c.divergencias, qint64(0));
    }

    // A summary that drifted from the rows (a row written while the trigger
    // was off, a count changed by hand) is found, rebuilt and logged; the
    // check then records the day and finds nothing more.
    void theCheckFindsAndMendsADrift()
    {
        QVERIFY(ResumoMatriculas::dobrar());
        TestDatabase::exec(QStringLiteral("alter trigger MATRICULA_RESUMO inactive"));
        matricula(20, QDate(2025, 3, 15));
        TestDatabase::exec(QStringLiteral("alter trigger MATRICULA_RESUMO active"));
        SqlDataSet::execute(QStringLiteral("update MATR_RESUMO set QUANTIDADE = QUANTIDADE + 1 where ORIGEM = 'T'"));
        QVERIFY(dasViews() != dasLinhas());
        QVERIFY(!ResumoMatriculas::ultimaConferencia().isValid());

        QFile log(TException::instance().logFile());
        const qint64 inicio = log.exists() ? log.size() : 0;
        const ResumoControle::Conferencia c = ResumoMatriculas::conferir(HOJE);
        QVERIFY(c.feita);
        QCOMPARE(c.divergencias, qint64(2)); // March's enrolments, December's lock
        QCOMPARE(dasViews(), dasLinhas());
        QCOMPARE(ResumoMatriculas::ultimaConferencia(), HOJE);
        QVERIFY(log.open(QIODevice::ReadOnly));
        log.seek(inicio);
        QVERIFY(QString::fromLocal8Bit(log.readAll())
                    .contains(QStringLiteral("Resumo das matrículas refeito a partir das linhas: 2 mês(es) divergiam")));
        QCOMPARE(ResumoMatriculas::conferir(HOJE).divergencias, qint64(0));
    }

    // Through the server, as two workstations: the other desk's enrolment
    // of this month is in flight (its delta written, not committed) while
    // this desk enrolls another student in the same month: neither waits.
    // A fold meanwhile takes only what was committed; a fold while another
    // desk holds the summary skips at once. A grid that reads in its own
    // snapshot keeps every row of it while another desk deletes some.
    void twoDesksEnrollingInOneMonthNeverMeet()
    {
        QTemporaryDir pasta;
        if (TestDatabase::freshNoServidor(pasta).isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        fixture();
        QVERIFY(ResumoMatriculas::dobrar());
        {
            OutraEstacao outra;
            outra.segurar(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, DATA_MATRICULA) "
                                         "values (30, 30, 'OUTRA', :h)"),
                {{QStringLiteral("h"), HOJE}});
            QElapsedTimer relogio;
            relogio.start();
            {
                Database::Transaction t;
                matricula(31, HOJE);
                t.commit();
            }
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            relogio.restart();
            QVERIFY(ResumoMatriculas::dobrar());
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            QCOMPARE(dasViews(), dasLinhas());
            outra.confirmar();
        }
        QCOMPARE(dasViews(), dasLinhas());
        QCOMPARE(TestDatabase::linhas(QStringLiteral("select QUANTIDADE from REL_QTDE_MATRICULAS_MES "
                                                     "where MES = 3 and ANO = 2025")),
            QStringList{QStringLiteral("4")});
        {
            OutraEstacao outra;
            outra.segurar(QStringLiteral("update MATR_RESUMO_CONTROLE set DOBRADO_EM = DOBRADO_EM where ID = 1"));
            QElapsedTimer relogio;
            relogio.start();
            QVERIFY(!ResumoMatriculas::dobrar());
            QVERIFY(!ResumoMatriculas::conferir(HOJE).feita);
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            outra.soltar();
        }
        QVERIFY(ResumoMatriculas::dobrar());
        QCOMPARE(contar(QStringLiteral("select count(*) from MATR_RESUMO_DELTA")), qint64(0));
        QCOMPARE(dasViews(), dasLinhas());

        // 3 000 enrolments read a screenful at a time, each row wide enough
        // that the engine sends only a few at once: the other desk's delete
        // of the last 500, committed after the first screen, reaches the
        // read-committed grid and not the snapshot one.
        const QString inserir = QStringLiteral(
            "execute block as declare i integer = %1; begin while (i < 3100) do begin insert into MATRICULA "
            "(ID, ID_ALUNO, DATA_MATRICULA) values (:i, :i, '2025-01-01'); i = i + 1; end end");
        SqlDataSet::execute(inserir.arg(100));
        const auto ler = [&inserir](bool instantaneo) {
            SqlDataSet ds;
            ds.setInstantaneo(instantaneo);
            ds.setSQL(QStringLiteral("select ID, cast(ID as char(2000)) as LARGO from MATRICULA where ID >= 100 "
                                     "order by ID"));
            ds.open();
            (void)ds.isEmpty(); // the first screen read
            {
                OutraEstacao outra;
                outra.executar(QStringLiteral("delete from MATRICULA where ID >= 2600"));
            }
            const int linhas = ds.recordCount();
            ds.close();
            SqlDataSet::execute(inserir.arg(2600));
            return linhas;
        };
        QCOMPARE(ler(true), 3000);
        QCOMPARE(ler(false), 2500);
        Database::closeThreadConnection();
    }
};

BRV_TEST_MAIN(TestResumoMatriculas)

#include "tst_resumo_matriculas.moc"
