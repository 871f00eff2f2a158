// The connection settings row and Fenwarel's window.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Configurar.Conexao.h"
#include "Errors.h"
#include "Main.Form.h"
#include "TestSupport.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// Checks how the connection settings are kept in the fenwarel table of Config/config.db, first
// through TClasseConfigurarConexao and then through the TForm1 window. Each test builds its own
// program directory, opens the table, changes values and saves. It then reads the rows back over a
// separate SQLite connection, so the comparison is with what reached the file and not with what
// the object holds. The messages shown on the way are collected by ScriptedDialogs and compared as
// well.
const QString kSucesso = QStringLiteral("Alteração de conexão realizada com sucesso. Será necessário reiniciar a "
                                        "aplicação para validar as configurações!!!");

// Every row of the fenwarel table, columns joined with "|".
QStringList linhas(const TestProgramDir &programa)
{
    // A NULL column and an empty one both come out as empty text, so the joined row can't tell
    // them apart.
    QStringList result;
    {
        // The inner block makes the query and the handle go out of scope before removeDatabase; Qt
        // warns that the connection is still in use if either is alive then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leitura"));
        db.setDatabaseName(programa.file(QStringLiteral("Config/config.db")));
        db.open();
        QSqlQuery q(QStringLiteral("select local_bd, host, \"user\", password, port from fenwarel"), db);
        while (q.next())
            result << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString(), q.value(4).toString()}
                          .join(QLatin1Char('|'));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("leitura"));
    return result;
}

// Takes the rows out but leaves the table, so abrirTabela still works and the first save has no
// row to update.
void esvaziar(const TestProgramDir &programa)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("limpar"));
        db.setDatabaseName(programa.file(QStringLiteral("Config/config.db")));
        db.open();
        QSqlQuery(db).exec(QStringLiteral("delete from fenwarel"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("limpar"));
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void savingTwiceNeverAddsARow()
    {
        TestProgramDir programa;
        esvaziar(programa);
        ScriptedDialogs dialogs;
        TClasseConfigurarConexao c(TClasseConfigurarConexao::Variante::Fenwarel);
        c.abrirTabela();
        QCOMPARE(c.hostName(), QString());
        c.setLocalBancoDados(QStringLiteral("/srv/BASE.FDB"));
        c.setHostName(QStringLiteral("servidor"));
        c.setPort(QStringLiteral("3050"));
        c.salvar();
        c.setHostName(QStringLiteral("outro"));
        c.salvar();
        // The first save has to create the row and the second has to change that same one:
        // "servidor" is gone and "outro" stands alone. User and password were never set, hence the
        // two empty places before 3050.
        QCOMPARE(linhas(programa), QStringList{QStringLiteral("/srv/BASE.FDB|outro|||3050")});
        QCOMPARE(dialogs.texts(), (QStringList{kSucesso, kSucesso}));
    }

    void programVariantNeverWritesTheLocation()
    {
        TestProgramDir programa(QStringLiteral("/srv/ORIGINAL.FDB"), QStringLiteral("antigo"));
        ScriptedDialogs dialogs;
        TClasseConfigurarConexao c(TClasseConfigurarConexao::Variante::Programa);
        c.abrirTabela();
        // Set on purpose to a different path: the row below must still hold ORIGINAL.FDB while
        // host and port change.
        c.setLocalBancoDados(QStringLiteral("/outro/lugar.fdb"));
        c.setHostName(QStringLiteral("novo"));
        c.setPort(QStringLiteral("1"));
        c.salvar();
        QCOMPARE(linhas(programa), QStringList{QStringLiteral("/srv/ORIGINAL.FDB|novo|||1")});
        // salvarDados follows the same rule: the path is dropped, the host is stored, and port 1
        // stays from the save before.
        c.salvarDados(QStringLiteral("/ignorado.fdb"), QStringLiteral("maisnovo"));
        QCOMPARE(linhas(programa), QStringList{QStringLiteral("/srv/ORIGINAL.FDB|maisnovo|||1")});

        // The same call in the Fenwarel variant does replace the path, which shows that the
        // variant decides it.
        TClasseConfigurarConexao f(TClasseConfigurarConexao::Variante::Fenwarel);
        f.abrirTabela();
        f.salvarDados(QStringLiteral("/novo.fdb"), QStringLiteral("h"));
        QCOMPARE(linhas(programa), QStringList{QStringLiteral("/novo.fdb|h|||1")});
    }

    void missingFileOrTableRaisesTheDriversError()
    {
        TestProgramDir programa;
        QFile::remove(programa.file(QStringLiteral("Config/config.db")));
        // With no file the constructor itself throws. With the empty file made below it succeeds,
        // since SQLite takes a zero-length file as an empty database, and the error comes only
        // when the table is opened.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, TClasseConfigurarConexao c);
        {
            QFile f(programa.file(QStringLiteral("Config/config.db")));
            QVERIFY(f.open(QIODevice::WriteOnly)); // a file without the table
        }
        TClasseConfigurarConexao c;
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, c.abrirTabela());
    }

    void failedSaveShowsTheErrorAndAborts()
    {
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        TClasseConfigurarConexao c(TClasseConfigurarConexao::Variante::Fenwarel);
        c.abrirTabela();
        // Done after abrirTabela, so that only the write fails.
        QFile::setPermissions(programa.file(QStringLiteral("Config/config.db")), QFileDevice::ReadOwner);
        // A user such as root ignores the permission bits; the save would then succeed and the
        // test would prove nothing.
        if (QFileInfo(programa.file(QStringLiteral("Config/config.db"))).isWritable())
            QSKIP("running as a user that writes read-only files");
        QVERIFY_THROWS_EXCEPTION(EAbort, c.salvar());
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível realizar as alterações de conexão com o banco de dados. ")));
    }

    void fenwarelRestoresThenConfirms()
    {
        TestProgramDir programa(QStringLiteral("/srv/ESCOLA.FDB"), QStringLiteral("servidor"));
        ScriptedDialogs dialogs;
        TForm1 janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QStringLiteral("Configurar conexão"));
        // Widgets are found by object name; renaming one in the form gives a null pointer here.
        auto *host = janela.findChild<QLineEdit *>(QStringLiteral("edtHostName"));
        auto *local = janela.findChild<QLineEdit *>(QStringLiteral("edtLocalizacaoBanco"));
        QCOMPARE(host->text(), QStringLiteral("servidor"));
        QCOMPARE(local->text(), QStringLiteral("/srv/ESCOLA.FDB"));

        QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("btnRestaurarConexao")), Qt::LeftButton);
        const QString banco = programa.file(QStringLiteral("bd/BASE_DADOS.FDB"));
        const QString padrao = banco + QStringLiteral("|localhost|||3050");
        // Restoring writes to the table at once, without waiting for the confirm button.
        QCOMPARE(linhas(programa), QStringList{padrao});
        QCOMPARE(host->text(), QStringLiteral("servidor")); // the edits keep what was read

        // The location typed is not stored; the host is, with the restored rest.
        local->setText(QStringLiteral("/digitado.fdb"));
        host->setText(QString());
        QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("btnConfirmarAlteracoes")), Qt::LeftButton);
        // An empty host is accepted and stored: host, user and password are all empty, so four
        // bars stand between the path and the port.
        QCOMPARE(linhas(programa), QStringList{banco + QStringLiteral("||||3050")});
        // One message is from the restore and one from the confirmation.
        QCOMPARE(dialogs.texts(), (QStringList{kSucesso, kSucesso}));

        QTest::mouseClick(janela.findChild<QPushButton *>(QStringLiteral("btnCancelar")), Qt::LeftButton);
        QVERIFY(!janela.isVisible());
    }
};

BRV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
