#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The installation's local settings files: creates them with their tables
// (readable only by their owner) and writes a first connection row. Files
// that already exist keep their rows; missing tables are added. The rows'
// account columns ("user", password) stay empty, emptied in files an earlier
// version filled: the database account lives in Config/instalacao.conf only.
namespace ArquivosConfiguracao {

struct Conexao
{
    QString localBd; // database file
    QString host; // empty: embedded engine on this machine
    QString port = QStringLiteral("3050");
};

// Config/config.db under the given program folder, with its tables and the
// connection row (written only when the table has no row yet).
void criarConfigDb(const QString &pastaPrograma, const Conexao &conexao);
// config.db in the program folder: the daily times (none) and the folder of the backup files ("backup" in
// the program folder), each row written only when its table has none.
void criarConfigBackup(const QString &pastaPrograma, const Conexao &conexao);

// Opens a connection of its own (named after the prefix) to the installed
// Config/config.db, or to the given settings file; throws EDatabaseError
// when the file is missing or cannot be opened. Returns the connection's name.
QString abrirConexao(const QString &prefixo, const QString &arquivo = QString());
// Closes and forgets a connection that abrirConexao opened.
void fecharConexao(const QString &nome);
// Writes columns of a settings table's first row (inserting it when the
// table is empty); only the first row is ever read or changed.
void gravarPrimeiraLinha(const QString &conexao, const QString &tabela, const QList<QPair<QString, QVariant>> &colunas);

// Creates every table the settings file must hold, on an open SQLite
// connection; later subsystems append their tables to this list.
void criarTabelas(const QString &nomeConexao);
} // namespace ArquivosConfiguracao
