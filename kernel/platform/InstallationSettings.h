#pragma once
#include <QString>

// Secrets and site settings that the installation writes and that never live
// in the code: the database account, the cipher key, service addresses. The
// file ("Config/instalacao.conf") is readable only by its owner.
namespace InstallationSettings {
QString databaseUser();
QString databasePassword();
QString cipherKey();
QString postalCodeServiceUrl();
// Any other key ("grupo/chave"); empty when missing.
QString value(const QString &key);

// Writes the file with the given values (the installer and tests use it);
// the file is created with owner-only permissions.
struct Values
{
    QString databaseUser = QStringLiteral("SYSDBA");
    QString databasePassword;
    QString cipherKey;
    QString postalCodeServiceUrl;
};
void write(const QString &path, const Values &values);
} // namespace InstallationSettings
