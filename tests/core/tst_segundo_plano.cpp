// The background worker at the program's end: a read still running (a
// report's totals over years of rows) is cancelled by the engine instead of
// being waited for, a read not started is dropped, a write handed over is
// still kept, and a cancelled read writes nothing to the error log.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QtTest>
#include <atomic>

namespace {
// A count the engine takes minutes over on any database.
const QString kContagemLonga =
    QStringLiteral("select count(*) from RDB$FIELDS a cross join RDB$FIELDS b cross join RDB$FIELDS c");

qint64 tamanhoDoLog()
{
    return QFileInfo(TException::instance().logFile()).size();
}
} // namespace

class TestSegundoPlano : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestDatabase::fresh(); }
    void cleanup() { SegundoPlano::encerrar(); }

    void oFimCancelaALeituraEmCurso()
    {
        std::atomic<bool> comecou{false};
        std::atomic<bool> terminou{false};
        const qint64 log = tamanhoDoLog();
        SegundoPlano::lerAoFundo(QStringLiteral("teste"), QStringLiteral("contagem longa"), [&] {
            comecou = true;
            SqlDataSet::scalar(kContagemLonga);
            terminou = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(comecou, 20000);
        QTest::qWait(200); // the count is under way in the engine
        QElapsedTimer relogio;
        relogio.start();
        SegundoPlano::encerrar();
        QVERIFY2(relogio.elapsed() < 5000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(!terminou);
        QCOMPARE(tamanhoDoLog(), log);
    }

    void oFimGuardaAsEscritasEDescartaAsLeiturasPorComecar()
    {
        std::atomic<bool> leu{false};
        SegundoPlano::enfileirar(QStringLiteral("teste"), QStringLiteral("escrita"), [] {
            QThread::msleep(300);
            SqlDataSet::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (gen_id(GEN_DIAS_ID, 1), 'GRAVADO AO FUNDO')"));
        });
        SegundoPlano::lerAoFundo(QStringLiteral("teste"), QStringLiteral("leitura"), [&] { leu = true; });
        SegundoPlano::encerrar();
        QVERIFY(!leu);
        QCOMPARE(TestDatabase::linhas(QStringLiteral("select count(*) from DIAS where DIAS = 'GRAVADO AO FUNDO'")),
            QStringList{QStringLiteral("1")});
    }

    // Away from the end, a read is an ordinary task: it runs, and a later
    // task waits for it.
    void umaLeituraCorreComoUmaTarefa()
    {
        std::atomic<int> ordem{0};
        int leitura = 0, escrita = 0;
        SegundoPlano::lerAoFundo(QStringLiteral("teste"), QStringLiteral("leitura"), [&] { leitura = ++ordem; });
        SegundoPlano::enfileirar(QStringLiteral("teste"), QStringLiteral("escrita"), [&] { escrita = ++ordem; });
        SegundoPlano::aguardar();
        QCOMPARE(leitura, 1);
        QCOMPARE(escrita, 2);
    }
};

BRV_TEST_MAIN(TestSegundoPlano)
#include "tst_segundo_plano.moc"
