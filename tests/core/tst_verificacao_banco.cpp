// The start-up check after an irregular end: how the validation's lines are
// read, when the marker left by a run means the run did not end normally,
// and the check as the program's start runs it.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "Database.h"
#include "Firebird.h"
#include "Inicializacao.h"
#include "TestSupport.h"
#include "Verificacao.Banco.h"
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// A process that has ended: its id names no running process.
qint64 pidEncerrado()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

void escreverMarca(const QString &banco, qint64 pid)
{
    QFile f(VerificacaoBanco::arquivoMarca());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(banco.toUtf8() + '\n' + QByteArray::number(pid) + '\n');
}

QString lerMarca()
{
    QFile f(VerificacaoBanco::arquivoMarca());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const QString kAviso = QStringLiteral("AVISO! O programa não foi encerrado normalmente da última vez. O banco de "
                                      "dados será verificado antes de continuar.");

} // namespace

class TestVerificacaoBanco : public QObject
{
    Q_OBJECT
private slots:
    void analisar_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("tabelas");
        QTest::addColumn<QStringList>("indices");
        const QStringList cabeca{QStringLiteral("19:59:12.80 Validation started"), QString()};
        QTest::newRow("clean") << (cabeca
            + QStringList{QStringLiteral("19:59:12.80 Relation 168 (MENSALIDADES)"),
                QStringLiteral("19:59:12.80   process pointer page    0 of    1"),
                QStringLiteral("19:59:12.80 Index 1 (RDB$PRIMARY34)"),
                QStringLiteral("19:59:12.80 Index 7 (MENSALIDADES_NOME_ALUNO)"),
                QStringLiteral("19:59:12.80 Relation 168 (MENSALIDADES) is ok"),
                QStringLiteral("19:59:12.80 Validation finished")})
                               << QStringList{} << QStringList{};
        QTest::newRow("index errors under their table")
            << (cabeca
                   + QStringList{QStringLiteral("19:59:12.80 Relation 128 (CADASTRO_FUNCIONARIOS)"),
                       QStringLiteral("19:59:12.80 Index 1 (RDB$PRIMARY1)"),
                       QStringLiteral("19:59:12.80 Relation 128 (CADASTRO_FUNCIONARIOS) is ok"),
                       QStringLiteral("19:59:16.70 Relation 168 (MENSALIDADES)"),
                       QStringLiteral("19:59:16.70 Index 1 (RDB$PRIMARY34)"),
                       QStringLiteral("19:59:16.70 Error: Index 1 is corrupt {missing entries for record 3}"),
                       QStringLiteral("19:59:16.70 Index 2 (MENSALIDADES_SITUACAO_VENC)"),
                       QStringLiteral("19:59:16.70 Index 7 (MENSALIDADES_NOME_ALUNO)"),
                       QStringLiteral("19:59:16.70 Error: Index 7 is corrupt {missing entries for record 3}"),
                       QStringLiteral("19:59:16.70 Error: Index 7 is corrupt {missing entries for record 4}"),
                       QStringLiteral("19:59:16.70 Relation 168 (MENSALIDADES) : 3 ERRORS found")})
            << QStringList{QStringLiteral("MENSALIDADES")}
            << QStringList{QStringLiteral("RDB$PRIMARY34"), QStringLiteral("MENSALIDADES_NOME_ALUNO")};
        // Index numbers start again in each table: "Index 2" is the one of
        // the table the error is written under.
        QTest::newRow("two tables, same index number")
            << QStringList{QStringLiteral("Relation 130 (DIAS)"), QStringLiteral("Index 2 (DIAS_DIAS)"),
                   QStringLiteral("Relation 130 (DIAS) is ok"),
                   QStringLiteral("Relation 177 (RENEGOCIACAO_MENSALIDADES)"),
                   QStringLiteral("Index 2 (RENEGOCIACAO_MENS_MATRICULA)"),
                   QStringLiteral("Error: Index 2 is corrupt {missing entries for record 9}"),
                   QStringLiteral("Relation 177 (RENEGOCIACAO_MENSALIDADES) : 1 ERRORS found"),
                   QStringLiteral("Relation 178 (SALA)"), QStringLiteral("Index 2 (DESC_SALA)"),
                   QStringLiteral("Error: Index 2 is corrupt {missing entries for record 1}")}
            << QStringList{QStringLiteral("RENEGOCIACAO_MENSALIDADES"), QStringLiteral("SALA")}
            << QStringList{QStringLiteral("RENEGOCIACAO_MENS_MATRICULA"), QStringLiteral("DESC_SALA")};
        QTest::newRow("record error, no index")
            << QStringList{QStringLiteral("Relation 168 (MENSALIDADES)"), QStringLiteral("Index 1 (RDB$PRIMARY34)"),
                   QStringLiteral("Error: Record 12 is wrong length in table MENSALIDADES (168)"),
                   QStringLiteral("Relation 168 (MENSALIDADES) : 1 ERRORS found")}
            << QStringList{QStringLiteral("MENSALIDADES")} << QStringList{};
        // A page split the kill cut short: the engine gives back no
        // unlinked page while the index stands so.
        QTest::newRow("index warning")
            << QStringList{QStringLiteral("Relation 173 (MENS_RESUMO_DELTA)"), QStringLiteral("Index 1 (RDB$PRIMARY20)"),
                   QStringLiteral("Index 2 (MENS_RESUMO_DELTA_CHAVE)"),
                   QStringLiteral("Warning: Index 1 has orphan child page at page 764 in table MENS_RESUMO_DELTA (173)"),
                   QStringLiteral("Relation 173 (MENS_RESUMO_DELTA) is ok")}
            << QStringList{QStringLiteral("MENS_RESUMO_DELTA")} << QStringList{QStringLiteral("RDB$PRIMARY20")};
        QTest::newRow("page warning, no index")
            << QStringList{QStringLiteral("Relation 173 (MENS_RESUMO_DELTA)"),
                   QStringLiteral("Warning: Pointer page 438 {sequence 0} bits {0x00 } are not consistent with data "
                                  "page 752 {sequence 8} state {0x01 full} in table MENS_RESUMO_DELTA (173)")}
            << QStringList{} << QStringList{};
        QTest::newRow("only the summary line")
            << QStringList{QStringLiteral("Relation 168 (MENSALIDADES) : 2 ERRORS found")}
            << QStringList{QStringLiteral("MENSALIDADES")} << QStringList{};
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{};
    }
    void analisar()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, tabelas);
        QFETCH(QStringList, indices);
        const VerificacaoBanco::Analise a = VerificacaoBanco::analisar(linhas);
        QCOMPARE(a.tabelas, tabelas);
        QCOMPARE(a.indices, indices);
        QCOMPARE(a.limpo(), tabelas.isEmpty() && indices.isEmpty());
    }

    void marca()
    {
        TestProgramDir programa;
        const QString banco = QStringLiteral("/dados/escola.fdb");
        QVERIFY(!VerificacaoBanco::encerramentoIrregular(banco)); // no marker: a first start
        VerificacaoBanco::marcarEmUso(banco);
        QCOMPARE(lerMarca(), banco + QStringLiteral("\n%1\n").arg(QCoreApplication::applicationPid()));

        // A marker of a process still running: another copy is using it.
        QProcess viva;
        viva.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(viva.waitForStarted());
        escreverMarca(banco, viva.processId());
        QVERIFY(!VerificacaoBanco::encerramentoIrregular(banco));
        VerificacaoBanco::desmarcar(); // not this process's: left alone
        QVERIFY(QFile::exists(VerificacaoBanco::arquivoMarca()));
        viva.kill();
        viva.waitForFinished();
        QVERIFY(VerificacaoBanco::encerramentoIrregular(banco)); // and now it has died

        // A marker of an ended process: an irregular end, of that database only.
        escreverMarca(banco, pidEncerrado());
        QVERIFY(VerificacaoBanco::encerramentoIrregular(banco));
        QVERIFY(!VerificacaoBanco::encerramentoIrregular(QStringLiteral("/dados/outra.fdb")));
        // A marker with this process's own id is an older run's (ids are reused).
        escreverMarca(banco, QCoreApplication::applicationPid());
        QVERIFY(VerificacaoBanco::encerramentoIrregular(banco));

        // The program's teardown, the way out of every normal end, removes it.
        VerificacaoBanco::marcarEmUso(banco);
        {
            Inicializacao::Programa fim;
        }
        QVERIFY(!QFile::exists(VerificacaoBanco::arquivoMarca()));
        QVERIFY(!VerificacaoBanco::encerramentoIrregular(banco));
    }

    // An index in error is built anew from its table, a key's by the key
    // added back; one a foreign key serves or refers to is named instead,
    // left as it was.
    void reconstruir_data()
    {
        QTest::addColumn<QString>("consultaNome"); // gives the index's name
        QTest::addColumn<bool>("reconstruido");
        QTest::newRow("plain index") << QStringLiteral("select 'MENSALIDADES_NOME_ALUNO' from RDB$DATABASE") << true;
        QTest::newRow("unique index of no constraint")
            << QStringLiteral("select 'DISCIPLINAS_PROFESSOR_MODULO' from RDB$DATABASE") << true;
        QTest::newRow("primary key") << QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
                                                       "where RDB$RELATION_NAME = 'MENSALIDADES' and "
                                                       "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                                     << true;
        QTest::newRow("primary key a foreign key refers to")
            << QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = "
                              "'MATRICULA' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
            << false;
        QTest::newRow("unique key") << QStringLiteral("select 'UQ_FUNCIONARIOS_USUARIO' from RDB$DATABASE") << true;
        QTest::newRow("foreign key") << QStringLiteral("select first 1 trim(RDB$INDEX_NAME) from "
                                                       "RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_TYPE = "
                                                       "'FOREIGN KEY' order by RDB$CONSTRAINT_NAME")
                                     << false;
    }
    void reconstruir()
    {
        QFETCH(QString, consultaNome);
        QFETCH(bool, reconstruido);
        TestDatabase::fresh();
        const QString indice = TestDatabase::linhas(consultaNome).value(0);
        QVERIFY(!indice.isEmpty());
        TestDatabase::exec(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, SITUACAO) "
                                          "values (1, 7, 'MARIA DA SILVA', 'Nao')"));
        TestDatabase::exec(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, SITUACAO) "
                                          "values (2, 8, 'MARIANA SOUZA', 'Nao')"));
        const Database::Params params = Database::params();
        Database::closeThreadConnection();

        const QString chaves = QStringLiteral("select trim(RDB$CONSTRAINT_NAME) || ' ' || trim(RDB$CONSTRAINT_TYPE) "
                                              "|| ' ' || trim(RDB$RELATION_NAME) from RDB$RELATION_CONSTRAINTS "
                                              "where RDB$INDEX_NAME = '%1'")
                                   .arg(indice);
        Database::open();
        const QStringList chaveAntes = TestDatabase::linhas(chaves);
        Database::closeThreadConnection();

        QStringList feitos, recusados;
        VerificacaoBanco::reconstruir(params, {indice}, feitos, recusados);
        QCOMPARE(feitos, reconstruido ? QStringList{indice} : QStringList{});
        QCOMPARE(recusados, reconstruido ? QStringList{} : QStringList{indice});

        // Active afterwards either way, and the name index finds every row.
        Database::open();
        QCOMPARE(TestDatabase::linhas(QStringLiteral("select coalesce(RDB$INDEX_INACTIVE, 0) from RDB$INDICES "
                                                     "where RDB$INDEX_NAME = '%1'")
                                          .arg(indice)),
            QStringList{QStringLiteral("0")});
        // A key keeps its names and still holds.
        QCOMPARE(TestDatabase::linhas(chaves), chaveAntes);
        if (indice.startsWith(QLatin1String("RDB$PRIMARY")) && consultaNome.contains(QLatin1String("'MENSALIDADES'"))) {
            QVERIFY_THROWS_EXCEPTION(std::exception,
                Database::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, SITUACAO) "
                                                  "values (2, 9, 'OUTRA', 'Nao')")));
            QCOMPARE(TestDatabase::linhas(QStringLiteral("select count(*) from MENSALIDADES where ID = 2")),
                QStringList{QStringLiteral("1")});
        }
        QCOMPARE(TestDatabase::linhas(QStringLiteral("select ID from MENSALIDADES where NOME_ALUNO starting with "
                                                     "'MARIA' plan (MENSALIDADES index (MENSALIDADES_NOME_ALUNO)) "
                                                     "order by ID")),
            (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        Database::closeThreadConnection();
        QVERIFY(VerificacaoBanco::analisar(
            Fb::validarBanco({params.host, params.database, params.user, params.password, params.port}))
                    .limpo());
    }

    // The program's start on an embedded database: a stale marker is said
    // and checked before the connection opens; a clean database goes on
    // without an error, and the marker is this run's afterwards (the
    // embedded engine opens a file for one process at a time, so a running
    // process's marker is one that process no longer needs).
    void aoIniciar_data()
    {
        QTest::addColumn<int>("marca"); // 0 none, 1 of an ended process, 2 of a running one
        QTest::addColumn<bool>("avisa");
        QTest::newRow("no marker") << 0 << false;
        QTest::newRow("stale marker") << 1 << true;
        QTest::newRow("marker of a running process") << 2 << false;
    }
    void aoIniciar()
    {
        QFETCH(int, marca);
        QFETCH(bool, avisa);
        const QString banco = TestDatabase::fresh();
        Database::closeThreadConnection();
        TestProgramDir programa(banco);
        QProcess viva;
        if (marca == 1)
            escreverMarca(banco, pidEncerrado());
        if (marca == 2) {
            viva.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(viva.waitForStarted());
            escreverMarca(banco, viva.processId());
        }
        ScriptedDialogs dialogs;
        {
            TDataModule1 modulo;
            QVERIFY2(modulo.DataModuleCreate(), qPrintable(dialogs.lastText()));
            QCOMPARE(dialogs.texts(), avisa ? QStringList{kAviso} : QStringList{});
            QVERIFY(Database::isOpen());
            QCOMPARE(lerMarca(), banco + QStringLiteral("\n%1\n").arg(QCoreApplication::applicationPid()));
        }
        Database::closeThreadConnection();
        if (marca == 2) {
            viva.kill();
            viva.waitForFinished();
        }
    }
};

BRV_TEST_MAIN(TestVerificacaoBanco)
#include "tst_verificacao_banco.moc"
