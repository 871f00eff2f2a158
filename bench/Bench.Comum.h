#pragma once
// What every benchmark shares: a fresh database built from db/ in a
// temporary folder, and the median time of repeated runs.
#include "Database.h"
#include "Firebird.h"
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

namespace Bench {

// Creates the database in `dir` and points this thread's connection at it:
// the embedded engine, or the Firebird server named by BRV_BENCH_HOST (with
// the SYSDBA password in BRV_BENCH_PASSWORD) to measure through the network.
inline bool criarBanco(const QTemporaryDir &dir)
{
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
