#pragma once
#include <QString>
#include <QStringList>

// Starting other programs and opening documents or links with the desktop.
// Nothing waits for what it starts. Tests install a recorder.
class Shell
{
public:
    virtual ~Shell() = default;
    // Starts a program file without waiting; false when it could not start.
    virtual bool startProgram(const QString &program, const QStringList &arguments = {}) = 0;
    // Opens a file or link with the desktop's default program.
    virtual bool open(const QString &fileOrUrl) = 0;

    static Shell &instance();
    static void install(Shell *shell); // nullptr restores the real one; not owned
};
