#pragma once
#include "FieldType.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <QVector>
#include <functional>
#include <memory>

class EDatabaseError;

// A thin layer over Firebird's own client API. QtSql's driver cannot choose
// a transaction's parameters, and the data layer needs to: windows browse in
// READ COMMITTED READ ONLY transactions (which never hold back the engine's
// garbage collection, however long a cursor stays open), and writes run in
// READ COMMITTED transactions that wait for another desk's lock only a few
// seconds. Every error becomes an EDatabaseError carrying the engine's codes.
namespace Fb {

// Engine error codes the data layer reacts to.
namespace Codigo {
    constexpr qint64 arith_except = 335544321;
    constexpr qint64 string_truncation = 335544914;
    constexpr qint64 deadlock = 335544336;
    constexpr qint64 lock_conflict = 335544345;
    constexpr qint64 update_conflict = 335544451;
    constexpr qint64 lock_timeout = 335544510;
    constexpr qint64 unique_key_violation = 335544665;
    constexpr qint64 no_dup = 335544349;
    // The engine's code for a message of its own text; among them "cannot
    // update erased record", met when another desk's delete commits while
    // this desk waits to change the row.
    constexpr qint64 random = 335544382;
    // What a desk meets when it connects: a file that is no database, a file
    // in use or missing, a wrong account, a server that does not answer.
    constexpr qint64 bad_db_format = 335544323;
    constexpr qint64 io_error = 335544344;
    constexpr qint64 unavailable = 335544375;
    constexpr qint64 wrong_ods = 335544379;
    constexpr qint64 login = 335544472;
    constexpr qint64 network_error = 335544721;
    constexpr qint64 net_connect_err = 335544722;
    constexpr qint64 io_open_err = 335544734;
    constexpr qint64 instance_conflict = 335544984;
} // namespace Codigo

// True when the error says the attachment itself is gone (network failure,
// server shut down or restarted, attachment killed), not that a statement
// was refused.
bool conexaoPerdida(const EDatabaseError &erro);
// True when the error is another transaction's lock or change in the way.
bool conflito(const EDatabaseError &erro);

struct Parametros
{
    QString host; // empty: the embedded engine opens the file itself
    QString database; // path of the database file
    QString user;
    QString password;
    int port = 3050;
};

// One attachment to a database.
class Anexo
{
public:
    explicit Anexo(const Parametros &p); // throws EDatabaseError
    ~Anexo(); // rolls back what is left, then detaches
    Anexo(const Anexo &) = delete;
    Anexo &operator=(const Anexo &) = delete;
    unsigned int *handle() { return &m_handle; }

    // A lost attachment: its transactions and statements are not touched
    // again (their handles died with it), and it is only let go.
    void marcarPerdido() { *m_vivo = false; }
    bool vivo() const { return *m_vivo; }
    const std::shared_ptr<bool> &sinalVivo() const { return m_vivo; }

private:
    unsigned int m_handle = 0;
    std::shared_ptr<bool> m_vivo = std::make_shared<bool>(true);
};

enum class Modo {
    Leitura, // READ COMMITTED, record version, READ ONLY, no wait
    Escrita, // READ COMMITTED, record version, READ WRITE, waits for locks up to a time-out
    // SNAPSHOT, READ ONLY: every statement sees the database as it was when
    // the transaction started (a sum over two tables that another
    // transaction moves rows between stays whole).
    Foto,
    // SNAPSHOT, READ WRITE, no wait: a row another transaction locked, or
    // changed after this one started, fails at once instead of waiting.
    FotoEscrita
};

// Seconds an attachment through a server waits for the server to answer
// (the client library would wait minutes for one that accepts the
// connection and says nothing).
constexpr int kEsperaConexao = 10;

// Seconds a write waits for another transaction's lock before it fails.
constexpr int kEsperaBloqueio = 5;

class Transacao
{
public:
    Transacao(Anexo &anexo, Modo modo);
    ~Transacao(); // rolls back when still active
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;
    void commit();
    void rollback() noexcept;
    bool ativa() const { return m_handle != 0; }
    Modo modo() const { return m_modo; }
    unsigned int *handle() { return &m_handle; }
    Anexo &anexo() const { return *m_anexo; }
    // Transactions this process has started on any attachment: lets a check
    // tell that a refused action never opened one, whatever else the server
    // is running meanwhile.
    static quint64 iniciadas();

private:
    Anexo *m_anexo;
    std::shared_ptr<bool> m_vivo;
    Modo m_modo;
    unsigned int m_handle = 0;
};

// A column of a statement's result.
struct Coluna
{
    QString nome;
    FieldType tipo;
    int tamanho; // characters for text, bytes otherwise
};

// One prepared statement with its parameters bound. Parameters are written
// ":name" in the text and given by name; only the program's own table and
// column names are ever part of the text.
class Comando
{
public:
    Comando(Transacao &transacao, const QString &sql, const QVariantHash &parametros = {});
    ~Comando();
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    const QVector<Coluna> &colunas() const;
    // Runs the statement; a select is left open on its first row to fetch.
    void executar();
    // The next row of a select; false (and the cursor closed) at the end.
    bool proxima(QVector<QVariant> &linha);
    void fechar() noexcept;
    // Rows inserted, updated or deleted by the last execution.
    qint64 linhasAfetadas();
    // The engine's plan for the prepared statement ("PLAN JOIN (...)").
    QString plano();

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

// Told of every statement this thread prepares, as written and with its
// values, while installed: a test reads the plans of what a screen ran.
using ObservadorSentencas = std::function<void(const QString &sql, const QVariantHash &parametros)>;
// Installs the observer for this thread (an empty one removes it) and
// returns the one it replaces.
ObservadorSentencas observarSentencas(ObservadorSentencas observador);

// The ":name" placeholders of a statement replaced by "?", and the names in
// their order (repeated names appear each time). Literals, quoted names and
// comments are left alone.
QString posicionais(const QString &sql, QStringList *nomes);

// Creates a database file (embedded engine when the host is empty), UTF8 by
// default, and leaves it detached. The file must not exist yet.
void criarBanco(const Parametros &p, int tamanhoPagina = 16384);

// Runs one statement as written, with no parameters and no ":name"
// rewriting: DDL and the bodies of procedures, triggers and blocks, whose
// ":variable" references belong to the engine.
void executarImediato(Transacao &transacao, const QString &sql);

// Asks the engine to stop what the attachment is running now, from any
// thread: the running statement then fails with the engine's "cancelled"
// error (see cancelada). The attachment stays usable.
// The attachment is named by its handle (Anexo::handle): a handle that
// is gone meanwhile is refused by the client library, harmlessly.
void cancelar(unsigned int handle) noexcept;
bool cancelada(const EDatabaseError &erro);

// A backup through the services manager of the engine that serves the
// database: "service_mgr" of the embedded engine in this process when the
// host is empty, of the server on that host otherwise (which then reads the
// database and writes the backup file itself, as its own user, on its own
// machine). The account goes in the service parameters only. Each line the
// service writes reaches linha as it comes; the call returns when the
// service has finished and throws EDatabaseError with the service's message
// when it fails.
struct Copia
{
    QString host;
    QString user;
    QString password;
    QString database; // the database file, as the engine names it
    QString arquivo; // the backup file to write
};
void copiarBanco(const Copia &copia, const std::function<void(const QString &linha)> &linha = {});
// A restore of the backup file copia.arquivo into the new database file
// copia.database, through the same services manager; a file already there
// is not written over.
void restaurarBanco(const Copia &copia, const std::function<void(const QString &linha)> &linha = {});
// The engine's own validation of a database (the services manager's online
// validation: every table's pages, records and indexes, while other
// attachments may stay open), through the same engine as a backup. Returns
// the lines it writes, which name each table and index it walks and each
// error it finds under them; throws EDatabaseError when it cannot run.
QStringList validarBanco(const Parametros &p);
// The engine's full validation of a database it holds alone (no other
// attachment may be open): besides checking it, this gives back the pages a
// killed run had taken and never linked to a table, which the validation
// then reports as warnings. It changes no row. Throws EDatabaseError when it
// cannot run (the database in use, among others).
void liberarPaginas(const Parametros &p);
// The services manager's name for a host ("service_mgr", "host:service_mgr").
QString nomeServico(const QString &host);

} // namespace Fb
