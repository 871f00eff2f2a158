// The dashboard counters on a small fixture, with the clock pinned.
#include "Aplicacao.h"
#include "Painel.Contadores.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "UClasse.CapturarErro.h"
#include "TestSupport.h"
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace {
// The literal dates in preencher and the day, month and year texts of its appointments are chosen
// around this day, so moving it means rewriting them.
const QDate HOJE(2025, 3, 10);

// Inserts one row, taking its ID from the generator named after the table, such as
// GEN_MATRICULA_ID for MATRICULA. The values go into the SQL as written, so texts and dates bring
// their own quotes and null goes bare.
void inserir(const QString &tabela, const QString &colunas, const QString &valores)
{
    TestDatabase::exec(
        QStringLiteral("insert into %1 (ID, %2) values (next value for GEN_%1_ID, %3)").arg(tabela, colunas, valores));
}

// Rows that count and rows just beside them that must not.
void preencher()
{
    // On the pinned day these rows give two overdue fees and one due today; the spelling 'Nao' has
    // to match exactly.
    const QString m = QStringLiteral("DATA_VENCIMENTO, SITUACAO");
    inserir("MENSALIDADES", m, "'2025-03-09', 'Nao'"); // overdue
    inserir("MENSALIDADES", m, "'2024-12-31', 'Nao'"); // overdue
    inserir("MENSALIDADES", m, "'2025-03-10', 'Nao'"); // due today
    inserir("MENSALIDADES", m, "'2025-03-11', 'Nao'"); // not yet due
    inserir("MENSALIDADES", m, "'2025-03-09', 'Sim'"); // paid
    inserir("MENSALIDADES", m, "'2025-03-10', 'CANCELADA'"); // cancelled
    inserir("MENSALIDADES", m, "'2025-03-09', 'NAO'"); // not the stored spelling

    // Day, month and year are separate texts that must match "10", "03" and "2025", so the first
    // two rows count.
    const QString a = QStringLiteral("DIA, MES, ANO, REALIZADO");
    inserir("AGENDA_COMPROMISSOS", a, "'10', '03', '2025', 'Nao'");
    inserir("AGENDA_COMPROMISSOS", a, "'10', '03', '2025', 'Sim'"); // done counts too
    inserir("AGENDA_COMPROMISSOS", a, "'10', '3', '2025', 'Nao'"); // month not in two digits
    inserir("AGENDA_COMPROMISSOS", a, "'10', '04', '2025', 'Nao'");

    // One enrolment counts; a null date equals no day and is left out.
    inserir("MATRICULA", "DATA_MATRICULA", "'2025-03-10'");
    inserir("MATRICULA", "DATA_MATRICULA", "'2025-03-09'");
    inserir("MATRICULA", "DATA_MATRICULA", "null");

    // Only unseen messages of the very day count, which makes two; yesterday's unseen one is not
    // carried over.
    const QString r = QStringLiteral("DATA_AVISO, VISTO");
    inserir("RECADOS_ALUNOS", r, "'2025-03-10', 'Nao'");
    inserir("RECADOS_ALUNOS", r, "'2025-03-10', 'Nao'");
    inserir("RECADOS_ALUNOS", r, "'2025-03-10', 'Sim'"); // seen
    inserir("RECADOS_ALUNOS", r, "'2025-03-11', 'Nao'"); // tomorrow
    inserir("RECADOS_ALUNOS", r, "'2025-03-09', 'Nao'"); // yesterday
}

// Puts the five texts in a fixed order, so one comparison covers them all and the expected lists
// must follow it.
QStringList textos(const TTextosPainel &t)
{
    return {t.lblMensalidadeAtrasada, t.lblMensalidadeHoje, t.lblCompromissos, t.lblTotalMatricula, t.lblTotalRecados};
}
} // namespace

class TestPainel : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        // Every "today" below depends on this pin, which must be set before the counters are
        // calculated.
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    void emptyDatabaseSaysZero()
    {
        // The match is exact, including the double space before "para hoje" and the space that
        // opens the last text.
        QCOMPARE(textos(PainelContadores::calcular()),
            QStringList({QStringLiteral("Há 0 mensalidade(s) atrasada(s)"),
                QStringLiteral("Há 0 mensalidade(s) com vencimento  para hoje"),
                QStringLiteral("Temos 0 compromissos agendados para hoje"),
                QStringLiteral("0 nova(s) matrícula(s) realizada(s) hoje"),
                QStringLiteral(" Há 0 recado(s) anotado(s) para hoje")}));
    }

    void countsOnlyTodaysRows()
    {
        preencher();
        QCOMPARE(textos(PainelContadores::calcular()),
            QStringList({QStringLiteral("Há 2 mensalidade(s) atrasada(s)"),
                QStringLiteral("Há 1 mensalidade(s) com vencimento  para hoje"),
                QStringLiteral("Temos 2 compromissos agendados para hoje"),
                QStringLiteral("1 nova(s) matrícula(s) realizada(s) hoje"),
                QStringLiteral(" Há 2 recado(s) anotado(s) para hoje")}));

        // After midnight the fee due "today" is overdue and tomorrow's is due.
        Clock::pin(QDateTime(HOJE.addDays(1), QTime(0, 0, 1)));
        // On 11 March the overdue fees are those of 31 December, 9 March and 10 March; the one due
        // is that of the 11th, and so is the one message.
        const TTextosPainel amanha = PainelContadores::calcular();
        QCOMPARE(amanha.lblMensalidadeAtrasada, QStringLiteral("Há 3 mensalidade(s) atrasada(s)"));
        QCOMPARE(amanha.lblMensalidadeHoje, QStringLiteral("Há 1 mensalidade(s) com vencimento  para hoje"));
        QCOMPARE(amanha.lblTotalRecados, QStringLiteral(" Há 1 recado(s) anotado(s) para hoje"));
    }

    void countsOnAWorkerThreadsOwnConnection()
    {
        preencher();
        const QString principal = Database::connectionName();
        TTextosPainel noWorker;
        QString conexaoDoWorker;
        QString erro;
        // An exception leaving a std::thread ends the process, so it is caught inside and carried
        // out as text.
        std::thread worker([&] {
            try {
                // Its scope is the try block, so the connection is closed before the thread ends,
                // even when the calculation throws.
                Database::ThreadConnection conexao;
                conexaoDoWorker = Database::connectionName();
                noWorker = PainelContadores::calcular();
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
        });
        // Joining comes before any check: a failed check returns at once, and destroying a thread
        // not yet joined would end the program.
        worker.join();
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QVERIFY(conexaoDoWorker != principal);
        QVERIFY(!Database::isOpen(conexaoDoWorker)); // closed when the task ended
        QCOMPARE(textos(noWorker), textos(PainelContadores::calcular()));
    }

    // While the database is away the ten-second refresh fails every time:
    // the log gets one entry per outage, not one per refresh.
    void anOutageIsLoggedOnce()
    {
        const QString log = TException::instance().logFile();
        // Starts the count from zero; entradas also returns 0 while the file does not exist.
        QFile::remove(log);
        auto entradas = [&] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly)
                ? QString::fromLocal8Bit(f.readAll()).count(QStringLiteral("Caption: Painel"))
                : 0;
        };
        const Database::Params bom = Database::params();
        Database::Params ruim = bom;
        ruim.database = QStringLiteral("/nao/existe/banco.fdb");
        TAtualizacaoPainel painel;
        // terminou comes after each refresh, failed or not, while calculado comes only with a
        // result, so the two spies tell the outcomes apart.
        QSignalSpy fim(&painel, &TAtualizacaoPainel::terminou);
        QSignalSpy calculado(&painel, &TAtualizacaoPainel::calculado);
        auto atualizar = [&] {
            // Counted before starting, so only a signal from this refresh ends the wait, which
            // runs the event loop for up to 20 seconds.
            const qsizetype antes = fim.size();
            painel.iniciar();
            QTRY_VERIFY_WITH_TIMEOUT(fim.size() > antes, 20000);
        };

        Database::configure(ruim);
        for (int i = 0; i < 3; ++i)
            atualizar();
        QCOMPARE(entradas(), 1);
        QCOMPARE(calculado.size(), 0);

        Database::configure(bom);
        // The successful refresh ends the first outage, so that the next failure is logged again.
        atualizar();
        QCOMPARE(calculado.size(), 1);

        // A second outage: the refresh's attachment is killed and cannot be
        // made again.
        const qlonglong eu =
            SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        OutraEstacao outra;
        Database::configure(ruim);
        // In Firebird, deleting from MON$ATTACHMENTS disconnects those sessions. The test's own
        // connection and the one running the statement are spared, which leaves the refresh's to
        // be cut.
        outra.executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> :eu "
                                      "and MON$ATTACHMENT_ID <> current_connection"),
            {{QStringLiteral("eu"), eu}});
        atualizar();
        atualizar();
        // Two more failures add one entry to the first outage's.
        QCOMPARE(entradas(), 2);
        // Puts the working parameters back so that later database use does not inherit the false
        // path.
        Database::configure(bom);
    }
};

BRV_TEST_MAIN(TestPainel)
#include "tst_painel.moc"
