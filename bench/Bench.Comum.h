#pragma once
// What every benchmark shares: a fresh database built from db/ in a
// temporary folder, and the median time of repeated runs.
#include "Database.h"
#include "Firebird.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

namespace Bench {

// The school's size, from one setting: BRV_BENCH_ALUNOS students (50 000
// unless set); enrolments, instalments, messages and appointments follow.
struct Escala
{
    qint64 alunos;
    qint64 matriculas() const { return 2 * alunos; }
    qint64 mensalidades() const { return 20 * alunos; }
    qint64 recados() const { return 2 * alunos; }
    qint64 compromissos() const { return std::max<qint64>(1, alunos * 2 / 5); }
};

inline const Escala &escala()
{
    static const Escala e{[] {
        bool ok = false;
        const qint64 n = qEnvironmentVariableIntValue("BRV_BENCH_ALUNOS", &ok);
        return ok && n > 0 ? n : qint64(50000);
    }()};
    return e;
}

// A count as the reports print it: 1 000 000.
inline QByteArray numero(qint64 n)
{
    QByteArray s = QByteArray::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, ' ');
    return s;
}

// A statement of the bench with the school's sizes in place of {ALUNOS},
// {MATRICULAS}, {MENSALIDADES}, {RECADOS} and {COMPROMISSOS}.
inline QString sql(const QString &texto)
{
    const Escala &e = escala();
    QString s = texto;
    s.replace(QStringLiteral("{ALUNOS}"), QString::number(e.alunos));
    s.replace(QStringLiteral("{MATRICULAS}"), QString::number(e.matriculas()));
    s.replace(QStringLiteral("{MENSALIDADES}"), QString::number(e.mensalidades()));
    s.replace(QStringLiteral("{RECADOS}"), QString::number(e.recados()));
    s.replace(QStringLiteral("{COMPROMISSOS}"), QString::number(e.compromissos()));
    return s;
}

namespace detalhe {
// The folder to remove when the bench ends by an abort rather than by
// returning from main (a fatal message, an uncaught exception).
inline QString &pastaAtual()
{
    static QString p;
    return p;
}

inline void removerAoAbortar()
{
    if (!pastaAtual().isEmpty())
        QDir(pastaAtual()).removeRecursively();
}

inline QtMessageHandler &anterior()
{
    static QtMessageHandler h = nullptr;
    return h;
}
} // namespace detalhe

// Prints the size used and decides the database's fate: removed with `dir`
// at the end, also when the bench aborts, unless BRV_BENCH_MANTER is set.
inline void prepararPasta(QTemporaryDir &dir)
{
    const Escala &e = escala();
    std::printf("school size: %s students, %s enrolments, %s instalments (BRV_BENCH_ALUNOS)\n",
        numero(e.alunos).constData(), numero(e.matriculas()).constData(), numero(e.mensalidades()).constData());
    if (qEnvironmentVariableIsSet("BRV_BENCH_MANTER")) {
        dir.setAutoRemove(false);
        std::printf("database kept in %s (BRV_BENCH_MANTER)\n", qPrintable(dir.path()));
    } else {
        detalhe::pastaAtual() = dir.path();
        std::set_terminate([] {
            if (const std::exception_ptr erro = std::current_exception()) {
                try {
                    std::rethrow_exception(erro);
                } catch (const std::exception &x) {
                    std::fprintf(stderr, "uncaught: %s\n", x.what());
                } catch (...) {
                    std::fprintf(stderr, "uncaught exception\n");
                }
            }
            detalhe::removerAoAbortar();
            std::abort();
        });
        detalhe::anterior() = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &c, const QString &m) {
            if (tipo == QtFatalMsg)
                detalhe::removerAoAbortar();
            if (detalhe::anterior())
                detalhe::anterior()(tipo, c, m);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, c, m)));
        });
    }
    std::fflush(stdout);
}

// Creates the database in `dir` (see prepararPasta) and points this thread's connection at it:
// the embedded engine, or the Firebird server named by BRV_BENCH_HOST (with
// the SYSDBA password in BRV_BENCH_PASSWORD) to measure through the network.
inline bool criarBanco(QTemporaryDir &dir)
{
    prepararPasta(dir);
    const QString host = qEnvironmentVariable("BRV_BENCH_HOST");
    const QString password = host.isEmpty() ? QStringLiteral("masterkey") : qEnvironmentVariable("BRV_BENCH_PASSWORD");
    // The server runs as a user of its own: it must reach the folder.
    QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QProcess create;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    env.insert(QStringLiteral("ISC_PASSWORD"), password);
    create.setProcessEnvironment(env);
    create.setProcessChannelMode(QProcess::ForwardedChannels);
    create.start(QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"),
        {host.isEmpty() ? path : host + QLatin1Char(':') + path});
    if (!create.waitForFinished(300000) || create.exitCode() != 0)
        return false;
    Database::Params params;
    params.host = host;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = password;
    Database::configure(params);
    return true;
}

// The median of `runs` timings of `work`, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Plain statements through the client library on this thread's connection,
// without the data layer: the baselines the program is measured against.
inline void executar(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
    {
        Fb::Comando c(t, sql, params);
        c.executar();
    }
    t.commit();
}

// Reads up to `max` rows of a select, touching `colunas` values of each;
// returns how many it read.
inline int ler(const QString &sql, const QVariantHash &params = {}, int max = 1 << 30, int colunas = 1)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    int n = 0;
    {
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        for (; n < max && c.proxima(linha); ++n)
            for (int i = 0; i < colunas && i < linha.size(); ++i)
                (void)linha.at(i).toString();
    }
    t.commit();
    return n;
}

// The engine's plan for a statement, as the data layer would run it.
inline QString plano(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    QString p;
    {
        Fb::Comando c(t, sql, params);
        p = c.plano();
    }
    t.commit();
    return p;
}

inline qint64 contar(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    qint64 n = 0;
    {
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        if (c.proxima(linha))
            n = linha.value(0).toLongLong();
    }
    t.commit();
    return n;
}

} // namespace Bench
