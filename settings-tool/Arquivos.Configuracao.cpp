/*
 * Creates the two SQLite configuration files and hands callers named connections to such files.
 * criarConfigDb and criarConfigBackup both go through criarArquivo, which makes the file, narrows
 * its permissions, creates the tables and lets a callback add the first rows; tables and rows are
 * added only where none exist, so it can run again on a file in use. abrirConexao returns a
 * connection's name, which criarTabelas and gravarPrimeiraLinha accept and fecharConexao ends.
 * Failed SQL leaves through Database::raise.
 */
#include "Arquivos.Configuracao.h"
#include "AppPaths.h"
#include <QAtomicInt>
#include "Database.h"
#include "Errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Tables of Config/config.db. Every column is text unless a later owner
// needs otherwise.
const char *const kTabelasConfig[] = {
    "create table if not exists fenwarel (local_bd text, host text, \"user\" text, password text, port text)",
    // Machine-local preferences of the main program. Passwords here are
    // enciphered with the installation's key.
    "create table if not exists fenwarel_Client_RW (login text, password text, poolername text, poolerport text, "
    "poolerservice text)",
    "create table if not exists mode_form (mode text)",
    "create table if not exists auxiliar (\"user\" text, password text, lembrar boolean)",
    "create table if not exists config_img (id integer, img blob)",
    "create table if not exists frame_mensalidade (visible text)",
    // The receipt printer of this machine and its default printer kind.
    "create table if not exists conf_impressao (id integer, Modelo integer, Porta text, DeviceParams text, "
    "Colunas text, EspacoEntreLinhas text, LinhasBuffer text, LinhasPular text, CortarPapel boolean, "
    "ControlePorta boolean, TraduzirTags boolean, IgnorarTags boolean, ArqLog text, PaginaDeCodigo integer, "
    "Barras_Largura text, Barras_Altura text, Barras_HRI text, QRCode_Tipo text, QRCode_LarguraModulo text, "
    "QRCode_ErrorLevel text, Logo_KC1 text, Logo_KC2 text, Logo_FatorX text, Logo_FatorY text, Logo text)",
    "create table if not exists impressora_padrao (impressora text)",
};

// linhaConexao fills fenwarel in both files, so its definition here must keep the columns of the
// one above. "if not exists" leaves an existing table as it is: a column added to these texts does
// not reach files already created.
const char *const kTabelasBackup[] = {
    "create table if not exists fenwarel (local_bd text, host text, \"user\" text, password text, port text)",
    "create table if not exists horarios_backup (ID integer primary key, HORARIO text)",
    "create table if not exists local_backup (LOCAL text)",
};

void executar(QSqlDatabase &db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        Database::raise(q.lastError());
    // Values bind by position from 0. The insert in linhaConexao names five columns but has three
    // marks, as the account is written as literals, so c.port is index 2.
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores.at(i));
    if (!q.exec())
        Database::raise(q.lastError());
}

bool vazia(QSqlDatabase &db, const QString &tabela)
{
    QSqlQuery q(db);
    // A table name cannot be bound as a value, so it is joined into the text and must be a plain
    // identifier chosen by the code.
    if (!q.exec(QStringLiteral("select count(*) from ") + tabela) || !q.next())
        Database::raise(q.lastError());
    return q.value(0).toInt() == 0;
}

// Taking the array by reference keeps its length N, which the loop over the tables needs; a plain
// pointer would lose it.
template <size_t N>
void criarArquivo(
    const QString &caminho, const char *const (&tabelas)[N], const std::function<void(QSqlDatabase &)> &preencher)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // Opening with WriteOnly truncates, so only a missing file is opened here. The empty file it
    // leaves is a valid empty database to SQLite.
    if (!QFile::exists(caminho)) {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Não foi possível criar %1").arg(caminho));
    }
    // Done before SQLite writes anything, so the rows never sit in a new file under wider
    // permissions. An existing file is narrowed too.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString nome = QStringLiteral("criar-configuracao");
    {
        // The inner block ends the life of db before removeDatabase below; Qt warns and breaks the
        // connection when a handle still refers to it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(caminho);
        if (!db.open())
            Database::raise(db.lastError());
        for (const char *sql : tabelas)
            executar(db, QLatin1String(sql));
        if (preencher)
            preencher(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

void linhaConexao(QSqlDatabase &db, const ArquivosConfiguracao::Conexao &c)
{
    // An existing row keeps its local_bd, host and port, whatever c says. The update further down
    // has no where clause, so it empties the account in rows from earlier runs as well.
    if (vazia(db, QStringLiteral("fenwarel")))
        executar(db,
            QStringLiteral("insert into fenwarel (local_bd, host, \"user\", password, port) values (?, ?, '', '', ?)"),
            {c.localBd, c.host, c.port});
    // The account is kept in one place, Config/instalacao.conf: none here.
    executar(db, QStringLiteral("update fenwarel set \"user\" = '', password = ''"));
}

// A first receipt printer that prints to the file "cupom.txt" beside the
// program (ESC/POS, 32 columns of 58 mm paper, code page 850), so that a
// receipt can be printed before a printer is set up.
void linhaImpressora(QSqlDatabase &db)
{
    // A printer already configured is kept, even when other settings are created again.
    if (!vazia(db, QStringLiteral("conf_impressao")))
        return;
    // Values match the column list by position, so a new column needs its value at the same place.
    // Booleans are given as 1 and 0, which is how SQLite stores them.
    executar(db,
        QStringLiteral("insert into conf_impressao (id, Modelo, Porta, DeviceParams, Colunas, EspacoEntreLinhas, "
                       "LinhasBuffer, LinhasPular, CortarPapel, ControlePorta, TraduzirTags, IgnorarTags, ArqLog, "
                       "PaginaDeCodigo, Barras_Largura, Barras_Altura, Barras_HRI, QRCode_Tipo, QRCode_LarguraModulo, "
                       "QRCode_ErrorLevel, Logo_KC1, Logo_KC2, Logo_FatorX, Logo_FatorY, Logo) "
                       "values (1, 1, 'cupom.txt', '', '32', '30', '0', '3', 1, 1, 1, 0, 'cupom.log', 2, '2', '50', "
                       "'sim', '2', '4', '0', '32', '32', '1', '1', '')"));
}

} // namespace

void ArquivosConfiguracao::criarTabelas(const QString &nomeConexao)
{
    // The false means the connection is not opened here: the caller must have opened it under this
    // name.
    QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
    for (const char *sql : kTabelasConfig)
        executar(db, QLatin1String(sql));
}

void ArquivosConfiguracao::criarConfigDb(const QString &pastaPrograma, const Conexao &conexao)
{
    criarArquivo(pastaPrograma + QStringLiteral("/Config/config.db"), kTabelasConfig, [&](QSqlDatabase &db) {
        linhaConexao(db, conexao);
        linhaImpressora(db);
    });
}

void ArquivosConfiguracao::criarConfigBackup(const QString &pastaPrograma, const Conexao &conexao)
{
    // This config.db lies directly in the program's folder, apart from Config/config.db. Only the
    // path of the backup folder is stored; the folder is not created here.
    criarArquivo(pastaPrograma + QStringLiteral("/config.db"), kTabelasBackup, [&](QSqlDatabase &db) {
        linhaConexao(db, conexao);
        if (vazia(db, QStringLiteral("local_backup")))
            executar(db, QStringLiteral("insert into local_backup (LOCAL) values (?)"),
                {pastaPrograma + QStringLiteral("/backup")});
    });
}

namespace {
// One counter serves every prefix, so prefixes "a" and "b" opened in turn give "a-0" and "b-1". It
// is atomic so that threads never draw the same number; relaxed order is enough, as nothing else
// depends on it.
QAtomicInt g_conexoes;
}

QString ArquivosConfiguracao::abrirConexao(const QString &prefixo, const QString &arquivo)
{
    const QString nome = QStringLiteral("%1-%2").arg(prefixo).arg(g_conexoes.fetchAndAddRelaxed(1));
    const QString caminho = arquivo.isEmpty() ? AppPaths::configDb() : arquivo;
    // SQLite would create a missing file, without its tables and readable
    // by anyone; a missing file is an error like any failure to open it.
    if (!QFileInfo(caminho).isFile())
        throw EDatabaseError(QStringLiteral("unable to open database file: %1").arg(caminho));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(caminho);
    // Writers wait a moment for readers of other objects instead of failing.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const QString erro = Database::errorText(db.lastError());
        // The error text is read first, then the handle is dropped, because removeDatabase needs
        // the connection to have no handle left.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw EDatabaseError(erro);
    }
    return nome;
}

void ArquivosConfiguracao::fecharConexao(const QString &nome)
{
    // The temporary handle dies with this statement. The caller's own handles and queries on the
    // connection must be gone before the call.
    QSqlDatabase::database(nome, false).close();
    QSqlDatabase::removeDatabase(nome);
}

void ArquivosConfiguracao::gravarPrimeiraLinha(
    const QString &conexao, const QString &tabela, const QList<QPair<QString, QVariant>> &colunas)
{
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    // Decides between insert and update: an empty table gets a new row, with columns not named
    // left at their defaults; otherwise only the row with the lowest rowid changes.
    const bool semLinha = vazia(db, tabela);
    QStringList nomes, marcadores, atribuicoes;
    for (int i = 0; i < colunas.size(); ++i) {
        // Quoting lets a column such as "user" through. For host and port the update reads "host"
        // = :v0, "port" = :v1; an empty list would give invalid SQL, so at least one column is
        // needed.
        nomes << QStringLiteral("\"%1\"").arg(colunas.at(i).first);
        marcadores << QStringLiteral(":v%1").arg(i);
        atribuicoes << QStringLiteral("\"%1\" = :v%2").arg(colunas.at(i).first).arg(i);
    }
    const QString sql = semLinha
        ? QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(tabela, nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")))
        : QStringLiteral("update %1 set %2 where rowid = (select min(rowid) from %1)")
              .arg(tabela, atribuicoes.join(QStringLiteral(", ")));
    QSqlQuery q(db);
    if (!q.prepare(sql))
        Database::raise(q.lastError());
    for (int i = 0; i < colunas.size(); ++i)
        q.bindValue(QStringLiteral(":v%1").arg(i), colunas.at(i).second);
    if (!q.exec())
        Database::raise(q.lastError());
}
