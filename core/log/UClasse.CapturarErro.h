#pragma once
#include <QString>
#include <exception>

class QObject;

// The main program's handler of unhandled errors: appends a block of lines
// about the error and its window to the log beside the program, then shows
// the error's message.
class TException
{
public:
    // Installs itself as the application's handler.
    TException();
    explicit TException(const QString &logFile); // another log file (tests)
    ~TException();

    // Appends one time-stamped line; never raises.
    void GravarLog(const QString &Value) const;
    void TrataException(QObject *sender, const std::exception &error) const;
    // Writes an error's lines without showing anything (background tasks,
    // which must not touch windows).
    void RegistrarErro(const QString &form, const QString &caption, const std::exception &error) const;
    const QString &logFile() const { return FLogFile; }

    // The one instance, created before any window.
    static TException &instance();

private:
    QString FLogFile;
};
