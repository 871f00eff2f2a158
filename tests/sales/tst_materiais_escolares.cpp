// The school materials register, driven as a user would on a 1366x768
// screen: its fields and refusals, its search and its print.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Form.Cadastro.Materiais.Escolares.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Asks the database itself, so a check does not rest on what the form happens to show.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }

// The operations logged, oldest first by ID. Tests compare the whole list, so a missing, extra or
// misplaced line fails them.
QStringList log()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Walks the form's own data set and leaves it past its last record, so a test that needs a current
// row must select one afterwards. The names are sorted here, which keeps the checks independent of
// the grid's order.
QStringList listados(TFormCadastroMateriaisEscolares &j)
{
    QStringList l;
    DataSet *ds = j.DataSource1->dataSet();
    for (ds->first(); !ds->eof(); ds->next())
        l << ds->fieldByName(QStringLiteral("PRODUTO")).asString();
    l.sort();
    return l;
}

// Call it before sending keys: keyboard focus belongs to the active window. It also checks that
// the window, frame included, fits the usable part of the screen.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QVERIFY2(tela.contains(janela.frameGeometry()), qPrintable(janela.objectName()));
}

} // namespace

// The tests work the form through its keys, F2 for new, F3 to save, F4 to edit and F5 to delete,
// then look for the result in the table and the log.
class TestMateriaisEscolares : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Kept for printed(), which hands it to TestProgramDir.
        m_banco = TestDatabase::fresh();
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // Inserted directly, not through the form, so these two materials leave no line in the log
        // that the tests compare. Their fixed IDs let editAndDelete aim at 102.
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_CUSTO, "
                                          "VALOR_VENDA) values (101, 'CADERNO', 5, 4, 9)"));
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_CUSTO, "
                                          "VALOR_VENDA) values (102, 'APOSTILA', 5, 30, 60)"));
    }

    // A new material typed in lower case with no quantity: upper case, 0 in
    // stock, both prices, the lines of the log.
    void newMaterial()
    {
        // Declared before the form, so it is destroyed after it and covers every dialog the form
        // shows.
        ScriptedDialogs dialogs;
        TFormCadastroMateriaisEscolares j;
        mostrar(j);
        QTest::keyClick(&j, Qt::Key_F2);
        // Typed key by key in lower case; the row read back below must hold CADEADO.
        QTest::keyClicks(j.edtProduto, QStringLiteral("cadeado"));
        j.edtValorDeCusto->setText(QStringLiteral("12,50"));
        j.edtValorDeVenda->setText(QStringLiteral("20"));
        QTest::keyClicks(j.edtObservacao, QStringLiteral("azul"));
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        // Read after the save, when the form still shows the new record's code; the row and the
        // log line are then looked up by it.
        const int id = j.edtCodigo->text().toInt();
        const QVariantHash linha = TestDatabase::linha(QStringLiteral("MATERIAIS_ESCOLARES"), id);
        QCOMPARE(linha.value(QStringLiteral("PRODUTO")).toString(), QStringLiteral("CADEADO"));
        // The quantity box was never touched: blank is stored as 0, not refused.
        QCOMPARE(linha.value(QStringLiteral("QUANTIDADE")).toInt(), 0);
        QCOMPARE(linha.value(QStringLiteral("VALOR_CUSTO")).value<Money>(), Money::fromString(QStringLiteral("12.5")));
        QCOMPARE(linha.value(QStringLiteral("VALOR_VENDA")).value<Money>(), Money::fromInt(20));
        QCOMPARE(linha.value(QStringLiteral("OBS")).toString(), QStringLiteral("AZUL"));
        // F2 writes the first line, before there is a name to give; F3 writes the second, with the
        // code and the upper-case name.
        QCOMPARE(log(), (QStringList{QStringLiteral("Preparando para inseir um novo material"),
                            QStringLiteral("Salvou / editou os dados do Material: %1 CADEADO").arg(id)}));
    }

    // What a save refuses, naming the field; nothing is written.
    void refusals_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("venda");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("empty name") << "" << "1" << "1" << "ERRO! Informe um nome para o produto";
        // Spaces alone count as no name and get the same message as an empty box.
        QTest::newRow("blank name") << "   " << "1" << "1" << "ERRO! Informe um nome para o produto";
        // Two commas make no number. The next row is a number, refused for its sign with the same
        // text.
        QTest::newRow("bad price") << "LAPIS" << "1" << "12,3,4"
                                   << "ERRO! Informe um valor valido para o campo Valor de venda";
        QTest::newRow("negative price") << "LAPIS" << "1" << "-3"
                                        << "ERRO! Informe um valor valido para o campo Valor de venda";
    }
    void refusals()
    {
        QFETCH(QString, produto);
        QFETCH(QString, quantidade);
        QFETCH(QString, venda);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormCadastroMateriaisEscolares j;
        mostrar(j);
        QTest::keyClick(&j, Qt::Key_F2);
        // Set whole instead of typed, so the save is what judges the value, not any handling of
        // single keys.
        j.edtProduto->setText(produto);
        j.edtQuantidade->setText(quantidade);
        j.edtValorDeCusto->setText(QStringLiteral("1"));
        j.edtValorDeVenda->setText(venda);
        QTest::keyClick(&j, Qt::Key_F3);
        // Exactly one dialog: the refusal, with no success message after it.
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // Save stays enabled, so the user can correct the field and try again.
        QVERIFY(j.sbSalvar->isEnabled());
        // The 2 are the materials from init.
        QCOMPARE(valor(QStringLiteral("select count(*) from MATERIAIS_ESCOLARES")).toInt(), 2);
    }

    // "cad" finds CADERNO, however typed; an empty search lists them all.
    void search()
    {
        ScriptedDialogs dialogs;
        TFormCadastroMateriaisEscolares j;
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Produto"));
        // Before any search the form already lists everything.
        QCOMPARE(listados(j), (QStringList{"APOSTILA", "CADERNO"}));
        QTest::keyClicks(j.SearchBox2, QStringLiteral("cad"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(listados(j), QStringList{"CADERNO"});
        // Clearing the box does not count as a search here; the Return that follows asks for the
        // full list.
        j.SearchBox2->clear();
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QCOMPARE(listados(j), (QStringList{"APOSTILA", "CADERNO"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Editing and deleting name the material in the log.
    void editAndDelete()
    {
        ScriptedDialogs dialogs;
        TFormCadastroMateriaisEscolares j;
        mostrar(j);
        DataSet *ds = j.DataSource1->dataSet();
        QVERIFY(ds->locate(QStringLiteral("ID"), 102));
        // recNo counts from 1 and model rows from 0, so record 1 is row 0. The rectangle is in
        // viewport coordinates, as the click below needs. It is used again after the save, which
        // relies on the row keeping its place in the grid.
        const QRect celula = j.DBGrid2->visualRect(j.DataSource1->index(ds->recNo() - 1, 0));
        // The row is picked by a click, as a user would, not left to locate().
        QTest::mouseClick(j.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::keyClick(&j, Qt::Key_F4);
        j.edtQuantidade->setText(QStringLiteral("12"));
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(valor(QStringLiteral("select QUANTIDADE from MATERIAIS_ESCOLARES where ID = 102")).toInt(), 12);
        QTest::mouseClick(j.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
        // Queued before F5, because the confirmation is asked while that key is being handled;
        // true accepts the deletion.
        dialogs.answers.enqueue(true);
        QTest::keyClick(&j, Qt::Key_F5);
        QCOMPARE(valor(QStringLiteral("select count(*) from MATERIAIS_ESCOLARES where ID = 102")).toInt(), 0);
        // One line each for F4, F3 and F5. The deletion still names the material, though its row
        // is gone by then.
        QCOMPARE(log(), (QStringList{QStringLiteral("Preparando para editar os dados do Material: 102 APOSTILA"),
                            QStringLiteral("Salvou / editou os dados do Material: 102 APOSTILA"),
                            QStringLiteral("Excluiu o material: 102 APOSTILA")}));
    }

    // Prints the list to a PDF and searches the text taken from it. Only the presence of each
    // piece is checked, not its order or position.
    void printed()
    {
        ScriptedDialogs dialogs;
        TFormCadastroMateriaisEscolares j;
        mostrar(j);
        TestProgramDir programa(m_banco);
        // Removed with the PDF inside it when the test ends.
        QTemporaryDir pasta;
        const QString impresso =
            TestSupport::imprimirEmPdf(j.SpeedButton2, dialogs, pasta.filePath(QStringLiteral("m.pdf")));
        // R$ 60,00 is APOSTILA's selling price of 60 in Brazilian format, and two materials fit on
        // a single page. fromUtf8 keeps the accent of "Página" intact for the comparison.
        for (const char *esperado : {"Materiais Escolares", "CADERNO", "APOSTILA", "R$ 60,00", "Página 1 de 1"})
            QVERIFY2(impresso.contains(QString::fromUtf8(esperado)), qPrintable(impresso));
    }

private:
    QString m_banco;
};

// The screen size given here is the one mostrar() measures the window against.
BRV_TEST_MAIN_TELA(TestMateriaisEscolares, 1366, 768)
#include "tst_materiais_escolares.moc"
