// "Relatório de Vendas" driven as a user drives it: a click lists that
// sale's items, a search that finds sales empties them and one that finds
// nothing keeps them, the situations as written ("Estornada" lists the
// reversed sales), and the print of the clicked sale with its items.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Form.Relatorio.Vendas.h"
#include "GridModel.h"
#include "Segundo.Plano.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the literal as UTF-8, so accented values such as 'Não pago' reach the database as they are
// written here.
void executar(const char *sql) { SqlDataSet::execute(QString::fromUtf8(sql)); }

// Two sales of March 2024 with their items: one "Não pago" as the desk
// writes it, one in capitals that the situation must not take for it,
// and one a reversal left "Cancelada".
void vendas()
{
    // The total of 30 is the sum of the two items below: 2 at 12.5 make 25 and 4 at 1.25 make 5.
    // The print test looks for both 12,50 and 30,00.
    executar("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO, "
             "VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values "
             "(9001, 71, 'MARIA TESTE', '111.222.333-44', 30, 0, 0, 30, 1, 'DINHEIRO', 'Não pago', '2024-03-05', "
             "'10:00:00')");
    // Differs from sale 9001 in the letter case of its situation and lies one day later, so the
    // two dates can serve as the two ends of a searched period.
    executar("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO, "
             "VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values "
             "(9002, 72, 'JOAO TESTE', '555.666.777-88', 2, 0, 0, 2, 1, 'PIX', 'NÃO PAGO', '2024-03-06', '11:00:00')");
    // A reversed sale, as the reversal leaves it.
    executar(
        "insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, DESCONTO, ACRESCIMO, "
        "VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values "
        "(9003, 73, 'ANA TESTE', '999.888.777-66', 10, 0, 0, 10, 1, 'PIX', 'Cancelada', '2024-04-01', '12:00:00')");
    executar("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
             "QUANTIDADE, VALOR_TOTAL) values (9101, 9001, 71, 'MARIA TESTE', 501, 'CADERNO AZUL', 12.5, 2, 25)");
    executar("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
             "QUANTIDADE, VALOR_TOTAL) values (9102, 9001, 71, 'MARIA TESTE', 502, 'LAPIS PRETO', 1.25, 4, 5)");
    // The single item of sale 9002. Its product name belongs to no other sale here, so finding it
    // in the items grid or in a print tells which sale was read.
    executar("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
             "QUANTIDADE, VALOR_TOTAL) values (9103, 9002, 72, 'JOAO TESTE', 503, 'BORRACHA BRANCA', 2, 1, 2)");
}

// Shows the window and returns once it is active, because the typing and focus changes that follow
// need an active window. A failed QVERIFY leaves this helper, not the test that called it.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// A model that loads in steps counts in rowCount() just the rows fetched so far, so the rest is
// drawn in before rows are counted or searched.
void buscarTudo(QAbstractItemModel *m)
{
    while (m->canFetchMore({}))
        m->fetchMore({});
}

// Looks a column up by the caption the user reads, so the tests don't depend on column positions.
// The first match wins.
int colunaDe(QTableView *grade, const QString &titulo)
{
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo)
            return c;
    // Marks an unknown caption; `valores` turns it into an empty list, and the items test uses it
    // to tell a column that is absent.
    return -1;
}

// Gives a column as displayed text, in grid order, after fetching the remaining rows. An unknown
// title gives the same empty list as a grid without rows.
QStringList valores(QTableView *grade, const QString &titulo)
{
    buscarTudo(grade->model());
    const int c = colunaDe(grade, titulo);
    QStringList l;
    for (int r = 0; c >= 0 && r < grade->model()->rowCount(); ++r)
        l << grade->model()->index(r, c).data().toString();
    return l;
}

// The position of the sale number in the list from `valores` is also its row, since that call has
// fetched the rows and keeps their order. Numbers are compared as text, 9001 as "9001".
void clicarVenda(TFormRelatorioVendas &j, int venda)
{
    const QStringList ids = valores(j.DBGrid1, QStringLiteral("Venda"));
    const int linha = ids.indexOf(QString::number(venda));
    QVERIFY2(linha >= 0, qPrintable(ids.join(QLatin1Char(','))));
    const QModelIndex i = j.DBGrid1->model()->index(linha, colunaDe(j.DBGrid1, QStringLiteral("Venda")));
    // Scrolling comes first: visualRect() is in viewport coordinates, and a row out of view would
    // put the click outside the visible part. The viewport, not the table itself, takes the mouse
    // events.
    j.DBGrid1->scrollTo(i);
    QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, j.DBGrid1->visualRect(i).center());
    QCoreApplication::processEvents();
}

// Chooses the field first, then types and presses Return, which is what starts the search. The box
// is cleared because a second search in the same test would otherwise be appended to the first
// text.
void pesquisar(TFormRelatorioVendas &j, const QString &item, const QString &texto)
{
    j.cbPesquisar->setCurrentText(item);
    j.SearchBox1->clear();
    j.SearchBox1->setFocus();
    QTest::keyClicks(j.SearchBox1, texto);
    QTest::keyClick(j.SearchBox1, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Picking the entry is the whole action; no button is pressed, so the change of the combo box has
// to run the search. findText() matches the whole text and its letter case, and gives -1 for an
// entry that isn't there, which selects nothing.
void situacao(TFormRelatorioVendas &j, const QString &item)
{
    auto *cb = j.controle<QComboBox>("cbPesquisarSituacao");
    cb->setCurrentIndex(cb->findText(item));
    QCoreApplication::processEvents();
}

int itens(TFormRelatorioVendas &j)
{
    buscarTudo(j.DBGrid2->model());
    return j.DBGrid2->model()->rowCount();
}

} // namespace

class TestRelatorioVendas : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test. The database comes first, as the argument of the program folder, and
    // the sales are inserted once both exist, so no test sees rows changed by another.
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        vendas();
    }
    void cleanup()
    {
        // The wait stands before the reset, so background work ends while the program folder
        // object still exists.
        SegundoPlano::aguardar();
        m_programa.reset();
    }

    // The items grid opens on its captions alone, follows the clicked sale,
    // is emptied by a search that finds sales and kept by one that finds
    // none; the window fits the small screen with both grids.
    void itemsFollowTheClickedSale()
    {
        // Created before the window so that a message shown during opening is recorded too; the
        // test ends by checking that none was.
        ScriptedDialogs dialogs;
        TFormRelatorioVendas j;
        mostrar(j);
        // The height is taken with the window frame, since the title bar also has to fit in the
        // 768 pixels.
        QVERIFY(j.width() <= 1366 && j.frameGeometry().height() <= 768);
        QVERIFY(j.GroupBox1->isVisible() && j.GroupBox2->isVisible() && j.DBGrid2->height() > 60);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Venda"));
        QCOMPARE(j.controle<QComboBox>("cbPesquisarSituacao")->currentText(), QString());
        QVERIFY(valores(j.DBGrid1, QStringLiteral("Venda")).contains(QStringLiteral("9002")));
        QCOMPARE(itens(j), 0);
        QVERIFY(colunaDe(j.DBGrid2, QStringLiteral("Produto")) >= 0);
        // The sale number column must be either absent or hidden. The index is tested first so
        // that isColumnHidden() isn't asked about column -1.
        QCOMPARE(colunaDe(j.DBGrid2, QStringLiteral("Cód. Venda")) >= 0
                && !j.DBGrid2->isColumnHidden(colunaDe(j.DBGrid2, QStringLiteral("Cód. Venda"))),
            false);

        clicarVenda(j, 9001);
        QCOMPARE(valores(j.DBGrid2, QStringLiteral("Produto")),
            QStringList({QStringLiteral("CADERNO AZUL"), QStringLiteral("LAPIS PRETO")}));

        // Part of the name is enough to find sale 9002, and the items of 9001 must go without a
        // new click.
        pesquisar(j, QStringLiteral("Nome do aluno"), QStringLiteral("JOAO TES"));
        QCOMPARE(valores(j.DBGrid1, QStringLiteral("Venda")), QStringList{QStringLiteral("9002")});
        QCOMPARE(itens(j), 0);

        // Fills the items grid again, so the search that finds nothing has something to keep.
        clicarVenda(j, 9002);
        QCOMPARE(valores(j.DBGrid2, QStringLiteral("Produto")), QStringList{QStringLiteral("BORRACHA BRANCA")});
        pesquisar(j, QStringLiteral("Nome do aluno"), QStringLiteral("NINGUEM COM ESTE NOME"));
        QCOMPARE(j.DBGrid1->model()->rowCount(), 0);
        QCOMPARE(valores(j.DBGrid2, QStringLiteral("Produto")), QStringList{QStringLiteral("BORRACHA BRANCA")});

        // The period finds sales, so the items go.
        j.controle<QLineEdit>("MaskEdit1")->setText(QStringLiteral("05/03/2024"));
        // Both ends count: 9001 is of 5 March and 9002 of 6 March, while 9003, of 1 April, stays
        // out. Two sales coming back also shows that the name search, which had found none, no
        // longer applies.
        j.controle<QLineEdit>("MaskEdit2")->setText(QStringLiteral("06/03/2024"));
        QTest::mouseClick(j.controle<QPushButton>("SpeedButton1"), Qt::LeftButton);
        QCOMPARE(
            valores(j.DBGrid1, QStringLiteral("Venda")), QStringList({QStringLiteral("9001"), QStringLiteral("9002")}));
        QCOMPARE(itens(j), 0);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A situation is searched as written; "Estornada" lists the sales a
    // reversal left "Cancelada", and only those.
    void situations()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioVendas j;
        mostrar(j);
        situacao(j, QStringLiteral("Não pago"));
        // This check comes before the loop over the situations, which would pass without testing
        // anything if the grid were empty.
        QVERIFY(valores(j.DBGrid1, QStringLiteral("Venda")).contains(QStringLiteral("9001")));
        QVERIFY(!valores(j.DBGrid1, QStringLiteral("Venda")).contains(QStringLiteral("9002")));
        for (const QString &s : valores(j.DBGrid1, QStringLiteral("Situação")))
            QVERIFY2(s.startsWith(QStringLiteral("Não pago")), qPrintable(s));

        // The expected numbers are read from the table rather than written here, so a cancelled
        // sale that the fresh database might already hold is counted as well.
        QStringList canceladas;
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select ID from VENDAS_PRODUTOS where SITUACAO = 'Cancelada' order by ID"));
        ds.open();
        for (; !ds.eof(); ds.next())
            canceladas << ds.fieldByName(QStringLiteral("ID")).asString();
        // Without this, two empty lists would compare equal and the test would pass with nothing
        // listed.
        QVERIFY(!canceladas.isEmpty());
        situacao(j, QStringLiteral("Estornada"));
        QStringList listadas = valores(j.DBGrid1, QStringLiteral("Venda"));
        // Sorted as text, while the query orders by number; the two orders agree as long as the
        // ids have the same number of digits.
        listadas.sort();
        QCOMPARE(listadas, canceladas);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // "Exportar itens" before any click writes the header alone (the hidden
    // columns too); after a click, that sale's items.
    void exportOfItems()
    {
        QTemporaryDir pasta;
        ScriptedDialogs dialogs;
        TFormRelatorioVendas j;
        mostrar(j);
        // One file name for each of the two exports, in the order of the clicks: the first goes to
        // the export before a sale is chosen, the second to the one after.
        dialogs.files << pasta.filePath(QStringLiteral("antes.csv")) << pasta.filePath(QStringLiteral("depois.csv"));
        QTest::mouseClick(j.SpeedButton2, Qt::LeftButton);
        clicarVenda(j, 9001);
        QTest::mouseClick(j.SpeedButton2, Qt::LeftButton);
        // Skipping empty parts drops the piece after the last line end, so the size is the number
        // of written lines. A file that can't be opened gives a readable entry that makes the
        // comparison fail.
        const auto linhas = [&](const char *nome) {
            QFile f(pasta.filePath(QString::fromLatin1(nome)));
            return f.open(QIODevice::ReadOnly)
                ? QString::fromLocal8Bit(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                : QStringList{QStringLiteral("(no file)")};
        };
        // Nine captions, each followed by a semicolon, the last one too. "Cód. Venda" is among
        // them although the grid doesn't show it.
        const QString cabecalho = QStringLiteral(
            "Código;Cód. Venda;Cód. Cliente / Aluno;Nome / Aluno;Cód. Produto;Produto;Valor UN;Qtde;Total;");
        QCOMPARE(linhas("antes.csv"), QStringList{cabecalho});
        const QStringList depois = linhas("depois.csv");
        // One header and the two items of sale 9001.
        QCOMPARE(depois.size(), 3);
        QCOMPARE(depois.at(0), cabecalho);
        // The fragments start with a semicolon because the item's own code comes before them, and
        // stop at the product, so the format of the amounts isn't compared here.
        QVERIFY2(depois.filter(QStringLiteral(";9001;71;MARIA TESTE;501;CADERNO AZUL;")).size() == 1
                && depois.filter(QStringLiteral(";9001;71;MARIA TESTE;502;LAPIS PRETO;")).size() == 1,
            qPrintable(depois.join(QLatin1Char('\n'))));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // The print after a click: that sale in the title, its items below, the
    // amounts as money.
    void printsTheClickedSale()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioVendas j;
        mostrar(j);
        clicarVenda(j, 9001);
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("v.pdf")));
        // The unit price 12.5 must print as R$ 12,50 and the sale total 30 as R$ 30,00. Labels are
        // compared letter for letter as printed. The product of sale 9002 must be missing, which
        // shows the print is limited to the clicked sale.
        QVERIFY2(texto.contains(QStringLiteral("Número da venda: 9001"))
                && texto.contains(QStringLiteral("MARIA TESTE"))
                && texto.contains(QStringLiteral("Froma de pagamento: DINHEIRO"))
                && texto.contains(QStringLiteral("CADERNO AZUL")) && texto.contains(QStringLiteral("LAPIS PRETO"))
                && texto.contains(QStringLiteral("R$ 12,50")) && texto.contains(QStringLiteral("R$ 30,00"))
                && !texto.contains(QStringLiteral("BORRACHA BRANCA")),
            qPrintable(texto));
    }

private:
    // A member rather than a local, because it has to live from `init` through the test to
    // `cleanup`.
    std::unique_ptr<TestProgramDir> m_programa;
};

// The same 1366 by 768 that the first test holds the window to.
BRV_TEST_MAIN_TELA(TestRelatorioVendas, 1366, 768)
#include "tst_relatorio_vendas.moc"
