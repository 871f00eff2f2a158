#pragma once
#include <QSqlDatabase>
#include <QString>

class QSqlError;

// Connections to the school database: one per thread, all opened with the
// same parameters (QtSql connections must not cross threads).
namespace Database {

struct Params
{
    QString host;     // empty: the file is opened by the embedded engine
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
QSqlDatabase connection();
// Opens the calling thread's connection now (throws on failure).
void open();
// Closes and forgets the calling thread's connection.
void closeThreadConnection();
// Name of the calling thread's connection.
QString connectionName();

// The driver's text of an error, for messages.
QString errorText(const QSqlError &error);
[[noreturn]] void raise(const QSqlError &error);

// Rolls back unless commit() was called; one transaction per connection.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db = connection());
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

// Opens the calling thread's connection for a background task and closes it
// when the task ends.
class ThreadConnection
{
public:
    ThreadConnection() { open(); }
    ~ThreadConnection() { closeThreadConnection(); }
};

} // namespace Database
