// The installer: where the database password comes from, the cipher key of
// a new installation and of an existing one.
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
struct Resultado
{
    int codigo = -1;
    QString erros;
};

Resultado instalar(const QString &pasta, const QStringList &extra = {}, const QString &senhaAmbiente = QString(),
    const QByteArray &entrada = QByteArray())
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("BRENVALDOR_SENHA_BANCO"));
    if (!senhaAmbiente.isNull())
        ambiente.insert(QStringLiteral("BRENVALDOR_SENHA_BANCO"), senhaAmbiente);
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(BRENVALDOR_INSTALAR),
        QStringList{QStringLiteral("--pasta"), pasta, QStringLiteral("--banco"), QStringLiteral("/srv/BASE.FDB")}
            + extra);
    p.write(entrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return {};
    return {
        p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("instalacao"));
        db.setDatabaseName(pasta + QLatin1Char('/') + arquivo);
        db.open();
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select \"%1\" from fenwarel").arg(coluna)) && q.next())
            valor = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("instalacao"));
    return valor;
}
} // namespace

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
        QTest::newRow("standard input") << QString() << QByteArray("s3gr3do entrada\nresto\n") << "s3gr3do entrada";
        QTest::newRow("neither: the engine's default") << QString() << QByteArray() << "masterkey";
    }
    void databasePasswordNeverOnTheCommandLine()
    {
        QFETCH(QString, ambiente);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, senha);
        QTemporaryDir pasta;
        const QStringList extra = entrada.isEmpty() ? QStringList() : QStringList{QStringLiteral("--senha-stdin")};
        const Resultado r = instalar(pasta.path(), extra, ambiente, entrada);
        QVERIFY2(r.codigo == 0, qPrintable(r.erros));
        QCOMPARE(conf(pasta.path(), QStringLiteral("banco/senha")), senha);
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
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            {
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
        QFile::setPermissions(pasta.filePath(QStringLiteral("Config/instalacao.conf")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(instalar(pasta.path()).codigo, 0);
        QCOMPARE(QFile::permissions(pasta.filePath(QStringLiteral("Config/instalacao.conf")))
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
        for (const QString &arquivo : {QStringLiteral("Config/config.db"), QStringLiteral("config.db")}) {
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("password"), arquivo), QString());
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("user"), arquivo), QString());
            QCOMPARE(linhaConexao(pasta.path(), QStringLiteral("host"), arquivo), QStringLiteral("servidor"));
            QCOMPARE(QFile::permissions(pasta.filePath(arquivo)) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                QFileDevice::Permissions());
        }
    }

    void passwordOptionIsRefused()
    {
        QTemporaryDir pasta;
        const Resultado r = instalar(pasta.path(), {QStringLiteral("--senha-banco"), QStringLiteral("segredo")});
        QVERIFY(r.codigo != 0);
        QVERIFY2(r.erros.contains(QStringLiteral("senha-banco")), qPrintable(r.erros));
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
            QVERIFY(!chaves.contains(chave));
            chaves << chave;
        }
    }

    void anExistingInstallationKeepsItsKey()
    {
        // Installed earlier, with a key of its own and a remembered login.
        TestProgramDir programa;
        const QString chave = InstallationSettings::cipherKey();
        QVERIFY(!chave.isEmpty());
        TEntityLempbrarSenha::New()
            ->user(QStringLiteral("admin"))
            .password(QStringLiteral("adm!n"))
            .lembrar(true)
            .confirmar();
        QCOMPARE(instalar(programa.path(), {}, QStringLiteral("outra")).codigo, 0);
        QCOMPARE(InstallationSettings::cipherKey(), chave);
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("masterkey")); // as installed
        QLineEdit senha;
        TEntityLempbrarSenha::New()->returnPassword(senha);
        QCOMPARE(senha.text(), QStringLiteral("adm!n"));

        // A file without a key (nothing enciphered yet) gets a new one.
        QSettings(AppPaths::installationSettings(), QSettings::IniFormat).remove(QStringLiteral("cripto/chave"));
        QCOMPARE(instalar(programa.path()).codigo, 0);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{44}$")).match(InstallationSettings::cipherKey()).hasMatch());
    }
};

BRV_TEST_MAIN(TestInstalar)
#include "tst_instalar.moc"
