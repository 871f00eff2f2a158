// A student's renamed name reaches its seven copies (guardian, enrolments,
// fees, contract data, materials, classes, modules) in one step or not at
// all; notes and messages keep the name they were written with.
#include "Aplicacao.h"
#include "Classe.Atualizar.Dados.Aluno.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "TestSupport.h"
#include <QTest>

namespace {

const QStringList kCopias{QStringLiteral("RESPONSAVEL_ALUNO"), QStringLiteral("MATRICULA"),
    QStringLiteral("MENSALIDADES"), QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("MATERIAIS_ESC_ALUNO"),
    QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("MATRICULA_MODULO")};

// Student 1 "CAIO VELHO" with three enrolments (10, 11, 12), each with two
// modules, a class, a material, a contract row and two fees; student 2
// "OUTRA ALUNA" with one of each. Both have a guardian and a message.
void escola()
{
    auto sql = [](const QString &s) { TestDatabase::exec(s); };
    sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'CAIO VELHO')"));
    sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (2, 'OUTRA ALUNA')"));
    int id = 100;
    for (const auto &[aluno, nome, matriculas] : {std::tuple{1, QStringLiteral("CAIO VELHO"), QList<int>{10, 11, 12}},
             std::tuple{2, QStringLiteral("OUTRA ALUNA"), QList<int>{20}}}) {
        sql(QStringLiteral(
            "insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO) values (%1, 'MÃE', %2, '%3')")
                .arg(++id)
                .arg(aluno)
                .arg(nome));
        sql(QStringLiteral("insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO) values (%1, %2, '%3')")
                .arg(++id)
                .arg(aluno)
                .arg(nome));
        for (int m : matriculas) {
            sql(QStringLiteral(
                "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, PACOTE, SITAUCAO_MATRICULA) "
                "values (%1, %2, '%3', 5, 'INGLÊS', '%4')")
                    .arg(m)
                    .arg(aluno)
                    .arg(nome, m == 11 ? QStringLiteral("Cancelada") : QStringLiteral("ATIVA")));
            for (const char *tabela : {"MATRICULA_MODULO", "MATRICULA_MODULO", "MATRICULAS_TURMAS",
                     "MATERIAIS_ESC_ALUNO", "DADOS_CONTRATOS", "MENSALIDADES", "MENSALIDADES"})
                sql(QStringLiteral("insert into %1 (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA) values (%2, %3, '%4', %5)")
                        .arg(QString::fromLatin1(tabela))
                        .arg(++id)
                        .arg(aluno)
                        .arg(nome)
                        .arg(m));
        }
    }
}

// The distinct names a student's rows of a table carry, and how many rows.
QString copias(const QString &tabela, int aluno)
{
    SqlDataSet ds;
    ds.setSQL(
        QStringLiteral("select NOME_ALUNO, count(*) from %1 where ID_ALUNO = :A group by NOME_ALUNO").arg(tabela));
    ds.setParam(QStringLiteral("A"), aluno);
    ds.open();
    QStringList s;
    for (ds.first(); !ds.eof(); ds.next())
        s << QStringLiteral("%1 x%2").arg(ds.field(0).asString()).arg(ds.field(1).asInteger());
    return s.join(QLatin1Char('|'));
}

// The chain of the student save, in its order.
void renomear(int id, const QString &nome)
{
    TEntityAtualizarDadosAluno::New()
        ->codigo(id)
        .nome(nome)
        .atualizarResponsavel()
        .atualizarMatriculas()
        .atualizarContrato()
        .atualizarMensalidades()
        .atualizarMateriaisEscolares()
        .atualizarTurmasAlunos()
        .atualizarModulosMatriculas();
}

// How many rows of the student each copy has (3 enrolments, 2 modules each).
int linhas(const QString &tabela)
{
    if (tabela == QLatin1String("RESPONSAVEL_ALUNO"))
        return 1;
    if (tabela == QLatin1String("MATRICULA_MODULO") || tabela == QLatin1String("MENSALIDADES"))
        return 6;
    return 3;
}

} // namespace

class TestPropagacaoAluno : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        escola();
    }

    // A name of the column's full length, with quotes, reaches every copy of
    // the student, whatever the enrolment's status; the other student, the
    // package copies and the message keep theirs.
    void theSevenCopiesAreRewritten()
    {
        QString nome = QStringLiteral("JOANA D'ÁVILA \"NETA\" ");
        nome += QString(100 - nome.size(), QLatin1Char('X'));
        QCOMPARE(nome.size(), 100);
        ScriptedDialogs dialogs;
        renomear(1, nome);
        QVERIFY(dialogs.shown.isEmpty());
        for (const QString &tabela : kCopias) {
            QCOMPARE(copias(tabela, 1), QStringLiteral("%1 x%2").arg(nome).arg(linhas(tabela)));
            QCOMPARE(copias(tabela, 2).section(QLatin1Char(' '), 0, 1), QStringLiteral("OUTRA ALUNA"));
        }
        QCOMPARE(copias(QStringLiteral("RECADOS_ALUNOS"), 1), QStringLiteral("CAIO VELHO x1"));
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select count(*) from MATRICULA where PACOTE = 'INGLÊS'")).toInt(), 4);
    }

    void zeroAndEmptyAreRefused_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("id 0") << 0 << "NOVO"
                              << "ERRO! Informe o código do aluno";
        QTest::newRow("no name") << 1 << ""
                                 << "ERRO! Informe o nome do aluno(a)";
    }
    void zeroAndEmptyAreRefused()
    {
        QFETCH(int, id);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        QVERIFY_THROWS_EXCEPTION(EAbort, renomear(id, nome));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        for (const QString &tabela : kCopias)
            QCOMPARE(copias(tabela, 1), QStringLiteral("CAIO VELHO x%1").arg(linhas(tabela)));
    }

    // A copy that cannot be written undoes the whole save: the student's own
    // row and every copy rewritten before keep the old name.
    void aFailureUndoesTheWholeSave_data()
    {
        QTest::addColumn<QString>("tabela"); // empty: a name too long for the guardian's copy
        QTest::addColumn<QString>("prefixo");
        QTest::newRow("fees") << "MENSALIDADES"
                              << "ERRO! Não foi possível atualizar as informações. ";
        QTest::newRow("contract data") << "DADOS_CONTRATOS"
                                       << "ERRO! Não foi atualizar as informações. ";
        QTest::newRow("materials") << "MATERIAIS_ESC_ALUNO"
                                   << "ERRO! Não foi atualizar as informações. ";
        QTest::newRow("modules") << "MATRICULA_MODULO"
                                 << "ERRO! Não foi possível atualizar as informações. ";
        QTest::newRow("101 characters") << ""
                                        << "ERRO! Não foi possível atualizar as informações. ";
    }
    void aFailureUndoesTheWholeSave()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, prefixo);
        QString nome = QStringLiteral("CAIO NOVO");
        if (tabela.isEmpty()) {
            nome += QString(101 - nome.size(), QLatin1Char('X'));
        } else {
            TestDatabase::exec(QStringLiteral("create exception E_TESTE 'cópia recusada pelo teste'"));
            TestDatabase::exec(
                QStringLiteral("create trigger T_TESTE for %1 before update as begin exception E_TESTE; end")
                    .arg(tabela));
        }
        ScriptedDialogs dialogs;
        // The student save: its row and the copies in one operation.
        try {
            Database::Transaction transacao;
            SqlDataSet::execute(QStringLiteral("update CADASTRO_ALUNO set NOME = :N where ID = 1"),
                {{QStringLiteral("N"), nome.left(100)}});
            renomear(1, nome);
            transacao.commit();
            QFAIL("renamed");
        } catch (const EAbort &) { }
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY2(dialogs.lastText().startsWith(prefixo), qPrintable(dialogs.lastText()));
        QVERIFY(dialogs.lastText().size() > prefixo.size()); // the database's reason follows
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select NOME from CADASTRO_ALUNO where ID = 1")).toString(),
            QStringLiteral("CAIO VELHO"));
        for (const QString &t : kCopias)
            QCOMPARE(copias(t, 1), QStringLiteral("CAIO VELHO x%1").arg(linhas(t)));
    }

    // A student with no copies anywhere: every step finds nothing, says nothing.
    void aStudentWithoutCopies()
    {
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (3, 'SOZINHO')"));
        ScriptedDialogs dialogs;
        renomear(3, QStringLiteral("SOZINHO NOVO"));
        QVERIFY(dialogs.shown.isEmpty());
        for (const QString &tabela : kCopias)
            QCOMPARE(copias(tabela, 1), QStringLiteral("CAIO VELHO x%1").arg(linhas(tabela)));
    }
};

BRV_TEST_MAIN(TestPropagacaoAluno)
#include "tst_propagacao_aluno.moc"
