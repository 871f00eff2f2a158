// The teacher subjects window, driven as a user would on a 1366x768 screen:
// picking a teacher, adding and removing modules, the duplicate refusal,
// the search's notice and the print.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Form.Disciplina.Professores.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// toInt() gives 0 for a value that is not a number, so only queries that return a single count
// belong here.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Clicks the middle of the row's first cell, in viewport coordinates, because the viewport is what
// receives a table view's mouse events. The row must exist: the -1 that linhaCom returns for a
// missing text gives an invalid index, which has no cell to aim at.
void clicarLinha(QTableView *grade, int linha, bool duplo = false)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    // The plain click comes first, so the row has already been clicked when the double click
    // arrives.
    if (duplo)
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// The row of a grid whose column holds the text.
int linhaCom(QTableView *grade, int coluna, const QString &texto)
{
    // The whole text must match, including case, and the first match wins; -1 means that no row
    // has it.
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        if (grade->model()->index(r, coluna).data().toString() == texto)
            return r;
    return -1;
}

// Lists the displayed texts in row order, so comparing the result checks the number of rows and
// their order as well as the words.
QStringList coluna(GridModel *grade, int c)
{
    QStringList l;
    for (int r = 0; r < grade->rowCount(); ++r)
        l << grade->index(r, c).data().toString();
    return l;
}

QStringList titulos(GridModel *grade)
{
    QStringList t;
    for (int c = 0; c < grade->columnCount(); ++c)
        t << grade->headerData(c, Qt::Horizontal).toString();
    return t;
}

// BRUNO starts with EXCEL and ANA with nothing, so the tests have both a filled and an empty
// teacher to pick.
void preparar()
{
    for (const char *sql : {"insert into CADASTRO_PROFESSORES (ID, NOME) values (1, 'ANA')",
             "insert into CADASTRO_PROFESSORES (ID, NOME) values (2, 'BRUNO')",
             "insert into MODULOS (ID, MODULO) values (1, 'WORD')",
             "insert into MODULOS (ID, MODULO) values (2, 'EXCEL')",
             "insert into DISCIPLINAS_PROFESSOR (ID, ID_PROFESSOR, PROFESSOR, ID_MODULO, MODULO) "
             "values (1, 2, 'BRUNO', 2, 'EXCEL')"})
        SqlDataSet::execute(QString::fromLatin1(sql));
    // The link above has a hand-written ID. Moving the sequence on keeps generated IDs clear of
    // it, and of the ID 2 that the print test inserts.
    TestDatabase::exec(QStringLiteral("alter sequence GEN_DISCIPLINAS_PROFESSOR_ID restart with 10"));
}

// Simulated keys need an active window, so this waits for activation and not just for show(). It
// has to return void because QVERIFY leaves with a plain return.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

} // namespace

class TestDisciplinas : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so links added or removed by one test are never
    // seen by the next.
    void init()
    {
        m_banco = TestDatabase::fresh();
        preparar();
    }

    // Follows one window through a whole session, so each block depends on the rows and the
    // selection left by the one before it.
    void addAndRemoveModules()
    {
        // Declared before the window, so it is destroyed after it and can answer dialogs during
        // the window's whole life.
        ScriptedDialogs dialogs;
        TFormInserirDisciplinasProfessores janela;
        mostrar(janela);
        for (QPushButton *b : {janela.sbNovo, janela.sbSalvar, janela.sbEditar, janela.sbExcluir, janela.sbCancelar})
            QVERIFY(!b->isVisible());
        QVERIFY(!janela.sbAdicionarDisciplina->isEnabled());
        QVERIFY(!janela.sbRemoverDisciplina->isEnabled());
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Professor"));
        QCOMPARE(titulos(janela.DataSource1), (QStringList{"Código", "Nome do professor"}));
        QCOMPARE(titulos(janela.s_DisciplinaDisponiveis), (QStringList{"Código", "Modulo / Disciplina"}));
        QCOMPARE(titulos(janela.s_DisciplinaProfessor), (QStringList{"Cód. Modulo", "Modulo / Disciplina"}));
        QCOMPARE(coluna(janela.s_DisciplinaProfessor, 1), QStringList{QStringLiteral("EXCEL")}); // every link

        // Picking ANA: her (no) modules; WORD added once.
        clicarLinha(janela.DBGrid2, linhaCom(janela.DBGrid2, 1, QStringLiteral("ANA")), true);
        // The double click both picks the teacher and changes the page; the single click used for
        // BRUNO further down leaves the page alone.
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
        QVERIFY(janela.sbAdicionarDisciplina->isEnabled());
        QVERIFY(janela.sbRemoverDisciplina->isEnabled());
        QCOMPARE(janela.edtCodProfessor->text(), QStringLiteral("1"));
        QCOMPARE(janela.edtNomeProfessor->text(), QStringLiteral("ANA"));
        QCOMPARE(janela.s_DisciplinaProfessor->rowCount(), 0);
        clicarLinha(janela.DBGrid3, linhaCom(janela.DBGrid3, 1, QStringLiteral("WORD")));
        QTest::mouseClick(janela.sbAdicionarDisciplina, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(coluna(janela.s_DisciplinaProfessor, 1), QStringList{QStringLiteral("WORD")});
        // Drops the success message, so the next comparison sees only what the second click brings
        // up.
        dialogs.clear();
        // WORD is still the module picked in DBGrid3, so this asks for the same link again.
        QTest::mouseClick(janela.sbAdicionarDisciplina, Qt::LeftButton);
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral(
                "Esta disciplina / modulo já esta na grade do(a) professor(a) e não pode ser inserida")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QCOMPARE(janela.s_DisciplinaProfessor->rowCount(), 1);
        // The grid is checked above and the table here: a refused insert must leave one row in
        // both.
        QCOMPARE(contar(QStringLiteral("select count(*) from DISCIPLINAS_PROFESSOR where ID_PROFESSOR = 1")), 1);

        // The same module for BRUNO is accepted.
        janela.pnlTabConsultar->click();
        clicarLinha(janela.DBGrid2, linhaCom(janela.DBGrid2, 1, QStringLiteral("BRUNO")));
        QCOMPARE(coluna(janela.s_DisciplinaProfessor, 1), QStringList{QStringLiteral("EXCEL")});
        dialogs.clear();
        for (Qt::Key tecla : {Qt::Key_F5, Qt::Key_F4, Qt::Key_F2, Qt::Key_F3, Qt::Key_F6})
            QTest::keyClick(&janela, tecla); // the hidden register buttons' keys do nothing
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsConsultar);
        // The two links are BRUNO's EXCEL from preparar() and ANA's WORD, so none of the keys
        // added or deleted a row.
        QCOMPARE(contar(QStringLiteral("select count(*) from DISCIPLINAS_PROFESSOR")), 2);
        clicarLinha(janela.DBGrid3, linhaCom(janela.DBGrid3, 1, QStringLiteral("WORD")));
        QTest::mouseClick(janela.sbAdicionarDisciplina, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // The link row carries the names next to the IDs, so the condition checks all four values.
        QCOMPARE(contar(QStringLiteral("select count(*) from DISCIPLINAS_PROFESSOR where ID_PROFESSOR = 2 and "
                                       "PROFESSOR = 'BRUNO' and ID_MODULO = 1 and MODULO = 'WORD'")),
            1);

        // Remover asks; no keeps the link, yes removes it.
        dialogs.clear();
        // Answers are used in order: the first question gets no, the second yes.
        dialogs.answers << false << true;
        clicarLinha(janela.DBGrid1, linhaCom(janela.DBGrid1, 1, QStringLiteral("EXCEL")));
        QTest::mouseClick(janela.sbRemoverDisciplina, Qt::LeftButton);
        // After the refusal BRUNO still has both EXCEL and WORD.
        QCOMPARE(contar(QStringLiteral("select count(*) from DISCIPLINAS_PROFESSOR where ID_PROFESSOR = 2")), 2);
        // EXCEL is not clicked again: the selection has to survive the refused question.
        QTest::mouseClick(janela.sbRemoverDisciplina, Qt::LeftButton);
        // Two clicks give three texts: a question for each, and the success message only after the
        // yes.
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("Registro excluido com sucesso")}));
        QCOMPARE(coluna(janela.s_DisciplinaProfessor, 1), QStringList{QStringLiteral("WORD")});
        QCOMPARE(contar(QStringLiteral("select count(*) from DISCIPLINAS_PROFESSOR where ID_MODULO = 2")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0); // this window writes none
    }

    // Removing with no modules listed asks nothing; the search only shows
    // its notice and leaves the teachers as they were.
    void emptyRemoveAndTheSearchNotice()
    {
        ScriptedDialogs dialogs;
        TFormInserirDisciplinasProfessores janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, linhaCom(janela.DBGrid2, 1, QStringLiteral("ANA")));
        QTest::mouseClick(janela.sbRemoverDisciplina, Qt::LeftButton);
        QVERIFY(dialogs.shown.isEmpty());

        QTest::keyClick(janela.SearchBox2, Qt::Key_Return); // empty: nothing
        QVERIFY(dialogs.shown.isEmpty());
        QTest::keyClicks(janela.SearchBox2, QStringLiteral("bru"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Ver esta parte para pesquisa pelo professor")});
        // Only BRUNO contains "bru", so two rows show that the list was not filtered.
        QCOMPARE(janela.DataSource1->rowCount(), 2);

        // "Adicionar disciplina" goes to the teacher's page.
        janela.sbIrCadastro->click();
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
    }

    void printsTheTeachersModules()
    {
        TestProgramDir programa(m_banco);
        // preparar() gives ANA no modules, so her link is added here, before the window loads its
        // data.
        SqlDataSet::execute(QStringLiteral("insert into DISCIPLINAS_PROFESSOR (ID, ID_PROFESSOR, PROFESSOR, ID_MODULO, "
                                           "MODULO) values (2, 1, 'ANA', 1, 'WORD')"));
        ScriptedDialogs dialogs;
        TFormInserirDisciplinasProfessores janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, linhaCom(janela.DBGrid2, 1, QStringLiteral("ANA")));
        QTemporaryDir dir;
        // The PDF goes into a temporary folder that is deleted with dir, so its text is extracted
        // while dir is still in scope.
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("d.pdf")));
        for (const char *esperado :
            {"Lista de disciplinas do professor(a)", "Cód. Prof", "Cód. Modulo", "ANA", "WORD", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        // BRUNO has a link of his own in the table, so his absence shows that the print is limited
        // to the teacher picked.
        QVERIFY(!texto.contains(QStringLiteral("BRUNO")));
    }

private:
    // Set by init() for each test and handed to TestProgramDir by the print test.
    QString m_banco;
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in a
// header.
BRV_TEST_MAIN_TELA(TestDisciplinas, 1366, 768)
#include "tst_disciplinas.moc"
