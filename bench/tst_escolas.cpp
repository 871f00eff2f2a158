// The kept schools the benchmarks start from: a bench that needs a school
// another bench already generated gets a private copy of the same rows, with
// its index statistics never computed; the copy is the bench's own (what it
// writes never reaches the kept file); a change to the database scripts
// makes the next bench generate again and drop the stale file.
#include "Bench.Escola.h"
#include <QCryptographicHash>
#include <QDirIterator>
#include <QTest>

namespace {

// What a school's database holds, as rows the generator and its triggers
// decide: counts and sums over every generated table, the name pieces and
// summaries the triggers keep, and where each sequence stands.
QString retrato()
{
    QStringList partes;
    for (const char *sql : {
             "select count(*), sum(ID), sum(char_length(NOME)), max(DATA_CADASTRO) from CADASTRO_ALUNO",
             "select count(*), sum(ID_ALUNO) from RESPONSAVEL_ALUNO",
             "select count(*), sum(ID), min(DATA_MATRICULA), max(SITAUCAO_MATRICULA) from MATRICULA",
             "select count(*), sum(VALOR_PAGO), sum(NUMERO_PARCELA * ID), max(DATA_VENCIMENTO), "
             "sum(iif(SITUACAO = 'Sim', 1, 0)) from MENSALIDADES",
             "select count(*), sum(ID_ALUNO) from RECADOS_ALUNOS",
             "select count(*), max(ANO) from AGENDA_COMPROMISSOS",
             "select count(*), sum(ID_LINHA), count(distinct PEDACO) from PEDACOS_NOMES",
             "select count(*), sum(ID_LINHA), count(distinct JUNCAO) from JUNCOES_NOMES",
             "select count(*), sum(QUANTIDADE), sum(VALOR_PARCELA), sum(VALOR_PAGO) from MENS_RESUMO",
             "select count(*) from MENS_RESUMO_DELTA",
             "select gen_id(GEN_MENSALIDADES_ID, 0), gen_id(GEN_CADASTRO_ALUNO_ID, 0) from RDB$DATABASE",
         }) {
        SqlDataSet q;
        q.setSQL(QString::fromLatin1(sql));
        q.open();
        QStringList l;
        for (int c = 0; c < q.fieldCount(); ++c)
            l << q.field(c).asString();
        partes << l.join(QLatin1Char('|'));
        q.close();
    }
    return partes.join(QLatin1Char('\n'));
}

QByteArray hashDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// Copies the folders of the tree that make a database (scripts/, db/).
bool copiarArvore(const QString &destino)
{
    for (const char *pasta : {"scripts", "db"}) {
        QProcess cp;
        cp.start(QStringLiteral("cp"),
            {QStringLiteral("-r"), QStringLiteral(BRENVALDOR_SOURCE_DIR "/") + QLatin1String(pasta), destino});
        if (!cp.waitForFinished(30000) || cp.exitCode() != 0)
            return false;
    }
    return true;
}

} // namespace

class TestEscolas : public QObject
{
    Q_OBJECT
    QTemporaryDir escolas;
    std::vector<std::unique_ptr<QTemporaryDir>> bancos;
    QString gerada; // what the school of the tree as it is holds

    // A bench's start: a new database, then the school. Its origin.
    Bench::Origem comoBench()
    {
        Database::closeThreadConnection();
        bancos.push_back(std::make_unique<QTemporaryDir>());
        if (!Bench::criarBanco(*bancos.back()))
            qFatal("the database could not be created");
        Database::open();
        if (!Bench::gerarEscola())
            qFatal("the school could not be generated");
        return Bench::ultimaOrigem();
    }

    QStringList guardadas() const
    {
        return QDir(escolas.path()).entryList({QStringLiteral("*")}, QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(escolas.isValid());
        qputenv("BRV_BENCH_ALUNOS", "40");
        qputenv("BRV_BENCH_ESCOLAS", escolas.path().toLocal8Bit());
        qunsetenv("BRV_BENCH_FONTE");
        qunsetenv("BRV_BENCH_MANTER");
    }

    void cleanup()
    {
        Database::closeThreadConnection();
        bancos.clear();
        qunsetenv("BRV_BENCH_FONTE");
    }

    void aSecondBenchStartsFromAPrivateCopy()
    {
        for (const QString &f : guardadas())
            QFile::remove(QDir(escolas.path()).filePath(f));
        QCOMPARE(comoBench(), Bench::Origem::Gerada);
        gerada = retrato();
        QCOMPARE(guardadas().size(), 1);
        QVERIFY(guardadas().first().startsWith(QStringLiteral("escola-40-")));
        const QString escola = QDir(escolas.path()).filePath(guardadas().first());
        const QByteArray antes = hashDoArquivo(escola);

        QCOMPARE(comoBench(), Bench::Origem::Copiada);
        QCOMPARE(retrato(), gerada);
        // A bench measures the plans of a database grown from empty.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select RDB$STATISTICS from RDB$INDICES "
                                                   "where RDB$INDEX_NAME = 'MENSALIDADES_VENCIMENTO'"))
                     .toDouble(),
            0.0);
        // The shop is a step of its own, kept beside the school.
        QVERIFY(Bench::gerarLoja());
        QCOMPARE(Bench::ultimaOrigem(), Bench::Origem::Gerada);
        QCOMPARE(guardadas().size(), 2);
        const QStringList lojas = guardadas().filter(QStringLiteral("escola+loja-40-"));
        QCOMPARE(lojas.size(), 1);
        const QString loja = QDir(escolas.path()).filePath(lojas.first());
        const QByteArray lojaAntes = hashDoArquivo(loja);
        // What the bench writes stays in its copy.
        Bench::executar(QStringLiteral("delete from MENSALIDADES where ID <= 100"));
        Bench::executar(QStringLiteral("delete from VENDAS_PRODUTOS where ID <= 10"));
        Bench::executar(QStringLiteral("set statistics index MENSALIDADES_VENCIMENTO"));
        Database::closeThreadConnection();
        QCOMPARE(hashDoArquivo(escola), antes);
        QCOMPARE(hashDoArquivo(loja), lojaAntes);
    }

    void theScriptsDecideWhetherTheKeptSchoolServes_data()
    {
        QTest::addColumn<QByteArray>("acrescimo");
        QTest::addColumn<bool>("copiada");
        QTest::newRow("a copy of the same scripts") << QByteArray() << true;
        QTest::newRow("one byte more in a DDL file") << QByteArray("\n") << false;
    }

    void theScriptsDecideWhetherTheKeptSchoolServes()
    {
        QFETCH(QByteArray, acrescimo);
        QFETCH(bool, copiada);
        // The school of the tree as it is, kept (by the test before).
        if (gerada.isEmpty() || guardadas().filter(QStringLiteral("escola-40-")).isEmpty()) {
            (void)comoBench();
            gerada = retrato();
        }
        const QStringList antes = guardadas();

        QTemporaryDir arvore;
        QVERIFY(copiarArvore(arvore.path()));
        if (!acrescimo.isEmpty()) {
            QFile ddl(arvore.filePath(QStringLiteral("db/04-alunos.sql")));
            QVERIFY(ddl.open(QIODevice::Append));
            ddl.write(acrescimo);
        }
        qputenv("BRV_BENCH_FONTE", arvore.path().toLocal8Bit());
        QCOMPARE(comoBench() == Bench::Origem::Copiada, copiada);
        QCOMPARE(retrato(), gerada);
        const QStringList escolasDe40 = guardadas().filter(QStringLiteral("escola-40-"));
        // Never two files for one size and one set of steps.
        QCOMPARE(escolasDe40.size(), 1);
        QCOMPARE(escolasDe40 == antes.filter(QStringLiteral("escola-40-")), copiada);
    }
};

QTEST_GUILESS_MAIN(TestEscolas)
#include "tst_escolas.moc"
