// A workstation killed (SIGKILL, as a power cut ends it) in the middle of
// renegotiations. Through the Firebird server: after each kill the database
// validates clean (gfix -v -full through the server) and holds one whole
// series of instalments, the last one committed. On the embedded engine a
// kill may leave index errors; the program's next start finds its marker,
// checks and mends the database, and after it the database validates clean
// and every index of the instalments agrees with its table.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "DataSet.h"
#include "Database.h"
#include "Firebird.h"
#include "Money.h"
#include "Operacoes.Mensalidades.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Verificacao.Banco.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>

using namespace OperacaoMensalidade;

namespace {

// Set in the workstation's environment: the database it works on, the
// server (empty: the embedded engine) and the program's folder it marks.
const char *const kBancoDaEstacao = "BRV_QUEDA_BANCO";
const char *const kHostDaEstacao = "BRV_QUEDA_HOST";
const char *const kPastaDaEstacao = "BRV_QUEDA_PASTA";
const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

Database::Params parametros(const QString &host, const QString &banco)
{
    Database::Params params;
    params.host = host;
    params.database = banco;
    params.user = QStringLiteral("SYSDBA");
    params.password = host.isEmpty() ? QStringLiteral("masterkey") : qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
    return params;
}

// The workstation: renegotiates enrolment 44's open instalments (450,00 in
// 3 to 7 instalments) over and over until it is killed. Any box but the
// success message ends it with code 3.
int estacao(const QString &banco)
{
    Database::configure(parametros(qEnvironmentVariable(kHostDaEstacao), banco));
    if (qEnvironmentVariableIsSet(kPastaDaEstacao)) {
        AppPaths::setProgramDir(qEnvironmentVariable(kPastaDaEstacao));
        VerificacaoBanco::marcarEmUso(banco);
    }
    Database::open();
    Sessao::entrar(3, QStringLiteral("ANA"));
    ScriptedDialogs dialogs;
    std::puts("pronta");
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        QList<int> ids;
        for (const QString &id : TestDatabase::linhas(QStringLiteral(
                 "select ID from MENSALIDADES where ID_MATRICULA = 44 and SITUACAO = 'Nao' order by ID")))
            ids << id.toInt();
        OperacoesMensalidades::renegociar({.idAluno = 7,
            .nomeAluno = QStringLiteral("MARIA DA SILVA"),
            .idMatricula = 44,
            .motivo = QStringLiteral("DESEMPREGO"),
            .parcelas = ids,
            .quantidadeAnterior = int(ids.size()),
            .valorParcelaAnterior = Money::fromString(QStringLiteral("150")),
            .valorTotalAnterior = Money::fromString(QStringLiteral("450")),
            .quantidade = 3 + i % 5,
            .valorTotal = Money::fromString(QStringLiteral("450")),
            .vencimento = QDate::currentDate().addDays(30)});
        for (const QString &texto : dialogs.texts()) {
            if (texto != kSucesso) {
                std::fprintf(stderr, "%s\n", qPrintable(texto));
                return 3;
            }
        }
        dialogs.clear();
    }
}

// gfix's report on the database (empty: clean), through the server when a
// host is given. The server may take a moment to let the killed
// workstation's attachment go.
QString validar(const QString &gfix, const Database::Params &params)
{
    const QString alvo = params.host.isEmpty() ? params.database : params.host + QLatin1Char(':') + params.database;
    for (int vez = 0; vez < 50; ++vez) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(gfix,
            {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), params.user,
                QStringLiteral("-password"), params.password, alvo});
        if (!p.waitForFinished(60000))
            return QStringLiteral("gfix did not finish");
        const QString saida = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (!saida.contains(QLatin1String("in use")))
            return saida;
        QTest::qWait(200);
    }
    return QStringLiteral("the database stayed in use");
}

// Enrolment 44 with three open instalments of 150,00, on the calling
// thread's connection, which is closed afterwards.
void prepararBanco(const Database::Params &params)
{
    Database::closeThreadConnection();
    Database::configure(params);
    Database::open();
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) "
                                       "values (44, 7, 'MARIA DA SILVA', 'INGLÊS KIDS')"));
    for (int n = 1; n <= 3; ++n)
        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                           "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, "
                                           "SITUACAO) values (:id, 7, 'MARIA DA SILVA', 44, 3, 150, :n, "
                                           "current_date, 'Nao')"),
            {{QStringLiteral("id"), 900 + n}, {QStringLiteral("n"), n}});
    Database::closeThreadConnection();
}

// Starts a workstation on the database, lets it renegotiate for a moment
// chosen at random and kills it.
void matarEstacao(const Database::Params &params, const QString &pasta = QString())
{
    QProcess estacao;
    const QTemporaryDir travas;
    QProcessEnvironment ambiente =
        params.host.isEmpty() ? TestSupport::ambienteParaMatar(travas) : QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kBancoDaEstacao), params.database);
    ambiente.insert(QString::fromLatin1(kHostDaEstacao), params.host);
    if (!pasta.isEmpty())
        ambiente.insert(QString::fromLatin1(kPastaDaEstacao), pasta);
    estacao.setProcessEnvironment(ambiente);
    estacao.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(estacao.waitForReadyRead(30000));
    QTest::qWait(int(QRandomGenerator::global()->bounded(100, 600)));
    QVERIFY2(estacao.state() == QProcess::Running, estacao.readAllStandardError().constData());
    ::kill(pid_t(estacao.processId()), SIGKILL);
    QVERIFY(estacao.waitForFinished(10000));
}

// The last renegotiation committed is there whole: one series of 3 to 7
// instalments adding up to 450,00.
void conferirSerie(const Database::Params &params)
{
    Database::configure(params);
    Database::open();
    const QStringList serie = TestDatabase::linhas(QStringLiteral(
        "select count(*), sum(VALOR_PARCELA) from MENSALIDADES where ID_MATRICULA = 44 and SITUACAO = 'Nao'"));
    Database::closeThreadConnection();
    QCOMPARE(serie.size(), 1);
    const QStringList partes = serie.first().split(QLatin1Char('|'));
    QVERIFY2(partes.value(0).toInt() >= 3 && partes.value(0).toInt() <= 7, qPrintable(serie.first()));
    QCOMPARE(Money::fromString(partes.value(1)), Money::fromString(QStringLiteral("450")));
}

// Every active index of a table walked from end to end finds as many rows
// as the table holds, and a name search through the name index finds every
// row the table has of that name.
void conferirIndices(const QString &tabela)
{
    const int total = TestDatabase::linhas(QStringLiteral("select ID from %1").arg(tabela)).size();
    const QStringList indices = TestDatabase::linhas(QStringLiteral(
        "select trim(RDB$INDEX_NAME), coalesce(RDB$INDEX_TYPE, 0) from RDB$INDICES where RDB$RELATION_NAME = '%1' "
        "and coalesce(RDB$INDEX_INACTIVE, 0) = 0 and RDB$EXPRESSION_BLR is null order by 1")
                                                         .arg(tabela));
    QVERIFY(!indices.isEmpty());
    for (const QString &indice : indices) {
        const QString nome = indice.section(QLatin1Char('|'), 0, 0);
        const bool descendente = indice.section(QLatin1Char('|'), 1, 1) == QLatin1String("1");
        QStringList segmentos =
            TestDatabase::linhas(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS where "
                                                "RDB$INDEX_NAME = '%1' order by RDB$FIELD_POSITION")
                                     .arg(nome));
        for (QString &segmento : segmentos)
            segmento += descendente ? QStringLiteral(" desc") : QString();
        const int peloIndice = TestDatabase::linhas(QStringLiteral("select ID from %1 plan (%1 order %2) order by %3")
                                                        .arg(tabela, nome, segmentos.join(QStringLiteral(", "))))
                                   .size();
        QVERIFY2(peloIndice == total,
            qPrintable(
                QStringLiteral("%1: %2 rows through the index, %3 in the table").arg(nome).arg(peloIndice).arg(total)));
    }
}

} // namespace

class TestQueda : public QObject
{
    Q_OBJECT
private slots:
    void aKilledWorkstationLeavesTheDatabaseClean()
    {
        const QString host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
        if (host.isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
        QVERIFY2(!gfix.isEmpty(), "gfix not found (Debian package firebird3.0-utils)");

        // The server opens the file as its own user.
        QTemporaryDir pasta;
        QFile::setPermissions(pasta.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QString banco = pasta.filePath(QStringLiteral("queda.fdb"));
        QVERIFY(QFile::copy(TestDatabase::templatePath(), banco));
        QFile::setPermissions(
            banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther);
        const Database::Params params = parametros(host, banco);
        prepararBanco(params);

        // A few rounds, each killed at another moment of its work.
        for (int volta = 0; volta < 4; ++volta) {
            matarEstacao(params);
            if (QTest::currentTestFailed())
                return;
            const QString relatorio = validar(gfix, params);
            QVERIFY2(relatorio.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(volta).arg(relatorio)));
            conferirSerie(params);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The embedded engine, the single desk's default, dies with the killed
    // program and may leave index errors (about one kill in four or five).
    // After each kill the program's start-up check runs as at the next
    // start: it finds the dead run's marker, says so, and mends what the
    // kill left, so the database validates clean whether or not this
    // round's kill did damage.
    void theStartAfterAKilledEmbeddedWorkstationMendsTheDatabase()
    {
        const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
        QVERIFY2(!gfix.isEmpty(), "gfix not found (Debian package firebird3.0-utils)");
        TestProgramDir programa;
        const QString banco = programa.file(QStringLiteral("queda.fdb"));
        QVERIFY(QFile::copy(TestDatabase::templatePath(), banco));
        QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const Database::Params params = parametros(QString(), banco);
        prepararBanco(params);
        const Fb::Parametros fb{params.host, params.database, params.user, params.password, params.port};

        const int voltas = 6;
        int comDano = 0;
        for (int volta = 0; volta < voltas; ++volta) {
            matarEstacao(params, programa.path());
            if (QTest::currentTestFailed())
                return;
            if (!VerificacaoBanco::analisar(Fb::validarBanco(fb)).limpo())
                ++comDano;

            QVERIFY(VerificacaoBanco::encerramentoIrregular(banco));
            ScriptedDialogs dialogs;
            VerificacaoBanco::aoIniciar(params);

            const QString relatorio = validar(gfix, params);
            QVERIFY2(relatorio.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(volta).arg(relatorio)));
            QVERIFY(VerificacaoBanco::analisar(Fb::validarBanco(fb)).limpo());
            conferirSerie(params);
            Database::configure(params);
            Database::open();
            conferirIndices(QStringLiteral("MENSALIDADES"));
            conferirIndices(QStringLiteral("RENEGOCIACAO_MENSALIDADES"));
            QCOMPARE(TestDatabase::linhas(
                         QStringLiteral("select count(*) from MENSALIDADES where NOME_ALUNO starting with 'MARIA DA'")),
                TestDatabase::linhas(QStringLiteral(
                    "select count(*) from MENSALIDADES where NOME_ALUNO || '' starting with 'MARIA DA'")));
            Database::closeThreadConnection();
            // The notice, and no error: nothing was left to report.
            QCOMPARE(dialogs.texts(),
                QStringList{QStringLiteral("AVISO! O programa não foi encerrado normalmente da última vez. O banco "
                                           "de dados será verificado antes de continuar.")});
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d of %d kills left the database with errors before the check; none after it", comDano, voltas);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacao app(argc, argv);
    TestSupport::registrarServicos();
    if (qEnvironmentVariableIsSet(kBancoDaEstacao))
        return estacao(qEnvironmentVariable(kBancoDaEstacao));
    TestQueda tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_queda.moc"
