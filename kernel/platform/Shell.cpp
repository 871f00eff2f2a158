#include "Shell.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
class DesktopShell final : public Shell
{
public:
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
    }
    bool open(const QString &fileOrUrl) override
    {
        const QUrl url = QFileInfo::exists(fileOrUrl) ? QUrl::fromLocalFile(fileOrUrl) : QUrl(fileOrUrl);
        return QDesktopServices::openUrl(url);
    }
};
Shell *g_installed = nullptr;
} // namespace

Shell &Shell::instance()
{
    static DesktopShell real;
    return g_installed ? *g_installed : real;
}

void Shell::install(Shell *shell) { g_installed = shell; }
