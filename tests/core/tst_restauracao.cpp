// The restore program: a backup restored puts back what the database had
// then, the database it replaces kept beside it; a damaged or newer backup,
// a database another program has open, or the restore killed half-way leave
// the database as it was; the window lists the folder newest first and
// starts Brenvaldor again.
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Atualizacao.Banco.h"
#include "Banco.Teste.h"
#include "Clock.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "Form.Restauracao.Banco.h"
#include "Restauracao.Banco.h"
#include "TestSupport.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>
#include <csignal>
#include <unistd.h>

namespace {

using BancoTeste::fb;
using BancoTeste::parametros;


// Gets the first column of the first row as text, through an attachment of its own that can see
// only committed data. No row gives an empty QString, so a caller that needs a real value checks
// for that. Command, transaction and attachment are locals, destroyed in that order before the
// caller goes on.
QString valor(const QString &banco, const QString &sql)
{
    Fb::Anexo a(fb(banco));
    Fb::Transacao t(a, Fb::Modo::Leitura);
    Fb::Comando c(t, sql);
    c.executar();
    QVector<QVariant> l;
    return c.proxima(l) ? l[0].toString() : QString();
}

// The explicit commit is what lets valor, resumo and a backup see the change, since each of them
// works through another attachment.
void executar(const QString &banco, const QString &sql)
{
    Fb::Anexo a(fb(banco));
    Fb::Transacao t(a, Fb::Modo::Escrita);
    Fb::executarImediato(t, sql);
    t.commit();
}

// What the database holds: every table's row count and the first day's
// name. An attachment rewrites counters in the file's header, so bytes are
// no measure of a database left as it was.
QStringList resumo(const QString &banco)
{
    QStringList r;
    Fb::Anexo a(fb(banco));
    Fb::Transacao t(a, Fb::Modo::Leitura);
    QStringList tabelas;
    {
        // Only the user's own tables are taken: system relations carry a flag other than 0, and
        // views have a VIEW_BLR. The names come padded with blanks, hence TRIM. The fixed order
        // lets two summaries be compared as lists.
        Fb::Comando c(t, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                        "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
        c.executar();
        QVector<QVariant> l;
        while (c.proxima(l))
            tabelas << l[0].toString();
    }
    for (const QString &tabela : tabelas) {
        // SQL takes no parameter for a table name, so the name is joined to the text, unquoted.
        // That suits plain upper-case names; one needing quotes would make the statement fail.
        Fb::Comando c(t, QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        c.executar();
        QVector<QVariant> l;
        // COUNT(*) gives one row even for an empty table, so the result of proxima needs no test
        // here.
        c.proxima(l);
        r << tabela + QLatin1Char('=') + l[0].toString();
        c.fechar();
    }
    // Row counts alone would miss an UPDATE, which is how these tests change the data, so one
    // value is added to them. An empty DIAS adds no entry.
    Fb::Comando c(t, QStringLiteral("SELECT DIAS FROM DIAS WHERE ID = (SELECT MIN(ID) FROM DIAS)"));
    c.executar();
    QVector<QVariant> l;
    if (c.proxima(l))
        r << l[0].toString();
    return r;
}

// A database of its own in the folder, with a backup of it taken now.
struct Cenario
{
    // The folder is deleted with the Cenario, database and backup included, so a Cenario must
    // outlive whatever uses its paths.
    QTemporaryDir pasta;
    QString banco;
    QString copia;

    // The SQL in preparo runs before the backup is taken, so its effect is in both the database
    // and the backup. What a test executes afterwards is in the database alone.
    explicit Cenario(const QString &preparo = {})
    {
        banco = pasta.filePath(QStringLiteral("bd/BASE_DADOS.FDB"));
        // QFile::copy creates no folders, so both must exist before the database and the backup
        // are written.
        QDir().mkpath(pasta.filePath(QStringLiteral("bd")));
        QDir().mkpath(pasta.filePath(QStringLiteral("backup")));
        QFile::copy(TestDatabase::templatePath(true), banco);
        // QFile::copy carries over the permissions of its source; this makes the copy writable
        // even when the template is read-only.
        QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!preparo.isEmpty())
            executar(banco, preparo);
        copia = pasta.filePath(QStringLiteral("backup/BackUp_241226120000.fbk"));
        Fb::copiarBanco(Fb::Copia{QString(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), banco, copia});
    }

    // The moment is fixed so that the name of the kept database can be foretold: 24/12/2026 at
    // 15:30:00 becomes 241226-153000.
    RestauracaoBanco::Pedido pedido(const QString &arquivo) const
    {
        RestauracaoBanco::Pedido p;
        p.banco = parametros(banco);
        p.arquivo = arquivo;
        p.versaoPrograma = AtualizacaoBanco::versaoDoPrograma();
        p.momento = QDateTime(QDate(2026, 12, 24), QTime(15, 30, 0));
        return p;
    }
};

// The same row that the tests' UPDATE statements change, so its value tells a database changed
// after the backup from a restored one.
const QString kDia = QStringLiteral("SELECT DIAS FROM DIAS WHERE ID = (SELECT MIN(ID) FROM DIAS)");

} // namespace

// Each test builds its own Cenario, so none depends on another having run. QtTest runs
// copiaRecusada_bancoIntacto once for each row of its _data slot.
class TestRestauracao : public QObject
{
    Q_OBJECT

private slots:
    void restaurar_voltaOQueOBancoTinha()
    {
        Cenario c;
        const QString antes = valor(c.banco, kDia);
        // valor also returns an empty string when there is no row; without this check two empty
        // values would compare equal and prove nothing.
        QVERIFY(!antes.isEmpty());
        executar(c.banco, QStringLiteral("UPDATE DIAS SET DIAS = 'MUDADO DEPOIS DA COPIA' WHERE ID = (SELECT MIN(ID) FROM DIAS)"));
        QStringList passos;
        const QString guardado =
            RestauracaoBanco::restaurar(c.pedido(c.copia), [&passos](const QString &p) { passos << p; });
        QCOMPARE(valor(c.banco, kDia), antes);
        QCOMPARE(QFileInfo(guardado).fileName(), QStringLiteral("BASE_DADOS.antes-da-restauracao-241226-153000.fdb"));
        // The replaced database must be the one kept, so it still has the change made after the
        // backup.
        QCOMPARE(valor(guardado, kDia), QStringLiteral("MUDADO DEPOIS DA COPIA"));
        QVERIFY(!QFileInfo::exists(RestauracaoBanco::arquivoRestaurando(c.banco)));
        QVERIFY(passos.contains(QStringLiteral("Validando o banco de dados restaurado")));
    }

    void copiaRecusada_bancoIntacto_data()
    {
        // caso picks how the test spoils the restore; motivo is the part of the error message that
        // must name the reason.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("copia truncada") << QStringLiteral("truncada") << QStringLiteral("Não foi possível restaurar a cópia");
        QTest::newRow("copia mais nova que o programa") << QStringLiteral("nova") << QStringLiteral("mais nova que a deste programa");
        QTest::newRow("copia que nao existe") << QStringLiteral("ausente") << QStringLiteral("não existe");
        QTest::newRow("banco aberto em outro programa") << QStringLiteral("aberto") << QStringLiteral("aberto em outro programa");
    }

    void copiaRecusada_bancoIntacto()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        // For the newer backup, a version row one above the program's goes in before the backup is
        // taken: with program version N, the backup says N + 1.
        Cenario c(caso == QLatin1String("nova")
                ? QStringLiteral("INSERT INTO VERSAO_BANCO (ID, DESCRICAO) VALUES (%1, 'futura')")
                      .arg(AtualizacaoBanco::versaoDoPrograma() + 1)
                : QString());
        // The row is then removed from the live database, so that only the backup is newer than
        // the program.
        if (caso == QLatin1String("nova"))
            executar(c.banco, QStringLiteral("DELETE FROM VERSAO_BANCO WHERE ID > %1").arg(AtualizacaoBanco::versaoDoPrograma()));
        QString arquivo = c.copia;
        if (caso == QLatin1String("truncada")) {
            QFile f(c.copia);
            QVERIFY(f.resize(f.size() / 2));
        } else if (caso == QLatin1String("ausente")) {
            arquivo = c.pasta.filePath(QStringLiteral("backup/nao-existe.fbk"));
        }
        // Taken after all the preparation and before the other program attaches, so any later
        // difference comes from the refused restore.
        const QStringList antes = resumo(c.banco);
        // Another program (isql, with the embedded engine) holding the file.
        QProcess outro;
        if (caso == QLatin1String("aberto")) {
            outro.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), c.banco});
            QVERIFY(outro.waitForStarted());
            outro.write("SELECT COUNT(*) FROM DIAS;\n");
            // waitForStarted tells only that the process runs. Output from the count shows that
            // isql has the database open, and it stays attached while its input channel is open.
            QVERIFY(outro.waitForReadyRead(20000));
        }
        try {
            RestauracaoBanco::restaurar(c.pedido(arquivo));
            QFAIL("the restore went through");
        } catch (const Exception &e) {
            QVERIFY2(e.message().startsWith(QLatin1String("ERRO! ")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(motivo), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("O banco de dados atual não foi alterado.")), qPrintable(e.message()));
        }
        if (caso == QLatin1String("aberto")) {
            // End of input makes isql leave. It must be gone before resumo attaches to the same
            // file.
            outro.closeWriteChannel();
            QVERIFY(outro.waitForFinished(20000));
        }
        QCOMPARE(resumo(c.banco), antes);
        QVERIFY(!QFileInfo::exists(RestauracaoBanco::arquivoRestaurando(c.banco)));
        // Neither a half-restored file nor a kept copy may stay beside the database after a
        // refusal.
        QCOMPARE(QDir(c.pasta.filePath(QStringLiteral("bd"))).entryList(QDir::Files), QStringList{QStringLiteral("BASE_DADOS.FDB")});
    }

    // The program itself, without its window, killed while it restores.
    void mortoNoMeio_bancoComoEstava()
    {
        Cenario c;
        // A larger backup, so the restore takes long enough to be caught.
        executar(c.banco, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 60000) DO BEGIN "
                                         "INSERT INTO LOG_EVENTOS (ID, OPERACAO) VALUES (1000000 + :I, "
                                         "'linha de enchimento para a copia de seguranca'); I = I + 1; END END"));
        // The backup made by Cenario lacks the rows just added, so it is replaced by a new one at
        // the same path.
        QFile::remove(c.copia);
        Fb::copiarBanco(Fb::Copia{QString(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), c.banco, c.copia});
        TestProgramDir programa(c.banco);
        const QString mobrenta = programa.file(QStringLiteral("mobrenta"));
        // A hard link avoids copying the binary; where it cannot be made, as across file systems,
        // the file is copied.
        if (::link(BRENVALDOR_MOBRENTA, QFile::encodeName(mobrenta).constData()) != 0)
            QVERIFY(QFile::copy(QStringLiteral(BRENVALDOR_MOBRENTA), mobrenta));
        const QStringList antes = resumo(c.banco);
        const QString restaurando = RestauracaoBanco::arquivoRestaurando(c.banco);
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QTemporaryDir travas;
        QProcessEnvironment paraMatar = TestSupport::ambienteParaMatar(travas);
        paraMatar.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(paraMatar);
        p.start(mobrenta, {QStringLiteral("--restaurar"), c.copia});
        QVERIFY(p.waitForStarted());
        QElapsedTimer relogio;
        relogio.start();
        // The work file's appearance is the sign that the restore is under way. The short sleep
        // leaves little time for it to finish before the kill; the loop also ends after 30 seconds
        // or when the program exits.
        while (!QFileInfo(restaurando).exists() && relogio.elapsed() < 30000 && p.state() == QProcess::Running)
            QThread::msleep(2);
        QVERIFY2(QFileInfo(restaurando).exists(), p.readAll().constData());
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished(20000));
        // A process ended by a signal counts as CrashExit. NormalExit would mean that the restore
        // was over before the kill, and the case would not have been tried.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(resumo(c.banco), antes);
        // The next restore starts again from nothing and goes through.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(mobrenta, {QStringLiteral("--restaurar"), c.copia});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAll().constData());
        // The file left by the killed run must not stop the second one, nor remain after it.
        QVERIFY(!QFileInfo::exists(restaurando));
        // The block wrote IDs 1000000 to 1059999, hence 60000 rows from 1000000 up.
        QCOMPARE(valor(c.banco, QStringLiteral("SELECT COUNT(*) FROM LOG_EVENTOS WHERE ID >= 1000000")), QStringLiteral("60000"));
    }

    void janela_listaAMaisNovaPrimeiroERestaura()
    {
        Cenario c;
        const QString velha = c.pasta.filePath(QStringLiteral("backup/BackUp_010126080000.fbk"));
        QVERIFY(QFile::copy(c.copia, velha));
        QFile f(velha);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // setFileTime needs an open file. Name and modification time both say 1 January 2026,
        // 08:00, which the second row must show; the other backup was written just now and comes
        // first.
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
        f.close();
        executar(c.banco, QStringLiteral("UPDATE DIAS SET DIAS = 'MUDADO' WHERE ID = (SELECT MIN(ID) FROM DIAS)"));
        TestProgramDir programa(c.banco);
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TFormRestauracaoBanco janela(parametros(c.banco), c.pasta.filePath(QStringLiteral("backup")));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.lstCopias->topLevelItemCount(), 2);
        QCOMPARE(janela.lstCopias->topLevelItem(0)->text(0), QFileInfo(c.copia).fileName());
        QCOMPARE(janela.lstCopias->topLevelItem(1)->text(1), QStringLiteral("01/01/2026"));
        QCOMPARE(janela.lstCopias->topLevelItem(1)->text(2), QStringLiteral("08:00:00"));
        QVERIFY(janela.lstCopias->topLevelItem(0)->text(3).endsWith(QLatin1String(" KB"))
            || janela.lstCopias->topLevelItem(0)->text(3).endsWith(QLatin1String(" MB")));
        // "Não" to the question: nothing is done.
        dialogs.answers.enqueue(false);
        janela.btnRestaurar->click();
        QVERIFY(valor(c.banco, kDia) == QLatin1String("MUDADO"));
        QVERIFY(shell.started.isEmpty());
        dialogs.answers.enqueue(true);
        janela.btnRestaurar->click();
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("Banco de dados restaurado com sucesso!")),
            qPrintable(dialogs.lastText()));
        QVERIFY(valor(c.banco, kDia) != QLatin1String("MUDADO"));
        // Still one after both clicks: the refused restore started nothing, and the successful one
        // started the program once.
        QCOMPARE(shell.started.size(), 1);
        QCOMPARE(QFileInfo(shell.started.first()).fileName(), QStringLiteral("brenvaldor"));
    }
};

BRV_TEST_MAIN(TestRestauracao)
#include "tst_restauracao.moc"
