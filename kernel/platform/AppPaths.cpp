/*
 * Works out the installation's folder and the program's folder, from which file() and resource()
 * build full paths. An override set by setProgramDir() wins for both; without one, only the
 * installation's folder depends on the package marker and the environment. The mutex guards the
 * override alone.
 */
#include "AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex g_mutex;
QString g_override;
} // namespace

bool AppPaths::installedByPackage()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/pasta-da-instalacao"));
}

QString AppPaths::defaultInstallationDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/brenvaldor");
}

QString AppPaths::programDir()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_override.isEmpty())
            return g_override;
    }
    if (installedByPackage()) {
        const QString dada = qEnvironmentVariable("BRENVALDOR_PASTA");
        // A relative path is resolved against the current directory, and cleaning drops a trailing
        // separator: "/srv/dados/" gives "/srv/dados".
        return QDir::cleanPath(dada.isEmpty() ? defaultInstallationDir() : QDir(dada).absolutePath());
    }
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::resourcesDir()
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
QString AppPaths::resource(const QString &relative) { return resourcesDir() + QLatin1Char('/') + relative; }
