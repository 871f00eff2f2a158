// The modules window, driven as a user would on a 1366x768 screen: the
// proposed instalment, the setters' texts, what a save stores, the delete
// of a module in a package, the event-log lines, the search and the print.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Form.Cadastro.Modulos.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// For queries giving a single value. Several callers leave out the where clause and rely on the
// table holding one module.
QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }
// Takes a whole select, not a table name.
int contar(const QString &sql) { return valor(sql).toInt(); }

// Walks the data set from first() to eof() and takes the first column, the one selected. An empty
// log gives an empty list.
QStringList eventos()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    QStringList linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.field(0).asString();
    return linhas;
}

// The window must be active before a test moves the focus: the proposed instalment depends on a
// field losing it, and the setters' test checks where it lands.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// visualRect() gives coordinates inside the viewport, so the click goes to the viewport and not to
// the table view, whose headers would shift the position. The row has to be laid out on screen for
// its rectangle to be usable.
void clicarLinha(QTableView *grade, int linha)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

// A module with the id given; the window's ids start at 500.
void modulo(int id, const char *nome)
{
    // The fixed total of 100 is what searchAndPrint() finds in the print as "R$ 100,00".
    SqlDataSet::execute(QStringLiteral("insert into MODULOS (ID, MODULO, VALOR_PARCELADO) values (:i, :n, 100)"),
        {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
    // Tests choose small ids such as 1, 2 and 10. Moving the sequence to 500 keeps the ids it
    // hands out later from meeting them.
    TestDatabase::exec(QStringLiteral("alter sequence GEN_MODULOS_ID restart with 500"));
}

} // namespace

// Most steps go through the window's own buttons and fields, and the outcome is then read from the
// dialogs, the tables and the event log. Rows that a test needs beforehand are inserted with SQL
// before the window is created, so the list holds them when it opens.
class TestModulos : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        // theEventLogLines() expects this id and name on each line of the log.
        Sessao::entrar(7, QStringLiteral("MARIA"));
    }

    // Leaving the total proposes total / months, four places, halves to even.
    void theProposedInstalment_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("meses");
        QTest::addColumn<QString>("parcela"); // what the instalment holds after
        QTest::addColumn<QString>("mensagem");
        // The quotient has no end, so it is cut to four places: 33.3333.
        QTest::newRow("100 over 3") << "100,00"
                                    << "3"
                                    << "33.3333" << QString();
        // Months may be a fraction and take a decimal comma: 100 / 2.5 = 40.
        QTest::newRow("100 over 2,5") << "100,00"
                                      << "2,5"
                                      << "40.0000" << QString();
        // 0.0001 / 2 = 0.00005, midway between 0.0000 and 0.0001. The even last digit is 0, so the
        // instalment falls to zero.
        QTest::newRow("a half down to even") << "0,0001"
                                             << "2"
                                             << "0.0000" << QString();
        // 0.0003 / 2 = 0.00015, midway between 0.0001 and 0.0002, and the even last digit is 2.
        // Together with the row above this tells rounding to even apart from always going up or
        // always going down.
        QTest::newRow("a half up to even") << "0,0003"
                                           << "2"
                                           << "0.0002" << QString();
        // Without months nothing is proposed and nothing is said: the 7 typed beforehand stays.
        QTest::newRow("no months") << "100,00" << QString() << "7.0000" << QString();
        // Zero is not treated like an empty field: the division is reported, and the instalment is
        // left alone.
        QTest::newRow("0 months") << "100,00"
                                  << "0"
                                  << "7.0000"
                                  << "Divisão por zero";
        QTest::newRow("months that are no number") << "100,00"
                                                   << "três"
                                                   << "7.0000"
                                                   << "'três' não é um número válido";
    }
    void theProposedInstalment()
    {
        QFETCH(QString, total);
        QFETCH(QString, meses);
        QFETCH(QString, parcela);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormCadastroModulos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        janela.edtModulo->setText(QStringLiteral("INGLÊS"));
        janela.edtDuracaoMeses->setText(meses);
        // A marker: if 7.0000 is still there afterwards, no instalment was proposed.
        janela.edtValorPorParcela->setText(QStringLiteral("7"));
        // The total needs the focus first, because the proposal is made when the field loses it.
        // The months are already filled in by then, as the division uses them.
        janela.edtValorParcelado->setFocus();
        janela.edtValorParcelado->setText(total);
        // Moving the focus away is what starts the calculation; setting the text does not.
        janela.edtObservacoes->setFocus();
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(janela.edtValorPorParcela->valor().toDecimalString(), parcela);
        // After an error the field must hold the very text typed, "7", not a reformatted amount.
        if (!mensagem.isEmpty())
            QCOMPARE(janela.edtValorPorParcela->text(), QStringLiteral("7"));
        // Saved as shown.
        janela.edtDuracaoMeses->setText(QStringLiteral("3"));
        // The months were just set to 3, which also replaces entries such as "três" that a save
        // refuses. The instalment is not worked out again: in the row with 2,5 months it is stored
        // as 40.0000, although 100 / 3 would be 33.3333.
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(
            valor(QStringLiteral("select VALOR_POR_PARCELA from MODULOS")).value<Money>().toDecimalString(), parcela);
    }

    void theSettersTexts_data()
    {
        // The field's object name, by which the test finds the widget; renaming a widget breaks
        // its row here.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("name") << "edtModulo" << QString() << "Você precisa informar um nome para o Modulo";
        QTest::newRow("months") << "edtDuracaoMeses"
                                << "doze"
                                << "Você deve  informar um valor válido para o campo \"Duração média em meses ";
        // Two commas make no number, so the text is refused as a whole and not read up to the
        // second comma.
        QTest::newRow("hours") << "edtDuracaoHoras"
                               << "1,2,3"
                               << "Você deve  informar um valor válido para o campo \"Duração média em horas ";
        QTest::newRow("cash price") << "edtValorAVista"
                                    << "abc"
                                    << "Você deve informar um valor válido no campo \"Valor do Modulo a vista\" ";
        QTest::newRow("discounted price")
            << "edtValorComDesconto"
            << "12,3,4"
            << "Você deve informar um valor válido no campo \"Valor do Modulo com desconto\" ";
        QTest::newRow("instalments' total") << "edtValorParcelado"
                                            << "R$ x"
                                            << "Você deve informar um valor válido no campo \"Valor parcelado\" ";
        // The instalment is the one amount that may not be left empty. whatASaveStores() clears
        // the other three, and they are saved as 0.
        QTest::newRow("empty instalment") << "edtValorPorParcela" << QString()
                                          << "ERRO!, Você deve informar um valor valido para o campo Valor por parcela";
        QTest::newRow("instalment that is no amount")
            << "edtValorPorParcela"
            << "dez"
            << "ERRO!, Você deve informar um valor valido para o campo Valor por parcela";
    }
    void theSettersTexts()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormCadastroModulos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // A valid name comes first, so that the field set from the row is the sole cause of a
        // refusal. The other fields can stay as Novo leaves them: theEventLogLines() saves a
        // module with just a name. The row "name" empties this one again.
        janela.edtModulo->setText(QStringLiteral("WORD"));
        auto *edit = janela.findChild<QLineEdit *>(campo);
        // Stops on a wrong field name before the null pointer would be used.
        QVERIFY(edit);
        // setText() does not pass through a line edit's validator as typing does, so texts like
        // "abc" reach the check made at the save.
        edit->setText(texto);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // The refusal must take the user to the field at fault.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(contar(QStringLiteral("select count(*) from MODULOS")), 0);
        // The form stays on the entry page with the save button enabled, so the typed values can
        // be corrected.
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
        QVERIFY(janela.sbSalvar->isEnabled());
    }

    // Blanks are a name; empty numbers are 0; durations take a comma.
    void whatASaveStores()
    {
        ScriptedDialogs dialogs;
        TFormCadastroModulos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // The name is not trimmed: three blanks pass as a name and are read back as three blanks.
        // An empty name is refused in theSettersTexts_data().
        janela.edtModulo->setText(QStringLiteral("   "));
        // The list needs a single element type, hence the casts of the amount fields to their
        // base, QLineEdit.
        for (QLineEdit *e : {janela.edtDuracaoMeses, janela.edtDuracaoHoras,
                 static_cast<QLineEdit *>(janela.edtValorAVista), static_cast<QLineEdit *>(janela.edtValorComDesconto),
                 static_cast<QLineEdit *>(janela.edtValorParcelado)})
            e->clear();
        // Has to be filled, since an empty instalment would stop the save.
        janela.edtValorPorParcela->setText(QStringLiteral("80"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(valor(QStringLiteral("select MODULO from MODULOS")).toString(), QStringLiteral("   "));
        // In SQL a null is not equal to 0, so a count of 1 proves that the empty fields were
        // stored as zeros and not as nulls.
        QCOMPARE(contar(QStringLiteral("select count(*) from MODULOS where DURACAO_MEDIA_MESES = 0 and "
                                       "DURACAO_MEDIA_HORAS = 0 and VALOR_MODULO_AVISTA = 0 and "
                                       "VALOR_MODULO_DESCONTO = 0 and VALOR_PARCELADO = 0 and VALOR_POR_PARCELA = 80")),
            1);

        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtDuracaoMeses->setText(QStringLiteral("2,5"));
        // Hours are given with a point and months with a comma, and both are read as decimals. In
        // the amount on the next line the point separates thousands.
        janela.edtDuracaoHoras->setText(QStringLiteral("20.5"));
        janela.edtValorAVista->setText(QStringLiteral("1.234,56"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(valor(QStringLiteral("select DURACAO_MEDIA_MESES from MODULOS")).toDouble(), 2.5);
        QCOMPARE(valor(QStringLiteral("select DURACAO_MEDIA_HORAS from MODULOS")).toDouble(), 20.5);
        // Money counts in ten-thousandths: 1234.56 x 10000 = 12345600. Comparing the units avoids
        // any floating-point rounding.
        QCOMPARE(valor(QStringLiteral("select VALOR_MODULO_AVISTA from MODULOS")).value<Money>(),
            Money::fromUnits(12345600));
        // After the save the fields show the Brazilian form again, with a decimal comma, and the
        // point in the amount is kept.
        QCOMPARE(janela.edtDuracaoMeses->text(), QStringLiteral("2,5"));
        QCOMPARE(janela.edtValorAVista->text(), QStringLiteral("1.234,56"));
    }

    // Novo, save, Editar, save, a "no" to the delete, a delete: the lines
    // each step writes, with the module's code and name.
    void theEventLogLines()
    {
        ScriptedDialogs dialogs;
        TFormCadastroModulos janela;
        mostrar(janela);
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        // Typed key by key in lower case; the log lines below expect EXCEL.
        QTest::keyClicks(janela.edtModulo, QStringLiteral("excel"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // The id is given by the program, so it is read back to build the expected log lines.
        const QString id = valor(QStringLiteral("select ID from MODULOS")).toString();
        QTest::mouseClick(janela.sbEditar, Qt::LeftButton);
        janela.edtModulo->setText(QStringLiteral("EXCEL 2"));
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        // Two answers are queued, one for each click on Excluir below, and are used in this order:
        // first no, then yes.
        dialogs.answers << false << true;
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        // The refused delete leaves the module in the list, so the same row can be clicked again.
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from MODULOS")), 0);
        // Five lines for six steps: the delete answered with no writes none. A new module and an
        // edited one are logged with the same save text, and the name is the one just saved, hence
        // EXCEL 2 after the edit.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para inserir um Modulo / Curso"),
                QStringLiteral("Salvou / Editou os dados do Modulo / Curso: %1 EXCEL").arg(id),
                QStringLiteral("Preparando para editar os dados do Modulo / Curso: %1 EXCEL").arg(id),
                QStringLiteral("Salvou / Editou os dados do Modulo / Curso: %1 EXCEL 2").arg(id),
                QStringLiteral("Excluiu o Modulo / Curso: %1 EXCEL 2").arg(id)}));
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS where ID_FUNCIONARIO = 7 and "
                                       "NOME_FUNCIONARIO = 'MARIA'")),
            5);
    }

    // A module in a package stays: the fixed text, no line in the log.
    void aModuleInAPackageIsNotDeleted()
    {
        modulo(1, "WORD");
        SqlDataSet::execute(QStringLiteral("insert into PACOTE (ID, NOME_PACOTE) values (1, 'INFORMÁTICA')"));
        // This link is what keeps the module from being deleted; the package alone would not refer
        // to it.
        SqlDataSet::execute(QStringLiteral("insert into MODULOS_PACOTES (ID, ID_PACOTE, PACOTE, ID_MODULO, MODULO) "
                                           "values (1, 1, 'INFORMÁTICA', 1, 'WORD')"));
        ScriptedDialogs dialogs;
        // The answer is yes, so the delete is really tried and the refusal does not come from the
        // user.
        dialogs.answers << true;
        TFormCadastroModulos janela;
        mostrar(janela);
        clicarLinha(janela.DBGrid2, 0);
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        // texts() holds questions as well as messages: first the question, then the refusal.
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Deseja realmente excluir este registro?"),
                QStringLiteral("ERRO! Não foi possível excluir o registro. Este Modulo / Curso já está adicionado a "
                               "algum Pacote ou Matrícula")}));
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Error);
        QCOMPARE(contar(QStringLiteral("select count(*) from MODULOS")), 1);
        // The list must keep the row too, not just the table.
        QCOMPARE(janela.DataSource1->rowCount(), 1);
        QCOMPARE(eventos(), QStringList());
    }

    // Searching by code is a prefix of the code's text; the print holds
    // the grid's rows; an empty search lists them all.
    void searchAndPrint()
    {
        TestProgramDir programa(m_banco);
        // Ids 1 and 10 share their first digit while 2 does not, and WORD and WINDOWS share their
        // first letter while EXCEL does not. The two searches below thus find different pairs.
        modulo(1, "WORD");
        modulo(10, "EXCEL");
        modulo(2, "WINDOWS");
        ScriptedDialogs dialogs;
        TFormCadastroModulos janela;
        mostrar(janela);
        QCOMPARE(janela.DataSource1->rowCount(), 3);
        // The search starts out by name; index 0 of the box is the code and index 1 the name.
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Modulo"));
        janela.cbPesquisar->setCurrentIndex(0);
        QTest::keyClicks(janela.SearchBox2, QStringLiteral("1"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        // "1" finds the codes 1 and 10. A search for an equal number would find just WORD.
        QCOMPARE(janela.DataSource1->rowCount(), 2);
        QTemporaryDir dir;
        // Printed while the search is in force, so the text should hold WORD and EXCEL but not
        // WINDOWS, as checked below.
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("m.pdf")));
        for (const char *esperado : {"Cadastro de Modulos", "WORD", "EXCEL", "Valor parcelado:", "R$ 100,00",
                 "Duração média em meses:", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("WINDOWS")));
        janela.cbPesquisar->setCurrentIndex(1);
        // The lower-case "w" is set directly and the search still finds the upper-case names.
        // Return runs the search; changing the text is not relied on to do it.
        janela.SearchBox2->setText(QStringLiteral("w"));
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 2); // WORD and WINDOWS, upper-cased
        // An empty search lists every module again.
        janela.SearchBox2->clear();
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QCOMPARE(janela.DataSource1->rowCount(), 3);
    }

private:
    // Filled by init() and passed to TestProgramDir in searchAndPrint().
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestModulos, 1366, 768)
#include "tst_modulos.moc"
