// The benchmarks' verdicts: when a measure meets its goals, and what a
// bench's exit code says at the size the goals were set for and below it,
// run as a bench runs (a program of its own, its measures appended to the
// table file).
#include "Bench.Comum.h"
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// As a bench: one goal met and one missed, then the bench's own check.
int comoBench(int codigo)
{
    // 5 is under its limit of 10. The second measure misses both its goals: 30 is not under 20,
    // and 30 / 10 = 3 is above the ratio of 1.5.
    Bench::meta("met", 5, 10);
    Bench::meta("missed", 30, 20, 10, 1.5);
    return Bench::concluir(codigo);
}
} // namespace

// The first test checks the verdict on a Meta filled by hand; the second starts this same program
// again as a bench and reads its exit code, output and table file.
class TestMetas : public QObject
{
    Q_OBJECT
private slots:
    void cumprida_data()
    {
        QTest::addColumn<double>("mediana");
        QTest::addColumn<double>("ate");
        QTest::addColumn<double>("limite");
        QTest::addColumn<double>("razao");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<bool>("temMeta");
        QTest::addColumn<bool>("cumprida");
        // NaN stands for a goal or a plain SQL time that was not given.
        const double nan = qQNaN();
        QTest::newRow("under the time") << 19.9 << 20.0 << nan << nan << nan << true << true;
        // The time goal is strict, so 20.0 against 20.0 misses, while the ratio goal includes its
        // limit: 15.0 / 10.0 = 1.5 is met. With several goals, one miss is enough to fail.
        QTest::newRow("at the time is missed") << 20.0 << 20.0 << nan << nan << nan << true << false;
        QTest::newRow("ratio at its goal") << 15.0 << nan << 10.0 << 1.5 << nan << true << true;
        QTest::newRow("ratio above") << 15.1 << nan << 10.0 << 1.5 << nan << true << false;
        QTest::newRow("time met, ratio missed") << 16.0 << 20.0 << 10.0 << 1.5 << nan << true << false;
        // Without a plain SQL time there is no ratio to compute, and the goal counts as missed
        // rather than ignored.
        QTest::newRow("a ratio goal with no plain SQL") << 1.0 << nan << nan << 1.5 << nan << true << false;
        // For a minimum, higher is better and the limit itself is enough.
        QTest::newRow("rate reached") << 5000.0 << nan << nan << nan << 5000.0 << true << true;
        QTest::newRow("rate short") << 4999.0 << nan << nan << nan << 5000.0 << true << false;
        // A plain SQL time alone sets no goal, and a measure without goals counts as met, however
        // large.
        QTest::newRow("no goal") << 1e9 << nan << 1.0 << nan << nan << false << true;
    }
    void cumprida()
    {
        QFETCH(double, mediana);
        QFETCH(double, ate);
        QFETCH(double, limite);
        QFETCH(double, razao);
        QFETCH(double, minimo);
        QFETCH(bool, temMeta);
        QFETCH(bool, cumprida);
        Bench::Meta m;
        m.mediana = mediana;
        m.ate = ate;
        m.limite = limite;
        m.razao = razao;
        m.minimo = minimo;
        QCOMPARE(m.temMeta(), temMeta);
        QCOMPARE(m.cumprida(), cumprida);
    }

    // A missed goal fails the bench only on a school of the goals' size; a
    // failed check fails it at any size; every measure reaches the table.
    void codigoDeSaida_data()
    {
        QTest::addColumn<QByteArray>("alunos");
        QTest::addColumn<int>("verificacao");
        QTest::addColumn<int>("codigo");
        // The missed goal alone gives 1. A failed check keeps its own code, 3, even where the
        // missed goal would have given 1.
        QTest::newRow("the goals' size, a goal missed") << QByteArray("50000") << 0 << 1;
        QTest::newRow("larger") << QByteArray("100000") << 0 << 1;
        QTest::newRow("small: only has to run") << QByteArray("1000") << 0 << 0;
        QTest::newRow("small, a check failed") << QByteArray("1000") << 3 << 3;
        QTest::newRow("the goals' size, a check failed") << QByteArray("50000") << 3 << 3;
    }
    void codigoDeSaida()
    {
        QFETCH(QByteArray, alunos);
        QFETCH(int, verificacao);
        QFETCH(int, codigo);
        QTemporaryDir pasta;
        // The folder is new for each row, so the table holds just what this one run appends.
        const QString tabela = pasta.filePath(QStringLiteral("tabela.tsv"));
        QProcess bench;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set only in the child's environment; the test's own stays as it was.
        env.insert(QStringLiteral("BRV_BENCH_ALUNOS"), QString::fromLatin1(alunos));
        env.insert(QStringLiteral("BRV_BENCH_TABELA"), tabela);
        bench.setProcessEnvironment(env);
        bench.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--como-bench"), QString::number(verificacao)});
        QVERIFY(bench.waitForFinished(30000));
        // Checked before the code, because an exit code means nothing after a crash.
        QCOMPARE(bench.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bench.exitCode(), codigo);
        const QByteArray saida = bench.readAllStandardOutput();
        // Expected at every size: a small school changes the exit code, not the count of missed
        // goals.
        QVERIFY2(saida.contains("1 of 2 goals missed"), saida.constData());
        QFile f(tabela);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Trimming drops the last line's newline, which would otherwise split off an empty third
        // line.
        const QList<QByteArray> linhas = f.readAll().trimmed().split('\n');
        QCOMPARE(linhas.size(), 2);
        // value() gives an empty array for a column that is not there, so a short row fails a
        // comparison instead of stopping the program.
        const QList<QByteArray> perdida = linhas.at(1).split('\t');
        QCOMPARE(perdida.value(1), QByteArray("missed"));
        QCOMPARE(perdida.value(2), QByteArray("< 20 ms, ratio <= 1.50"));
        QCOMPARE(perdida.value(3), QByteArray("30.00"));
        QCOMPARE(perdida.value(5), QByteArray("10.00"));
        QCOMPARE(perdida.value(6), QByteArray("3.00"));
        QCOMPARE(perdida.value(7), QByteArray("NOT MET"));
        QCOMPARE(perdida.value(8), alunos);
        QCOMPARE(linhas.at(0).split('\t').value(7), QByteArray("met"));
    }
};

// Written by hand because the program plays two parts: with "--como-bench" and a code it acts as
// the bench and returns that bench's exit code, otherwise it runs the tests.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--como-bench") == 0)
        return comoBench(QByteArray(argv[2]).toInt());
    TestMetas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_metas.moc"
