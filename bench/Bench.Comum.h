#pragma once
// What every benchmark shares: a fresh database built from db/ in a
// temporary folder, and the median time of repeated runs.
#include "Database.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

namespace Bench {

// Creates the database in `dir` and points this thread's connection at it.
inline bool criarBanco(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QProcess create;
    create.setProcessChannelMode(QProcess::ForwardedChannels);
    create.start(QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"), {path});
    if (!create.waitForFinished(300000) || create.exitCode() != 0)
        return false;
    Database::Params params;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = QStringLiteral("masterkey");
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

} // namespace Bench
