// A workstation killed (SIGKILL, as a power cut ends it) in the middle of
// renegotiations, connected through the Firebird server: after each kill the
// database validates clean (gfix -v -full through the server) and holds one
// whole series of instalments, the last one committed.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Database.h"
#include "Money.h"
#include "Operacoes.Mensalidades.h"
#include "Sessao.h"
#include "TestSupport.h"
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

// Set in the workstation's environment: the database it works on.
const char *const kBancoDaEstacao = "BRV_QUEDA_BANCO";
const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

// The workstation: renegotiates enrolment 44's open instalments (450,00 in
// 3 to 7 instalments) over and over until it is killed. Any box but the
// success message ends it with code 3.
int estacao(const QString &banco)
{
    Database::Params params;
    params.host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
    params.database = banco;
    params.user = QStringLiteral("SYSDBA");
    params.password = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
    Database::configure(params);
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

// gfix's report on the database through the server (empty: clean). The
// server may take a moment to let the killed workstation's attachment go.
QString validar(const QString &gfix, const QString &alvo)
{
    for (int vez = 0; vez < 50; ++vez) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(gfix,
            {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                QStringLiteral("-password"), qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD"), alvo});
        if (!p.waitForFinished(60000))
            return QStringLiteral("gfix did not finish");
        const QString saida = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (!saida.contains(QLatin1String("in use")))
            return saida;
        QTest::qWait(200);
    }
    return QStringLiteral("the database stayed in use");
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
        Database::Params params;
        params.host = host;
        params.database = banco;
        params.user = QStringLiteral("SYSDBA");
        params.password = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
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

        // A few rounds, each killed at another moment of its work.
        for (int volta = 0; volta < 4; ++volta) {
            QProcess estacao;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QString::fromLatin1(kBancoDaEstacao), banco);
            estacao.setProcessEnvironment(ambiente);
            estacao.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(estacao.waitForReadyRead(30000));
            QTest::qWait(int(QRandomGenerator::global()->bounded(100, 600)));
            QVERIFY2(estacao.state() == QProcess::Running, estacao.readAllStandardError().constData());
            ::kill(pid_t(estacao.processId()), SIGKILL);
            QVERIFY(estacao.waitForFinished(10000));

            const QString relatorio = validar(gfix, host + QLatin1Char(':') + banco);
            QVERIFY2(relatorio.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(volta).arg(relatorio)));
            // The last renegotiation committed is there whole: one series of
            // 3 to 7 instalments adding up to 450,00.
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
