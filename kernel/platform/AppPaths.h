#pragma once
#include <QString>

// Where the program's files live.
//
// Two folders, the same one when the program runs from a folder of its own
// (a build, scripts/run, a copied folder): the program's folder holds the
// programs and what ships with them (report and document templates, the
// database schema), read-only once installed; the installation's folder
// holds what each installation writes (the settings files, the demo
// database, backups, the error log, the documents generated, the logo).
//
// A program installed by the package (its folder holds the file
// "pasta-da-instalacao") keeps its installation's folder in the environment
// variable BRENVALDOR_PASTA, else in ~/.local/share/brenvaldor (the user's
// data folder); brenvaldor-instalar creates it.
namespace AppPaths {
// The installation's folder, without a trailing separator.
QString programDir();
// Points both folders at another one (tests); empty restores them.
void setProgramDir(const QString &dir);
// The program's own folder: the programs and the files shipped with them.
QString resourcesDir();

QString file(const QString &relative); // programDir() + "/" + relative
QString resource(const QString &relative); // resourcesDir() + "/" + relative
inline QString configDb() { return file(QStringLiteral("Config/config.db")); }
inline QString backupConfigDb() { return file(QStringLiteral("config.db")); }
inline QString installationSettings() { return file(QStringLiteral("Config/instalacao.conf")); }
inline QString reportsDir() { return resource(QStringLiteral("relatorios")); }
// The installation's folder of a program installed by the package, when
// none was given: the user's data folder.
QString defaultInstallationDir();
// Whether the program runs as the package installed it.
bool installedByPackage();
} // namespace AppPaths
