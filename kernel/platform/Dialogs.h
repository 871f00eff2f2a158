#pragma once
#include <QString>
#include <QStringList>

// Every message box, yes/no question and file dialog goes through here, so
// that tests can script the answers and read the exact texts shown.
class Dialogs
{
public:
    enum class Kind { Plain, Information, Warning, Error, Question };

    virtual ~Dialogs() = default;
    // A box with one OK button.
    virtual void message(Kind kind, const QString &title, const QString &text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const QString &title, const QString &text) = 0;
    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const QString &caption, const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &filter, const QString &suggestedName) = 0;

    static Dialogs &instance();
    // Replaces the service (tests); nullptr restores the real one. Not owned.
    static void install(Dialogs *dialogs);
};

// The message shapes the program uses everywhere.
namespace Msg {
void plain(const QString &text); // ShowMessage-like box
void info(const QString &text, const QString &title = QString());
void warning(const QString &text, const QString &title = QString());
void error(const QString &text, const QString &title = QString());
bool ask(const QString &text, const QString &title = QStringLiteral("Pergunta do sistema"));
// The text cut to fit a box on the screen: a run without blanks longer than
// a line, and a text longer than a box holds, end in "…".
QString abreviar(const QString &text);
} // namespace Msg
