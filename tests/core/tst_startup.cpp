// Start-up, the connection and its failure paths, and the error log.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "Database.h"
#include "Errors.h"
#include "Form.Principal.Quentara.h"
#include "Form.Splash.h"
#include "Inicializacao.h"
#include "Sinais.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include "Clock.h"
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
QStringList lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString all = QString::fromLocal8Bit(f.readAll());
    QStringList l = all.split(QStringLiteral("\r\n"));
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
        setObjectName(QStringLiteral("FormCadastroTeste"));
        setWindowTitle(QStringLiteral("Cadastro de teste"));
        botao = new QPushButton(QStringLiteral("Salvar"), this);
        conectar(botao, &QPushButton::clicked, this, [this] {
            if (falhar)
                throw Exception(QStringLiteral("ERRO! Informe o nome"));
            ++cliques;
        });
        relogio = new QTimer(this);
        conectar(relogio, &QTimer::timeout, this, [this] {
            if (++disparos == 1)
                throw std::runtime_error(""); // no message: the box still says something
        });
    }
    QPushButton *botao;
    QTimer *relogio;
    bool falhar = true;
    int cliques = 0;
    int disparos = 0;
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TformSplash::setEscalaPausas(0.01); }
    void cleanup()
    {
        Clock::pin({});
        Database::closeThreadConnection();
    }

    void handlerErrorsAreLoggedShownAndTheWindowGoesOn()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("brenvaldor.log"));
        TException handler(log);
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
        janela.falhar = false;
        QTest::mouseClick(janela.botao, Qt::LeftButton);
        QCOMPARE(janela.cliques, 1);
        QVERIFY(dialogs.shown.isEmpty());

        // An error on a timer's tick: its block and a box in Portuguese, and
        // the timer goes on ticking.
        janela.relogio->start(0);
        QTRY_VERIFY(janela.disparos >= 3);
        janela.relogio->stop();
        QCOMPARE(lines(log).size(), 15);
        QCOMPARE(lines(log).mid(10),
            (QStringList{QStringLiteral("04/03/26 05:06:07 - ") + QString(43, QLatin1Char('=')),
                QStringLiteral("04/03/26 05:06:07 - Form: FormCadastroTeste"),
                QStringLiteral("04/03/26 05:06:07 - Caption: Cadastro de teste"),
                QStringLiteral("04/03/26 05:06:07 - Erro:std::runtime_error"),
                QStringLiteral("04/03/26 05:06:07 - Erro:")}));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Ocorreu um erro inesperado.")});

        // A silent abort reaches nobody.
        dialogs.clear();
        Aplicacao::report(&janela, EAbort());
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(lines(log).size(), 15);

        // No window, empty message: still five lines, and a box with text.
        Aplicacao::report(nullptr, Exception(QString()));
        QCOMPARE(lines(log).size(), 20);
        QCOMPARE(lines(log).at(18), QStringLiteral("04/03/26 05:06:07 - Erro:Exception"));
        QCOMPARE(lines(log).at(19), QStringLiteral("04/03/26 05:06:07 - Erro:"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Ocorreu um erro inesperado.")});
    }

    void unwritableLogStillShowsTheMessage()
    {
        ScriptedDialogs dialogs;
        TException handler(QStringLiteral("/proc/nao-existe/brenvaldor.log"));
        Aplicacao::report(nullptr, Exception(QStringLiteral("ERRO! Falhou")));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Falhou")});
    }

    void startsWithAGoodConnection()
    {
        const QString banco = TestDatabase::fresh();
        Database::closeThreadConnection();
        TestProgramDir programa(banco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // A port in the row other than 3050 changes nothing.
        {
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
        QTest::newRow("missing file") << "/tmp/nao-existe/BASE.FDB"
                                      << "";
        QTest::newRow("not a database") << "CONFIG"
                                        << "";
        QTest::newRow("empty row") << ""
                                   << "";
        QTest::newRow("host that does not answer") << "/tmp/x.fdb"
                                                   << "192.0.2.1";
    }
    void failedConnectionStartsFenwarelAndEnds()
    {
        QFETCH(QString, banco);
        QFETCH(QString, host);
        TestProgramDir programa;
        if (banco == QLatin1String("CONFIG"))
            banco = programa.file(QStringLiteral("Config/config.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("linha"));
            db.setDatabaseName(programa.file(QStringLiteral("Config/config.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            if (banco.isEmpty() && host.isEmpty())
                QVERIFY(q.exec(QStringLiteral("delete from fenwarel")));
            else {
                q.prepare(QStringLiteral("update fenwarel set local_bd = ?, host = ?"));
                q.addBindValue(banco);
                q.addBindValue(host.isEmpty() ? QString() : host);
                QVERIFY(q.exec());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("linha"));
        ScriptedDialogs dialogs;
        RecordingShell shell;
        Inicializacao::Programa inicio;
        QVERIFY(!Inicializacao::preparar(inicio));
        QVERIFY(!inicio.principal);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(
                     QStringLiteral("ERRO! Não foi possível estabelecer uma conexão com o banco de dados. ")),
            qPrintable(dialogs.lastText()));
        QVERIFY(dialogs.lastText().size() > 70); // the driver's reason follows
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
        QVERIFY(Aplicacao::terminated());
    }

    void unreadableSettingsAreLoggedThenFenwarelStarts()
    {
        TestProgramDir programa;
        QFile::remove(programa.file(QStringLiteral("Config/config.db")));
        ScriptedDialogs dialogs;
        RecordingShell shell;
        QTemporaryDir dir;
        TException handler(dir.filePath(QStringLiteral("b.log")));
        Inicializacao::Programa inicio;
        QVERIFY(!Inicializacao::preparar(inicio));
        QCOMPARE(lines(dir.filePath(QStringLiteral("b.log"))).size(), 5);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.lastText().contains(QStringLiteral("config.db")));
        QCOMPARE(shell.started, QStringList{programa.file(QStringLiteral("fenwarel"))});
    }
};

BRV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
