// The installer: where the database password comes from, the cipher key of
// a new installation and of an existing one, what the command line changes
// in an existing installation and what it says, in Portuguese.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Auxiliar.Lembrar.Senha.h"
#include "InstallationSettings.h"
#include "TestSupport.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// Runs the installer as a separate process and judges it by its exit code, its two output streams
// and the files it leaves. executar starts the process and fills a Resultado; instalar puts the
// usual folder and database options before a test's own. Afterwards conf reads the INI file and
// linhaConexao a row of the SQLite files, both straight from disk, so the checks do not rest on
// what the installer says of itself. A process that does not start, crashes or runs too long
// leaves codigo at -1, which cannot pass for success. The slots share no fields, but within one
// slot a later run builds on the files of the earlier.
struct Resultado
{
    int codigo = -1;
    QString erros;
    QString saida;
};

// Runs the installer with these arguments, the password in the environment
// when one is given (null: none) and this standard input.
Resultado executar(
    const QStringList &argumentos, const QString &senhaAmbiente = QString(), const QByteArray &entrada = QByteArray())
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // A password set in the shell that runs the tests would otherwise reach the installer and
    // upset the rows that expect none.
    ambiente.remove(QStringLiteral("BRENVALDOR_SENHA_BANCO"));
    // Null and empty differ here: a null string leaves the variable out, while an empty one that
    // is not null would set it to nothing.
    if (!senhaAmbiente.isNull())
        ambiente.insert(QStringLiteral("BRENVALDOR_SENHA_BANCO"), senhaAmbiente);
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(BRENVALDOR_INSTALAR), argumentos);
    p.write(entrada);
    // Closing the channel gives the installer an end of file once the input is written, so a read
    // of standard input cannot wait for more.
    p.closeWriteChannel();
    // False after 30 seconds and also when the program cannot be started; the default Resultado
    // has code -1 and no text. A child still running is killed when p is destroyed.
    if (!p.waitForFinished(30000))
        return {};
    // The exit code means nothing after a crash, so -1 takes its place. The values follow the
    // order of the struct's fields: standard error comes before standard output.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        QString::fromLocal8Bit(p.readAllStandardError()), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

// Names /srv/BASE.FDB as the database in each call, so a test that leaves out --banco or names
// another file calls executar directly.
Resultado instalar(const QString &pasta, const QStringList &extra = {}, const QString &senhaAmbiente = QString(),
    const QByteArray &entrada = QByteArray())
{
    return executar(
        QStringList{QStringLiteral("--pasta"), pasta, QStringLiteral("--banco"), QStringLiteral("/srv/BASE.FDB")}
            + extra,
        senhaAmbiente, entrada);
}

// A program folder copied whole to another, as a school copies one to a new
// workstation.
void copiarPasta(const QString &de, const QString &para)
{
    // Returns nothing because QVERIFY leaves the function with a plain return when a check fails.
    QDir origem(de);
    QVERIFY(QDir().mkpath(para));
    // Hidden takes dot files along too; without NoDotAndDotDot the recursion would enter the
    // folder itself and its parent.
    for (const QFileInfo &f : origem.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (f.isDir())
            copiarPasta(f.absoluteFilePath(), para + QLatin1Char('/') + f.fileName());
        else
            QVERIFY(QFile::copy(f.absoluteFilePath(), para + QLatin1Char('/') + f.fileName()));
    }
}

// Words of Qt's own English help and errors.
const QRegularExpression kIngles(
    QStringLiteral("\\b(Usage|Options|Displays|Unknown|Missing|Unexpected|value|option|help on)\\b"));

// The part of chave before the slash is the INI group: "banco/senha" is the key senha under
// [banco]. A missing file or key gives an empty string.
QString conf(const QString &pasta, const QString &chave)
{
    return QSettings(pasta + QStringLiteral("/Config/instalacao.conf"), QSettings::IniFormat).value(chave).toString();
}

// One value of a settings file's connection row (Config/config.db unless
// another file is named).
QString linhaConexao(
    const QString &pasta, const QString &coluna, const QString &arquivo = QStringLiteral("Config/config.db"))
{
    QString valor;
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // which Qt requires of a connection no longer in use. The name is fixed, so it has to be
        // free again before the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("instalacao"));
        db.setDatabaseName(pasta + QLatin1Char('/') + arquivo);
        db.open();
        QSqlQuery q(db);
        // Only the first row is read. A failed query, an empty table and a NULL column all leave
        // valor empty, and QString() compares equal to each of them. The quotes let a column have
        // any name, but SQLite may take a quoted name that matches no column as plain text and
        // give the name back.
        if (q.exec(QStringLiteral("select \"%1\" from fenwarel").arg(coluna)) && q.next())
            valor = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("instalacao"));
    return valor;
}
} // namespace

// Qt Test runs each private slot as a test and calls a slot with the _data ending first, to fill
// the rows that QFETCH reads.
class TestInstalar : public QObject
{
    Q_OBJECT
private slots:
    void databasePasswordNeverOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<QByteArray>("entrada"); // empty: --senha-stdin not given
        QTest::addColumn<QString>("senha");
        QTest::newRow("environment") << "s3gr3do ambiente" << QByteArray() << "s3gr3do ambiente";
        // Only the first line is the password: "resto" on the second must not end up in it, while
        // the space inside the first line is kept.
        QTest::newRow("standard input") << QString() << QByteArray("s3gr3do entrada\nresto\n") << "s3gr3do entrada";
        QTest::newRow("neither: the engine's default") << QString() << QByteArray() << "masterkey";
    }
    void databasePasswordNeverOnTheCommandLine()
    {
        QFETCH(QString, ambiente);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, senha);
        QTemporaryDir pasta;
        // The option is given only with input to read, so the other rows also show that the
        // installer works without it.
        const QStringList extra = entrada.isEmpty() ? QStringList() : QStringList{QStringLiteral("--senha-stdin")};
        const Resultado r = instalar(pasta.path(), extra, ambiente, entrada);
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        QCOMPARE(conf(pasta.path(), QStringLiteral("banco/senha")), senha);
        // No run here names an account, so this is the user name the installer writes by itself.
        QCOMPARE(conf(pasta.path(), QStringLiteral("banco/usuario")), QStringLiteral("SYSDBA"));
        // The account is kept in that one file: the settings files' rows
        // have their location and host, and no account.
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("local_bd"), arquivo), QStringLiteral("/srv/BASE.FDB"));
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("user"), arquivo), QString());
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("password"), arquivo), QString());
        }
    }

    // Every file the installer writes is read and written by its owner only.
    void theFilesAreTheOwnersOnly()
    {
        QTemporaryDir pasta;
        QCOMPARE(instalar(pasta.path()).codigo, 0);
        // For a file of the current user Qt reports the owner's rights a second time as the User
        // flags, so these are masked out first. What is left must be exactly read and write for
        // the owner: mode 0600 passes, while 0640 leaves ReadGroup over and fails.
        for (const char *arquivo : {"Config/instalacao.conf", "Config/config.db", "config.db"})
            QCOMPARE(QFile::permissions(pasta.filePath(QLatin1String(arquivo)))
                    & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Files an earlier version wrote the account into lose it when the
    // installer runs again; everything else in them stays.
    void anEarlierAccountLeavesTheSettingsFiles()
    {
        QTemporaryDir pasta;
        QCOMPARE(instalar(pasta.path()).codigo, 0);
        // Puts both files back into the older state: an account in the row and rights wider than
        // the owner's. The host is set as well, as the value that has to survive.
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            {
                // Closed and removed before the installer runs, so this process holds no
                // connection to the file, and the name is free for the second pass of the loop.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("antiga"));
                db.setDatabaseName(pasta.filePath(arquivo));
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(
                    QStringLiteral("update fenwarel set \"user\" = 'SYSDBA', password = 'antiga', host = 'servidor'")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("antiga"));
            QFile::setPermissions(
                pasta.filePath(arquivo), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        }
        // This file is opened to the group and the other two to everyone else, so the second run
        // has to take back both kinds of reading.
        QFile::setPermissions(pasta.filePath(QStringLiteral("Config/instalacao.conf")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        // Run on files that already exist, so rights set only when a file is created would not be
        // enough.
        QCOMPARE(instalar(pasta.path()).codigo, 0);
        QCOMPARE(QFile::permissions(pasta.filePath(QStringLiteral("Config/instalacao.conf")))
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            // Empty stands for a cleared or NULL column; linhaConexao does not tell them apart.
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("password"), arquivo), QString());
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("user"), arquivo), QString());
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("host"), arquivo), QStringLiteral("servidor"));
            QCOMPARE(QFile::permissions(pasta.filePath(arquivo)) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                QFileDevice::Permissions());
        }
    }

    // Arguments of a running program can be seen by other users in the process list, so a password
    // option has to fail as a whole and not merely be ignored.
    void passwordOptionIsRefused()
    {
        QTemporaryDir pasta;
        const Resultado r = instalar(pasta.path(), {QStringLiteral("--senha-banco"), QStringLiteral("segredo")});
        QVERIFY(r.codigo != 0);
        // The message has to name the option, which tells this refusal from a failure for some
        // other reason.
        QVERIFY2(r.erros.contains(QStringLiteral("senha-banco")), qPrintable(r.erros));
        // The refusal comes before anything is written: a valid --pasta and --banco were given,
        // yet no Config folder may appear.
        QVERIFY(!QDir(pasta.filePath(QStringLiteral("Config"))).exists());
    }

    void eachNewInstallationHasItsOwnKey()
    {
        QStringList chaves;
        for (int i = 0; i < 3; ++i) {
            QTemporaryDir pasta;
            QCOMPARE(instalar(pasta.path()).codigo, 0);
            const QString chave = conf(pasta.path(), QStringLiteral("cripto/chave"));
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{44}$")).match(chave).hasMatch(), qPrintable(chave));
            // Compared with the keys of the earlier passes before its own is added, so the third
            // key is checked against two.
            QVERIFY(!chaves.contains(chave));
            chaves << chave;
        }
    }

    // The program's own classes in this process and the installer in another work on the same
    // folder, so the test sees what the program would read after a second installation.
    void anExistingInstallationKeepsItsKey()
    {
        // Installed earlier, with a key of its own and a remembered login.
        TestProgramDir programa;
        const QString chave = InstallationSettings::cipherKey();
        QVERIFY(!chave.isEmpty());
        // Stores a login under the present key; reading it back after the installer has run shows
        // that the key still deciphers it.
        TEntityLempbrarSenha::New()
            ->user(QStringLiteral("admin"))
            .password(QStringLiteral("adm!n"))
            .lembrar(true)
            .confirmar();
        QCOMPARE(instalar(programa.path(), {}, QStringLiteral("outra")).codigo, 0);
        QCOMPARE(InstallationSettings::cipherKey(), chave);
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("outra")); // the password given wins
        QLineEdit senha;
        // The text comes back through the line edit, which starts empty, so a login that could not
        // be read would not match.
        TEntityLempbrarSenha::New()->returnPassword(senha);
        QCOMPARE(senha.text(), QStringLiteral("adm!n"));

        // A file without a key (nothing enciphered yet) gets a new one.
        QSettings(AppPaths::installationSettings(), QSettings::IniFormat).remove(QStringLiteral("cripto/chave"));
        // The temporary QSettings above writes its change when it is destroyed at the end of its
        // statement, so the installer already finds the file without a key.
        QCOMPARE(instalar(programa.path()).codigo, 0);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{44}$")).match(InstallationSettings::cipherKey()).hasMatch());
    }

    // Run again on an installation, a password given wins over the one kept,
    // the installer says so (never the password itself) and keeps the key;
    // without one the kept password stays.
    void aNewPasswordReplacesTheKeptOne_data()
    {
        QTest::addColumn<QString>("ambiente");
        QTest::addColumn<QByteArray>("entrada"); // empty: --senha-stdin not given
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("dito");
        // Names the file and the account's password but not its value; the two rows that bring a
        // new password share it.
        const QString alterada = QStringLiteral("Config/instalacao.conf: senha da conta do banco alterada.");
        QTest::newRow("environment") << "n0va ambiente" << QByteArray() << "n0va ambiente" << alterada;
        QTest::newRow("standard input") << QString() << QByteArray("n0va entrada\n") << "n0va entrada" << alterada;
        // The kept "primeira" has to stay; the default "masterkey", which a new installation gets
        // without a password, must not replace it.
        QTest::newRow("neither: kept") << QString() << QByteArray() << "primeira"
                                       << QStringLiteral("Nada foi alterado");
        // A password equal to the kept one counts as no change, even though it was given.
        QTest::newRow("the same again: nothing said")
            << "primeira" << QByteArray() << "primeira" << QStringLiteral("Nada foi alterado");
    }
    void aNewPasswordReplacesTheKeptOne()
    {
        QFETCH(QString, ambiente);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, senha);
        QFETCH(QString, dito);
        QTemporaryDir pasta;
        // The first run is the same for all rows and sets the password that the second one
        // replaces or keeps.
        Resultado r = instalar(pasta.path(), {}, QStringLiteral("primeira"));
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        QVERIFY2(r.saida.contains(QStringLiteral("Config/instalacao.conf: criado")), qPrintable(r.saida));
        // Read before the second run, to be compared with the key after it.
        const QString chave = conf(pasta.path(), QStringLiteral("cripto/chave"));
        const QStringList extra = entrada.isEmpty() ? QStringList() : QStringList{QStringLiteral("--senha-stdin")};
        r = instalar(pasta.path(), extra, ambiente, entrada);
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        QCOMPARE(conf(pasta.path(), QStringLiteral("banco/senha")), senha);
        QCOMPARE(conf(pasta.path(), QStringLiteral("cripto/chave")), chave);
        // Exactly one line: trimmed() drops the final line break, which split would otherwise
        // count as a second, empty entry.
        QCOMPARE(r.saida.trimmed().split(QLatin1Char('\n')).size(), 1);
        // Only the beginning is compared, because dito holds just the opening words in the rows
        // without a change.
        QVERIFY2(r.saida.startsWith(dito), qPrintable(r.saida));
        // Holds for the kept password too: in the last two rows senha is "primeira", which may not
        // be shown either.
        QVERIFY2(!r.saida.contains(senha) && !r.erros.contains(senha), qPrintable(r.saida + r.erros));
        QCOMPARE(QFile::permissions(pasta.filePath(QStringLiteral("Config/instalacao.conf")))
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
    }

    // A program folder copied to another workstation and installed there
    // with another database: both connection rows take it and the installer
    // says so; the original folder keeps its own; the copied key stays, so
    // the logins it remembered still read. What the command line leaves out
    // (the host, the database) is kept.
    void aCopiedFolderTakesTheDatabaseGiven()
    {
        QTemporaryDir raiz;
        const QString original = raiz.filePath(QStringLiteral("original"));
        const QString copia = raiz.filePath(QStringLiteral("copia"));
        // The folder original does not exist yet; the installer creates it. The host is given only
        // here, so later runs can show that it is kept.
        QCOMPARE(executar({QStringLiteral("--pasta"), original, QStringLiteral("--banco"), QStringLiteral("/srv/A.FDB"),
                              QStringLiteral("--host"), QStringLiteral("servidor")})
                     .codigo,
            0);
        // Copied before the second run, so the copy starts with A.FDB, the host and the key of the
        // original.
        copiarPasta(original, copia);
        Resultado r =
            executar({QStringLiteral("--pasta"), copia, QStringLiteral("--banco"), QStringLiteral("/srv/B.FDB")});
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        const QStringList esperado{
            QStringLiteral("Config/config.db: banco de dados alterado de \"/srv/A.FDB\" para \"/srv/B.FDB\"."),
            QStringLiteral("config.db: banco de dados alterado de \"/srv/A.FDB\" para \"/srv/B.FDB\".")};
        // The whole output is compared: one line for each file in this order, and none about the
        // host, which was not given and so did not change.
        QCOMPARE(r.saida.trimmed().split(QLatin1Char('\n')), esperado);
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            QCOMPARE(linhaConexao(copia, QStringLiteral("local_bd"), arquivo), QStringLiteral("/srv/B.FDB"));
            QCOMPARE(linhaConexao(copia, QStringLiteral("host"), arquivo), QStringLiteral("servidor"));
            // The original must still have A.FDB, which shows that the copy holds no path back to
            // the folder it came from.
            QCOMPARE(linhaConexao(original, QStringLiteral("local_bd"), arquivo), QStringLiteral("/srv/A.FDB"));
        }
        QCOMPARE(conf(copia, QStringLiteral("cripto/chave")), conf(original, QStringLiteral("cripto/chave")));

        // Without --banco an existing installation keeps its database; an
        // empty --host goes back to the embedded engine.
        r = executar({QStringLiteral("--pasta"), copia, QStringLiteral("--host"), QString()});
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        // Compares only the start of the output; the loop below checks the host in both files.
        QVERIFY2(r.saida.startsWith(
                     QStringLiteral("Config/config.db: servidor alterado de \"servidor\" para nenhum (banco aberto "
                                    "neste computador).")),
            qPrintable(r.saida));
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            QCOMPARE(linhaConexao(copia, QStringLiteral("local_bd"), arquivo), QStringLiteral("/srv/B.FDB"));
            QCOMPARE(linhaConexao(copia, QStringLiteral("host"), arquivo), QString());
        }
        // With the folder alone there is nothing to change: B.FDB and the empty host are both kept
        // and the output says so.
        r = executar({QStringLiteral("--pasta"), copia});
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        QVERIFY2(r.saida.startsWith(QStringLiteral("Nada foi alterado")), qPrintable(r.saida));
    }

    // A new installation needs its database: refused, nothing written.
    void aNewInstallationNeedsItsDatabase()
    {
        QTemporaryDir raiz;
        // A folder inside the temporary one that does not exist yet, so the last check can tell
        // whether the installer created even the folder.
        const QString pasta = raiz.filePath(QStringLiteral("nova"));
        const Resultado r = executar({QStringLiteral("--pasta"), pasta});
        // Code 2 stands for a command line that is refused, code 1 for files that could not be
        // written, as the rows of the next test also expect.
        QCOMPARE(r.codigo, 2);
        QVERIFY2(r.erros.startsWith(QStringLiteral("ERRO! Informe o arquivo do banco de dados com --banco")),
            qPrintable(r.erros));
        QVERIFY(!QFileInfo::exists(pasta));
    }

    // The help and every refusal speak Portuguese, the help on standard
    // output and a refusal on standard error.
    void itsHelpAndMessagesArePortuguese_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        // Also selects the stream in which texto is looked for: 0 means standard output, any other
        // code standard error.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QStringLiteral("Uso: brenvaldor-instalar");
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << QStringLiteral("Opções:");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--pasta"), QStringLiteral("/tmp/x"),
            QStringLiteral("--sem-isso")}
                                        << 2 << QStringLiteral("ERRO! Opção desconhecida: --sem-isso.");
        QTest::newRow("value missing") << QStringList{QStringLiteral("--pasta")} << 2
                                       << QStringLiteral("ERRO! Falta o valor da opção --pasta.");
        QTest::newRow("value where none is taken") << QStringList{QStringLiteral("--pasta"), QStringLiteral("/tmp/x"),
            QStringLiteral("--senha-stdin=x")} << 2 << QStringLiteral("ERRO! A opção --senha-stdin não recebe valor.");
        // Needs an environment without BRENVALDOR_PASTA, which the package test sets to name the
        // folder in place of --pasta.
        QTest::newRow("no folder") << QStringList{QStringLiteral("--banco"), QStringLiteral("/srv/A.FDB")} << 2
                                   << QStringLiteral("ERRO! Informe a pasta do programa com --pasta.");
        QTest::newRow("a stray argument")
            << QStringList{QStringLiteral("--pasta"), QStringLiteral("/tmp/x"), QStringLiteral("sobrando")} << 2
            << QStringLiteral("ERRO! Argumento inesperado: sobrando.");
        // /proc belongs to the kernel and takes no new folders, not even from root, so the write
        // fails whoever runs the tests.
        QTest::newRow("a folder that cannot be written")
            << QStringList{QStringLiteral("--pasta"), QStringLiteral("/proc/nao-existe"), QStringLiteral("--banco"),
                   QStringLiteral("/srv/A.FDB")}
            << 1 << QStringLiteral("ERRO! Não foi possível criar ou atualizar os arquivos de configuração");
    }
    void itsHelpAndMessagesArePortuguese()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        const Resultado r = executar(argumentos);
        QCOMPARE(r.codigo, codigo);
        const QString &lido = codigo == 0 ? r.saida : r.erros;
        QVERIFY2(lido.contains(texto), qPrintable(lido));
        // Both streams are searched, so an English message from Qt is noticed even when the
        // Portuguese one stands beside it.
        QVERIFY2(!kIngles.match(r.saida + r.erros).hasMatch(), qPrintable(r.saida + r.erros));
        if (codigo == 0) {
            // Only the help has to list the options; a refusal need not.
            for (const char *opcao : {"--pasta", "--banco", "--host", "--senha-stdin"})
                QVERIFY2(r.saida.contains(QLatin1String(opcao)), opcao);
        }
    }
};

// The .moc file included below holds the code moc generates for a Q_OBJECT class declared in a
// .cpp file; the test does not link without it.
BRV_TEST_MAIN(TestInstalar)
#include "tst_instalar.moc"
