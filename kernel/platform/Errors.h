#pragma once
#include <QList>
#include <QString>
#include <exception>

// Errors that reach the user. A validation or database error carries the text
// the user sees; the application object logs it and shows it (see
// TException). EAbort ends an action silently: nobody reports it.
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }
    // Name written to the error log's first "Erro:" line.
    virtual QString className() const { return QStringLiteral("Exception"); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A database driver error (connection, statement, constraint), with the
// engine's error codes when it gave any.
class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
    EDatabaseError(QString message, QList<qint64> codes) : Exception(std::move(message)), m_codes(std::move(codes)) { }
    QString className() const override { return QStringLiteral("EDatabaseError"); }
    const QList<qint64> &codes() const noexcept { return m_codes; }
    bool hasCode(qint64 code) const noexcept { return m_codes.contains(code); }

private:
    QList<qint64> m_codes;
};

// Another workstation changed or deleted the row this window was writing,
// or holds it in a change not committed yet: nothing was written.
class EConcorrencia : public Exception
{
public:
    EConcorrencia()
        : Exception(QStringLiteral("ATENÇÃO! Este registro foi alterado ou excluído em outro computador. "
                                   "Atualize a pesquisa e tente novamente."))
    { }
    QString className() const override { return QStringLiteral("EConcorrencia"); }
};

// A silent abort: ends the current action; the handler drops it.
class EAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() { throw EAbort(); }
