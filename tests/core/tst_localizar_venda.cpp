// The sale search: by a field or a period, a reversed sale refused.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Form.Localizar.Venda.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// Runs the sale search window over four seeded sales and checks what it lists, refuses and hands
// back. The helpers act on the window through its own boxes, buttons and grid, and listadas reads
// the outcome from the data set behind the grid. vendas() has to run before the window is shown,
// because the opening list is checked without a search. ScriptedDialogs gathers the messages for
// the tests to compare. A choice is read through retornarCodigo and retornarValor after the window
// has acted on it.
void vendas()
{
    // The rows are picked to tell a prefix match from a match anywhere: JOANA and JOSÉ begin with
    // JO, while MARIA JOSÉ and ANA JOANA hold it later. Client 10 and the CPF start 111 occur
    // twice each, and sale 2 is the cancelled one.
    for (const char *sql : {
             "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, DATA_VENDA, VALOR_TOTAL_VENDA, "
             "SITUACAO) values (1, 10, 'JOANA LIMA', '111.222', '2024-03-01', 70, 'Pago')",
             "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, DATA_VENDA, VALOR_TOTAL_VENDA, "
             "SITUACAO) values (2, 11, 'JOSÉ SOUZA', '333.444', '2024-03-05', 120, 'Cancelada')",
             "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, DATA_VENDA, VALOR_TOTAL_VENDA, "
             "SITUACAO) values (3, 12, 'MARIA JOSÉ', '111.555', '2024-03-10', 45.5, 'parcelada')",
             "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, DATA_VENDA, VALOR_TOTAL_VENDA, "
             "SITUACAO) values (4, 10, 'ANA JOANA', '666', '2024-04-01', 10, 'Não pago')",
         })
        TestDatabase::exec(QString::fromUtf8(sql));
}

// The sale numbers listed, in the list's order.
QStringList listadas(TFormLocalizarVenda &janela)
{
    QStringList r;
    // This is the window's own data set, not a copy, so the walk below moves the window's current
    // row.
    DataSet *ds = janela.DataSource1->dataSet();
    for (ds->first(); !ds->eof(); ds->next())
        r << ds->fieldByName(QStringLiteral("ID")).asString();
    // Leaves the cursor on the first row instead of past the end, where a later choice would have
    // no current sale.
    ds->first();
    return r;
}

// Takes the list by value, so the caller's order stays intact. The sort is by text, which is
// enough for one-digit sale numbers.
QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

void pesquisar(TFormLocalizarVenda &janela, const QString &campo, const QString &texto)
{
    // findText gives -1 for a label the combo lacks, so a misspelt field leaves no field selected
    // instead of stopping here.
    janela.cbPesquisar->setCurrentIndex(janela.cbPesquisar->findText(campo));
    janela.SearchBox1->setText(texto);
    QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
}

// Both dates are in place before the single click, so the window judges the period as a whole.
// Dates are written day/month/year.
void periodo(TFormLocalizarVenda &janela, const QString &inicio, const QString &termino)
{
    janela.edtDataInicial->setText(inicio);
    janela.edtDataFinal->setText(termino);
    QTest::mouseClick(janela.sbPesquisarData, Qt::LeftButton);
}

void escolherLinha(TFormLocalizarVenda &janela, const QString &venda, bool duplo)
{
    // The position in the data set serves as the grid row: with 4, 3, 2, 1 listed, sale 2 is row
    // 2. A sale that is not listed gives -1 and no valid row. Calling listadas also resets the
    // cursor, so the click below has to do the selecting.
    const int linha = listadas(janela).indexOf(venda);
    const QRect r = janela.DBGrid1->visualRect(janela.DBGrid1->model()->index(linha, 0));
    // visualRect answers in viewport coordinates, so the click must go to the viewport and not to
    // the grid itself.
    QTest::mouseClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    if (duplo)
        QTest::mouseDClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    else
        QTest::mouseClick(janela.sbConfirmar, Qt::LeftButton);
}

} // namespace

class TestLocalizarVenda : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, so the fixed sale numbers of vendas()
    // never meet rows left by an earlier run.
    void init() { TestDatabase::fresh(); }

    void opensOnEverySaleNewestFirst()
    {
        vendas();
        TFormLocalizarVenda janela;
        janela.show();
        // The frame has its real size and place once the window is exposed; measuring earlier
        // could compare a provisional geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Localizar venda"));
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Venda"));
        // The sale dates rise with the numbers, from 1 March to 1 April, so newest first reads 4
        // down to 1.
        QCOMPARE(listadas(janela), QStringList({"4", "3", "2", "1"}));
        QStringList titulos;
        for (int c = 0; c < janela.DataSource1->columnCount(); ++c)
            titulos << janela.DataSource1->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, QStringList({"Venda", "Cód. Aluno", "Nome do cliente", "CPF", "Total", "Situação", "Data"}));
    }

    void searchesByTheBeginningOfAField_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // Expected numbers are written in ascending order, since the result goes through ordenadas
        // before it is compared.
        QTest::addColumn<QStringList>("achadas");
        // Finds JOANA LIMA and JOSÉ SOUZA; the names with "jo" further in must stay out.
        QTest::newRow("name, lower case") << "Nome"
                                          << "jo" << QStringList{"1", "2"};
        QTest::newRow("sale number") << "Venda"
                                     << "3" << QStringList{"3"};
        // Sales 1 and 4 belong to client 10; clients 11 and 12 share just the first digit.
        QTest::newRow("student code") << "Cód. Aluno"
                                      << "10" << QStringList{"1", "4"};
        QTest::newRow("CPF") << "CPF"
                             << "111" << QStringList{"1", "3"};
    }
    void searchesByTheBeginningOfAField()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, achadas);
        vendas();
        ScriptedDialogs dialogs;
        TFormLocalizarVenda janela;
        janela.show();
        pesquisar(janela, campo, texto);
        QCOMPARE(ordenadas(listadas(janela)), achadas);
        // An empty box searches nothing: the list stays.
        pesquisar(janela, campo, QString());
        QCOMPARE(ordenadas(listadas(janela)), achadas);
        // Neither the search nor the empty box may raise a message.
        QCOMPARE(dialogs.texts(), QStringList());
    }

    void aFieldOutOfTheListIsRefused()
    {
        vendas();
        ScriptedDialogs dialogs;
        TFormLocalizarVenda janela;
        janela.show();
        // Types over the combo's edit line, the way to reach a field name that its list does not
        // offer.
        janela.cbPesquisar->lineEdit()->clear();
        QTest::keyClicks(janela.cbPesquisar->lineEdit(), QStringLiteral("Cliente"));
        // "jo" would find two sales by name, so the refusal can come from the field alone.
        janela.SearchBox1->setText(QStringLiteral("jo"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{"ERRO! Informe o campo que deseja pesquisar"});
        QVERIFY(janela.isVisible());
    }

    void searchesAPeriodBothDaysIncluded_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("termino");
        QTest::addColumn<QStringList>("achadas");
        QTest::addColumn<QString>("mensagem");
        // Sales 1 and 3 fall exactly on the two ends and must be found; sale 4, on 1 April, is
        // outside.
        QTest::newRow("both ends") << "01/03/2024"
                                   << "10/03/2024" << QStringList{"1", "2", "3"} << "";
        QTest::newRow("one day") << "05/03/2024"
                                 << "05/03/2024" << QStringList{"2"} << "";
        // Reversed dates are valid ones, so the list empties without a message, unlike the refused
        // dates below.
        QTest::newRow("start after the end") << "10/03/2024"
                                             << "01/03/2024" << QStringList{} << "";
        // A refused period leaves the opening list of four sales as it was.
        QTest::newRow("no start") << ""
                                  << "10/03/2024" << QStringList{"1", "2", "3", "4"}
                                  << "ERRO! Informe uma data de início valida";
        QTest::newRow("no such end") << "01/03/2024"
                                     << "31/02/2024" << QStringList{"1", "2", "3", "4"}
                                     << "ERRO! Informe uma data de término valida";
    }
    void searchesAPeriodBothDaysIncluded()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, termino);
        QFETCH(QStringList, achadas);
        QFETCH(QString, mensagem);
        vendas();
        ScriptedDialogs dialogs;
        TFormLocalizarVenda janela;
        janela.show();
        periodo(janela, inicio, termino);
        QCOMPARE(ordenadas(listadas(janela)), achadas);
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // The guard is needed because first() must not be called on an empty list.
        if (!mensagem.isEmpty())
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
    }

    void aReversedSaleIsRefusedAnotherIsChosen()
    {
        vendas();
        // Declared outside the blocks so that it outlives the windows and the last check can count
        // the messages of the whole test.
        ScriptedDialogs dialogs;
        {
            TFormLocalizarVenda janela;
            janela.show();
            escolherLinha(janela, QStringLiteral("2"), false);
            QCOMPARE(dialogs.texts(), QStringList{"ATENÇÃO! Esta venda já foi estornada"});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
            QVERIFY(janela.isVisible());
            // A refused sale must leave nothing behind: the code stays 0 and the value stays
            // empty, as if no row had been chosen.
            QCOMPARE(janela.retornarCodigo(), 0);
            QCOMPARE(janela.retornarValor(), Money());

            // Goes on in the same window, showing that the refusal does not block a later choice.
            escolherLinha(janela, QStringLiteral("3"), true);
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.retornarCodigo(), 3);
            // The units are ten-thousandths: the sale's 45.5 times 10000 gives 455000.
            QCOMPARE(janela.retornarValor(), Money::fromUnits(455000));
        }
        {
            // "Confirmar" chooses as a double click does.
            TFormLocalizarVenda janela;
            janela.show();
            escolherLinha(janela, QStringLiteral("1"), false);
            QCOMPARE(janela.retornarCodigo(), 1);
        }
        // Nothing found: choosing does nothing; both ways out leave without a sale.
        for (const char *botao : {"sbCancelar", "sbVoltar"}) {
            TFormLocalizarVenda janela;
            janela.show();
            // No client's name begins with "xyz", so "Confirmar" is pressed with no row to choose.
            pesquisar(janela, QStringLiteral("Nome"), QStringLiteral("xyz"));
            QTest::mouseClick(janela.sbConfirmar, Qt::LeftButton);
            QVERIFY(janela.isVisible());
            QTest::mouseClick(janela.findChild<QPushButton *>(QString::fromLatin1(botao)), Qt::LeftButton);
            QVERIFY(!janela.isVisible());
            QCOMPARE(janela.retornarCodigo(), 0);
            QCOMPARE(janela.retornarValor(), Money());
        }
        // The one message is the refusal of sale 2; confirming an empty list and leaving added
        // none.
        QCOMPARE(dialogs.texts().size(), 1);
    }
};

BRV_TEST_MAIN_TELA(TestLocalizarVenda, 1366, 768)
#include "tst_localizar_venda.moc"
