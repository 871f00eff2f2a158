// Bringing an installed database up to the program's schema: a database made
// by an early build (no version recorded) ends with the catalogue of a new
// one and every row it had; a step that fails leaves the previous version and
// names the backup; a newer database, or one of another system, is refused
// and left as it was.
#include "Aplicacao.h"
#include "Atualizacao.Banco.h"
#include "Banco.Teste.h"
#include "Database.h"
#include "Esquema.h"
#include "Errors.h"
#include "Fila.BackUp.h"
#include "Firebird.h"
#include "TestSupport.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using BancoTeste::fb;
using BancoTeste::parametros;


// The reference schema and steps the build puts beside the program.
QString pastaEsquema() { return QStringLiteral(BRENVALDOR_BINARY_DIR "/bin/db"); }

// A database made by isql from a script kept under tests/core/dados.
QString bancoDoScript(const QTemporaryDir &pasta, const QString &nome)
{
    // Holds the script as kept in the source tree, which is only read. A copy with the path filled
    // in goes to `pasta` and is the one isql runs, so the database and script vanish with the
    // temporary folder.
    QFile f(QStringLiteral(BRENVALDOR_SOURCE_DIR "/tests/core/dados/") + nome);
    // qFatal stops the whole program: QVERIFY returns without a value, which a function returning
    // QString cannot do.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(nome));
    const QString banco = pasta.filePath(nome + QStringLiteral(".fdb"));
    QByteArray script = f.readAll();
    // The fixture names its database as @BANCO@ because the temporary folder has another path on
    // each run. The path goes in as UTF-8, matching the -ch UTF8 given to isql below.
    script.replace("@BANCO@", banco.toUtf8());
    const QString arquivo = pasta.filePath(nome);
    QFile s(arquivo);
    s.open(QIODevice::WriteOnly);
    s.write(script);
    // Closing writes out what QFile still buffers; isql opens the file by name and must find it
    // complete.
    s.close();
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // With -bail isql stops at the first statement that fails and exits with an error, so a
    // half-built database never reaches a test. The merged channels put its error text in what
    // readAll() returns below.
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-bail"), QStringLiteral("-ch"),
                                              QStringLiteral("UTF8"), QStringLiteral("-i"), arquivo});
    if (!isql.waitForFinished(120000) || isql.exitCode() != 0)
        qFatal("isql failed: %s", isql.readAll().constData());
    return banco;
}

// Turns each row into one string so that rows can be compared as lists: (1, null, 'X') becomes
// "1|<nulo>|X". Null has a mark of its own so that it differs from an empty text. The order is the
// statement's, so callers comparing two lists need an ORDER BY.
QStringList consulta(Fb::Anexo &anexo, const QString &sql)
{
    QStringList saida;
    Fb::Transacao t(anexo, Fb::Modo::Leitura);
    Fb::Comando c(t, sql);
    c.executar();
    QVector<QVariant> l;
    while (c.proxima(l)) {
        QStringList campos;
        for (const QVariant &v : l)
            campos << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
        saida << campos.join(QLatin1Char('|'));
    }
    return saida;
}

// Every row of every table, by the columns the table had, ordered by ID.
QMap<QString, QStringList> linhasDe(Fb::Anexo &anexo, const Esquema::Catalogo &catalogo)
{
    QMap<QString, QStringList> todas;
    // The columns come from the catalogue passed in, not from the database as it stands. Called
    // after an upgrade with the catalogue read before it, this selects the same columns in the
    // same order, so columns the upgrade added do not change the strings. BLOB columns are not
    // compared, and every table listed needs an ID column for the ORDER BY.
    for (const Esquema::Relacao &t : catalogo.tabelas) {
        QStringList colunas;
        for (const Esquema::Coluna &c : t.colunas)
            if (!c.tipo.startsWith(QLatin1String("BLOB")))
                colunas << c.nome;
        todas.insert(t.nome,
            consulta(anexo, QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(colunas.join(QLatin1Char(',')), t.nome)));
    }
    return todas;
}

// Opens an attachment for this one reading; it is gone on return, so it does not stay open on the
// database under test.
int versao(const QString &banco)
{
    Fb::Anexo a(fb(banco));
    return AtualizacaoBanco::versaoDoBanco(a);
}

// Lines found in only one of the lists: "- " for those only in `a`, "+ " for those only in `b`.
// [x, y] against [y, z] gives ["- x", "+ z"]. Order and repeated lines make no difference. The
// tests pass the upgraded database first, so "-" is something it has beyond a new one and "+"
// something it lacks.
QStringList diferenca(const QStringList &a, const QStringList &b)
{
    QStringList d;
    for (const QString &l : a)
        if (!b.contains(l))
            d << QStringLiteral("- ") + l;
    for (const QString &l : b)
        if (!a.contains(l))
            d << QStringLiteral("+ ") + l;
    return d;
}

} // namespace

// Cases that call atualizar() look at what the upgrade does to schema and rows; those that call
// conferir() look at the whole check made before a database is used: its result, the boxes it
// shows and the backups it leaves. Expected schemas come from the template built from db/, so a
// change there needs no edit here.
class TestAtualizacaoBanco : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and each data row, so `shown` starts empty and
    // first() or lastText() can only be a box of the current case.
    void init() { m_dialogs = std::make_unique<ScriptedDialogs>(); }
    void cleanup()
    {
        // The backup queue is waited for while the scripted dialogs are still installed;
        // destroying them installs a null Dialogs.
        FilaBackUp::aguardar();
        m_dialogs.reset();
    }

    // Each row is a fixture script whose database reads as version 0, which the test checks before
    // upgrading.
    void bancoSemVersao_ficaComOCatalogoDeUmNovo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("o mais antigo") << QStringLiteral("banco-mais-antigo.sql");
        QTest::newRow("antes das colações") << QStringLiteral("banco-antes-das-colacoes.sql");
    }

    void bancoSemVersao_ficaComOCatalogoDeUmNovo()
    {
        QFETCH(QString, script);
        QTemporaryDir pasta;
        const QString banco = bancoDoScript(pasta, script);
        // Declared outside the block because the catalogue from before the upgrade is used again
        // after it, to read the same columns back.
        Esquema::Catalogo antes;
        QMap<QString, QStringList> linhasAntes;
        {
            Fb::Anexo a(fb(banco));
            QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), 0);
            antes = Esquema::ler(a);
            linhasAntes = linhasDe(a, antes);
        }
        // With nothing collected, the comparison loop further down would pass without comparing
        // anything.
        QVERIFY(!linhasAntes.isEmpty());
        {
            Fb::Anexo a(fb(banco));
            AtualizacaoBanco::atualizar(a, parametros(banco), pastaEsquema(), AtualizacaoBanco::versaoDoPrograma());
        }
        Fb::Anexo novo(fb(TestDatabase::templatePath()));
        const QStringList esperado = Esquema::ler(novo).descrever();
        Fb::Anexo a(fb(banco));
        const Esquema::Catalogo depois = Esquema::ler(a);
        const QStringList d = diferenca(depois.descrever(), esperado);
        // Shows at most the first 40 differences, enough to find the cause when a whole table is
        // off.
        QVERIFY2(d.isEmpty(), qPrintable(d.mid(0, 40).join(QLatin1Char('\n'))));
        QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), AtualizacaoBanco::versaoDoPrograma());
        // Every row is still there, with the values it had.
        const QMap<QString, QStringList> linhasDepois = linhasDe(a, antes);
        // Goes through the tables from before, so tables the upgrade created are not looked at.
        // Reading them with `antes` also requires every earlier table and column to exist still.
        for (auto it = linhasAntes.cbegin(); it != linhasAntes.cend(); ++it)
            QCOMPARE(linhasDepois.value(it.key()), it.value());
        // A name column now compares without regard to case or accents, and
        // the ids go on after the rows kept.
        if (antes.tabelas.contains(QStringLiteral("CADASTRO_ALUNO"))) {
            // The first name is lower-cased and sought with a plain "=", which finds the stored
            // row only if the column ignores case. A quote in the name is doubled for the SQL
            // text: D'AVILA is sought as 'd''avila'. The count of 1 also needs the name to be
            // unique in the fixture.
            const QStringList nomes = consulta(a, QStringLiteral("SELECT NOME FROM CADASTRO_ALUNO ORDER BY ID"));
            QVERIFY(!nomes.isEmpty());
            QString semAcento = nomes.first().toLower();
            QCOMPARE(consulta(a, QStringLiteral("SELECT COUNT(*) FROM CADASTRO_ALUNO WHERE NOME = '%1'")
                                     .arg(semAcento.replace(QLatin1Char('\''), QStringLiteral("''"))))
                         .value(0)
                         .toInt(),
                1);
        }
        // In an empty table MAX(ID) is null, which consulta() gives as "<nulo>" and toInt() reads
        // as 0; any positive id then passes. With rows up to 7, the procedure must give 8 or more.
        const int maior = consulta(a, QStringLiteral("SELECT MAX(ID) FROM DIAS")).value(0).toInt();
        QVERIFY(consulta(a, QStringLiteral("SELECT ID FROM SP_GEN_DIAS_ID")).value(0).toInt() > maior);
    }

    // The steps take a database of the first version to the schema a new
    // database has: a change to db/ whose step is missing or does something
    // else fails here.
    void etapas_levamAPrimeiraVersaoAoEsquemaAtual()
    {
        QTemporaryDir pasta;
        const QString banco = bancoDoScript(pasta, QStringLiteral("banco-versao-1.sql"));
        QMap<QString, QStringList> linhasAntes;
        Esquema::Catalogo antes;
        {
            Fb::Anexo a(fb(banco));
            // Makes sure the fixture starts from a recorded version, so that the numbered steps
            // are what is tested, unlike the databases at version 0 above.
            QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), 1);
            antes = Esquema::ler(a);
            linhasAntes = linhasDe(a, antes);
            AtualizacaoBanco::atualizar(a, parametros(banco), pastaEsquema(), AtualizacaoBanco::versaoDoPrograma());
        }
        Fb::Anexo novo(fb(TestDatabase::templatePath()));
        const QStringList esperado = Esquema::ler(novo).descrever();
        Fb::Anexo a(fb(banco));
        const QStringList d = diferenca(Esquema::ler(a).descrever(), esperado);
        QVERIFY2(d.isEmpty(), qPrintable(d.mid(0, 40).join(QLatin1Char('\n'))));
        QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), AtualizacaoBanco::versaoDoPrograma());
        const QMap<QString, QStringList> linhasDepois = linhasDe(a, antes);
        // VERSAO_BANCO is left out because the upgrade itself records the new version there; its
        // rows are meant to differ.
        for (auto it = linhasAntes.cbegin(); it != linhasAntes.cend(); ++it)
            if (it.key() != QLatin1String("VERSAO_BANCO"))
                QCOMPARE(linhasDepois.value(it.key()), it.value());
        // The enrolment summary the steps made is filled from the rows the
        // database already held: each month view lists what they count.
        bool algum = false;
        // `algum` becomes true once a month list has rows. Without it, four empty views would
        // equal four empty counts and prove nothing.
        for (const TestSupport::MesDasMatriculas &m : TestSupport::mesesDasMatriculas()) {
            const QStringList linhas = consulta(a, TestSupport::mesesDasLinhas(m));
            algum = algum || !linhas.isEmpty();
            QCOMPARE(consulta(a, TestSupport::mesesDaView(m)), linhas);
        }
        QVERIFY(algum);
    }

    void etapaQueFalha_deixaAVersaoAnteriorENomeiaACopia()
    {
        QTemporaryDir pasta;
        // A schema folder of the test's own: the real reference schema, but only the two steps
        // written below. That is enough because the database starts at the program's version and
        // needs no earlier step.
        QDir().mkpath(pasta.filePath(QStringLiteral("db/upgrade")));
        QFile::copy(pastaEsquema() + QStringLiteral("/esquema.sql"), pasta.filePath(QStringLiteral("db/esquema.sql")));
        // The file is closed when the lambda returns, so each step is complete on disk before the
        // next call.
        auto etapa = [&](const QString &nome, const QByteArray &sql) {
            QFile f(pasta.filePath(QStringLiteral("db/upgrade/") + nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(sql);
        };
        const int v = AtualizacaoBanco::versaoDoPrograma();
        // Step files begin with their version in four digits, padded with zeros: with v = 3, n1 is
        // "0004" and n2 "0005".
        const QString n1 = QStringLiteral("%1").arg(v + 1, 4, 10, QLatin1Char('0'));
        const QString n2 = QStringLiteral("%1").arg(v + 2, 4, 10, QLatin1Char('0'));
        etapa(n1 + QStringLiteral("-nova-tabela.sql"), "CREATE TABLE T_NOVA (ID INTEGER NOT NULL PRIMARY KEY);\n");
        // The first statement is valid and the second names a table that does not exist, so the
        // step fails with work already done. That is what makes the rollback visible at the end.
        etapa(n2 + QStringLiteral("-falha.sql"),
            "ALTER TABLE T_NOVA ADD NOVA_COLUNA INTEGER;\nALTER TABLE TABELA_QUE_NAO_EXISTE ADD X INTEGER;\n");
        const QString banco = TestDatabase::fresh();
        // fresh() leaves this thread connected to the copy; the connection is closed so that the
        // check does not meet the test's own attachment.
        Database::closeThreadConnection();
        const QString copias = pasta.filePath(QStringLiteral("backup"));
        QCOMPARE(AtualizacaoBanco::conferir(parametros(banco), pasta.filePath(QStringLiteral("db")), v + 2, copias),
            AtualizacaoBanco::Resultado::Recusado);
        // Of the two steps, the first stays and the second is undone: from v = 3 and a target of
        // 5, the database ends at 4.
        QCOMPARE(versao(banco), v + 1);
        const QStringList feitas = QDir(copias).entryList({QStringLiteral("BackUp_*.fbk")}, QDir::Files);
        // One backup serves the whole run, not one for each step.
        QCOMPARE(feitas.size(), 1);
        // The notice before the upgrade named the backup it would make.
        QVERIFY2(m_dialogs->shown.first().text.contains(feitas.first()), qPrintable(m_dialogs->shown.first().text));
        // The last box is the error after the failure; the first, checked above, was the notice
        // before any step ran.
        const QString erro = m_dialogs->lastText();
        QVERIFY2(erro.startsWith(QStringLiteral("ERRO! A atualização do banco de dados parou")), qPrintable(erro));
        QVERIFY2(erro.contains(n2 + QStringLiteral("-falha")), qPrintable(erro));
        QVERIFY2(erro.contains(QStringLiteral("ficou na versão %1").arg(v + 1)), qPrintable(erro));
        QVERIFY2(erro.contains(feitas.first()), qPrintable(erro));
        // The failed step left nothing of itself: the column it added first
        // is not there.
        Fb::Anexo a(fb(banco));
        // value() gives an empty table when T_NOVA is missing, so this check would pass then too.
        // The next one, that T_NOVA exists, gives it its meaning.
        QVERIFY(!Esquema::ler(a).tabelas.value(QStringLiteral("T_NOVA")).coluna(QStringLiteral("NOVA_COLUNA")));
        QVERIFY(Esquema::ler(a).tabelas.contains(QStringLiteral("T_NOVA")));
    }

    void bancoRecusado_ficaComoEstava_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("mensagem");
        // The ID of a VERSAO_BANCO row is the version number, so one row five above the program's
        // makes the database newer.
        QTest::newRow("mais novo que o programa")
            << QStringLiteral("INSERT INTO VERSAO_BANCO (ID, DESCRICAO) VALUES (%1, 'futura')")
                   .arg(AtualizacaoBanco::versaoDoPrograma() + 5)
            << QStringLiteral("mais nova que a deste programa");
        QTest::newRow("de outro sistema")
            << QStringLiteral("DROP TABLE VERSAO_BANCO")
            << QStringLiteral("não foi alterado");
    }

    void bancoRecusado_ficaComoEstava()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, mensagem);
        QTemporaryDir pasta;
        QString banco;
        if (QTest::currentDataTag() == QLatin1String("de outro sistema")) {
            // A database with tables this system never had.
            banco = pasta.filePath(QStringLiteral("outro.fdb"));
            Fb::criarBanco(fb(banco));
            Fb::Anexo a(fb(banco));
            // The COMMIT comes before the INSERT because Firebird lets a new table be used only
            // once the transaction that created it has committed.
            Esquema::executar(a, QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER, NOME VARCHAR(10));"
                                                "CREATE TABLE PEDIDOS (ID INTEGER); COMMIT;"
                                                "INSERT INTO CLIENTES VALUES (1, 'X');"));
        } else {
            banco = TestDatabase::fresh();
            TestDatabase::exec(preparo);
            Database::closeThreadConnection();
        }
        QStringList antes;
        {
            Fb::Anexo a(fb(banco));
            // The description of the catalogue stands for the state before; it is compared with
            // one read through a new attachment after the refusal.
            antes = Esquema::ler(a).descrever();
        }
        const QString copias = pasta.filePath(QStringLiteral("backup"));
        QCOMPARE(AtualizacaoBanco::conferir(parametros(banco), pastaEsquema(), AtualizacaoBanco::versaoDoPrograma(), copias),
            AtualizacaoBanco::Resultado::Recusado);
        QVERIFY2(m_dialogs->lastText().contains(mensagem), qPrintable(m_dialogs->lastText()));
        QVERIFY(m_dialogs->lastText().startsWith(QLatin1String("ERRO! ")));
        Fb::Anexo a(fb(banco));
        QCOMPARE(Esquema::ler(a).descrever(), antes);
        // entryList() on a folder that was never made gives an empty list, so this holds whether
        // or not `copias` was created.
        if (QTest::currentDataTag() != QLatin1String("de outro sistema"))
            QVERIFY(QDir(copias).entryList({QStringLiteral("*.fbk")}, QDir::Files).isEmpty());
    }

    // A new database records the program's version; one that does is let
    // through without a word.
    void bancoEmDia_segueSemPerguntar()
    {
        const QString banco = TestDatabase::fresh();
        Database::closeThreadConnection();
        QCOMPARE(versao(banco), AtualizacaoBanco::versaoDoPrograma());
        QCOMPARE(AtualizacaoBanco::conferir(parametros(banco), pastaEsquema(), AtualizacaoBanco::versaoDoPrograma()),
            AtualizacaoBanco::Resultado::EmDia);
        QVERIFY(m_dialogs->shown.isEmpty());
    }

    // Through a server, an upgrade waits for no one: while another
    // workstation has the database open it is refused and says who; alone,
    // it runs, its backup written by the server.
    void servidor_outraEstacaoAberta_recusa()
    {
        const QString host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
        const QString senha = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
        if (host.isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        QTemporaryDir pasta;
        // QTemporaryDir gives access to its owner only, while the server may run as another system
        // user and has to create the database file in here.
        QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString banco = pasta.filePath(QStringLiteral("servidor.fdb"));
        QProcess criar;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Firebird's client tools take the account from ISC_USER and ISC_PASSWORD, so the password
        // stays off their command lines. The isql started further down uses the same environment.
        env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        env.insert(QStringLiteral("ISC_PASSWORD"), senha);
        criar.setProcessEnvironment(env);
        criar.setProcessChannelMode(QProcess::MergedChannels);
        criar.start(QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"), {host + QLatin1Char(':') + banco});
        QVERIFY(criar.waitForFinished(120000));
        QVERIFY2(criar.exitCode() == 0, criar.readAll().constData());
        Database::Params p;
        p.host = host;
        p.database = banco;
        p.user = QStringLiteral("SYSDBA");
        p.password = senha;
        const Fb::Parametros fp{host, banco, p.user, senha, 3050};
        {
            // A database of the first version, as an older program left it.
            Fb::Anexo a(fp);
            // With its rows gone, VERSAO_BANCO reads as version 0, as checked below, so there is
            // an upgrade to do although the tables are already those of a new database.
            Esquema::executar(a, QStringLiteral("DELETE FROM VERSAO_BANCO;"));
        }
        const QString copias = pasta.filePath(QStringLiteral("backup"));
        QDir().mkpath(copias);
        // The server writes the backup itself, so its folder needs the same open permissions as
        // the one above it.
        QFile::setPermissions(copias, QFile::permissions(pasta.path()));
        {
            // Another workstation: isql, a process of its own, with the
            // database open.
            QProcess outra;
            outra.setProcessEnvironment(env);
            // Given no script, isql reads its standard input and keeps its connection until that
            // input ends.
            outra.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), host + QLatin1Char(':') + banco});
            QVERIFY(outra.waitForStarted());
            Fb::Anexo a(fp);
            // waitForStarted() only says the process runs; its connection comes some time later,
            // so it is polled for up to 20 seconds. Checking sooner could find no other station
            // and let the upgrade through.
            QTRY_VERIFY_WITH_TIMEOUT(!AtualizacaoBanco::outrasConexoes(a).isEmpty(), 20000);
            QCOMPARE(AtualizacaoBanco::conferir(p, pastaEsquema(), AtualizacaoBanco::versaoDoPrograma(), copias),
                AtualizacaoBanco::Resultado::Recusado);
            QVERIFY2(m_dialogs->lastText().contains(QStringLiteral("aberto em outras estações")),
                qPrintable(m_dialogs->lastText()));
            QVERIFY2(m_dialogs->lastText().contains(QStringLiteral("isql")), qPrintable(m_dialogs->lastText()));
            QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), 0);
            // The end of its input makes isql quit. Waiting for the process to finish ensures it
            // no longer holds the database when the check is repeated below.
            outra.closeWriteChannel();
            QVERIFY(outra.waitForFinished(20000));
        }
        const auto r = AtualizacaoBanco::conferir(p, pastaEsquema(), AtualizacaoBanco::versaoDoPrograma(), copias);
        // Compared inside QVERIFY2 so that a failure prints the last box, which says why the
        // upgrade was refused.
        QVERIFY2(r == AtualizacaoBanco::Resultado::Atualizado, qPrintable(m_dialogs->lastText()));
        Fb::Anexo a(fp);
        QCOMPARE(AtualizacaoBanco::versaoDoBanco(a), AtualizacaoBanco::versaoDoPrograma());
        // Counts the copies after both attempts: a single file means that the refused one made no
        // backup.
        QCOMPARE(QDir(copias).entryList({QStringLiteral("BackUp_*.fbk")}, QDir::Files).size(), 1);
    }

    // The script reader: terminators inside texts and comments, SET TERM.
    void dividir()
    {
        // Seven lines give four statements: comments and the SET TERM lines are dropped, and the
        // semicolons in 'a;b', in the comments and inside the procedure body split nothing.
        const auto s = Esquema::dividir(QStringLiteral("INSERT INTO T VALUES ('a;b'); -- c;d\n"
                                                       "/* e; */ SELECT 1 FROM X;\n"
                                                       "-- a comment before a terminator change\n"
                                                       "SET TERM ^ ;\n"
                                                       "CREATE PROCEDURE P AS BEGIN X = 1; END^\n"
                                                       "SET TERM ; ^\n"
                                                       "COMMIT;"));
        QCOMPARE(s.size(), 4);
        QCOMPARE(s[0].texto, QStringLiteral("INSERT INTO T VALUES ('a;b')"));
        QCOMPARE(s[1].texto, QStringLiteral("SELECT 1 FROM X"));
        QCOMPARE(s[2].texto, QStringLiteral("CREATE PROCEDURE P AS BEGIN X = 1; END"));
        // Lines count from 1 and are those of the whole script, dropped lines included: CREATE
        // PROCEDURE stands on the fifth.
        QCOMPARE(s[2].linha, 5);
        QCOMPARE(s[3].texto, QStringLiteral("COMMIT"));
    }

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Gives the program its main(). As the class with Q_OBJECT is declared in a .cpp, the code moc
// generates for it has to be included after it, below.
BRV_TEST_MAIN(TestAtualizacaoBanco)
#include "tst_atualizacao_banco.moc"
