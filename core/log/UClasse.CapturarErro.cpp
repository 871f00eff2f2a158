#include "UClasse.CapturarErro.h"
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRecursiveMutex>
#include <QWidget>

namespace {
QString defaultLogFile()
{
    // Named like the program, in the installation's folder (beside the
    // program when it runs from a folder of its own).
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return AppPaths::file(program.completeBaseName() + QStringLiteral(".log"));
}

// The window an error belongs to: the sender if it is a window, else the
// window that holds the sender.
QWidget *windowOf(QObject *sender)
{
    for (QObject *o = sender; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget *>(o)->window();
    return nullptr;
}
} // namespace

TException::TException() : TException(defaultLogFile()) { }

namespace {
// The log holds what users typed and the database said: its owner's only.
constexpr QFileDevice::Permissions kSoDoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

TException::TException(const QString &logFile) : FLogFile(logFile)
{
    // A log left readable by an earlier version is closed to others.
    if (QFile::exists(FLogFile))
        QFile::setPermissions(FLogFile, kSoDoDono);
    Aplicacao::setHandler([this](QObject *sender, const std::exception &error) { TrataException(sender, error); });
}

TException::~TException() { Aplicacao::setHandler(nullptr); }

TException &TException::instance()
{
    static TException handler;
    return handler;
}

namespace {
QRecursiveMutex g_log; // background tasks write here too; a block stays together
}

void TException::GravarLog(const QString &Value) const
{
    QMutexLocker lock(&g_log);
    QFile file(FLogFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, kSoDoDono))
        return; // a log that cannot be written never hides the user's message
    const QString line = Clock::now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QStringLiteral(" - ") + Value
        + QStringLiteral("\r\n");
    file.write(line.toLocal8Bit());
}

void TException::RegistrarErro(const QString &form, const QString &caption, const std::exception &error) const
{
    const auto *e = dynamic_cast<const Exception *>(&error);
    const QString message = e ? e->message() : QString::fromLocal8Bit(error.what());
    const QString className = Aplicacao::classeDoErro(error);
    QMutexLocker lock(&g_log);
    GravarLog(QString(43, QLatin1Char('=')));
    GravarLog(QStringLiteral("Form: ") + form);
    GravarLog(QStringLiteral("Caption: ") + caption);
    GravarLog(QStringLiteral("Erro:") + className);
    GravarLog(QStringLiteral("Erro:") + message);
}

void TException::TrataException(QObject *sender, const std::exception &error) const
{
    QWidget *window = windowOf(sender);
    QString name, caption;
    if (window) {
        name = window->objectName();
        caption = window->windowTitle();
    } else if (sender) {
        name = sender->objectName();
    }
    RegistrarErro(name, caption, error);
    // The log keeps the message as it came (even empty); the box always
    // tells the user something.
    Msg::plain(Aplicacao::textoDoErro(error));
}
