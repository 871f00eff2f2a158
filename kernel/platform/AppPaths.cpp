#include "AppPaths.h"
#include <QCoreApplication>
#include <QMutex>

namespace {
QMutex g_mutex;
QString g_override;
} // namespace

QString AppPaths::programDir()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_override.isEmpty())
            return g_override;
    }
    return QCoreApplication::applicationDirPath();
}

void AppPaths::setProgramDir(const QString &dir)
{
    QMutexLocker lock(&g_mutex);
    g_override = dir;
}

QString AppPaths::file(const QString &relative) { return programDir() + QLatin1Char('/') + relative; }
