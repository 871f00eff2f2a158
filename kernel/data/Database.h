#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <functional>

class QSqlError;

namespace Fb {
class Anexo;
class Transacao;
} // namespace Fb

// Connections to the school database: one per thread, all opened with the
// same parameters (a connection must never cross threads).
//
// Transactions follow two rules:
// - reading: datasets and one-off reads run in the connection's READ
//   COMMITTED READ ONLY transaction, taken while a cursor is open and ended
//   when the last one closes. Firebird never lets such a transaction hold
//   back garbage collection, so a window left open all day costs the other
//   desks nothing, and each new read sees what other desks committed.
// - writing: every user operation that writes runs inside one
//   Database::Transaction, committed once; a dataset refuses to post or
//   delete outside one.
namespace Database {

struct Params
{
    QString host; // empty: the file is opened by the embedded engine
    QString database; // path of the database file
    QString user;
    QString password;
    int port = 3050;
};

// Sets the parameters every later connection uses.
void configure(const Params &params);
Params params();

// The calling thread's connection, opened on first use. Throws
// EDatabaseError when it cannot be opened.
Fb::Anexo &connection();
// Opens the calling thread's connection now (throws on failure).
void open();
// Whether the calling thread has an open connection.
bool isOpen();
// Closes and forgets the calling thread's connection (what it had not
// committed is rolled back).
void closeThreadConnection();
// Closes every thread's connection: the program's end, before the client
// library goes. No other thread may be using the database then.
void closeAll();
// Name of the calling thread's connection (for messages and tests).
QString connectionName();
// Whether a connection of that name is open (tests).
bool isOpen(const QString &name);

// The connection's shared read transaction (datasets' cursors); each acquire
// is paired with a release, and the last release ends it. The generation
// names the attachment the transaction belongs to (see generation()).
Fb::Transacao &acquireRead(int *generation = nullptr);
void releaseRead(int generation = -1) noexcept;
// Counts the calling thread's attachments: a cursor opened under another
// generation belongs to an attachment that was lost and replaced.
int generation();

// Runs work that uses the calling thread's connection. When the attachment
// turns out to be gone (network, server restart, attachment killed) and the
// running operation has written nothing yet, the connection is reopened and
// the work runs once more; otherwise the operation fails with a clear
// message and nothing it did is kept.
void retrying(const std::function<void()> &work);
// Tells the running operation that a statement wrote (see retrying).
void wrote();
// The running write transaction of the calling thread, or null.
Fb::Transacao *currentWrite();

// A statement that returns no rows, in the running transaction or, when
// there is none, in a transaction of its own committed at once.
void execute(const QString &sql, const QVariantHash &params = {});
// The same, and the rows it inserted, updated or deleted (one more call to
// the engine, so only where the count decides something).
qint64 executeCounting(const QString &sql, const QVariantHash &params = {});
// First column of the first row of a select, or a null QVariant; inside an
// operation it sees the operation's own writes.
QVariant scalar(const QString &sql, const QVariantHash &params = {});
// Every column of the first row of a select (empty when there is none), so
// that what one row holds is read in one statement, not one per column.
QVector<QVariant> row(const QString &sql, const QVariantHash &params = {});

// The driver's text of a QtSql error (the local settings files), for messages.
QString errorText(const QSqlError &error);
[[noreturn]] void raise(const QSqlError &error);

// One user operation's writes. The first Transaction of a thread starts a
// write transaction; one created while another runs joins it, and only the
// outermost commits. Destroyed without commit(), it rolls everything back
// (an inner one that is not committed dooms the whole operation).
class Transaction
{
public:
    Transaction();
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    static bool active();
    // Runs after the operation commits (a success message, a refresh);
    // at once when no operation is running. Dropped on rollback.
    static void afterCommit(std::function<void()> action);
    // Runs once the running operation has ended, committed or not (an error
    // box: no message waits for the user while the operation holds locks);
    // at once when no operation is running.
    static void afterEnd(std::function<void()> action);
    // Runs if the running operation rolls back (last registered first), so
    // that what held its writes in memory can put itself back.
    static void onRollback(std::function<void()> action);

private:
    int m_level = 0;
    bool m_done = false;
};

// Opens the calling thread's connection for a background task and closes it
// when the task ends.
class ThreadConnection
{
public:
    ThreadConnection() { open(); }
    ~ThreadConnection() { closeThreadConnection(); }
    ThreadConnection(const ThreadConnection &) = delete;
    ThreadConnection &operator=(const ThreadConnection &) = delete;
};

} // namespace Database
