/*
 * Shows the program's message, question and file boxes through one replaceable Dialogs object. The
 * Msg functions call Dialogs::instance(), which is the installed object or else the widget version
 * built here. The widget version shortens texts with Msg::abreviar() and sends both file choices
 * through escolherArquivo(), where a proxy model rewrites columns of Qt's file list. Its boxes run
 * with exec(), so a call returns once the user has closed the box.
 */
#include "Dialogs.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The window a box belongs to: the active window, but never a splash.
QWidget *owner()
{
    // With no active window, or with a splash as the active one, the box opens without a parent.
    QWidget *w = QApplication::activeWindow();
    return (w && w->windowType() == Qt::SplashScreen) ? nullptr : w;
}

QString appTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Brenvaldor") : name;
}

// Qt's own file dialog: it speaks the program's language, where the
// desktop's dialog would follow the machine's.
constexpr QFileDialog::Options kOpcoes = QFileDialog::DontUseNativeDialog;

// The file list's size, kind and date columns as the program writes them.
// Qt's file model formats them with the machine's locale (under LANG=C:
// "24 Dec 2026", "Folder"), not with the default locale the program sets.
class ArquivosEmPortugues final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &indice, int papel) const override
    {
        const auto *arquivos = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Other roles, such as icons, and a source that is not a file system model go through
        // unchanged.
        if (papel != Qt::DisplayRole || !arquivos || !indice.isValid())
            return QIdentityProxyModel::data(indice, papel);
        // The file model understands only its own indexes, not the proxy's.
        const QModelIndex origem = mapToSource(indice);
        const QLocale local;
        switch (indice.column()) {
        case 1: // size
            // Units count in 1024s: 1536 bytes read "1,50 kB" in a Brazilian locale. A folder's
            // size stays blank.
            return arquivos->isDir(origem) ? QString() : local.formattedDataSize(arquivos->size(origem), 2, QLocale::DataSizeTraditionalFormat);
        case 2: { // kind
            if (arquivos->isDir(origem))
                return QStringLiteral("Pasta");
            // Only what follows the last dot counts: "dados.tar.gz" reads "Arquivo gz".
            const QString sufixo = arquivos->fileInfo(origem).suffix();
            return sufixo.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo %1").arg(sufixo);
        }
        case 3: // date modified
            return local.toString(arquivos->lastModified(origem), QStringLiteral("dd/MM/yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(indice, papel);
        }
    }
};

QString escolherArquivo(
    QFileDialog::AcceptMode modo, const QString &caption, const QString &filter, const QString &inicial)
{
    // As QFileDialog::getOpenFileName/getSaveFileName, with the list above.
    QFileDialog dialogo(owner(), caption, inicial, filter);
    // Set before the proxy model, which Qt does not use in a native dialog.
    dialogo.setOptions(kOpcoes);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog is the proxy's parent and frees it.
    dialogo.setProxyModel(new ArquivosEmPortugues(&dialogo));
    if (!inicial.isEmpty() && modo == QFileDialog::AcceptSave)
        dialogo.selectFile(inicial);
    // Cancelling gives an empty string, which callers must take as no choice.
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.selectedFiles().value(0);
}

class WidgetDialogs final : public Dialogs
{
public:
    void message(Kind kind, const QString &title, const QString &text) override
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        switch (kind) {
        case Kind::Information:
            icon = QMessageBox::Information;
            break;
        case Kind::Warning:
            icon = QMessageBox::Warning;
            break;
        case Kind::Error:
            icon = QMessageBox::Critical;
            break;
        case Kind::Question:
            icon = QMessageBox::Question;
            break;
        case Kind::Plain:
            break;
        }
        QMessageBox box(icon, title.isEmpty() ? appTitle() : title, Msg::abreviar(text), QMessageBox::Ok, owner());
        box.exec();
    }

    bool question(const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, title, Msg::abreviar(text), QMessageBox::Yes | QMessageBox::No, owner());
        // The labels are set here, so they are Portuguese even when no Qt translation was loaded.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Não"));
        // Esc or closing the box counts as No.
        return box.exec() == QMessageBox::Yes;
    }

    QString openFileName(const QString &caption, const QString &filter) override
    {
        return escolherArquivo(QFileDialog::AcceptOpen, caption, filter, QString());
    }

    QString saveFileName(const QString &caption, const QString &filter, const QString &suggestedName) override
    {
        return escolherArquivo(QFileDialog::AcceptSave, caption, filter, suggestedName);
    }
};

// Not owned: whoever installs an object keeps it alive until install() replaces it or is given
// null.
Dialogs *g_installed = nullptr;

} // namespace

Dialogs &Dialogs::instance()
{
    static WidgetDialogs real;
    return g_installed ? *g_installed : real;
}

void Dialogs::install(Dialogs *dialogs) { g_installed = dialogs; }

namespace Msg {
void plain(const QString &text) { Dialogs::instance().message(Dialogs::Kind::Plain, appTitle(), text); }
void info(const QString &text, const QString &title)
{
    Dialogs::instance().message(Dialogs::Kind::Information, title.isEmpty() ? appTitle() : title, text);
}
void warning(const QString &text, const QString &title)
{
    Dialogs::instance().message(Dialogs::Kind::Warning, title.isEmpty() ? appTitle() : title, text);
}
void error(const QString &text, const QString &title)
{
    Dialogs::instance().message(Dialogs::Kind::Error, title.isEmpty() ? appTitle() : title, text);
}
// Unlike in the functions above, an empty title is passed on as it is.
bool ask(const QString &text, const QString &title) { return Dialogs::instance().question(title, text); }

QString abreviar(const QString &text)
{
    // A box wraps lines at blanks only: a longer run would widen it past the
    // screen, and too many lines would make it taller than the screen.
    constexpr qsizetype kPalavra = 80;
    constexpr qsizetype kTexto = 1500;
    const QChar reticencias(0x2026);
    QString saida;
    saida.reserve(std::min(text.size(), kTexto + 1));
    // Length of the current run without blanks. It counts dropped characters too, so only a blank,
    // a line break included, ends the cut.
    qsizetype corrida = 0;
    for (const QChar c : text) {
        // With 1500 characters kept and more to come, the ellipsis makes 1501, the size reserved;
        // a text of exactly 1500 ends without it.
        if (saida.size() >= kTexto) {
            saida += reticencias;
            break;
        }
        if (c.isSpace()) {
            corrida = 0;
        } else if (++corrida >= kPalavra) {
            // A run of 100 characters keeps its first 79, gets one ellipsis in place of the 80th
            // and loses the other 20.
            if (corrida == kPalavra)
                saida += reticencias;
            continue;
        }
        saida += c;
    }
    return saida;
}
} // namespace Msg
