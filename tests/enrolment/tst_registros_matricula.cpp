// What an enrolment holds: its modules, classes (with the vacancy check) and
// materials (with the stock), and the rule that an enrolment or a student
// that rows still point to is not deleted.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Aluno.h"
#include "Classe.Entity.Cadastro.Materiais.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.Entity.Cadastro.Modulos.Matricula.h"
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Classe.Entity.Verificar.Disponibilidade.Turma.h"
#include "Classe.Registros.Vinculados.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QSet>
#include <QTest>
#include <functional>
#include <thread>

namespace {

void sql(const QString &texto) { TestDatabase::exec(texto); }

// toInt() gives 0 for a value that is not a number, so a query that finds nothing and a stored
// zero look alike.
int contar(const QString &texto) { return SqlDataSet::scalar(texto).toInt(); }

// Two students, each with an enrolment (10 and 11); a room of 20 places with
// class 1 in it; class 2 without a room; two materials in stock.
void escola()
{
    // Rows are inserted before those that name them: students, then enrolments, then the room and
    // its class. The tests lean on these numbers: enrolments 10 and 11, 20 places, and stocks of 3
    // and 10.
    sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'ANA')"));
    sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (2, 'BRUNO')"));
    sql(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO) values (10, 1, 'ANA')"));
    sql(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO) values (11, 2, 'BRUNO')"));
    sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (1, 'SALA 1', 20)"));
    sql(QStringLiteral("insert into TURMAS (ID, ID_SALA, SALA, NOME_TURMA) values (1, 1, 'SALA 1', 'INGLÊS A')"));
    // Neither ID_SALA nor SALA is given, so this class has no places to count; the vacancy test
    // depends on that.
    sql(QStringLiteral("insert into TURMAS (ID, NOME_TURMA) values (2, 'SEM SALA')"));
    sql(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE) values (1, 'APOSTILA', 3)"));
    sql(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE) values (2, 'CADERNO', 10)"));
}

// Works out the student from the enrolment, 10 giving student 1 and any other number student 2, so
// it suits only the enrolments of escola(). The caller chooses the ID and must keep it unique.
// classListIsEmptiedFirst expects the fixed name 'T'.
void linhaTurma(int id, int matricula, int turma)
{
    sql(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, ID_TURMA, TURMA) "
                       "values (%1, %2, %3, %4, 'T')")
            .arg(id)
            .arg(matricula == 10 ? 1 : 2)
            .arg(matricula)
            .arg(turma));
}

// %3 appears twice, and arg() replaces both: module 5 is stored under the name 'M5', which
// moduleListIsAppendedTo reads back.
void linhaModulo(int id, int matricula, int modulo)
{
    sql(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_MATRICULA, ID_MODULO, MODULO) values (%1, %2, %3, 'M%3')")
            .arg(id)
            .arg(matricula)
            .arg(modulo));
}

// Writes the row alone, with quantity 1 and a name built from the number, such as 'P1'. The stock
// is not lowered, so it stays at the figures of escola().
void linhaMaterial(int id, int matricula, int produto)
{
    sql(QStringLiteral("insert into MATERIAIS_ESC_ALUNO (ID, ID_MATRICULA, ID_PRODUTO, PRODUTO, QUANTIDADE) "
                       "values (%1, %2, %3, 'P%3', 1)")
            .arg(id)
            .arg(matricula)
            .arg(produto));
}

// The enrolment's rows of a table, as "key" values in ID order.
QList<int> chaves(const QString &tabela, const QString &coluna, int matricula)
{
    // Repeated keys are kept and ID order is held, so the result shows exactly which rows
    // survived: rows 1 to 4 with modules 5, 6, 7, 5 come back as that same list.
    SqlDataSet ds;
    ds.setSQL(
        QStringLiteral("select %1 from %2 where ID_MATRICULA = %3 order by ID").arg(coluna, tabela).arg(matricula));
    ds.open();
    QList<int> lista;
    for (ds.first(); !ds.eof(); ds.next())
        lista << ds.field(0).asInteger();
    return lista;
}

// A material that does not exist reads as 0, so ask only for numbers that escola() creates.
int estoque(int material)
{
    return contar(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = %1").arg(material));
}

// A refused setter: a silent abort after its error box.
void recusado(const std::function<void()> &chamada, const QString &mensagem)
{
    // Has to exist before the call, so that the error box is recorded. A failed check here returns
    // only from this helper and not from the test that called it, so callers do nothing after it.
    ScriptedDialogs dialogs;
    QVERIFY_THROWS_EXCEPTION(EAbort, chamada());
    QCOMPARE(dialogs.texts(), QStringList{mensagem});
    QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
}

using Chamada = std::function<void()>;

} // namespace

// Tests the entities directly against a database, without windows. escola() supplies the base
// rows, the linha helpers add detail rows by plain SQL, and chaves, estoque and contar read the
// outcome back. Reading through separate queries keeps the checks independent of the dataset held
// by the entity under test.
class TestRegistrosMatricula : public QObject
{
    Q_OBJECT
private slots:
    // Repeated for each data row as well, so one row's inserts and deletes are never seen by the
    // next.
    void init()
    {
        TestDatabase::fresh();
        escola();
    }

    // ------------------------------------------------------------ vacancy

    void vacancyCountsEveryEnrolmentsRows_data()
    {
        // vagas is the number of free places before the extra row of class 2 is taken into
        // account; the test body corrects for that row.
        QTest::addColumn<int>("turma");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("aberta");
        QTest::addColumn<int>("vagas");
        // Three steps around the limit: 20 - 19 = 1 is open, 20 - 20 = 0 is closed, and 20 - 21 =
        // -1 is closed too, with the negative figure reported as it is and not raised to zero.
        QTest::newRow("19 of 20: open") << 1 << 19 << true << 1;
        QTest::newRow("20 of 20: closed") << 1 << 20 << false << 0;
        QTest::newRow("21 of 20: closed, below zero") << 1 << 21 << false << -1;
        // Without a room there are no places, so the class is closed even though no row was added
        // for it.
        QTest::newRow("class without a room") << 2 << 0 << false << 0;
        QTest::newRow("class the view does not know") << 99 << 0 << false << 0;
    }
    // Fills the class with the given number of rows, odd IDs under enrolment 10 and even ones
    // under 11. For 20 rows that is ten each, so counting a single enrolment would wrongly leave
    // ten places.
    void vacancyCountsEveryEnrolmentsRows()
    {
        QFETCH(int, turma);
        QFETCH(int, linhas);
        QFETCH(bool, aberta);
        QFETCH(int, vagas);
        // The rows of both enrolments count, and another class's never.
        for (int i = 1; i <= linhas; ++i)
            linhaTurma(i, i % 2 ? 10 : 11, turma);
        // A row of class 2, which must not affect class 1 or 99. The ID lies far above the loop's,
        // so the two cannot collide.
        linhaTurma(500, 10, 2);
        auto v = TEntityVerificarDisponibilidadeTurma::New();
        QCOMPARE(v->getValor(QString::number(turma)).disponiveParaMatricula(), aberta);
        // When class 2 itself is asked about, the row just added is one of its own, so the
        // expected figure is 0 - 1 = -1.
        QCOMPARE(v->getValor(QString::number(turma)).totalVagasDisponiveis(), vagas - (turma == 2 ? 1 : 0));
    }

    void vacancyRefusesAnEmptyClass()
    {
        auto v = TEntityVerificarDisponibilidadeTurma::New();
        // Written as try and catch because the message is checked and not only the type. If
        // nothing is thrown, QFAIL records the failure and returns.
        try {
            v->getValor(QString());
            QFAIL("an empty class must be refused");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Digite a informação que deseja pesquisar"));
        }
    }

    // ------------------------------------------------------------ modules

    void moduleSettersRefuseZeroAndEmpty_data()
    {
        QTest::addColumn<Chamada>("chamada");
        QTest::addColumn<QString>("mensagem");
        // The get... methods called with an argument are setters: they check the value and raise
        // the refusal. The lambdas capture e by value, so the handle is still valid when the rows
        // run after this function has returned.
        auto e = TClasseEntityModulosMatriculas::New();
        QTest::newRow("student 0") << Chamada([e] { e->getID_ALUNO(0); }) << "ERRO! Nenhum aluno foi encontrado";
        QTest::newRow("student name") << Chamada([e] { e->getNOME_ALUNO({}); }) << "ERRO! Nenhum aluno foi encontrado";
        QTest::newRow("enrolment 0") << Chamada([e] { e->getID_MATRICULA(0); })
                                     << "ERRO! Nenhum matricula foi encontrado";
        QTest::newRow("module 0") << Chamada([e] { e->getID_MODULO(0); })
                                  << "ERRO! Nenhum modulo / curso foi encontrado";
        QTest::newRow("module name") << Chamada([e] { e->getMODULO({}); })
                                     << "ERRO! Nenhum modulo / curso foi encontrado";
    }
    void moduleSettersRefuseZeroAndEmpty()
    {
        QFETCH(Chamada, chamada);
        QFETCH(QString, mensagem);
        recusado(chamada, mensagem);
    }

    // Saves two modules through one entity. Each row needs its own inserir and gravar; the setters
    // between them fill the new record.
    void moduleRowsAreSavedSilently()
    {
        ScriptedDialogs dialogs;
        auto e = TClasseEntityModulosMatriculas::New();
        for (int modulo : {5, 6}) {
            e->inserir();
            e->getID_ALUNO(1).getNOME_ALUNO(QStringLiteral("ANA")).getID_MATRICULA(10).getID_MODULO(modulo);
            e->getMODULO(QStringLiteral("MÓDULO %1").arg(modulo)).gravar();
        }
        // Modules say nothing on saving, while classes and materials show a message per row.
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(chaves(QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MODULO"), 10), (QList<int>{5, 6}));
        // After the last gravar the dataset still stands on the row just saved, so its ID leads to
        // module 6.
        QCOMPARE(TestDatabase::linha(QStringLiteral("MATRICULA_MODULO"), e->dados().fieldByName("ID").asInteger())
                     .value(QStringLiteral("MODULO")),
            QVariant(QStringLiteral("MÓDULO 6")));
    }

    // ficam lists the modules left to enrolment 10, in ID order, from a start of 5, 6, 7, 5.
    // Removing 5 takes both its rows and leaves 6, 7.
    void removingModulesTakesEveryRowOfTheListedModules_data()
    {
        QTest::addColumn<QList<int>>("remover");
        QTest::addColumn<QList<int>>("ficam");
        QTest::newRow("two modules, listed out of order") << QList<int>{7, 5} << QList<int>{6};
        QTest::newRow("a module held in two rows") << QList<int>{5} << QList<int>{6, 7};
        QTest::newRow("a module the enrolment lacks") << QList<int>{9} << QList<int>{5, 6, 7, 5};
        // An empty list must remove nothing, rather than be taken as a removal without a filter.
        QTest::newRow("an empty list") << QList<int>{} << QList<int>{5, 6, 7, 5};
    }
    void removingModulesTakesEveryRowOfTheListedModules()
    {
        QFETCH(QList<int>, remover);
        QFETCH(QList<int>, ficam);
        linhaModulo(1, 10, 5);
        linhaModulo(2, 10, 6);
        linhaModulo(3, 10, 7);
        linhaModulo(4, 10, 5);
        linhaModulo(5, 11, 5); // another enrolment's
        ScriptedDialogs dialogs;
        // The list comes first and the enrolment second. Module 5 also exists under enrolment 11,
        // which shows that the removal is limited to the enrolment given.
        TClasseEntityModulosMatriculas::New()->removerModulo(remover, 10);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(chaves(QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MODULO"), 10), ficam);
        QCOMPARE(chaves(QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MODULO"), 11), QList<int>{5});
    }

    // Starts from a list that already holds a row, to show that filling it keeps what is there.
    void moduleListIsAppendedTo()
    {
        linhaModulo(1, 10, 5);
        linhaModulo(2, 10, 6);
        MemDataSet lista;
        lista.addField(QStringLiteral("id_modulo"), FieldType::Integer);
        lista.addField(QStringLiteral("modulo"), FieldType::String, 100);
        lista.createDataSet();
        lista.append();
        // Only the number is set; the name stays empty, which is why this row reads back as "1 "
        // with nothing after the space.
        lista.fieldByName(QStringLiteral("id_modulo")).setValue(1);
        lista.post();
        auto e = TClasseEntityModulosMatriculas::New();
        // Enrolment 11 has no modules here, so the search is empty and the list must keep its
        // single row.
        e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("11")).sqlPesquisaEstatica();
        e->preencherDataSet(&lista); // an enrolment without modules adds nothing
        QCOMPARE(lista.recordCount(), 1);
        // The search field set by getCampo above still applies, so only the value changes. One row
        // was there and enrolment 10 adds two, which makes 3.
        e->getValor(QStringLiteral("10")).sqlPesquisaEstatica().preencherDataSet(&lista);
        QCOMPARE(lista.recordCount(), 3);
        QStringList lidos;
        for (lista.first(); !lista.eof(); lista.next())
            lidos << lista.fieldByName("id_modulo").asString() + QLatin1Char(' ')
                    + lista.fieldByName("modulo").asString();
        // Sorted because this test makes no claim about the order in which the rows are added.
        lidos.sort();
        QCOMPARE(lidos, (QStringList{QStringLiteral("1 "), QStringLiteral("5 M5"), QStringLiteral("6 M6")}));
    }

    // ------------------------------------------------------------ classes

    void classSettersRefuseZeroAndEmpty_data()
    {
        QTest::addColumn<Chamada>("chamada");
        QTest::addColumn<QString>("mensagem");
        // One entity serves the whole table; each lambda holds a copy of the handle, which keeps
        // it usable in the rows that run later.
        auto e = TClasseEntityTurmasMatricula::New();
        const QList<std::tuple<const char *, Chamada, const char *>> casos{
            {"student 0", [e] { e->getID_ALUNO(0); }, "ERRO! Nenhum aluno foi localizado"},
            {"student name", [e] { e->getNOME_ALUNO({}); }, "ERRO! Nenhum aluno foi encontrado"},
            {"enrolment 0", [e] { e->getID_MATRICULA(0); }, "ERRO! Nenhuma matricula foi localizada"},
            {"day 0", [e] { e->getID_DIA(0); }, "ERRO! Nenhum dia de aula foi selecionado"},
            {"day name", [e] { e->getDIAS({}); }, "ERRO! Nenhum dia de aula foi encontrado"},
            {"slot 0", [e] { e->getID_HORARIO(0); }, "ERRO! Nenhum horário foi selecionado"},
            {"slot text", [e] { e->getHORARIOS({}); }, "ERRO! Nenhum horário foi encontrado"},
            {"room 0", [e] { e->getID_SALA(0); }, "ERRO! Nenhuma sala foi localizada"},
            {"room name", [e] { e->getSALA({}); }, "ERRO! Nenhuma sala foi localizada"},
            {"class 0", [e] { e->getID_TURMA(0); }, "ERRO! Nenhuma turma foi selecionada"},
            {"class name", [e] { e->getTURMA({}); }, "ERRO! Nenhuma turma foi localizada"},
        };
        // The messages carry accents and the source is UTF-8, hence fromUtf8; fromLatin1 would
        // garble words such as "horário".
        for (const auto &[nome, chamada, mensagem] : casos)
            QTest::newRow(nome) << chamada << QString::fromUtf8(mensagem);
    }
    void classSettersRefuseZeroAndEmpty()
    {
        QFETCH(Chamada, chamada);
        QFETCH(QString, mensagem);
        recusado(chamada, mensagem);
    }

    // Follows one enrolment through attaching, single removal and list removal. The steps build on
    // each other: the counts further down depend on the two equal rows saved first.
    void attachingAndDetachingClasses()
    {
        ScriptedDialogs dialogs;
        auto e = TClasseEntityTurmasMatricula::New();
        // The same class twice is the window's to refuse, not the record's.
        for (int vez = 0; vez < 2; ++vez) {
            e->inserir();
            // Enrolment 10 and class 1 are the pair that the removals below refer to.
            e->getID_ALUNO(1).getNOME_ALUNO(QStringLiteral("ANA")).getID_MATRICULA(10).getID_DIA(3);
            e->getDIAS(QStringLiteral("SEGUNDA")).getID_HORARIO(4).getHORARIOS(QStringLiteral("08:00 - 09:00"));
            e->getID_SALA(1).getSALA(QStringLiteral("SALA 1")).getID_TURMA(1).getTURMA(QStringLiteral("INGLÊS A"));
            e->gravar();
        }
        QCOMPARE(dialogs.texts(), QStringList(2, QStringLiteral("Turma incluida com sucesso!")));
        QCOMPARE(chaves(QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_TURMA"), 10), (QList<int>{1, 1}));
        const QVariantHash r =
            TestDatabase::linha(QStringLiteral("MATRICULAS_TURMAS"), e->dados().fieldByName("ID").asInteger());
        // The six values are joined without separators, names first and numbers after: "SEGUNDA",
        // "08:00 - 09:00", "SALA 1", then 3, 4 and 1. The final "1341" is thus the room's own 1
        // followed by day 3, slot 4 and room 1.
        QCOMPARE(r.value("DIAS").toString() + r.value("HORARIOS").toString() + r.value("SALA").toString()
                + r.value("ID_DIA").toString() + r.value("ID_HORARIO").toString() + r.value("ID_SALA").toString(),
            QStringLiteral("SEGUNDA08:00 - 09:00SALA 1341"));

        // A class the enrolment lacks: nothing shown, nothing changed.
        dialogs.clear();
        // RemoverTurma takes the enrolment first and the class second. Enrolment 11 has no class
        // at this point, and enrolment 10 has only class 1.
        e->RemoverTurma(11, 1);
        e->RemoverTurma(10, 2);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS")), 2);

        // One row at a time, without a question.
        e->RemoverTurma(10, 1);
        // Two rows of class 1 existed, and one call takes one of them.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Turma removida com sucesso!")});
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS")), 1);

        // The list form: no message.
        dialogs.clear();
        // Enrolment 10 now holds the remaining row of class 1 and one of class 2; enrolment 11
        // gets class 1 to show that it is left alone.
        linhaTurma(900, 10, 2);
        linhaTurma(901, 11, 1);
        // Differs from RemoverTurma only in the case of its first letter, but takes the list first
        // and the enrolment last, the reverse order. Class 7 is not held by the enrolment and must
        // be passed over in silence.
        e->removerTurma({1, 2, 7}, 10);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(chaves(QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_TURMA"), 10), QList<int>{});
        QCOMPARE(chaves(QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_TURMA"), 11), QList<int>{1});
    }

    // The opposite rule to modules and materials: filling the class list replaces its contents.
    void classListIsEmptiedFirst()
    {
        linhaTurma(1, 10, 1);
        // Only the fields are declared, without createDataSet; the list must still come back
        // filled.
        MemDataSet lista;
        for (const char *c : {"id_turma", "id_dia", "id_horario", "id_sala"})
            lista.addField(QString::fromLatin1(c), FieldType::Integer);
        for (const char *c : {"turma", "dias", "horarios", "sala"})
            lista.addField(QString::fromLatin1(c), FieldType::String, 100);
        auto e = TClasseEntityTurmasMatricula::New();
        e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("10")).sqlPesquisaEstatica();
        // Filled twice from the same search, the list still has one row, where appending would
        // give two.
        e->preencherDataSet(&lista).preencherDataSet(&lista);
        QCOMPARE(lista.recordCount(), 1);
        QCOMPARE(lista.fieldByName(QStringLiteral("turma")).asString(), QStringLiteral("T"));
        // The search for enrolment 11 finds nothing, and the old row must go all the same: the
        // emptying does not depend on there being rows to add.
        e->getValor(QStringLiteral("11")).sqlPesquisaEstatica().preencherDataSet(&lista);
        QCOMPARE(lista.recordCount(), 0);
    }

    // ------------------------------------------------------------ materials

    void materialSettersRefuseZeroAndEmpty_data()
    {
        QTest::addColumn<Chamada>("chamada");
        QTest::addColumn<QString>("mensagem");
        // As in the other two tables of refusals, the entity is shared by the rows through the
        // copies held by the lambdas.
        auto e = TClasseEntityMatriculaMateriais::New();
        QTest::newRow("student 0") << Chamada([e] { e->getID_ALUNO(0); }) << "ERRO! Nenhum aluno foi localizado";
        QTest::newRow("student name") << Chamada([e] { e->getNOME_ALUNO({}); }) << "ERRO! Informe o nome do aluno";
        QTest::newRow("enrolment 0") << Chamada([e] { e->getID_MATRICULA(0); })
                                     << "ERRO! Nenhum matricula foi localizado";
        QTest::newRow("material 0") << Chamada([e] { e->getID_PRODUTO(0); })
                                    << "ERRO! Informe o produto / mateiral escolar";
        QTest::newRow("material name") << Chamada([e] { e->getPRODUTO({}); })
                                       << "ERRO! Informe o produto / material escolar";
    }
    void materialSettersRefuseZeroAndEmpty()
    {
        QFETCH(Chamada, chamada);
        QFETCH(QString, mensagem);
        recusado(chamada, mensagem);
    }

    // A row and its decrement, as the enrolment save writes them: one
    // message per row, the stock down by the quantity with no lower bound.
    void aMaterialRowLowersTheStock()
    {
        // Each round saves a row and lowers the stock within one transaction, committed at the
        // end, so that the two changes stand or fall together.
        ScriptedDialogs dialogs;
        auto e = TClasseEntityMatriculaMateriais::New();
        for (int vez = 0; vez < 2; ++vez) {
            Database::Transaction operacao;
            e->inserir();
            e->getID_ALUNO(1).getNOME_ALUNO(QStringLiteral("ANA")).getID_MATRICULA(10).getID_PRODUTO(1);
            e->getPRODUTO(QStringLiteral("APOSTILA")).getVALOR_MATERIAL(Money::fromInt(70));
            // Price, total and quantity are handed over separately; 350 is 5 units at 70.
            e->getVALOR_TOTAL(Money::fromInt(350)).getQUANTIDADE(5).gravar();
            // The decrement is a call of its own: saving the row does not lower the stock. If
            // gravar did so as well, the result below would be -17 and not -7.
            e->decrementarEstoque(1, 5);
            operacao.commit();
        }
        QCOMPARE(dialogs.texts(), QStringList(2, QStringLiteral("Operação realizada com sucesso!!!")));
        // 3 - 5 - 5 = -7: the stock may go below zero, and the save is not refused for lack of it.
        QCOMPARE(estoque(1), 3 - 5 - 5);
        // In SQL a null in any part makes the joined text null, so this one comparison also fails
        // if one of the three columns was not written. Money comes out with four decimals.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select VALOR || ' ' || QUANTIDADE || ' ' || VALOR_TOTAL "
                                                   "from MATERIAIS_ESC_ALUNO where ID = :id"),
                     {{QStringLiteral("id"), e->dados().fieldByName("ID").asInteger()}})
                     .toString(),
            QStringLiteral("70.0000 5 350.0000"));

        // A material without a row: nothing written, nothing said.
        dialogs.clear();
        e->decrementarEstoque(99, 1);
        QVERIFY(dialogs.shown.isEmpty());
        // Both stocks are as before, -7 and 10, so the unknown number touched neither material.
        QCOMPARE(estoque(1) + estoque(2), -7 + 10);
    }

    void aFailedDecrementKeepsNeitherTheRowNorTheStock()
    {
        // The trigger makes each update of MATERIAIS_ESCOLARES fail inside the database, so the
        // decrement fails after the row has been written, with a text that can be recognised.
        sql(QStringLiteral("create exception E_ESTOQUE 'Estoque travado'"));
        sql(QStringLiteral("create trigger TR_ESTOQUE for MATERIAIS_ESCOLARES before update as "
                           "begin exception E_ESTOQUE; end"));
        ScriptedDialogs dialogs;
        auto e = TClasseEntityMatriculaMateriais::New();
        {
            // The block has no commit: leaving it ends the transaction and drops the row that
            // gravar had written. The checks come after the block so that they see the state once
            // that has happened.
            Database::Transaction operacao;
            e->inserir();
            e->getID_ALUNO(1).getNOME_ALUNO(QStringLiteral("ANA")).getID_MATRICULA(10).getID_PRODUTO(1);
            e->getPRODUTO(QStringLiteral("APOSTILA")).getQUANTIDADE(1).gravar();
            QVERIFY_THROWS_EXCEPTION(EAbort, e->decrementarEstoque(1, 1));
        }
        // The error is the only message. The success text that gravar gives in the committed case
        // must not appear for a row that was not kept.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // Only the start is fixed; the database's own words follow it, so the rest is searched for
        // the exception's text and not compared whole.
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível atualizar a quantidade no estoque. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("Estoque travado")));
        // Neither half remains: no row in MATERIAIS_ESC_ALUNO, and the stock still at the 3 that
        // escola() gave it.
        QCOMPARE(contar(QStringLiteral("select count(*) from MATERIAIS_ESC_ALUNO")), 0);
        QCOMPARE(estoque(1), 3);
    }

    void twoDesksDecrementingAtOnceLoseNothing()
    {
        // The other desk has taken one unit and not committed yet; this desk
        // takes two meanwhile, waiting for it. Then a third desk and this one
        // take more in turn.
        OutraEstacao outra;
        // Changes the row without committing, so another connection that updates the same row has
        // to wait.
        outra.segurar(QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = QUANTIDADE - 1 where ID = 2"));
        QString erro;
        // The waiting update runs in a thread of its own, since this one must stay free to commit
        // the other desk's change. erro is shared by reference and read here only after join(), so
        // it needs no lock.
        std::thread desk([&erro] {
            ScriptedDialogs nenhum;
            // An exception that leaves a std::thread ends the whole program, so failures are
            // turned into text that the test compares afterwards.
            try {
                // Gives the thread a database connection of its own, made inside the thread that
                // uses it. Without a separate one there would be no second desk to wait.
                Database::ThreadConnection conexao;
                TClasseEntityMatriculaMateriais::New()->decrementarEstoque(2, 2);
            } catch (const EAbort &) {
                erro = QStringLiteral("aborted: ");
            } catch (const Exception &e) {
                erro = e.message();
            }
            // Adds the dialog texts, so a failure that was only shown in a box also makes erro
            // differ from empty.
            erro += nenhum.texts().join(QLatin1Char('|'));
        });
        // Gives the thread time to reach the locked row before the commit; without the pause the
        // two updates might simply run one after the other.
        QTest::qWait(1000);
        outra.confirmar();
        desk.join();
        QCOMPARE(erro, QString());
        // 10 - 1 - 2 = 7. Had this desk worked from the 10 it could see before the commit, it
        // would have written 8 and lost the other desk's unit.
        QCOMPARE(estoque(2), 7);
        auto e = TClasseEntityMatriculaMateriais::New();
        // Done after e was created, so an entity that remembered an earlier stock would give a
        // wrong result: 7 - 3 = 4, and then 4 - 4 = 0.
        outra.executar(QStringLiteral("update MATERIAIS_ESCOLARES set QUANTIDADE = QUANTIDADE - 3 where ID = 2"));
        e->decrementarEstoque(2, 4);
        QCOMPARE(estoque(2), 0);
    }

    // Enrolment 10 starts with materials 1, 2, 1 in ID order, and ficam is what should be left of
    // them. The first list is out of order, which must make no difference.
    void removingMaterialsGivesNoStockBack_data()
    {
        QTest::addColumn<QList<int>>("remover");
        QTest::addColumn<QList<int>>("ficam");
        QTest::newRow("two materials") << QList<int>{2, 1} << QList<int>{};
        QTest::newRow("a material held in two rows") << QList<int>{1} << QList<int>{2};
        QTest::newRow("a material the enrolment lacks") << QList<int>{3} << QList<int>{1, 2, 1};
    }
    // Material 1 is also held by enrolment 11, whose row has to stay.
    void removingMaterialsGivesNoStockBack()
    {
        QFETCH(QList<int>, remover);
        QFETCH(QList<int>, ficam);
        linhaMaterial(1, 10, 1);
        linhaMaterial(2, 10, 2);
        linhaMaterial(3, 10, 1);
        linhaMaterial(4, 11, 1);
        ScriptedDialogs dialogs;
        TClasseEntityMatriculaMateriais::New()->removerMaterial(remover, 10);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(chaves(QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_PRODUTO"), 10), ficam);
        QCOMPARE(chaves(QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_PRODUTO"), 11), QList<int>{1});
        // The stock is the same as before the removal, even for the rows that did go: taking a
        // material off an enrolment does not return it.
        QCOMPARE(estoque(1), 3);
        QCOMPARE(estoque(2), 10);
    }

    // Covers two uses of the same search result: copying it into a list and giving the grid its
    // column titles.
    void materialListIsAppendedToAndCaptioned()
    {
        linhaMaterial(1, 10, 1);
        MemDataSet lista;
        lista.addField(QStringLiteral("ID_PRODUTO"), FieldType::Integer);
        lista.addField(QStringLiteral("PRODUTO"), FieldType::String, 100);
        lista.addField(QStringLiteral("VALOR"), FieldType::Money);
        lista.addField(QStringLiteral("QUANTIDADE"), FieldType::Integer);
        lista.addField(QStringLiteral("VALOR_TOTAL"), FieldType::Money);
        auto e = TClasseEntityMatriculaMateriais::New();
        e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("10")).sqlPesquisaEstatica();
        // Two fillings of one row give 2, since the list is added to and not emptied, unlike the
        // class list.
        e->preencherDataSet(&lista).preencherDataSet(&lista);
        QCOMPARE(lista.recordCount(), 2);
        QCOMPARE(lista.fieldByName(QStringLiteral("PRODUTO")).asString(), QStringLiteral("P1"));

        GridModel grade(nullptr);
        // Runs before the labels are read, because it is the step that sets them on the entity's
        // fields.
        e->listarGrid(&grade);
        QStringList rotulos;
        for (const char *c : {"ID", "ID_ALUNO", "NOME_ALUNO", "ID_MATRICULA", "ID_PRODUTO", "PRODUTO", "VALOR",
                 "QUANTIDADE", "VALOR_TOTAL", "OBS"})
            rotulos << e->dados().fieldByName(QString::fromLatin1(c)).displayLabel();
        // QUANTIDADE and VALOR_TOTAL have no caption of their own and show the field name.
        QCOMPARE(rotulos,
            (QStringList{"Código", "Cód. Aluno", "Nome do aluno", "Matricula", "Cód. Produto", "Produto", "Valor",
                "QUANTIDADE", "VALOR_TOTAL", "Observação"}));
    }

    // ------------------------------------------------------------ deletion

    // The list names every table that points to an enrolment or a student.
    void theDependentListCoversTheDatabase()
    {
        // Asks Firebird's system tables which tables have a column of this name. Views are left
        // out by the null RDB$VIEW_BLR, system tables by the flag, and trim removes the blanks
        // that pad the names. A new table with such a column therefore makes this test fail until
        // it is added to the list.
        auto tabelas = [](const QString &coluna) {
            SqlDataSet ds;
            ds.setSQL(QStringLiteral("select trim(F.RDB$RELATION_NAME) from RDB$RELATION_FIELDS F "
                                     "join RDB$RELATIONS R on R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
                                     "where R.RDB$VIEW_BLR is null and coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 "
                                     "and F.RDB$FIELD_NAME = '%1'")
                          .arg(coluna));
            ds.open();
            QSet<QString> s;
            for (ds.first(); !ds.eof(); ds.next())
                s << ds.field(0).asString();
            return s;
        };
        // Reduces the list to its table names as a set, so the order of the list plays no part in
        // the comparison. That order does matter in theDeleteRefusalNamesWhatBlocksIt.
        auto listadas = [](const QList<RegistrosVinculados::Vinculo> &vinculos) {
            QSet<QString> s;
            for (const auto &v : vinculos)
                s << v.tabela;
            return s;
        };
        // The guardians and the contact name the enrolment in MATRICULA.
        QCOMPARE(listadas(RegistrosVinculados::daMatricula()),
            tabelas(QStringLiteral("ID_MATRICULA")) + tabelas(QStringLiteral("MATRICULA")));
        // The sets must be equal, so a table listed without having the column fails as well as one
        // left out.
        QCOMPARE(listadas(RegistrosVinculados::doAluno()), tabelas(QStringLiteral("ID_ALUNO")));
    }

    // Rows are generated from the list itself, one per table, so an entry added there is tested
    // without a change here, apart from its name below.
    void anEnrolmentWithDependentRowsIsNotDeleted_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("nome");
        // What the refusal calls each table's rows.
        const QHash<QString, QString> nomes{{QStringLiteral("MATRICULA_MODULO"), QStringLiteral("módulos")},
            {QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("turmas")},
            {QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("materiais")},
            {QStringLiteral("MENSALIDADES"), QStringLiteral("mensalidades")},
            {QStringLiteral("RECADOS_ALUNOS"), QStringLiteral("recados")},
            {QStringLiteral("INFORMACOES_COMPORTAMENTO_ALUNO"), QStringLiteral("informações de comportamento")},
            {QStringLiteral("LANCAMENTO_REPOSICAO"), QStringLiteral("reposições")},
            {QStringLiteral("RESTRICOES_MEDICAS"), QStringLiteral("restrições médicas")},
            {QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("contratos")},
            {QStringLiteral("RESPONSAVEL_FINANCEIRO"), QStringLiteral("responsável financeiro")},
            {QStringLiteral("RESPONSAVEL_PEDAGOGICO"), QStringLiteral("responsável pedagógico")},
            {QStringLiteral("CONTATO_ADICIONAL"), QStringLiteral("contatos adicionais")},
            {QStringLiteral("HISTORICO_ALUNOS_TURMAS"), QStringLiteral("histórico de turmas")},
            {QStringLiteral("MATRICULAS_FINALIZADOS"), QStringLiteral("finalização")},
            {QStringLiteral("MATRICULAS_CANCELADAS"), QStringLiteral("cancelamento")},
            {QStringLiteral("MATRICULAS_TRANCADAS"), QStringLiteral("trancamento")},
            {QStringLiteral("REATIVAR_ALUNO"), QStringLiteral("reativação")},
            {QStringLiteral("RENEGOCIACAO_MENSALIDADES"), QStringLiteral("renegociações")},
            {QStringLiteral("LACAMENTO_FREQUENCIAS"), QStringLiteral("frequências")},
            {QStringLiteral("PEDIDOS_COMPRAS"), QStringLiteral("pedidos de compra")},
            {QStringLiteral("AVALIACOES"), QStringLiteral("avaliações")},
            {QStringLiteral("MEDIA_ALUNO"), QStringLiteral("médias")},
            {QStringLiteral("ASPECTO_INTELECTUAL"), QStringLiteral("aspectos intelectuais")},
            {QStringLiteral("ASPECTOS_ATITUDINAL"), QStringLiteral("aspectos atitudinais")},
            {QStringLiteral("CERTIFICADOS"), QStringLiteral("certificados")}};
        // A table with no entry in nomes gets "?", which cannot match the refusal, so a forgotten
        // name shows up as a failure.
        for (const auto &v : RegistrosVinculados::daMatricula())
            QTest::newRow(qPrintable(v.tabela)) << v.tabela << v.coluna << nomes.value(v.tabela, QStringLiteral("?"));
    }
    // Plants one dependent row, expects the refusal, removes the row and expects the same entity
    // to delete the enrolment.
    void anEnrolmentWithDependentRowsIsNotDeleted()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, nome);
        // Only the keys are filled. The column varies because some tables name the enrolment in
        // MATRICULA and not in ID_MATRICULA.
        sql(QStringLiteral("insert into %1 (ID, ID_ALUNO, %2) values (1, 1, 10)").arg(tabela, coluna));
        ScriptedDialogs dialogs; // no answer queued: a question fails the test
        auto e = TClasseEntityCadastroMatricula::New();
        // The entity must stand on enrolment 10 before deletar, which works on the record that was
        // found.
        e->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("10")).sqlPesquisaEstatica();
        QVERIFY_THROWS_EXCEPTION(EAbort, e->deletar());
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Esta matrícula possui registros vinculados (%1) e não pode "
                                       "ser excluída.")
                            .arg(nome)});
        // A warning, not an error: the box tells the user about a rule, and both enrolments are
        // still there afterwards.
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 2);
        QCOMPARE(contar(QStringLiteral("select count(*) from %1").arg(tabela)), 1);

        // Once they are gone, it is deleted after the question.
        sql(QStringLiteral("delete from %1").arg(tabela));
        dialogs.clear();
        dialogs.answers << true;
        e->deletar();
        // Only the last text is checked, since the question before it may be among the recorded
        // ones.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro deletado com sucesso!!!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID = 10")), 0);
    }

    // The refusal names every kind of row found, in the list's order, and
    // nothing that is not there.
    void theDeleteRefusalNamesWhatBlocksIt_data()
    {
        // tabelas gives the order of insertion, lista the order expected in the text. They differ
        // in the rows with several tables, which shows that the text follows the list and not the
        // data. Names are joined by commas with "ou" before the last, as in "módulos, turmas,
        // materiais ou mensalidades".
        QTest::addColumn<QStringList>("tabelas");
        QTest::addColumn<QString>("lista");
        QTest::newRow("messages") << QStringList{QStringLiteral("RECADOS_ALUNOS")} << QStringLiteral("recados");
        QTest::newRow("make-up lessons") << QStringList{QStringLiteral("LANCAMENTO_REPOSICAO")}
                                         << QStringLiteral("reposições");
        QTest::newRow("messages and make-up lessons") << QStringList{QStringLiteral("LANCAMENTO_REPOSICAO"),
            QStringLiteral("RECADOS_ALUNOS")} << QStringLiteral("recados ou reposições");
        QTest::newRow("the four of an enrolment's save") << QStringList{QStringLiteral("MENSALIDADES"),
            QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("MATRICULAS_TURMAS"),
            QStringLiteral("MATRICULA_MODULO")} << QStringLiteral("módulos, turmas, materiais ou mensalidades");
        QTest::newRow("instalments and a renegotiation") << QStringList{QStringLiteral("RENEGOCIACAO_MENSALIDADES"),
            QStringLiteral("MENSALIDADES")} << QStringLiteral("mensalidades ou renegociações");
    }
    // Calls the check directly, without an entity or dialogs, because it returns the refusal as
    // text.
    void theDeleteRefusalNamesWhatBlocksIt()
    {
        QFETCH(QStringList, tabelas);
        QFETCH(QString, lista);
        // Looks up which column holds the enrolment in each table, so the data rows need to give
        // table names only.
        QHash<QString, QString> colunas;
        for (const auto &v : RegistrosVinculados::daMatricula())
            colunas.insert(v.tabela, v.coluna);
        int id = 1;
        for (const QString &t : tabelas)
            sql(QStringLiteral("insert into %1 (ID, ID_ALUNO, %2) values (%3, 1, 10)")
                    .arg(t, colunas.value(t))
                    .arg(id++));
        // Another enrolment's rows are not this one's.
        sql(QStringLiteral("insert into DADOS_CONTRATOS (ID, ID_ALUNO, ID_MATRICULA) values (90, 2, 11)"));
        // The contract belongs to enrolment 11, so "contratos" must not appear in the text for
        // enrolment 10.
        QCOMPARE(RegistrosVinculados::recusaExclusaoMatricula(10),
            QStringLiteral("ATENÇÃO! Esta matrícula possui registros vinculados (%1) e não pode ser excluída.")
                .arg(lista));
        sql(QStringLiteral("delete from DADOS_CONTRATOS"));
        for (const QString &t : tabelas)
            sql(QStringLiteral("delete from %1").arg(t));
        // An empty text is the answer when nothing blocks the deletion.
        QCOMPARE(RegistrosVinculados::recusaExclusaoMatricula(10), QString());
    }

    // As for the enrolments, the rows come from the list, but no names are needed: the refusal for
    // a student is one fixed sentence.
    void aStudentWithDependentRowsIsNotDeleted_data()
    {
        QTest::addColumn<QString>("tabela");
        for (const auto &v : RegistrosVinculados::doAluno())
            QTest::newRow(qPrintable(v.tabela)) << v.tabela;
    }
    // Student 3 is created here without an enrolment, so the single planted row is the only thing
    // that can block the deletion. Students 1 and 2 would be blocked by their enrolments in each
    // row.
    void aStudentWithDependentRowsIsNotDeleted()
    {
        QFETCH(QString, tabela);
        sql(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (3, 'CAIO')"));
        sql(QStringLiteral("insert into %1 (ID, ID_ALUNO) values (77, 3)").arg(tabela));
        ScriptedDialogs dialogs;
        auto e = TClasseEntityCadastroAluno::New();
        e->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("3")).sqlPesquisaEstatica();
        QVERIFY_THROWS_EXCEPTION(EAbort, e->deletar());
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("ATENÇÃO! Este aluno possui matrículas ou outros registros "
                                       "e não pode ser excluído.")});
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO where ID = 3")), 1);

        // Removes only the planted row, by its ID, because escola() has rows of its own in some of
        // these tables, MATRICULA among them.
        sql(QStringLiteral("delete from %1 where ID = 77").arg(tabela));
        dialogs.clear();
        dialogs.answers << true;
        // opDeletar reports whether the student was really deleted; here the question is answered
        // with yes, so it must be true.
        QVERIFY(e->opDeletar()); // the student tab logs only when this is true
        // The wording is not that of the enrolment's deletion, "Registro deletado com sucesso!!!",
        // so the two cannot share one constant.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from CADASTRO_ALUNO where ID = 3")), 0);
    }
};

// The generated .moc is included after the class because Q_OBJECT is used inside a .cpp file.
BRV_TEST_MAIN(TestRegistrosMatricula)
#include "tst_registros_matricula.moc"
