#pragma once
#include "Camera.h"
#include "Dialogs.h"
#include "Shell.h"
#include <QApplication>
#include <QHash>
#include <QList>
#include <QProcessEnvironment>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QVariantHash>
#include <QVector>
#include <functional>
#include <memory>

class QAbstractButton;
class QDialog;
class TformPrincialQuentara;
struct Tela;

// Records every box and answers questions and file dialogs from queues.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
    };
    ScriptedDialogs() { Dialogs::install(this); }
    ~ScriptedDialogs() override { Dialogs::install(nullptr); }

    // Both fail the test when shown inside an open write transaction.
    void message(Kind kind, const QString &title, const QString &text) override;
    bool question(const QString &title, const QString &text) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &filter, const QString &suggestedName) override;

    QList<Shown> shown;
    QQueue<bool> answers; // questions not answered here fail the test
    QQueue<QString> files; // file dialog results (empty: cancelled)
    QStringList fileFilters; // filters the file dialogs were opened with
    // Runs while a question is up, before it is answered (e.g. to look at
    // the database from another connection).
    std::function<void(const QString &text)> aoPerguntar;

    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }
};

// Records the programs the code asked to start or open.
class RecordingShell : public Shell
{
public:
    RecordingShell() { Shell::install(this); }
    ~RecordingShell() override { Shell::install(nullptr); }
    bool startProgram(const QString &program, const QStringList &arguments = {}) override
    {
        started << program;
        startedArguments << arguments;
        return true;
    }
    bool open(const QString &fileOrUrl) override
    {
        opened << fileOrUrl;
        return true;
    }
    QStringList started;
    QList<QStringList> startedArguments;
    QStringList opened;
};

// A stand-in for CUPS' lp, first in PATH while it lives: writes its
// arguments (one a line) and the job it read to files of its own; when told
// to fail, refuses like lp does for an unknown queue.
class LpGravador
{
public:
    explicit LpGravador(bool falhar = false);
    ~LpGravador();
    QStringList argumentos() const;
    QByteArray trabalho() const;
    QString pasta() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// Cameras fed by the test, installed for its lifetime: the devices they
// list, whether they start (an error text refuses), the still a capture
// gives; alimentar() sends a live frame to the cameras made.
class CamerasDeTeste
{
public:
    CamerasDeTeste();
    ~CamerasDeTeste();
    void alimentar(const QImage &quadro);

    QStringList dispositivos{QStringLiteral("Câmera de teste")};
    QString recusa; // not empty: the camera will not start, and says this
    QImage still; // what a capture gives
    int iniciadas = 0; // how many times a camera was started
    bool algumaAtiva() const;

private:
    class Camera;
    QList<Camera *> m_cameras; // the cameras made and not yet destroyed
};

namespace TestDatabase {
// Path of a database built once per test program from db/ (with the demo
// data when asked), shared read-only by every test case.
QString templatePath(bool demo = false);
// A fresh copy of the template for one test case; the calling thread's
// connection is pointed at it and opened. Returns the copy's path.
QString fresh(bool demo = false);
// A fresh copy of the template opened through the Firebird server the test
// command starts (BRV_TEST_SERVER_HOST, BRV_TEST_SERVER_PASSWORD), for tests
// of two desks at once: every thread's connection then goes through the
// server, as two workstations' would. Empty (nothing changed) when no
// server is given; the copy lives in `pasta`, which the server may use.
QString freshNoServidor(QTemporaryDir &pasta);
// Runs statements (DDL included) on the calling thread's connection.
void exec(const QString &sql);
// Every column of a table's row by ID (empty when there is no such row).
QVariantHash linha(const QString &tabela, int id);
// Each row of a select, its columns joined by "|" (empty for null), in the
// statement's order.
QStringList linhas(const QString &sql);
// The rows this connection has read so far, by table (the engine's own
// counters, index and sequential reads together).
QHash<QString, qint64> lidosPorTabela();
} // namespace TestDatabase

// Another workstation on the same database: an attachment of its own, each
// call in a transaction of its own (committed), as another desk would.
class OutraEstacao
{
public:
    OutraEstacao();
    ~OutraEstacao();
    void executar(const QString &sql, const QVariantHash &params = {});
    QList<QVector<QVariant>> linhas(const QString &sql, const QVariantHash &params = {});
    QVariant valor(const QString &sql, const QVariantHash &params = {});
    // Runs a statement in a transaction left open (its locks held) until
    // soltar() rolls it back (or confirmar() commits it).
    void segurar(const QString &sql, const QVariantHash &params = {});
    void soltar();
    void confirmar();

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

namespace TestSupport {
// A window's control by its object name (a pointer or a smart pointer to the
// window); the test stops, naming it, when there is none of that type.
template <class T, class Janela> T *filho(const Janela &janela, const char *nome)
{
    T *c = (&*janela)->template findChild<T *>(QString::fromLatin1(nome));
    if (!c)
        qFatal("no control %s", nome);
    return c;
}
// Runs `abrir` (a click, a route) and, when it opens a modal window of type
// J, `acao` on it while it shows; a window the action left open is closed.
// Returns whether one opened.
template <class J> bool comJanela(const std::function<void()> &abrir, const std::function<void(J &)> &acao)
{
    bool aberta = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *j = qobject_cast<J *>(QApplication::activeModalWidget())) {
            vigia.stop();
            aberta = true;
            acao(*j);
            if (j->isVisible())
                j->reject();
        }
    });
    vigia.start(10);
    abrir();
    vigia.stop();
    return aberta;
}
// The environment for a program this test kills (SIGKILL) in the middle of
// its work on the embedded engine: the engine's lock folder of its own
// (`travas`). Killed while it held the engine's shared memory, it would
// leave every later program that uses the same folder waiting on it for
// ever. Only for a program that is alone on its database while it runs
// (the lock folder is how programs on one database see each other).
QProcessEnvironment ambienteParaMatar(const QTemporaryDir &travas);
// Registers the services the program's start hands to the core (routes,
// cash control, start-up cash check), as the program does.
void registrarServicos();
// What the program does on its way out, before the connections and the
// application object go: the background worker's jobs (a window's totals,
// the summaries' check handed over at sign-in) end and the worker stops.
void encerrarPrograma();
// The text of a PDF file (pdftotext, page layout kept).
QString textoPdf(const QString &pdf);
// Presses a window's print button and, in the preview that opens, saves the
// report as a PDF file (through the scripted save dialog) and closes it.
// Returns the PDF's text; empty when no preview opened.
QString imprimirEmPdf(QAbstractButton *botao, ScriptedDialogs &dialogs, const QString &pdf);
// Shows the main window and signs in through its login window as a user
// would; the cash-desk opening offered after it is closed without opening a
// desk. Returns once the window is ready (false if it never got there).
// antesDeEntrar runs once while the login window is up, before anything is
// typed.
bool entrarNaPrincipal(TformPrincialQuentara &principal, const QString &usuario = QStringLiteral("ADMIN"),
    const QString &senha = QStringLiteral("admin"), const std::function<void()> &antesDeEntrar = {});
// Makes the window of every screen record whose window is built (a report
// filtered as its route opens it), shows it and hands it to the check; the
// window is deleted after the check. Fails when fewer than 40 were seen.
void cadaJanela(const std::function<void(const Tela &, QDialog &)> &conferir);
// Gives the offscreen platform one screen of the given size, all of it
// available to windows. Call before the application object exists (see
// BRV_TEST_MAIN_TELA).
void telaOffscreen(int largura, int altura);
// A month view of the enrolment statistics, with the table and date column
// whose rows it counts.
struct MesDasMatriculas
{
    const char *view;
    const char *tabela;
    const char *coluna;
};
// The four of them (enrolments, finalised, cancelled, locked).
const QList<MesDasMatriculas> &mesesDasMatriculas();
// Its months counted from the rows themselves, and read from its view: both
// give MES, ANO, QUANTIDADE in that order.
QString mesesDasLinhas(const MesDasMatriculas &m);
QString mesesDaView(const MesDasMatriculas &m);
} // namespace TestSupport

// A program folder of its own for one test: Config/config.db with a
// connection row for the given database, and the installation settings.
class TestProgramDir
{
public:
    explicit TestProgramDir(const QString &database = QString(), const QString &host = QString());
    ~TestProgramDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    // Runs statements on this folder's Config/config.db; the rows of the
    // last one, each row's columns joined by "|".
    QStringList config(const QStringList &sqls) const;

private:
    QTemporaryDir m_dir;
};

// Runs a test class under the program's application object (so errors from
// handlers reach the handler as in the program).
#define BRV_TEST_MAIN(TestClass)                                                                                       \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        Aplicacao app(argc, argv);                                                                                     \
        TestSupport::registrarServicos();                                                                              \
        TestClass tc;                                                                                                  \
        const int resultado = QTest::qExec(&tc, argc, argv);                                                           \
        TestSupport::encerrarPrograma();                                                                               \
        return resultado;                                                                                              \
    }

// The same on a screen of the given size (a small laptop's 1366x768, say).
#define BRV_TEST_MAIN_TELA(TestClass, largura, altura)                                                                 \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TestSupport::telaOffscreen(largura, altura);                                                                   \
        Aplicacao app(argc, argv);                                                                                     \
        TestSupport::registrarServicos();                                                                              \
        TestClass tc;                                                                                                  \
        const int resultado = QTest::qExec(&tc, argc, argv);                                                           \
        TestSupport::encerrarPrograma();                                                                               \
        return resultado;                                                                                              \
    }
