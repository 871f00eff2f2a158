// Start-up, the connection and its failure paths, and the error log.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Form.Splash.h"
#include "Inicializacao.h"
#include "Sinais.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include "Clock.h"
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {
// Ends in a space so that an explanation can follow it directly. The cases that use it compare the
// start of the box's text with this string plus the expected reason, so wording and spacing both
// count.
const QString kFalhaConexao = QStringLiteral("ERRO! Não foi possível estabelecer uma conexão com o banco de dados. ");

// Runs a statement on a settings file, as another program would.
void sqlConfig(const QString &arquivo, const QString &sql)
{
    {
        // The connection has a name of its own, so the default connection stays untouched. The
        // inner block ends the life of db before removeDatabase runs; Qt warns that a connection
        // is still in use when a handle to it outlives that call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("config-teste"));
        db.setDatabaseName(arquivo);
        // qFatal ends the whole run. A QVERIFY in this helper would only return from the helper,
        // and the calling case would go on with a settings file that was not changed.
        if (!db.open() || !QSqlQuery(db).exec(sql))
            qFatal("could not change %s", qPrintable(arquivo));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("config-teste"));
}

// Reads a log back as a list of lines. A file that cannot be opened gives an empty list, so a log
// that was not created counts as zero lines.
QStringList lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString all = QString::fromLocal8Bit(f.readAll());
    // Only CR LF separates lines here. A log written with bare line feeds would come back as one
    // long line and break the counts below.
    QStringList l = all.split(QStringLiteral("\r\n"));
    // Text that ends in CR LF splits with an empty last piece: "a\r\nb\r\n" gives a, b and an
    // empty string. One such piece is dropped, so an empty file also yields an empty list.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A window whose button raises an error while told to, as a save handler
// would, and whose timer raises on its first tick only.
class JanelaComErro : public QWidget
{
public:
    JanelaComErro()
    {
        // The object name and the title are what the log is expected to show after "Form: " and
        // "Caption: ".
        setObjectName(QStringLiteral("FormCadastroTeste"));
        setWindowTitle(QStringLiteral("Cadastro de teste"));
        botao = new QPushButton(QStringLiteral("Salvar"), this);
        // The throw comes before the increment, so cliques counts only the clicks whose handler
        // ran to its end.
        conectar(botao, &QPushButton::clicked, this, [this] {
            if (falhar)
                throw Exception(QStringLiteral("ERRO! Informe o nome"));
            ++cliques;
        });
        relogio = new QTimer(this);
        // The counter goes up before the comparison and the throw, so the first tick raises with
        // disparos at 1 and later ticks just count.
        conectar(relogio, &QTimer::timeout, this, [this] {
            if (++disparos == 1)
                throw std::runtime_error(""); // no message: the box still says something
        });
    }
    // Both children are created with this window as parent, which deletes them; the pointers are
    // only for the test to reach them.
    QPushButton *botao;
    QTimer *relogio;
    bool falhar = true;
    int cliques = 0;
    int disparos = 0;
};
} // namespace

// Drives start-up and error reporting from outside: each case prepares a program folder, a
// settings file or a database, calls the real entry points and then checks what the user and the
// disk received. ScriptedDialogs gives the boxes that were shown, RecordingShell the programs that
// were started, and the log is read back through lines(). These helpers are locals created before
// the call under test, so they are in place when it runs and gone before the next case.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first case, so the scale of the splash pauses holds for the whole run.
    void initTestCase() { TformSplash::setEscalaPausas(0.01); }
    // Qt Test calls this after each case and each data row. It drops the pinned time and the
    // thread's connection, so neither a frozen clock nor an open database leaks into the next one.
    void cleanup()
    {
        Clock::pin({});
        Database::closeThreadConnection();
    }

    // Follows one log file through four kinds of error. Each logged error adds a block of five
    // lines, so the expected size goes 10, 15, 15, 20: two clicks, one timer error, a silent abort
    // that adds nothing, and a report without a window.
    void handlerErrorsAreLoggedShownAndTheWindowGoesOn()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("brenvaldor.log"));
        // The handler is not passed to anything below; being alive is what connects the raised
        // errors to this log, so it must exist before the first click.
        TException handler(log);
        // The log lines are compared whole, time stamp included, which works only with the clock
        // held still.
        Clock::pin(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        JanelaComErro janela;
        janela.show();
        QTest::mouseClick(janela.botao, Qt::LeftButton); // error in a control: its window is logged
        janela.botao->click(); // a second error appends, also when code clicks (as the F-keys do)
        const QStringList l = lines(log);
        QCOMPARE(l.size(), 10);
        QCOMPARE(l.mid(0, 5),
            (QStringList{QStringLiteral("04/03/26 05:06:07 - ") + QString(43, QLatin1Char('=')),
                QStringLiteral("04/03/26 05:06:07 - Form: FormCadastroTeste"),
                QStringLiteral("04/03/26 05:06:07 - Caption: Cadastro de teste"),
                QStringLiteral("04/03/26 05:06:07 - Erro:Exception"),
                QStringLiteral("04/03/26 05:06:07 - Erro:ERRO! Informe o nome")}));
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("ERRO! Informe o nome"), QStringLiteral("ERRO! Informe o nome")}));

        // The window keeps working: the next click runs its handler.
        dialogs.clear();
        // The same window and button are used on purpose: the two errors before must not have
        // disconnected or disabled anything.
        janela.falhar = false;
        QTest::mouseClick(janela.botao, Qt::LeftButton);
        QCOMPARE(janela.cliques, 1);
        QVERIFY(dialogs.shown.isEmpty());

        // An error on a timer's tick: its block and a box in Portuguese, and
        // the timer goes on ticking.
        janela.relogio->start(0);
        // QTRY_VERIFY keeps the event loop running until the condition holds or its time runs out.
        // The first tick raises, so reaching three proves that the timer survived its own error.
        QTRY_VERIFY(janela.disparos >= 3);
        janela.relogio->stop();
        QCOMPARE(lines(log).size(), 15);
        QCOMPARE(lines(log).mid(10),
            (QStringList{QStringLiteral("04/03/26 05:06:07 - ") + QString(43, QLatin1Char('=')),
                QStringLiteral("04/03/26 05:06:07 - Form: FormCadastroTeste"),
                QStringLiteral("04/03/26 05:06:07 - Caption: Cadastro de teste"),
                QStringLiteral("04/03/26 05:06:07 - Erro:std::runtime_error"),
                QStringLiteral("04/03/26 05:06:07 - Erro:")}));
        // The exception's text is empty. The log keeps it empty after "Erro:", while the user gets
        // a general sentence instead of a blank box.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Ocorreu um erro inesperado.")});

        // A silent abort reaches nobody.
        dialogs.clear();
        Aplicacao::report(&janela, EAbort());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(lines(log).size(), 15);

        // No window, empty message: still five lines, and a box with text.
        Aplicacao::report(nullptr, Exception(QString()));
        QCOMPARE(lines(log).size(), 20);
        // The fourth block starts at index 15, so 18 and 19 are its last two lines, the class and
        // the empty message.
        QCOMPARE(lines(log).at(18), QStringLiteral("04/03/26 05:06:07 - Erro:Exception"));
        QCOMPARE(lines(log).at(19), QStringLiteral("04/03/26 05:06:07 - Erro:"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Ocorreu um erro inesperado.")});
    }

    void unwritableLogStillShowsTheMessage()
    {
        ScriptedDialogs dialogs;
        // A folder under /proc cannot be created by a program, so the log cannot be opened, even
        // when the tests run as root. The box must still come up.
        TException handler(QStringLiteral("/proc/nao-existe/brenvaldor.log"));
        Aplicacao::report(nullptr, Exception(QStringLiteral("ERRO! Falhou")));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Falhou")});
    }

    void startsWithAGoodConnection()
    {
        const QString banco = TestDatabase::fresh();
        // Closes the connection left from preparing the database, so that the isOpen check at the
        // end speaks of the one start-up made.
        Database::closeThreadConnection();
        TestProgramDir programa(banco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // A port in the row other than 3050 changes nothing.
        {
            // The same rule as in sqlConfig: a named connection, with its handle gone before
            // removeDatabase. The value written is not even a number, and the port is still
            // expected to be 3050.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("porta"));
            db.setDatabaseName(programa.file(QStringLiteral("Config/config.db")));
            QVERIFY(db.open());
            QSqlQuery(db).exec(QStringLiteral("update fenwarel set port = 'abc'"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("porta"));
        Inicializacao::Programa inicio;
        QVERIFY(Inicializacao::preparar(inicio));
        QVERIFY(inicio.principal);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(shell.started.isEmpty());
        QCOMPARE(Database::params().port, 3050);
        QVERIFY(Database::isOpen());
    }

    void failedConnectionStartsFenwarelAndEnds_data()
    {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("explicacao"); // what the box says first, in Portuguese
        QTest::newRow("missing file") << "/tmp/nao-existe/BASE.FDB"
                                      << ""
                                      << "O arquivo do banco de dados /tmp/nao-existe/BASE.FDB não foi encontrado ou "
                                         "não pode ser aberto.";
        // CONFIG is a marker, since the program folder is known only when the case runs. The test
        // puts the path of the settings file there: a file that exists and opens, but is an SQLite
        // file and not a database of this server.
        QTest::newRow("not a database") << "CONFIG"
                                        << ""
                                        << "O arquivo CONFIG não é um banco de dados que este servidor possa abrir.";
        // The address is from a block reserved for documentation, so no real host should reply.
        // The expected text stops inside the verb because the program has two wordings, "não
        // responde" and "não respondeu em", and either may come.
        QTest::newRow("host that does not answer") << "/tmp/x.fdb"
                                                   << "192.0.2.1"
                                                   << "O servidor 192.0.2.1 não respond";
    }
    void failedConnectionStartsFenwarelAndEnds()
    {
        QFETCH(QString, banco);
        QFETCH(QString, host);
        QFETCH(QString, explicacao);
        TestProgramDir programa;
        if (banco == QLatin1String("CONFIG")) {
            banco = programa.file(QStringLiteral("Config/config.db"));
            // Must follow the line above, which turns banco from the marker into the real path
            // that the message is expected to name.
            explicacao.replace(QStringLiteral("CONFIG"), banco);
        }
        sqlConfig(programa.file(QStringLiteral("Config/config.db")),
            QStringLiteral("update fenwarel set local_bd = '%1', host = '%2'").arg(banco, host));
        ScriptedDialogs dialogs;
        RecordingShell shell;
        Inicializacao::Programa inicio;
        QVERIFY(!Inicializacao::preparar(inicio));
        QVERIFY(!inicio.principal);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(kFalhaConexao + explicacao), qPrintable(dialogs.lastText()));
        QVERIFY(dialogs.lastText().size() > 70); // the driver's reason follows
        // Comparing the whole list also proves that only one program was started, and from the
        // program's own folder.
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
        QVERIFY(Aplicacao::terminated());
    }

    // Each known failure is explained in Portuguese, the engine's text kept
    // below as the detail; an unknown one keeps the engine's text alone.
    void connectionFailuresAreExplained_data()
    {
        // The columns are the engine's text, its list of error codes, and how the explanation must
        // begin. The unknown row repeats the engine's text as its explanation, which is how the
        // test tells it from the others.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QList<qint64>>("codigos");
        QTest::addColumn<QString>("explicacao");
        const QString banco = QStringLiteral("/srv/escola/BASE.FDB");
        QTest::newRow("in use by another engine")
            << QStringLiteral("I/O error during \"lock\" operation for file \"%1\"\n-Database already opened with "
                              "engine instance, incompatible with current")
                   .arg(banco)
            << QList<qint64>{335544344, 335544984}
            << QStringLiteral("O arquivo do banco de dados %1 está em uso por outro programa").arg(banco);
        QTest::newRow("not a database") << QStringLiteral("file %1 is not a valid database").arg(banco)
                                        << QList<qint64>{335544323}
                                        << QStringLiteral("O arquivo %1 não é um banco de dados").arg(banco);
        QTest::newRow("server does not answer")
            << QStringLiteral("Unable to complete network request to host \"escola\".\n-Failed to establish a "
                              "connection.")
            << QList<qint64>{335544721, 335544722}
            << QStringLiteral("O servidor escola não responde.");
        // The engine's text names no host here, so "escola" in the answer can only come from the
        // connection parameters.
        QTest::newRow("wrong account") << QStringLiteral("Your user name and password are not defined. Ask your "
                                                         "database administrator to set up a Firebird login.")
                                       << QList<qint64>{335544472}
                                       << QStringLiteral("O servidor escola recusou o usuário ou a senha");
        QTest::newRow("unknown") << QStringLiteral("something else") << QList<qint64>{335544000}
                                 << QStringLiteral("something else");
    }
    void connectionFailuresAreExplained()
    {
        QFETCH(QString, motor);
        QFETCH(QList<qint64>, codigos);
        QFETCH(QString, explicacao);
        Database::Params params;
        params.host = QStringLiteral("escola");
        params.database = QStringLiteral("/srv/escola/BASE.FDB");
        // The error is built by hand and passed straight to the function, so these rows need
        // neither a server nor a database file.
        const QString texto = TDataModule1::explicarFalha(EDatabaseError(motor, codigos), params);
        QVERIFY2(texto.startsWith(explicacao), qPrintable(texto));
        if (explicacao != motor)
            QVERIFY2(texto.endsWith(QStringLiteral("\n\nDetalhe: ") + motor), qPrintable(texto));
        else
            QCOMPARE(texto, motor);
    }

    void aServerThatSaysNothingIsGivenUpInTimeWhileTheLoopRuns()
    {
        // It accepts connections on the database port of an address of its
        // own and never answers.
        QTcpServer mudo;
        QString endereco;
        // The port is set, so the address is varied: another server may already hold it on the
        // usual loopback address. Up to twenty random addresses are tried, until listen succeeds;
        // bounded leaves out its upper limit, so no part is ever 255.
        for (int i = 0; i < 20 && !mudo.isListening(); ++i) {
            auto *r = QRandomGenerator::global();
            endereco =
                QStringLiteral("127.%1.%2.%3").arg(r->bounded(1, 255)).arg(r->bounded(1, 255)).arg(r->bounded(2, 255));
            mudo.listen(QHostAddress(endereco), 3050);
        }
        QVERIFY(mudo.isListening());
        TestProgramDir programa(QStringLiteral("/srv/brenvaldor/BASE_DADOS.FDB"), endereco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        int tiques = 0;
        QTimer relogio;
        relogio.setInterval(50);
        // Counts how often the event loop gets to run while preparar waits. If the wait blocked
        // this thread, the count would stay near zero.
        connect(&relogio, &QTimer::timeout, [&tiques] { ++tiques; });
        relogio.start();
        QElapsedTimer tempo;
        tempo.start();
        Inicializacao::Programa inicio;
        QVERIFY(!Inicializacao::preparar(inicio));
        const qint64 ms = tempo.elapsed();
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        // The server notes a new connection only when the event loop runs, so this too depends on
        // the loop going on during the wait.
        QVERIFY(mudo.hasPendingConnections()); // it was asked, and kept silent
        // The loop ran all along the wait: the clock ticked.
        QVERIFY2(tiques >= ms / 50 / 2, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(tiques).arg(ms)));
        // A tick each 50 ms would give 100 in 5000 ms; half of that, 50, is enough, which leaves
        // room for a slow machine.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(
                     kFalhaConexao + QStringLiteral("O servidor %1 não respondeu em").arg(endereco)),
            qPrintable(dialogs.lastText()));
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
    }

    void aBrokenSettingsFileSaysWhichFileAndWhatToDo_data()
    {
        QTest::addColumn<QString>("defeito");
        QTest::addColumn<QString>("esperado");
        // Also chooses the opening expected in the box: a logged error speaks of the settings file
        // at once, one that is not logged comes after the general connection failure text.
        QTest::addColumn<bool>("registrado"); // in the error log, as any error that reaches the handler
        const QString danificado = QStringLiteral("está danificado ou não é um arquivo de configuração. Apague-o ou "
                                                  "renomeie-o e execute o instalador (brenvaldor-instalar)");
        const QString semBanco =
            QStringLiteral("não informa o banco de dados. Use \"Restaurar Conexão\" no Fenwarel ou "
                           "execute o instalador (brenvaldor-instalar).");
        QTest::newRow("missing") << "missing"
                                 << "não existe. Execute o instalador (brenvaldor-instalar)" << true;
        QTest::newRow("garbage") << "garbage" << danificado << true;
        QTest::newRow("truncated") << "truncated" << danificado << true;
        QTest::newRow("no table") << "no table"
                                  << "não tem a tabela da conexão. Execute o instalador (brenvaldor-instalar)" << true;
        QTest::newRow("no row") << "no row" << semBanco << false;
        QTest::newRow("empty row") << "empty row" << semBanco << false;
    }
    void aBrokenSettingsFileSaysWhichFileAndWhatToDo()
    {
        QFETCH(QString, defeito);
        QFETCH(QString, esperado);
        QFETCH(bool, registrado);
        TestProgramDir programa(QStringLiteral("/srv/brenvaldor/BASE_DADOS.FDB"));
        const QString arquivo = programa.file(QStringLiteral("Config/config.db"));
        if (defeito == QLatin1String("missing")) {
            QFile::remove(arquivo);
        } else if (defeito == QLatin1String("garbage")) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // About 76 kB of plain text, 38 bytes for each of the 2000 lines. The block closes the
            // file, so all of it is on disk before start-up reads it.
            for (int i = 0; i < 2000; ++i)
                f.write("isto nao e um arquivo de configuracao\n");
        } else if (defeito == QLatin1String("truncated")) {
            // The SQLite header is in the part that stays, so the file still presents itself as a
            // database while the pages after it are gone.
            QVERIFY(QFile::resize(arquivo, 4096)); // the first page only
        } else if (defeito == QLatin1String("no table")) {
            sqlConfig(arquivo, QStringLiteral("drop table fenwarel"));
        } else if (defeito == QLatin1String("no row")) {
            sqlConfig(arquivo, QStringLiteral("delete from fenwarel"));
        } else {
            sqlConfig(arquivo, QStringLiteral("update fenwarel set local_bd = '', host = ''"));
        }
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // Declared before the handler and so destroyed after it, which keeps the log's folder in
        // place for as long as the handler lives.
        QTemporaryDir dir;
        TException handler(dir.filePath(QStringLiteral("b.log")));
        Inicializacao::Programa inicio;
        QVERIFY(!Inicializacao::preparar(inicio));

        QCOMPARE(dialogs.shown.size(), 1); // shown once
        const QString texto = dialogs.lastText();
        QVERIFY2(texto.startsWith(registrado ? QStringLiteral("ERRO! O arquivo de configuração da conexão ")
                                             : kFalhaConexao + QStringLiteral("O arquivo de configuração ")),
            qPrintable(texto));
        QVERIFY2(texto.contains(arquivo + QLatin1Char(' ')) && texto.contains(esperado), qPrintable(texto));
        // Pieces of raw SQLite and driver messages that must not reach the user. The last one, a
        // pair of quotes with nothing between them, would show a name left blank in a sentence.
        for (const char *cru : {"Unable to", "not a database", "malformed", "no such table", "\"\""})
            QVERIFY2(!texto.contains(QLatin1String(cru)), qPrintable(texto));
        // One block of five lines, or no log at all, which lines() also reports as zero.
        QCOMPARE(lines(dir.filePath(QStringLiteral("b.log"))).size(), registrado ? 5 : 0);
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
        QVERIFY(Aplicacao::terminated());
    }

    void aHostNameOfSeventyThousandCharactersFitsTheScreen()
    {
        TestProgramDir programa(QStringLiteral("/srv/brenvaldor/BASE_DADOS.FDB"), QString(70000, QLatin1Char('h')));
        RecordingShell shell;
        // The real box: its size and text are read while it is up, then OK.
        QRect caixa;
        QString texto;
        QTimer olhar;
        // The modal box runs an event loop of its own, so this timer still fires while preparar is
        // held by the box. Size and text are copied before the click, as the box may be gone after
        // it. The timer is declared after the variables it fills and is destroyed before them.
        connect(&olhar, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                caixa = box->frameGeometry();
                texto = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        olhar.start(20);
        Inicializacao::Programa inicio;
        // Inside a running loop, where boxes show even after earlier test
        // cases asked the program to end; start-up's own end leaves it.
        bool preparado = true;
        // preparado starts as true, so the check below also fails if this call did not run at all.
        QTimer::singleShot(0, [&] { preparado = Inicializacao::preparar(inicio); });
        QApplication::exec();
        QVERIFY(!preparado);
        QVERIFY2(texto.startsWith(kFalhaConexao), qPrintable(texto));
        const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(caixa.width() <= tela.width() && caixa.height() <= tela.height(),
            qPrintable(QStringLiteral("%1x%2").arg(caixa.width()).arg(caixa.height())));
        // The ellipsis shows that the name was cut, and the length limit shows that the 70000
        // characters did not all get through.
        QVERIFY(texto.contains(QStringLiteral("hhhh…")));
        QVERIFY(texto.size() < 1000);
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
    }

    void aDatabaseFileRemovedOrReplacedIsSaidAtTheNextStatement_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("removed") << "removed";
        QTest::newRow("replaced") << "replaced"; // another file renamed over it
        QTest::newRow("overwritten") << "overwritten"; // another database copied into it
    }
    void aDatabaseFileRemovedOrReplacedIsSaidAtTheNextStatement()
    {
        QFETCH(QString, como);
        const QString banco = TestDatabase::fresh(true);
        // This read opens the connection while the file is still whole, so the change below
        // happens under a program already at work. It also proves that the table has rows.
        QVERIFY(Database::scalar(QStringLiteral("select count(*) from DIAS")).toInt() > 0);
        if (como == QLatin1String("removed")) {
            QVERIFY(QFile::remove(banco));
        } else if (como == QLatin1String("replaced")) {
            const QString outro = banco + QStringLiteral(".outro");
            QVERIFY(QFile::copy(TestDatabase::templatePath(false), outro));
            // The C function is used because QFile::rename refuses a target that already exists.
            // Here the path must go to a different file in one step, while the engine still holds
            // the old one.
            QCOMPARE(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(banco).constData()), 0);
        } else {
            QFile modelo(TestDatabase::templatePath(false));
            QFile arquivo(banco);
            // Unlike the renamed case, the file itself stays and only its content changes. Both
            // files close at the end of this branch, so the new bytes are written before the next
            // statement.
            QVERIFY(modelo.open(QIODevice::ReadOnly) && arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            arquivo.write(modelo.readAll());
        }
        const QString mensagem = QStringLiteral("ERRO! O arquivo do banco de dados %1 foi removido ou substituído "
                                                "enquanto o programa estava aberto.")
                                     .arg(banco);
        // A read and a write each say so, and nothing is written.
        for (int vez = 0; vez < 2; ++vez) {
            // The write comes after the read has already failed, so the second pass also proves
            // that a first error does not let the next statement through.
            try {
                if (vez == 0) {
                    SqlDataSet ds;
                    ds.setSQL(QStringLiteral("select * from DIAS"));
                    ds.open();
                } else {
                    Database::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (9999, 'X')"));
                }
                QFAIL("the statement ran on a file that is gone");
            } catch (const EDatabaseError &e) {
                QVERIFY2(e.message().startsWith(mensagem), qPrintable(e.message()));
            }
        }
    }
};

BRV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
