#pragma once
#include <QString>

// Files that live in the program's folder, as installed.
namespace AppPaths {
// The program's folder, without a trailing separator.
QString programDir();
// Points every path below at another folder (tests); empty restores it.
void setProgramDir(const QString &dir);

QString file(const QString &relative); // programDir() + "/" + relative
inline QString configDb() { return file(QStringLiteral("Config/config.db")); }
inline QString backupConfigDb() { return file(QStringLiteral("config.db")); }
inline QString installationSettings() { return file(QStringLiteral("Config/instalacao.conf")); }
inline QString reportsDir() { return file(QStringLiteral("relatorios")); }
} // namespace AppPaths
