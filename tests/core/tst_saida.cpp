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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// The argument that runs the test's program as the child of the leak-check case.
constexpr char kBlocoTls[] = "--bloco-tls-na-saida";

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
        umaSaida(servidor, roteiro, sinal, falhaNoInicio);
    }

    // The leak check at a process's exit, with the block of thread-local
    // storage a library opened at run time gets starting 16 bytes into a
    // page (where the checker's runtime used to misread it and crash):
    // the check runs, finds nothing in a clean process and still reports
    // a block left behind.
    void theLeakCheckAtTheExitWithAThreadLocalBlockAtAPagesStart_data()
    {
        QTest::addColumn<bool>("vazar");
        QTest::newRow("nothing left behind") << false;
        QTest::newRow("a block left behind") << true;
    }

    void theLeakCheckAtTheExitWithAThreadLocalBlockAtAPagesStart()
    {
#if !defined(__SANITIZE_ADDRESS__)
        QSKIP("only the memory checker's build checks for leaks at the exit");
#endif
        QFETCH(bool, vazar);
        QProcess filho;
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
            {QLatin1String(kBlocoTls), vazar ? QStringLiteral("vazar") : QStringLiteral("limpo")});
        QVERIFY(filho.waitForFinished(60000));
        const QString saida = QString::fromUtf8(filho.readAll());
        // The fixture did place the block where the fault was.
        QVERIFY2(saida.contains(QLatin1String("bloco no byte 16 da pagina")), qPrintable(saida));
        QVERIFY2(!saida.contains(QLatin1String("Tracer caught signal")), qPrintable(saida));
        QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
        if (vazar) {
            QVERIFY2(saida.contains(QLatin1String("Direct leak of 77 byte(s) in 1 object(s)")), qPrintable(saida));
            QVERIFY(filho.exitCode() != 0);
        } else {
            QVERIFY2(!saida.contains(QLatin1String("LeakSanitizer")), qPrintable(saida));
            QCOMPARE(filho.exitCode(), 0);
        }
    }

private:
    void umaSaida(bool servidor, const QString &roteiro, int sinal, bool falhaNoInicio)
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
        // The leak checker's own crash at the exit means the check never ran.
        QVERIFY2(!saida.contains(QLatin1String("Tracer caught signal")), qPrintable(saida));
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

namespace {

// Run as a child process of the test (see above): the allocator's 40-byte
// blocks are taken until the next one starts 16 bytes into a page; the first
// read of the library's thread-local storage on this thread then gets it
// (the C library allocates the block on that read). The blocks taken stay
// referenced, so that only the one asked for leaks.
void *volatile g_perdido = nullptr; // the block left behind, once forgotten

int blocoTlsNaSaida(bool vazar)
{
    void *biblioteca = ::dlopen(BRENVALDOR_BLOCO_TLS, RTLD_NOW);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 2;
    }
    auto *blocoLocal = reinterpret_cast<char *(*)()>(::dlsym(biblioteca, "blocoLocal"));
    if (!blocoLocal)
        return 2;
    static void *tomados[1024];
    constexpr std::uintptr_t kPagina = 4096, kPasso = 64; // a 40-byte block's size class with its header
    for (void *&b : tomados) {
        b = std::malloc(40);
        if ((reinterpret_cast<std::uintptr_t>(b) + kPasso) % kPagina == 16)
            break;
    }
    char *bloco = blocoLocal();
    bloco[0] = 1;
    if (reinterpret_cast<std::uintptr_t>(bloco) % kPagina == 16)
        std::fprintf(stderr, "bloco no byte 16 da pagina\n");
    if (vazar) {
        g_perdido = std::malloc(77);
        g_perdido = nullptr;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], kBlocoTls) == 0)
        return blocoTlsNaSaida(std::strcmp(argv[2], "vazar") == 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    TestSupport::registrarServicos();
    TestSaida tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_saida.moc"
