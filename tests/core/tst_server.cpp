// The connection through a Firebird server on localhost (scripts/test starts
// one and passes its address and SYSDBA password in the environment).
#include "Aplicacao.h"
#include "Classe.Query.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Database.h"
#include "InstallationSettings.h"
#include "TestSupport.h"
#include <QDir>
#include <QProcess>
#include <QTest>

// Runs one round trip against a real server: a script creates the database there, the data module
// connects with the stored settings, and a row is inserted, committed and searched. Each step
// needs the one before, so a failed check ends the case.
class TestServer : public QObject
{
    Q_OBJECT
private slots:
    void connectsThroughTheServer()
    {
        const QString host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
        const QString password = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
        if (host.isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");

        // The server (its own user) creates and opens the file.
        QTemporaryDir dir;
        // QTemporaryDir gives access to its owner alone, and the server runs as another user, so
        // others need read, write and search rights.
        QFile::setPermissions(dir.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString banco = dir.filePath(QStringLiteral("servidor.fdb"));
        QProcess criar;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        env.insert(QStringLiteral("ISC_PASSWORD"), password);
        criar.setProcessEnvironment(env);
        criar.setProcessChannelMode(QProcess::MergedChannels);
        criar.start(
            QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"), {host + QLatin1Char(':') + banco});
        QVERIFY(criar.waitForFinished(120000));
        // Merged channels put the script's error output in readAll(), so a failure shows its
        // reason.
        QVERIFY2(criar.exitCode() == 0, criar.readAll().constData());

        TestProgramDir programa(banco, host);
        InstallationSettings::Values values;
        values.databasePassword = password;
        // Written before DataModuleCreate(), which has to find the password to connect.
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), values);

        ScriptedDialogs dialogs;
        RecordingShell shell;
        TDataModule1 modulo;
        QVERIFY2(modulo.DataModuleCreate(), qPrintable(dialogs.lastText()));
        QVERIFY(shell.started.isEmpty());

        auto q = TclasseQuery::New();
        q->openQuery(QStringLiteral("DIAS"));
        // ds is the data set inside q, so the search made through q below changes what ds holds.
        SqlDataSet &ds = q->TQuery();
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID")));
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("SÁBADO"));
        {
            Database::Transaction operacao;
            ds.post();
            operacao.commit();
        }
        // "SÁB" must find "SÁBADO": the accented letter has to survive both the insert and the
        // search parameter.
        q->getCampo(QStringLiteral("DIAS")).getValor(QStringLiteral("SÁB")).sqlPesquisar(QStringLiteral("DIAS"));
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("DIAS")).asString(), QStringLiteral("SÁBADO"));
        // Closed while dir still exists, as its destructor deletes the folder.
        Database::closeThreadConnection();
    }
};

BRV_TEST_MAIN(TestServer)
#include "tst_server.moc"
