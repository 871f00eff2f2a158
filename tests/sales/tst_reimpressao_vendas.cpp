// "Reimpressão de recibos (Vendas)" driven as a user would: the sales
// newest first, a prefix typed in any case, a period with both ends
// included, the items only once a sale is clicked or searched, and a
// receipt printed again, a reversed sale's included.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Data.h"
#include "Form.Reimpressao.Recibo.Vendas.h"
#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// A grid's column, top to bottom.
QStringList coluna(GridModel *m, const QString &titulo)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c) {
        // Captions are matched as displayed, so a caption the grid doesn't have gives an empty
        // list, the same result as a grid with no rows.
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() != titulo)
            continue;
        for (int l = 0; l < m->rowCount(); ++l)
            r << m->index(l, c).data().toString();
    }
    return r;
}

QStringList titulos(GridModel *m)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        r << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return r;
}

// Select-all and Backspace empty the box first, so the new text replaces what was there. The text
// then arrives as single key events, which run the box's key handling as setText() would not.
void digitar(QLineEdit *e, const QString &texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// The id is stored as the customer's id too, so a search by student code 3 finds sale 3. The last
// two arguments are passed in swapped order because SITUACAO (%4) comes before DATA_VENDA (%5) in
// the statement. Values go between quotes unescaped, so an apostrophe in a name would break the
// insert.
void venda(int id, const char *cliente, const char *cpf, const char *data, const char *situacao)
{
    TestDatabase::exec(QStringLiteral("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, "
                                      "VALOR_VENDA, DESCONTO, ACRESCIMO, VALOR_TOTAL_VENDA, QUANTIDADE_PARCELAS, "
                                      "FORMA_PAGAMENTO, SITUACAO, DATA_VENDA, HORA_VENDA) values (%1, %1, '%2', '%3', "
                                      "10, 0, 0, 10, 1, 'PIX', '%4', '%5', '10:00:00')")
                           .arg(id)
                           .arg(QString::fromUtf8(cliente), QString::fromLatin1(cpf), QString::fromLatin1(situacao),
                               QString::fromLatin1(data)));
}

// The item's id doubles as its product id, and the sale's id as its customer id, in line with
// venda().
void item(int id, int idVenda, const char *produto)
{
    TestDatabase::exec(QStringLiteral("insert into ITENS_VENDAS (ID, ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, "
                                      "PRODUTO, VALOR_UN, QUANTIDADE, VALOR_TOTAL) values (%1, %2, %2, 'X', %1, '%3', "
                                      "5, 2, 10)")
                           .arg(id)
                           .arg(idVenda)
                           .arg(QString::fromUtf8(produto)));
}

} // namespace

// Qt Test calls init() before each test function and before each row of pesquisa_data(), so no
// case sees what another one changed.
class TestReimpressaoVendas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // The rows overlap on purpose: sales 1 and 4 share a name but not a CPF, 1 and 3 share the
        // CPF prefix "111.", and "an" fits both ANA and ANDRÉ. Dates rise with the ids, so newest
        // first reads 4, 3, 2, 1. Changing a row here changes the expected lists below.
        venda(1, "ANA SOUZA", "111.222.333-44", "2025-01-10", "Pago");
        venda(2, "ANDRÉ LIMA", "222.333.444-55", "2025-01-15", "Cancelada");
        venda(3, "BRUNO COSTA", "111.999.888-77", "2025-01-20", "parcelada");
        venda(4, "ANA SOUZA", "333.444.555-66", "2025-01-21", "Pago");
        item(1, 1, "CANETA");
        item(2, 1, "LÁPIS");
        item(3, 2, "LIVRO");
        item(4, 3, "CADERNO");
        item(5, 4, "BORRACHA");
    }

    // Opened: every sale newest first under its captions, the first search
    // column chosen, the items empty, the search box ready.
    void abertura()
    {
        ScriptedDialogs dialogs;
        TFormReimpressaoReciboVendas j;
        j.show();
        // Focus and cell positions are only dependable once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QVERIFY(j.screen()->availableGeometry().contains(j.frameGeometry()));
        QCOMPARE(j.windowTitle(), QStringLiteral("Reimpressão de recibos (Vendas)"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Cód. Venda"));
        QCOMPARE(QApplication::focusWidget(), j.SearchBox1);
        QCOMPARE(coluna(j.DataSource1, QStringLiteral("Cód. da Venda")), (QStringList{"4", "3", "2", "1"}));
        // Only the first four captions are fixed by position; columns after them may change
        // without failing here.
        QCOMPARE(
            titulos(j.DataSource1).mid(0, 4), (QStringList{"Cód. da Venda", "Cód. Aluno", "Cliente / Aluno", "CPF"}));
        QVERIFY(!titulos(j.DataSource1).contains(QStringLiteral("NOME_FUNCIONARIO")));
        QCOMPARE(j.DataSource2->rowCount(), 0);
        // A click lists the clicked sale's items.
        const int linha = coluna(j.DataSource1, QStringLiteral("Cód. da Venda")).indexOf(QStringLiteral("1"));
        // Sale 1 is the oldest, so it sits in row 3 of 4, 3, 2, 1. visualRect() answers in
        // viewport coordinates, which is why the click goes to the viewport and not to the grid
        // itself.
        const QRect celula = j.DBGrid1->visualRect(j.DataSource1->index(linha, 1));
        QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(coluna(j.DataSource2, QStringLiteral("Produto")), (QStringList{"CANETA", "LÁPIS"}));
        QCOMPARE(titulos(j.DataSource2),
            (QStringList{"Cód. Produto", "Produto", "Valor unitário", "Quantidade", "Valor total"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A prefix typed however the user likes, newest first; the items of the
    // sale at the top follow.
    void pesquisa_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("vendas");
        QTest::addColumn<QStringList>("itens");
        // The items expected are those of the first sale listed: "an" gives 4, 2, 1, and sale 4
        // holds BORRACHA.
        QTest::newRow("name in lower case") << "Cliente / Aluno"
                                            << "an" << QStringList{"4", "2", "1"} << QStringList{"BORRACHA"};
        QTest::newRow("whole name") << "Cliente / Aluno"
                                    << "ana souza" << QStringList{"4", "1"} << QStringList{"BORRACHA"};
        QTest::newRow("sale") << "Cód. Venda"
                              << "2" << QStringList{"2"} << QStringList{"LIVRO"};
        QTest::newRow("student") << "Cód. Aluno"
                                 << "3" << QStringList{"3"} << QStringList{"CADERNO"};
        // 111.999.888-77 (sale 3) and 111.222.333-44 (sale 1) both start with "111."; sale 3 is
        // newer, so its CADERNO is shown.
        QTest::newRow("cpf") << "CPF"
                             << "111." << QStringList{"3", "1"} << QStringList{"CADERNO"};
        // With no sale found, the items grid must be empty as well.
        QTest::newRow("nothing") << "Cliente / Aluno"
                                 << "zz" << QStringList{} << QStringList{};
    }
    void pesquisa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, vendas);
        QFETCH(QStringList, itens);
        ScriptedDialogs dialogs;
        TFormReimpressaoReciboVendas j;
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        // The field is chosen before typing, and the focus must be on the search box afterwards so
        // the user can type at once.
        j.cbPesquisar->setCurrentText(campo);
        QCOMPARE(QApplication::focusWidget(), j.SearchBox1);
        digitar(j.SearchBox1, texto);
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        QCOMPARE(coluna(j.DataSource1, QStringLiteral("Cód. da Venda")), vendas);
        QCOMPARE(coluna(j.DataSource2, QStringLiteral("Produto")), itens);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Both ends of the period are included; the items are not refreshed; a
    // date that does not exist is refused with the focus on its box.
    void periodo()
    {
        ScriptedDialogs dialogs;
        TFormReimpressaoReciboVendas j;
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        // One date is typed without slashes and the other with them; both forms must be
        // understood. Sales 2 and 3 fall exactly on the two ends, so an exclusive bound would lose
        // one of them, while sales 1 and 4 lie outside.
        digitar(j.edtDataInicial, QStringLiteral("15012025"));
        digitar(j.edtDataFinal, QStringLiteral("20/01/2025"));
        j.sbPesquisarData->click();
        QCOMPARE(coluna(j.DataSource1, QStringLiteral("Cód. da Venda")), (QStringList{"3", "2"}));
        QCOMPARE(j.DataSource2->rowCount(), 0);
        QVERIFY(dialogs.shown.isEmpty());

        digitar(j.edtDataFinal, QStringLiteral("31/02/2025"));
        j.sbPesquisarData->click();
        QCOMPARE(dialogs.texts(), QStringList{"Digite uma data valida."});
        QCOMPARE(QApplication::focusWidget(), j.edtDataFinal);
        // The whole refused date is selected, so the next key typed replaces it.
        QCOMPARE(j.edtDataFinal->selectedText(), j.edtDataFinal->text());
        // A refused date leaves the previous result in the grid.
        QCOMPARE(coluna(j.DataSource1, QStringLiteral("Cód. da Venda")), (QStringList{"3", "2"}));
    }

    // A reversed sale's receipt is printed again and says so.
    void reimprimirEstornada()
    {
        TestProgramDir programa(m_banco);
        // With 'cupom.txt' as the port, the receipt ends up in a file of the program directory,
        // where the test can read it back.
        programa.config(
            {QStringLiteral("update conf_impressao set Modelo = 0, PaginaDeCodigo = 5, Porta = 'cupom.txt'")});
        ScriptedDialogs dialogs;
        TFormReimpressaoReciboVendas j;
        j.show();
        digitar(j.SearchBox1, QStringLiteral("2"));
        QTest::keyClick(j.SearchBox1, Qt::Key_Return);
        int vezes = 0;
        QTimer espera;
        // The click on sbImprimirRecibo doesn't return while the modal window is open, so the
        // window has to be driven from a timer started beforehand. Ticks that find no such window
        // do nothing and wait for the next one.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto *r = qobject_cast<TFormSelecionarTipoImpressaoVenda *>(QApplication::activeModalWidget());
            if (!r)
                return;
            // Stopped before the buttons are clicked, so a tick arriving while they work can't
            // drive the window a second time.
            espera.stop();
            ++vezes;
            QVERIFY(r->rbImpressoraTermica->isChecked());
            r->btnImprimir->click();
            r->btnCancelar->click();
        });
        espera.start(10);
        j.sbImprimirRecibo->click();
        // Zero would mean that the window never opened.
        QCOMPARE(vezes, 1);
        QFile cupom(programa.file(QStringLiteral("cupom.txt")));
        QVERIFY(cupom.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(cupom.readAll()).split(QLatin1Char('\n'));
        // contains() on the list compares whole lines, so extra text on a line would fail the
        // check.
        QVERIFY(linhas.contains(QStringLiteral("Venda Nº: 2")));
        QVERIFY(linhas.contains(QStringLiteral("Cliente: ANDRÉ LIMA")));
        QVERIFY(linhas.contains(QStringLiteral("Situação venda: Cancelada")));
        QVERIFY(dialogs.shown.isEmpty());
    }

private:
    // Set anew by init() and handed to TestProgramDir, so the receipt is printed from the same
    // database the sales were inserted into.
    QString m_banco;
};

// abertura() checks that the window, frame included, fits the available screen area.
BRV_TEST_MAIN_TELA(TestReimpressaoVendas, 1366, 768)
#include "tst_reimpressao_vendas.moc"
