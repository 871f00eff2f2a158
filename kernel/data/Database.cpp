#include "Database.h"
#include "Errors.h"
#include <QMutex>
#include <QSqlError>
#include <QTcpSocket>
#include <QThread>

namespace {
QMutex g_mutex;
Database::Params g_params;
}

void Database::configure(const Params &params)
{
    QMutexLocker lock(&g_mutex);
    g_params = params;
}

Database::Params Database::params()
{
    QMutexLocker lock(&g_mutex);
    return g_params;
}

QString Database::connectionName()
{
    return QStringLiteral("brenvaldor-%1").arg(quintptr(QThread::currentThreadId()));
}

QString Database::errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QLatin1Char('\n') + text;
    return text;
}

void Database::raise(const QSqlError &error) { throw EDatabaseError(errorText(error)); }

QSqlDatabase Database::connection()
{
    const QString name = connectionName();
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    open();
    return QSqlDatabase::database(name, false);
}

void Database::open()
{
    const QString name = connectionName();
    const Params p = params();
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    if (db.isOpen())
        return;
    if (!p.host.isEmpty()) {
        // The client library waits minutes for a host that does not answer;
        // find that out quickly and say so.
        QTcpSocket probe;
        probe.connectToHost(p.host, quint16(p.port));
        if (!probe.waitForConnected(5000))
            throw EDatabaseError(QStringLiteral("Não foi possível alcançar o servidor %1 na porta %2: %3")
                                     .arg(p.host).arg(p.port).arg(probe.errorString()));
        probe.abort();
    }
    db.setHostName(p.host);
    if (!p.host.isEmpty())
        db.setPort(p.port);
    db.setDatabaseName(p.database);
    db.setUserName(p.user);
    db.setPassword(p.password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        const QSqlError error = db.lastError();
        throw EDatabaseError(errorText(error).isEmpty() ? QStringLiteral("Unable to open database") : errorText(error));
    }
}

void Database::closeThreadConnection()
{
    const QString name = connectionName();
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

Database::Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        raise(m_db.lastError());
}

Database::Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Database::Transaction::commit()
{
    if (!m_db.commit())
        raise(m_db.lastError());
    m_done = true;
}
