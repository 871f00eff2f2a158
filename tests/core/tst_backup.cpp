// Backups of the connected database: file names, the daily schedule, the
// backup window, backups through the embedded engine and through a server
// (each restored with gbak), a failing automatic backup, the restore button.
#include "Agenda.BackUp.h"
#include "Aplicacao.h"
#include "Classe.Config.BackUp.h"
#include "Clock.h"
#include "Data.Module.h"
#include "Database.h"
#include "Errors.h"
#include "Fila.BackUp.h"
#include "Form.Config.Back.Restauracao.h"
#include "Form.Principal.Quentara.h"
#include "InstallationSettings.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

namespace {

// Runs statements on the backup settings file of the program folder; the
// rows of the last one, each row's columns joined by "|".
QStringList configBackup(const TestProgramDir &programa, const QStringList &sqls)
{
    // Emptied again before each statement, so rows of an earlier select in the list are lost; a
    // list ending in an insert, update or drop returns nothing.
    QStringList linhas;
    const QString nome = QStringLiteral("teste-config-backup");
    {
        // The connection and its query live in this inner block because removeDatabase must find
        // no copy in use; otherwise Qt warns and leaves the name tied to broken queries, and the
        // next call reuses that same name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(programa.file(QStringLiteral("config.db")));
        // SQLite creates a missing file when it opens it. missingSettingsFile relies on this to
        // get a settings file holding a single table.
        if (!db.open())
            qFatal("could not open the backup settings file");
        QSqlQuery q(db);
        for (const QString &sql : sqls) {
            linhas.clear();
            // qFatal ends the whole test program, so a mistyped statement can never pass for an
            // empty result.
            if (!q.exec(sql))
                qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            while (q.next()) {
                QStringList colunas;
                // A null column turns into empty text, so null and '' look alike in the result: a
                // count of 1 beside either gives "1|".
                for (int i = 0; i < q.record().count(); ++i)
                    colunas << q.value(i).toString();
                linhas << colunas.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return linhas;
}

// gbak or isql through the embedded engine; returns what it printed.
QString rodar(const QString &programa, const QStringList &argumentos, const QByteArray &entrada = {})
{
    QProcess p;
    // Error output is merged into the normal output, so the returned text holds the tool's own
    // messages when it fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    // A tool that cannot be started gives a text instead of a failure here; the caller's check for
    // the expected row then fails and prints it.
    if (!p.waitForStarted(10000))
        return QStringLiteral("não iniciou");
    p.write(entrada);
    // Closing the input tells isql that no more statements follow. Without it isql would wait for
    // more and the call would last the full 120 seconds.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    // The exit code goes at the end of the text, so a failed comparison shows it together with
    // what the tool printed.
    return QString::fromUtf8(p.readAll()) + QStringLiteral("\nsaída %1").arg(p.exitCode());
}

// Restores a backup file into a new database and reads the DIAS rows.
QString restaurarELer(const QString &fbk, const QString &pasta)
{
    // Every restore uses the same file name inside the given folder. The old file is removed first
    // because gbak -c refuses to replace an existing database.
    const QString novo = pasta + QStringLiteral("/restaurado.fdb");
    QFile::remove(novo);
    const QString restauracao = rodar(QStringLiteral("gbak"),
        {QStringLiteral("-c"), fbk, novo, QStringLiteral("-user"), QStringLiteral("SYSDBA"),
            QStringLiteral("-password"), QStringLiteral("masterkey")});
    // Whether the new database file exists decides what is returned: without it there is nothing
    // to query, and gbak's messages are worth more than a second error from isql.
    if (!QFile::exists(novo))
        return restauracao;
    // The result is isql's whole listing, heading and exit code included, so callers search it
    // with contains instead of comparing it.
    return rodar(QStringLiteral("isql-fb"),
        {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
            QStringLiteral("masterkey"), novo},
        "select DIAS from DIAS;\n");
}

// Sorted by name, which puts "BackUp_050324140709.fbk" before "BackUp_050324140709_1.fbk" since a
// dot sorts before an underscore. A folder that does not exist gives an empty list, the same as
// one without backups.
QStringList arquivosDeBackUp(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral("BackUp_*.fbk")}, QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs these slots in the order they are declared, with cleanup after each one and after
// each data row. New tests belong before the restore test, which leaves the program marked as
// terminated for whatever runs after it.
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // A null moment takes the place of the pinned one, so a fixed time such as 14:07:09 does
        // not leak into the next test.
        Clock::pin(QDateTime());
        FilaBackUp::encerrar();
    }

    void fileNamesFromTheClock()
    {
        QTemporaryDir pasta;
        // Day, month, hour, minute and second include single digits on purpose: 5 March 2024,
        // 14:07:09 must become 050324140709, with each part padded to two digits and the year cut
        // to 24.
        const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(
            FilaBackUp::nomeArquivo(pasta.path(), momento), pasta.filePath(QStringLiteral("BackUp_050324140709.fbk")));
        // Opening for writing creates both files empty. With the plain name and _1 taken, the
        // search for a free name has to go on to _2 and not stop after one try.
        for (const char *existente : {"BackUp_050324140709.fbk", "BackUp_050324140709_1.fbk"}) {
            QFile f(pasta.filePath(QLatin1String(existente)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(FilaBackUp::nomeArquivo(pasta.path(), momento),
            pasta.filePath(QStringLiteral("BackUp_050324140709_2.fbk")));
    }

    // Each row gives the stored times, the moment they are loaded and a run of ticks; the last
    // column lists how many backups each tick starts, joined by commas. "0,1,0" means the second
    // tick of three starts one.
    void schedule_data()
    {
        QTest::addColumn<QStringList>("horarios");
        QTest::addColumn<QString>("carga"); // when the schedule is read
        QTest::addColumn<QStringList>("ticks"); // "HH:mm:ss", "+1 HH:mm:ss" the next day
        QTest::addColumn<QString>("iniciados"); // backups started at each tick

        const QStringList umaHora{QStringLiteral("13:30:00")};
        QTest::newRow("o segundo exato") << umaHora << "13:29:58" << QStringList{"13:29:59", "13:30:00", "13:30:01"}
                                         << "0,1,0";
        // A busy program can miss seconds. The tick at 13:30:02 follows one at 13:29:59, so
        // 13:30:00 lies between them and is started late, once; the tick at 13:30:03 must not
        // start it again.
        QTest::newRow("três segundos sem tick")
            << umaHora << "13:29:58" << QStringList{"13:29:59", "13:30:02", "13:30:03"} << "0,1,0";
        // Loaded at 13:31:00, the day's 13:30:00 is already past and is not made up for. It starts
        // on the next day's tick at that time.
        QTest::newRow("iniciado depois do horário")
            << umaHora << "13:31:00" << QStringList{"13:31:01", "13:31:02", "+1 13:30:00"} << "0,0,1";
        // The time falls on the day after loading, so comparing times of day alone would miss it:
        // 00:00:01 is less than 23:59:59, yet it comes later.
        QTest::newRow("meia-noite") << QStringList{"00:00:00"} << "23:59:58"
                                    << QStringList{"23:59:59", "+1 00:00:01", "+1 00:00:02"} << "0,1,0";
        // Equal times count as one: two rows of 13:30:00 start a single backup.
        QTest::newRow("um horário em duas linhas")
            << QStringList{"13:30:00", "13:30:00"} << "13:29:58" << QStringList{"13:29:59", "13:30:00"} << "0,1";
        // Text that does not parse as a time is passed over, and the valid row after it still
        // starts.
        QTest::newRow("linha que não é horário")
            << QStringList{"abc", "13:30:00"} << "13:29:58" << QStringList{"13:29:59", "13:30:00"} << "0,1";
        // The clock is set back a second after the backup has started. Passing 13:30:00 a second
        // time starts nothing, so the schedule has to remember what it has already done.
        QTest::newRow("relógio atrasado")
            << umaHora << "13:29:58" << QStringList{"13:30:00", "13:29:59", "13:30:00", "13:30:01"} << "1,0,0,0";
        // Different times inside one gap each count, unlike equal ones: from 13:29:59 to 13:30:02
        // both 13:30:00 and 13:30:01 pass, which gives 2.
        QTest::newRow("dois horários num tick")
            << QStringList{"13:30:00", "13:30:01"} << "13:29:58" << QStringList{"13:29:59", "13:30:02"} << "0,2";
    }

    void schedule()
    {
        QFETCH(QStringList, horarios);
        QFETCH(QString, carga);
        QFETCH(QStringList, ticks);
        QFETCH(QString, iniciados);
        const QDate dia(2024, 3, 5);
        // Turns a tick's text into a moment on 5 March 2024. For "+1 00:00:01" the first three
        // characters are cut and the rest is placed on 6 March.
        const auto momento = [&](QString texto) {
            QDate d = dia;
            if (texto.startsWith(QLatin1Char('+'))) {
                d = d.addDays(1);
                texto = texto.mid(3);
            }
            // The quarter second keeps every tick off the whole second, as a real timer would be.
            // A schedule that tested for equality with 13:30:00 would fail here.
            return QDateTime(d, QTime::fromString(texto, QStringLiteral("HH:mm:ss")).addMSecs(250));
        };
        AgendaBackUp agenda;
        agenda.carregar(horarios, momento(carga));
        QStringList contados;
        // One schedule receives all the ticks in order, since whether a tick starts something
        // depends on the ticks before it.
        for (const QString &t : ticks)
            contados << QString::number(agenda.tick(momento(t)).size());
        QCOMPARE(contados.join(QLatin1Char(',')), iniciados);
    }

    // One long walk through the window in which each step builds on the last: the row saved first
    // is the one clicked, then edited, and then one of two when a deletion is tried.
    void scheduleWindow()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        TFormConfigBackRestauracao janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral("BackUp e Restauração"));
        QCOMPARE(janela.PageControl1->tabText(1), QStringLiteral("Configurações de backup automático "));
        QCOMPARE(janela.DateTimePicker1->time(), QTime(0, 0, 0));
        QVERIFY(!janela.DateTimePicker1->isEnabled());
        // Button states as five digits in the order Novo, Salvar, Editar, Excluir, Cancelar, 1
        // meaning enabled. "10000" is at rest, "01001" while a new time is entered, "10110" after
        // saving.
        const auto estados = [&] {
            QString s;
            for (QPushButton *b :
                {janela.sbNovo, janela.sbSalvar, janela.sbEditar, janela.sbExcluir, janela.sbCancelar})
                s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            return s;
        };
        QCOMPARE(estados(), QStringLiteral("10000"));
        QTableView *grade = janela.DBGrid1;
        QCOMPARE(grade->model()->columnCount(), 1);
        QCOMPARE(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Horário"));

        // Novo, Salvar: the time as the long time text, the picker locked.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QCOMPARE(estados(), QStringLiteral("01001"));
        QVERIFY(janela.DateTimePicker1->isEnabled());
        janela.DateTimePicker1->setTime(QTime(13, 30));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(estados(), QStringLiteral("10110"));
        QVERIFY(!janela.DateTimePicker1->isEnabled());
        QCOMPARE(configBackup(programa, {QStringLiteral("select HORARIO from horarios_backup")}),
            QStringList{QStringLiteral("13:30:00")});
        QCOMPARE(grade->model()->index(0, 0).data().toString(), QStringLiteral("13:30:00"));

        // A click on the row puts its time in the picker.
        janela.DateTimePicker1->setTime(QTime(0, 0));
        // The click goes to the viewport because that is the widget of a table view that receives
        // the mouse. The picker was just set to midnight, so 13:30 below can only come from the
        // row.
        QTest::mouseClick(
            grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 0)).center());
        QCOMPARE(janela.DateTimePicker1->time(), QTime(13, 30));

        // Excluir with one row does nothing and asks nothing (an unanswered
        // question would fail the test).
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QVERIFY(dialogs.shown.isEmpty());
        // The row is counted in the file itself, so a deletion made without asking would show here
        // too.
        QCOMPARE(configBackup(programa, {QStringLiteral("select count(*) from horarios_backup")}),
            QStringList{QStringLiteral("1")});

        // Editar, Cancelar.
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        // Editing differs from adding by one digit: Excluir stays enabled here, while after Novo
        // it is "01001".
        QCOMPARE(estados(), QStringLiteral("01011"));
        QTest::mouseClick(janela.sbCancelar, Qt::LeftButton);
        // Cancelling goes back to the state at rest, with Editar and Excluir disabled, although
        // the table still holds a row.
        QCOMPARE(estados(), QStringLiteral("10000"));

        // A second time; then Excluir asks, and No keeps both.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.DateTimePicker1->setTime(QTime(18, 5));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is still being handled.
        dialogs.answers.enqueue(false);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Pergunta do sistema"));
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Deseja excluir o registro selecionado?"));
        // After No the buttons are as they were after the save, so the same row can be deleted by
        // the next click without choosing it again.
        QCOMPARE(estados(), QStringLiteral("10110"));
        dialogs.answers.enqueue(true);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(estados(), QStringLiteral("10000"));
        QCOMPARE(configBackup(programa, {QStringLiteral("select count(*) from horarios_backup")}),
            QStringList{QStringLiteral("1")});

        // A refused save keeps the row being typed and says why.
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // The table is dropped through a second connection while the window is adding a time,
        // which makes the insert fail in the database and not in a check of the window.
        configBackup(programa, {QStringLiteral("drop table horarios_backup")});
        // Forgets the two questions asked before, so the error is the first and only dialog
        // counted below.
        dialogs.clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The fixed part of the message is 52 characters long, its last space included. More than
        // 52 means that a reason follows it.
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível inserir o horário informado. "))
                && dialogs.lastText().size() > 52,
            qPrintable(dialogs.lastText()));
        // Still the state of adding, so the user can press Salvar again or give up with Cancelar.
        QCOMPARE(estados(), QStringLiteral("01001"));
        janela.close();
    }

    void folderIsStoredAsTyped()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        TFormConfigBackRestauracao janela;
        janela.show();
        QCOMPARE(janela.edtLocalBackUp->text(), programa.file(QStringLiteral("backup")));
        QCOMPARE(janela.edtLocalBancoDados->text(), Database::params().database);
        // The second value is empty: clearing the box is accepted and stored as it is, without
        // falling back to the default folder.
        for (const QString &local : {QStringLiteral("/srv/copias"), QString()}) {
            janela.edtLocalBackUp->setText(local);
            QTest::mouseClick(janela.btnSalvarLocal, Qt::LeftButton);
            QCOMPARE(
                dialogs.lastText(), QStringLiteral("A localização dos arquivos de backup foi alterada com sucesso!"));
            // The count shows that the one row is updated and none is added. The two passes must
            // read "1|/srv/copias" and "1|".
            QCOMPARE(configBackup(programa, {QStringLiteral("select count(*), max(LOCAL) from local_backup")}),
                QStringList{QStringLiteral("1|") + local});
        }
        janela.close();
    }

    // A backup connects with the installation's database account, read
    // from its one file; an account left in the settings file's row by an
    // earlier version is not used.
    void theBackupAccountIsTheInstallations()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        InstallationSettings::Values values;
        // This account differs from the one put into the settings file's row below, so the
        // comparison shows which source was used. The password has blanks inside, which the
        // installation file must keep.
        values.databaseUser = QStringLiteral("BACKUPS");
        values.databasePassword = QStringLiteral("s3nh4 d0 b4nc0");
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), values);
        configBackup(programa, {QStringLiteral("update fenwarel set \"user\" = 'ANTIGO', password = 'antiga'")});
        // Built after both places are written, so the result does not depend on whether they are
        // read at construction or in pedido.
        TClasseConfigBackUp config;
        const PedidoBackUp p = config.pedido();
        QCOMPARE(p.usuario, QStringLiteral("BACKUPS"));
        QCOMPARE(p.senha, QStringLiteral("s3nh4 d0 b4nc0"));
        QCOMPARE(p.pasta, programa.file(QStringLiteral("backup")));
    }

    void manualBackupThroughTheEmbeddedEngine()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        QTemporaryDir destino;
        // Three nested folders, none of which exists, so the backup has to make the whole path.
        const QString pasta = destino.filePath(QStringLiteral("um/dois/tres"));
        configBackup(programa, {QStringLiteral("update local_backup set LOCAL = '%1'").arg(pasta)});
        // Written before the button is pressed; finding this text in the restored database shows
        // that the backup holds data and not just the tables.
        TestDatabase::exec(QStringLiteral("insert into DIAS (ID, DIAS) values (901, 'ANTES DO BACKUP')"));
        // With the clock held still, both backups below fall in the same second, which forces the
        // second one to take the _1 name.
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

        ScriptedDialogs dialogs;
        TFormConfigBackRestauracao janela;
        janela.show();
        // The manual backup has finished by the time the click returns: message and file are
        // checked at once, without the waiting an automatic backup needs.
        QTest::mouseClick(janela.btnIniciarBackUp, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Backup realizado com sucesso!")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Information);
        QCOMPARE(arquivosDeBackUp(pasta), QStringList{QStringLiteral("BackUp_050324140709.fbk")});
        // A second backup in the same second keeps the first file.
        QTest::mouseClick(janela.btnIniciarBackUp, Qt::LeftButton);
        QCOMPARE(arquivosDeBackUp(pasta),
            (QStringList{QStringLiteral("BackUp_050324140709.fbk"), QStringLiteral("BackUp_050324140709_1.fbk")}));
        // The first file is the one restored, after the second backup has run, so it also shows
        // that the first was left whole. The new database goes outside the backup folder.
        const QString lido = restaurarELer(pasta + QStringLiteral("/BackUp_050324140709.fbk"), destino.path());
        QVERIFY2(lido.contains(QStringLiteral("ANTES DO BACKUP")), qPrintable(lido));
        janela.close();
    }

    void manualBackupFailureReachesTheHandler()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        QTemporaryDir destino;
        // A folder that cannot be made: its parent is a file.
        QFile arquivo(destino.filePath(QStringLiteral("arquivo")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        // Making a folder under a plain file fails even for root, while a folder closed by
        // permissions would let root through.
        configBackup(programa, {QStringLiteral("update local_backup set LOCAL = '%1/sub'").arg(arquivo.fileName())});
        ScriptedDialogs dialogs;
        TException log(destino.filePath(QStringLiteral("erros.log")));
        TFormConfigBackRestauracao janela;
        janela.show();
        QTest::mouseClick(janela.btnIniciarBackUp, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        // The fixed text has 43 characters; anything longer carries the cause after it.
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("Ocorreu um erro ao tentar realizar o BackUp"))
                && dialogs.lastText().size() > 43,
            qPrintable(dialogs.lastText()));
        QVERIFY(arquivosDeBackUp(destino.path()).isEmpty());
        janela.close();
    }

    void failedAutomaticBackupGoesToTheLog()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        QTemporaryDir destino;
        // A folder that cannot be made: its parent is a file.
        QFile arquivo(destino.filePath(QStringLiteral("arquivo")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        configBackup(programa, {QStringLiteral("update local_backup set LOCAL = '%1/sub'").arg(arquivo.fileName())});
        ScriptedDialogs dialogs;
        const QString logFile = TException::instance().logFile();
        // Removed first, so what the checks find in the log was written by this backup.
        QFile::remove(logFile);
        TClasseConfigBackUp backup;
        // Called without any window. The call may return before the backup has failed, which is
        // why the log is polled below.
        backup.RealizarBackUpAutomatico();
        // Reads the whole file anew at each call and gives empty text while it does not exist yet,
        // so it can be polled from the start.
        const auto log = [&] {
            QFile f(logFile);
            return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
        };
        // Tries again for up to 20 seconds while events keep being handled, and goes on as soon as
        // the text appears.
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains(QStringLiteral("Erro:Ocorreu um erro ao tentar realizar o BackUp")), 20000);
        QVERIFY(log().contains(QStringLiteral("Caption: Backup automático")));
        // Nobody may be at the screen when an automatic backup runs, so its failure must not open
        // a dialog.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void missingSettingsFile()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        QVERIFY(QFile::remove(programa.file(QStringLiteral("config.db"))));
        ScriptedDialogs dialogs;
        {
            // Said once at start; the program runs on without automatic backups.
            TformPrincialQuentara principal;
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY2(dialogs.lastText().contains(QStringLiteral("config.db")), qPrintable(dialogs.lastText()));
            // The timer's handler is called by hand and must come through with no schedule to
            // read; an exception leaving it would fail the test.
            principal.Timer3Timer();
        }
        // The window cannot open without it.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, TFormConfigBackRestauracao());
        // Opening SQLite in its usual way would have left an empty config.db behind, and the next
        // start would no longer see the file as missing.
        QVERIFY(!QFile::exists(programa.file(QStringLiteral("config.db"))));
        // Nor without one of its tables.
        configBackup(programa, {QStringLiteral("create table fenwarel (\"user\" text, password text)")});
        // The call above has just created the file with fenwarel alone, so the tables for the
        // folder and the times are lacking.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, TFormConfigBackRestauracao());
    }

    void scheduledTimeMakesOneFile()
    {
        const QString banco = TestDatabase::fresh(true);
        TestProgramDir programa(banco);
        QTemporaryDir destino;
        // The same time is stored twice, yet a single file is expected at the end.
        configBackup(programa,
            {QStringLiteral("update local_backup set LOCAL = '%1'").arg(destino.path()),
                QStringLiteral("insert into horarios_backup (HORARIO) values ('10:30:00')"),
                QStringLiteral("insert into horarios_backup (HORARIO) values ('10:30:00')")});
        // Pinned before the main window is built, so that 10:30:00 is still ahead when the
        // schedule is loaded. Pinned later, the time could already count as past.
        Clock::pin(QDateTime(QDate::currentDate(), QTime(10, 29, 58)));
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QVERIFY(TestSupport::entrarNaPrincipal(principal));
        // The ticks jump from 10:29:59 to 10:30:02, as after a short freeze, and the last one
        // checks that nothing starts twice.
        for (const QTime &t : {QTime(10, 29, 59), QTime(10, 30, 2), QTime(10, 30, 3)}) {
            Clock::pin(QDateTime(QDate::currentDate(), t));
            principal.Timer3Timer();
        }
        // The timer only hands the backup to the queue. Without this wait the folder could be
        // listed before the file is there.
        FilaBackUp::aguardar();
        // The name carries the second of the tick that started the backup, 103002, and not the
        // scheduled 103000.
        QCOMPARE(arquivosDeBackUp(destino.path()),
            QStringList{QStringLiteral("BackUp_") + QDate::currentDate().toString(QStringLiteral("ddMMyy"))
                + QStringLiteral("103002.fbk")});
    }

    void manualBackupThroughTheServer()
    {
        const QString host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
        const QString password = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
        if (host.isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        // The server (its own user) creates the database and writes the backup.
        QTemporaryDir dir;
        // A temporary folder is open to its owner alone. The server runs as another user and needs
        // to enter it, read it and write to it.
        const auto aberta = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QFile::setPermissions(dir.path(), aberta);
        const QString banco = dir.filePath(QStringLiteral("servidor.fdb"));
        QProcess criar;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Firebird's client programs take the account from these two variables, which keeps the
        // password off the command line.
        env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        env.insert(QStringLiteral("ISC_PASSWORD"), password);
        criar.setProcessEnvironment(env);
        criar.setProcessChannelMode(QProcess::MergedChannels);
        // The host, a colon and the path are Firebird's form for a database reached through a
        // server; the path is the one the server sees.
        criar.start(
            QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"), {host + QLatin1Char(':') + banco});
        QVERIFY(criar.waitForFinished(120000));
        QVERIFY2(criar.exitCode() == 0, criar.readAll().constData());

        TestProgramDir programa(banco, host);
        InstallationSettings::Values values;
        // Only the password is set; the user stays what a new Values holds.
        values.databasePassword = password;
        InstallationSettings::write(programa.file(QStringLiteral("Config/instalacao.conf")), values);
        const QString pasta = dir.filePath(QStringLiteral("copias"));
        // Made beforehand because the server itself writes the backup file. Its permissions are
        // opened separately, since mkpath gives the usual ones.
        QDir().mkpath(pasta);
        QFile::setPermissions(pasta, aberta);
        configBackup(programa, {QStringLiteral("update local_backup set LOCAL = '%1'").arg(pasta)});

        ScriptedDialogs dialogs;
        RecordingShell shell;
        TDataModule1 modulo;
        QVERIFY2(modulo.DataModuleCreate(), qPrintable(dialogs.lastText()));
        // Goes in through the program's own connection to the server, the database the window is
        // then asked to back up.
        Database::execute(QStringLiteral("insert into DIAS (ID, DIAS) values (902, 'PELO SERVIDOR')"));
        {
            TFormConfigBackRestauracao janela;
            janela.show();
            QCOMPARE(janela.edtLocalBancoDados->text(), host + QLatin1Char(':') + banco);
            QTest::mouseClick(janela.btnIniciarBackUp, Qt::LeftButton);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Backup realizado com sucesso!")});
            janela.close();
        }
        Database::closeThreadConnection();
        const QStringList arquivos = arquivosDeBackUp(pasta);
        // The clock is not pinned here, so the files are counted and the name is taken from the
        // list.
        QCOMPARE(arquivos.size(), 1);
        const QString lido = restaurarELer(pasta + QLatin1Char('/') + arquivos.first(), dir.path());
        QVERIFY2(lido.contains(QStringLiteral("PELO SERVIDOR")), qPrintable(lido));
    }

    void menuEntryOpensTheWindow()
    {
        const QString banco = TestDatabase::fresh(true);
        TestProgramDir programa(banco);
        ScriptedDialogs dialogs;
        TformPrincialQuentara principal;
        QString titulo;
        // Queued before the click, because the click does not return while the modal window is
        // open; the window's own event loop runs this. Closing it lets the test go on, and with no
        // modal window the title stays empty and the comparison fails.
        QTimer::singleShot(0, this, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                titulo = w->windowTitle();
                w->close();
            }
        });
        principal.entrada(QStringLiteral("Configurações"), QStringLiteral("Backup e restauração"))->click();
        QCOMPARE(titulo, QStringLiteral("BackUp e Restauração"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Last: the program is asked to end.
    void restoreStartsTheRestoreProgramAndEnds()
    {
        TestDatabase::fresh();
        TestProgramDir programa;
        const QString marca = programa.file(QStringLiteral("mobrenta-iniciado"));
        // A small shell script takes the restore program's name in the program folder and leaves a
        // marker file, so the test sees it start without restoring anything.
        QFile script(programa.file(QStringLiteral("mobrenta")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marca).toUtf8());
        script.close();
        // Done after the file is closed: it needs the execute permission, and Linux refuses to run
        // a file still open for writing.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ScriptedDialogs dialogs;
        // Made with new and deleted on close, as the button may close the window itself; one on
        // the stack would then be destroyed twice.
        auto *janela = new TFormConfigBackRestauracao;
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        // Shows that no earlier test has asked the program to end, without which the check after
        // the click would prove nothing.
        QVERIFY(!Aplicacao::terminated());
        QTest::mouseClick(janela->btnIniciarRestauracao, Qt::LeftButton);
        QVERIFY(Aplicacao::terminated());
        // The program started runs on its own, so its marker can appear some time after the click
        // returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca), 10000);
        QVERIFY(dialogs.shown.isEmpty());
    }
};

BRV_TEST_MAIN_TELA(TestBackup, 1366, 768)
#include "tst_backup.moc"
