/*
 * Reads and writes the installation's INI settings by "section/name" keys. Getters look up the
 * AppPaths file on each call, while write() fills whatever path it is given, so getters see its
 * values only when both name the same file.
 */
#include "InstallationSettings.h"
#include "AppPaths.h"
#include <QFile>
#include <QSettings>

namespace {
QString read(const QString &key)
{
    QSettings settings(AppPaths::installationSettings(), QSettings::IniFormat);
    // A missing key yields an empty string, just as an empty value does.
    return settings.value(key).toString();
}
} // namespace

QString InstallationSettings::databaseUser() { return read(QStringLiteral("banco/usuario")); }
QString InstallationSettings::databasePassword() { return read(QStringLiteral("banco/senha")); }
QString InstallationSettings::cipherKey() { return read(QStringLiteral("cripto/chave")); }
QString InstallationSettings::postalCodeServiceUrl() { return read(QStringLiteral("cep/url")); }
QString InstallationSettings::value(const QString &key) { return read(key); }

void InstallationSettings::write(const QString &path, const Values &values)
{
    // Create the file empty and private first, so the secrets are never
    // readable by others, not even for a moment.
    {
        QFile file(path);
        // Truncating drops keys other than the four set below.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("banco/usuario"), values.databaseUser);
    settings.setValue(QStringLiteral("banco/senha"), values.databasePassword);
    settings.setValue(QStringLiteral("cripto/chave"), values.cipherKey);
    settings.setValue(QStringLiteral("cep/url"), values.postalCodeServiceUrl);
    // Flushes the values to disk before the permissions are set again, since saving may replace
    // the file with a new one.
    settings.sync();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
