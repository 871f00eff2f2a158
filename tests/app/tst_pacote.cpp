// The installable package: built by CPack from this build, it holds the
// programs, templates, schema, desktop entries and icons, declares what it
// needs of Debian, passes lintian where lintian is installed, and, unpacked
// into a scratch root, its installer makes an installation's folder and its
// program starts on it to the login window, writing nothing beside itself.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// Builds the package once and then looks at it from outside, with Debian's own tools and by
// running what it holds. initTestCase comes first and leaves the package's path in m_deb, which
// the other slots read. rodar runs the tools and the installer to their end and returns what they
// print; the program itself has its own QProcess, because the test talks to it while it runs.
// arquivosSob lists the program's folder before and after that run, to show whether anything was
// added or removed.
QString rodar(const QString &programa, const QStringList &argumentos, const QString &pasta = {},
    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int *codigo = nullptr)
{
    QProcess p;
    // Error messages land in the returned text, so a failed check can print them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    // An empty pasta leaves the child in the test's own working directory.
    if (!pasta.isEmpty())
        p.setWorkingDirectory(pasta);
    p.start(programa, argumentos);
    p.waitForFinished(300000);
    // Callers that judge only the text pass no pointer; a crash is reported as -1.
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// Lists folders and hidden files too, so even a new empty folder shows. The paths are relative and
// sorted because QDirIterator promises no order, and two lists are compared entry by entry.
QStringList arquivosSob(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

} // namespace

// If initTestCase fails, Qt Test does not run the other slots, so they can rely on m_deb.
class TestPacote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        int codigo = 0;
        // Runs in the build folder because CPack looks for its configuration in the current
        // directory; -B puts the package into the temporary folder instead of the build tree.
        const QString saida = rodar(QStringLiteral("cpack"),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_pasta.path()},
            QStringLiteral(BRENVALDOR_BINARY_DIR), QProcessEnvironment::systemEnvironment(), &codigo);
        QVERIFY2(codigo == 0, qPrintable(saida));
        const QStringList pacotes = QDir(m_pasta.path()).entryList({QStringLiteral("brenvaldor_*_amd64.deb")});
        // Exactly one, so that first() below can only mean the package just built.
        QCOMPARE(pacotes.size(), 1);
        m_deb = m_pasta.filePath(pacotes.first());
    }

    void declaraNomeVersaoEDependencias()
    {
        const QString info = rodar(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), m_deb});
        QVERIFY2(info.contains(QLatin1String("Package: brenvaldor")), qPrintable(info));
        QVERIFY(info.contains(QLatin1String("Architecture: amd64")));
        QVERIFY(QFileInfo(m_deb).fileName().startsWith(QStringLiteral("brenvaldor_%1_").arg(QLatin1String(BRENVALDOR_VERSAO))));
        // Takes the text after "Depends:" up to the end of its line: "Depends: a, b" followed by
        // another field gives " a, b".
        const auto depende = info.section(QLatin1String("Depends:"), 1).section(QLatin1Char('\n'), 0, 0);
        // Each name is searched as part of the line, so a version requirement after it does not
        // matter.
        for (const char *d : {"libqt6widgets6", "libqt6charts6", "libqt6multimedia6", "libfbclient2",
                 "firebird3.0-server-core", "libqrencode4", "libxlsxwriter", "libzip4", "libqt6sql6-sqlite",
                 "qt6-translations-l10n"})
            QVERIFY2(depende.contains(QLatin1String(d)), qPrintable(QStringLiteral("%1 not in: %2").arg(QLatin1String(d), depende)));
    }

    void levaOsProgramasEOQueOsAcompanha()
    {
        const QString conteudo = rodar(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        // The paths begin with "./" because that is how dpkg-deb lists the contents.
        for (const char *f : {"./usr/lib/brenvaldor/brenvaldor", "./usr/lib/brenvaldor/fenwarel",
                 "./usr/lib/brenvaldor/mobrenta", "./usr/lib/brenvaldor/brenvaldor-instalar",
                 "./usr/bin/brenvaldor", "./usr/bin/fenwarel", "./usr/bin/mobrenta", "./usr/bin/brenvaldor-instalar",
                 "./usr/lib/brenvaldor/db/esquema.sql", "./usr/lib/brenvaldor/db/upgrade/0001-versao-do-banco.sql",
                 "./usr/lib/brenvaldor/relatorios/recibo_venda.rel",
                 "./usr/lib/brenvaldor/modelo contrato/Modelo contrato.docx",
                 "./usr/lib/brenvaldor/Modelo certificado/Certificado.docx",
                 "./usr/share/applications/brenvaldor.desktop", "./usr/share/applications/fenwarel.desktop",
                 "./usr/share/icons/hicolor/scalable/apps/brenvaldor.svg",
                 "./usr/share/icons/hicolor/scalable/apps/fenwarel.svg", "./usr/share/doc/brenvaldor/copyright"})
            QVERIFY2(conteudo.contains(QLatin1String(f)), f);
    }

    void lintianNaoAchaErros()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty())
            QSKIP("lintian is not installed");
        const QString saida = rodar(lintian, {m_deb});
        // Lintian marks errors with "E: "; warnings, marked "W: ", do not fail the test.
        for (const QString &l : saida.split(QLatin1Char('\n')))
            QVERIFY2(!l.startsWith(QLatin1String("E: ")), qPrintable(saida));
    }

    void instalado_comecaNaTelaDeEntrada()
    {
        const QString raiz = m_pasta.filePath(QStringLiteral("raiz"));
        int codigo = 0;
        // The -x option only unpacks: it needs no root rights, runs no package scripts and does
        // not register the package.
        QString saida = rodar(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_deb, raiz}, {},
            QProcessEnvironment::systemEnvironment(), &codigo);
        QVERIFY2(codigo == 0, qPrintable(saida));
        const QString programa = raiz + QStringLiteral("/usr/lib/brenvaldor");
        // The test's input plugin, which plays a user, beside the program.
        QDir().mkpath(programa + QStringLiteral("/generic"));
        // Qt looks for generic plugins in a folder of that name beside the program. The copy is
        // made before the list below, so the plugin is not taken for something the program wrote.
        QVERIFY(QFile::copy(QStringLiteral(BRENVALDOR_ROTEIRO), programa + QStringLiteral("/generic/libroteiro.so")));
        const QStringList antes = arquivosSob(programa);

        const QString instalacao = m_pasta.filePath(QStringLiteral("escola"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Names the installation's folder for both the installer and the program, so neither gets
        // --pasta.
        env.insert(QStringLiteral("BRENVALDOR_PASTA"), instalacao);
        // Qt's offscreen platform draws in memory, so no display is needed.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        saida = rodar(programa + QStringLiteral("/brenvaldor-instalar"),
            {QStringLiteral("--banco"), instalacao + QStringLiteral("/bd/BASE_DADOS.FDB"), QStringLiteral("--criar-banco"),
                QStringLiteral("--demo")},
            {}, env, &codigo);
        QVERIFY2(codigo == 0, qPrintable(saida));
        for (const char *f : {"Config/config.db", "Config/instalacao.conf", "config.db", "bd/BASE_DADOS.FDB"})
            QVERIFY2(QFileInfo::exists(instalacao + QLatin1Char('/') + QLatin1String(f)), f);

        QProcess brenvaldor;
        brenvaldor.setProcessEnvironment(env);
        // The replies are read from standard output; a warning on standard error must not slip in
        // between them.
        brenvaldor.setProcessChannelMode(QProcess::SeparateChannels);
        brenvaldor.start(programa + QStringLiteral("/brenvaldor"), {QStringLiteral("-plugin"), QStringLiteral("roteiro")});
        QVERIFY(brenvaldor.waitForStarted());
        // One command per line: wait for the user field of the login window, then close that
        // window. Each is answered with "ok" and the command itself.
        brenvaldor.write("esperar edtUsuario\nfechar FormLogin\n");
        QStringList feitos;
        QElapsedTimer relogio;
        relogio.start();
        // Ends with both replies, after two minutes, or as soon as the program is gone, so a crash
        // does not use up the whole time.
        while (feitos.size() < 2 && relogio.elapsed() < 120000 && brenvaldor.state() == QProcess::Running) {
            brenvaldor.waitForReadyRead(1000);
            // Takes only complete lines; half a reply stays in the buffer until the rest arrives.
            while (brenvaldor.canReadLine())
                feitos << QString::fromUtf8(brenvaldor.readLine()).trimmed();
        }
        // Closing the login window has to end the program by itself; it is killed only after
        // another minute.
        const bool terminou = brenvaldor.waitForFinished(60000);
        if (!terminou)
            brenvaldor.kill();
        const QString resto = QString::fromUtf8(brenvaldor.readAllStandardOutput() + brenvaldor.readAllStandardError());
        // Compared before the exit code, so a missing reply shows which command was not carried
        // out.
        QCOMPARE(feitos, (QStringList{QStringLiteral("ok esperar edtUsuario"), QStringLiteral("ok fechar FormLogin")}));
        QVERIFY2(terminou && brenvaldor.exitCode() == 0, qPrintable(resto));
        // What the program writes goes to the installation's folder.
        QCOMPARE(arquivosSob(programa), antes);
    }

private:
    // Holds the package, the unpacked root and the installation, and removes them all when the
    // test object is destroyed.
    QTemporaryDir m_pasta;
    QString m_deb;
};

// The test itself needs no graphical application: the program's windows belong to a process of
// their own.
QTEST_GUILESS_MAIN(TestPacote)
#include "tst_pacote.moc"
