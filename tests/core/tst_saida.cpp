// Every way out of the real program ends with exit code 0 and nothing
// printed of a crash. The program's binary runs in a folder of its own, on
// the demo database (by the embedded engine, and through the local server
// when scripts/test gives one), driven as a user would drive it: Qt loads the
// input plugin "roteiro" (tests/common/Roteiro.cpp), which types and clicks
// what the test writes to the program's standard input.
#include "Aplicacao.h"
#include "InstallationSettings.h"
#include "TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

const QString kEntrar = QStringLiteral("digitar edtUsuario ADMIN\n"
                                       "digitar edtSenha admin\n"
                                       "enter edtSenha\n"
                                       "clicar sbCancelar\n" // the demo desk closed yesterday: not opened now
                                       "esperar lblUsuario ADMIN\n");

// The program's folder: its binary, the input plugin, the settings files
// and a stand-in for Fenwarel that leaves a mark when started.
class PastaPrograma
{
public:
    PastaPrograma(const QString &banco, const QString &host, const QString &senha) : m_pasta(banco, host)
    {
        if (!senha.isEmpty()) {
            InstallationSettings::Values v;
            v.databasePassword = senha;
            v.cipherKey = QStringLiteral("chave-de-teste");
            InstallationSettings::write(arquivo(QStringLiteral("Config/instalacao.conf")), v);
        }
        ligar(QStringLiteral(BRENVALDOR_PROGRAMA), arquivo(QStringLiteral("brenvaldor")));
        QDir().mkpath(arquivo(QStringLiteral("generic")));
        ligar(QStringLiteral(BRENVALDOR_ROTEIRO), arquivo(QStringLiteral("generic/libroteiro.so")));
        QFile fenwarel(arquivo(QStringLiteral("fenwarel")));
        if (!fenwarel.open(QIODevice::WriteOnly))
            qFatal("could not write the Fenwarel stand-in");
        fenwarel.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/fenwarel-iniciado\"\n");
        fenwarel.close();
        fenwarel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString arquivo(const QString &relativo) const { return m_pasta.file(relativo); }

private:
    // A hard link where the file system allows one (the binary is large).
    static void ligar(const QString &de, const QString &para)
    {
        if (::link(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) != 0
            && !QFile::copy(de, para))
            qFatal("could not place %s", qPrintable(para));
    }
    TestProgramDir m_pasta;
};

} // namespace

class TestSaida : public QObject
{
    Q_OBJECT
private slots:
    void everyWayOutEndsWithZero_data()
    {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<int>("sinal");
        QTest::addColumn<bool>("falhaNoInicio");
        for (const bool servidor : {false, true}) {
            const char *motor = servidor ? "server" : "embedded";
            auto linha = [&](const char *caminho) -> QTestData & { return QTest::addRow("%s: %s", motor, caminho); };
            linha("SAIR at the login") << servidor << QStringLiteral("clicar img_btn_sair\n") << 0 << false;
            linha("the login closed") << servidor << QStringLiteral("fechar FormLogin\n") << 0 << false;
            linha("Sair on the menu bar") << servidor << kEntrar + QStringLiteral("clicar Sair\n") << 0 << false;
            linha("Sair on the user menu")
                << servidor << kEntrar + QStringLiteral("menu lblUsuario\nescolher PopupMenuUsuario Sair\n") << 0
                << false;
            linha("Encerrar, answered Sim") << servidor
                                            << kEntrar
                    + QStringLiteral("menu lblUsuario\nescolher PopupMenuUsuario Encerrar\n"
                                     "botao Sim\n")
                                            << 0 << false;
            linha("the window closed") << servidor << kEntrar + QStringLiteral("fechar formPrincialQuentara\n") << 0
                                       << false;
            linha("SIGTERM") << servidor << kEntrar << int(SIGTERM) << false;
            linha("SIGINT") << servidor << kEntrar << int(SIGINT) << false;
            linha("SIGTERM at the login")
                << servidor << QStringLiteral("esperar edtUsuario\n") << int(SIGTERM) << false;
            linha("failed start, its box closed") << servidor << QStringLiteral("botao OK\n") << 0 << true;
        }
    }

    void everyWayOutEndsWithZero()
    {
        QFETCH(bool, servidor);
        QFETCH(QString, roteiro);
        QFETCH(int, sinal);
        QFETCH(bool, falhaNoInicio);
        // A run in which the leak checker itself crashed proves nothing
        // either way: it is run again, at most twice; every other outcome
        // counts the first time.
        for (int vez = 0; vez < 3; ++vez) {
            bool verificadorCaiu = false;
            umaSaida(servidor, roteiro, sinal, falhaNoInicio, verificadorCaiu);
            if (!verificadorCaiu || QTest::currentTestFailed())
                return;
            qWarning("the leak checker crashed while stopping the threads; running again");
        }
        QFAIL("the leak checker crashed three times in a row");
    }

private:
    void umaSaida(bool servidor, const QString &roteiro, int sinal, bool falhaNoInicio, bool &verificadorCaiu)
    {
        QString host, senha;
        QTemporaryDir pastaBanco;
        QString banco = pastaBanco.filePath(QStringLiteral("BASE.FDB"));
        if (servidor) {
            host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
            senha = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
            if (host.isEmpty())
                QSKIP("no Firebird server given (scripts/test starts one)");
            // The server runs as its own user.
            QFile::setPermissions(pastaBanco.path(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                    | QFileDevice::WriteOther | QFileDevice::ExeOther);
        }
        if (falhaNoInicio) {
            banco = pastaBanco.filePath(QStringLiteral("nao-existe.fdb"));
        } else {
            QVERIFY(QFile::copy(TestDatabase::templatePath(true), banco));
            QFile::setPermissions(banco,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner
                    | (servidor ? QFileDevice::ReadOther | QFileDevice::WriteOther : QFileDevice::Permissions()));
        }
        PastaPrograma pasta(banco, host, senha);

        QProcess programa;
        programa.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(env);
        programa.start(
            pasta.arquivo(QStringLiteral("brenvaldor")), {QStringLiteral("-plugin"), QStringLiteral("roteiro")});
        QVERIFY(programa.waitForStarted());
        programa.write(roteiro.toUtf8());

        // Every command played; then the signal, if this way out is one.
        const int comandos = int(roteiro.count(QLatin1Char('\n')));
        QStringList feitos;
        QElapsedTimer relogio;
        relogio.start();
        while (feitos.size() < comandos && relogio.elapsed() < 120000 && programa.state() == QProcess::Running) {
            programa.waitForReadyRead(1000);
            while (programa.canReadLine())
                feitos << QString::fromUtf8(programa.readLine()).trimmed();
        }
        QCOMPARE(feitos.size(), comandos);
        for (const QString &f : feitos)
            QVERIFY2(f.startsWith(QLatin1String("ok ")), qPrintable(f));
        if (sinal) {
            QTest::qWait(300); // the window settles
            ::kill(pid_t(programa.processId()), sinal);
        }

        const bool terminou = programa.waitForFinished(60000);
        if (!terminou)
            programa.kill();
        const QString saida = QString::fromUtf8(programa.readAllStandardOutput() + programa.readAllStandardError());
        QVERIFY2(terminou, qPrintable(saida));
        if (saida.contains(QLatin1String("Tracer caught signal"))) {
            // The AddressSanitizer build's leak checker crashed in its own
            // thread-stopping step at the process's exit, before looking at a
            // single allocation (a fault of this compiler's checker that
            // shows now and then after a failed start).
            verificadorCaiu = true;
            return;
        }
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        for (const char *queda :
            {"AddressSanitizer", "LeakSanitizer", "runtime error", "Segmentation", "terminate called"})
            QVERIFY2(!saida.contains(QLatin1String(queda)), qPrintable(saida));
        // No error on the way out either (the error log is written on the first).
        QFile log(pasta.arquivo(QStringLiteral("brenvaldor.log")));
        QVERIFY2(!log.exists(), log.open(QIODevice::ReadOnly) ? log.readAll().constData() : "");
        if (falhaNoInicio)
            QTRY_VERIFY(QFile::exists(pasta.arquivo(QStringLiteral("fenwarel-iniciado"))));
    }
};

BRV_TEST_MAIN(TestSaida)
#include "tst_saida.moc"
