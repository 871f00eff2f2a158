// "Venda" driven as a user would: the customer by the start of a CPF or as
// nobody ("AA"), products by the start of a barcode, the line checks, the
// merge of a product added twice, "Excluir item", and a whole sale finished
// through the sale-type window, which empties the list.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Finalizar.Venda.h"
#include "Form.Tipo.Venda.h"
#include "Form.Venda.h"
#include "Interface.Controle.Caixa.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);

void digitar(QLineEdit *e, const QString &texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// Types a barcode and presses Enter, then the quantity, then "Adicionar item".
void adicionar(TFormVenda &v, const QString &barras, const QString &quantidade)
{
    digitar(v.SearchBox2, barras);
    QTest::keyClick(v.SearchBox2, Qt::Key_Return);
    digitar(v.edtQuantidade, quantidade);
    v.sbAdicionar->click();
}

// The list as the grid shows it: product|unit|quantity|total per row.
QStringList lista(const TFormVenda &v)
{
    QStringList r;
    for (const auto &i : v.itens())
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(i.nome, i.valorUnitario.toBrlNumber(), QString::number(i.quantidade), i.total.toBrlNumber());
    return r;
}

QStringList contadores(const TFormVenda &v)
{
    return {v.lblQuantidadeItens->text(), v.lblQuanidadeItens->text(), v.lblTotalPedido->text()};
}

} // namespace

class TestVenda : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // 7 counts its stock of 4; 8 may be sold beyond its stock of 4.
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, COD_BARRAS, VALOR_VENDA, QUANTIDADE_ATUAL, "
                           "QUANTIDADE_MINIMA, VENDER_COM_EST_BAIXO) values (7, 'CANETA', '789100', 3, 4, 0, 'Nao')"));
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, COD_BARRAS, VALOR_VENDA, QUANTIDADE_ATUAL, "
                           "QUANTIDADE_MINIMA, VENDER_COM_EST_BAIXO) values (8, 'LIVRO', '789200', 50, 4, 0, 'Sim')"));
        TestDatabase::exec(
            QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME, CPF) values (12, 'ANA SOUZA', '123.456.789-09')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO) values (30, 12)"));
        TestDatabase::exec(QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, CPF) "
                                          "values (3, 'CARLA SOUZA', 12, '987.654.321-00')"));
        TestDatabase::exec(
            QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'DINHEIRO')"));
        abrirCaixa(HOJE);
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // The customer box: a CPF's start finds the student, eleven digits are
    // a whole CPF, a guardian's CPF finds the guardian, "AA" is nobody, a CPF
    // nobody has is said so, an empty box is refused.
    void customer_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("esperado"); // label|status|box|message
        QTest::newRow("a CPF's start") << "123.4"
                                       << QStringList{"Cliente: ANA SOUZA", "Venda em andamento", "123.456.789-09", ""};
        QTest::newRow("AA: nobody") << "AA" << QStringList{"Cliente: Não informado", "Venda", "", ""};
        const QString nenhum = QStringLiteral("ATENÇÃO! Nenhum aluno ou responsável encontrado com o CPF %1.");
        QTest::newRow("aa: a CPF search, none found")
            << "aa" << QStringList{"Cliente:", "Venda em andamento", "aa", nenhum.arg(QStringLiteral("aa"))};
        QTest::newRow("a CPF nobody has") << "111.222.333-44"
                                          << QStringList{"Cliente:", "Venda em andamento", "111.222.333-44",
                                                 nenhum.arg(QStringLiteral("111.222.333-44"))};
        QTest::newRow("eleven digits: the student's CPF")
            << "12345678909" << QStringList{"Cliente: ANA SOUZA", "Venda em andamento", "123.456.789-09", ""};
        QTest::newRow("a guardian's CPF")
            << "98765432100" << QStringList{"Cliente: CARLA SOUZA", "Venda em andamento", "987.654.321-00", ""};
        QTest::newRow("empty box") << ""
                                   << QStringList{"Cliente:", "Venda em andamento", "",
                                          "ERRO! Informe um valor para a pesquisa"};
    }
    void customer()
    {
        QFETCH(QString, digitado);
        QFETCH(QStringList, esperado);
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        digitar(v.SearchBox1, digitado);
        QTest::keyClick(v.SearchBox1, Qt::Key_Return);
        QCOMPARE(
            (QStringList{v.lblCliente->text(), v.lblStatusVenda->text(), v.SearchBox1->text(), dialogs.lastText()}),
            esperado);
    }

    // Enter in the quantity adds the line, as "Adicionar item" does, and
    // the barcode box is ready for the next product.
    void enterInTheQuantityAddsTheLine()
    {
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        digitar(v.SearchBox2, QStringLiteral("789100"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        digitar(v.edtQuantidade, QStringLiteral("2"));
        QTest::keyClick(v.edtQuantidade, Qt::Key_Return);
        QCOMPARE(lista(v), QStringList{"CANETA|3,00|2|6,00"});
        QCOMPARE(contadores(v), (QStringList{"1", "2", "R$ 6,00"}));
        QCOMPARE(v.focusWidget(), v.SearchBox2);
        QVERIFY(v.SearchBox2->text().isEmpty());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Lines: a product added twice is one row; the stock checks; "Excluir
    // item" takes one unit, and the last unit removes the row.
    void lines()
    {
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        adicionar(v, QStringLiteral("7891"), QStringLiteral("2"));
        adicionar(v, QStringLiteral("7891"), QStringLiteral("2"));
        QCOMPARE(lista(v), QStringList{"CANETA|3,00|4|12,00"});
        // One more would pass the stock of 4.
        adicionar(v, QStringLiteral("7891"), QStringLiteral("1"));
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ATENÇÃO! Não há produtos no estoque suficientes para a quantidade informada"));
        // A new line beyond the stock of a counted product.
        v.sbExcluir->click();
        v.sbExcluir->click();
        v.sbExcluir->click();
        QCOMPARE(lista(v), QStringList{"CANETA|3,00|1|3,00"});
        v.sbExcluir->click();
        QCOMPARE(lista(v), QStringList());
        dialogs.clear();
        adicionar(v, QStringLiteral("789100"), QStringLiteral("5"));
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ATENÇÃO! Não há produtos no estoque suficientes para a quantidade informada "));
        // Sold beyond its stock: 3 then 2 of 4, the merge still refuses.
        dialogs.clear();
        adicionar(v, QStringLiteral("7892"), QStringLiteral("3"));
        adicionar(v, QStringLiteral("7892"), QStringLiteral("2"));
        QCOMPARE(lista(v), QStringList{"LIVRO|50,00|3|150,00"});
        QCOMPARE(dialogs.texts(),
            QStringList{"ATENÇÃO! Não há produtos no estoque suficientes para a quantidade informada"});
        // Merge 1 + 2 of the counted product after the unit price was edited:
        // the row keeps the product's price, the total follows the box.
        adicionar(v, QStringLiteral("7891"), QStringLiteral("1"));
        digitar(v.SearchBox2, QStringLiteral("7891"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        digitar(v.edtValorUnitario, QStringLiteral("2,50"));
        digitar(v.edtQuantidade, QStringLiteral("2"));
        QTest::keyClick(v.edtQuantidade, Qt::Key_F4);
        QCOMPARE(lista(v), (QStringList{"LIVRO|50,00|3|150,00", "CANETA|3,00|3|8,00"}));
        QCOMPARE(contadores(v), (QStringList{"2", "6", "R$ 158,00"}));
        // "Excluir item" twice on the first row: both units come off that
        // row, the refreshed counters leave the selection where it was.
        v.DBGrid1->setFocus();
        v.DBGrid1->selectRow(0);
        v.sbExcluir->click();
        QTest::keyClick(v.DBGrid1, Qt::Key_F6);
        QCOMPARE(lista(v), (QStringList{"LIVRO|50,00|1|50,00", "CANETA|3,00|3|8,00"}));
        QCOMPARE(v.DBGrid1->currentIndex().row(), 0);
        // Escape does not drop a sale in progress; with no lines it closes.
        QTest::keyClick(v.SearchBox1, Qt::Key_Escape);
        QVERIFY(v.isVisible());
        v.sbNovaVenda->click();
        QTest::keyClick(v.SearchBox1, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }

    // Bad quantities and prices are named; a barcode matching nothing
    // clears the product.
    void badLine_data()
    {
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<QString>("unitario");
        QTest::addColumn<QString>("texto");
        QTest::newRow("abc") << "abc"
                             << "3"
                             << "ERRO! Informe um quantidade de produtos valida";
        QTest::newRow("0") << "0"
                           << "3"
                           << "ATENÇÃO! A Quantidade não pode ser igual ou menor que 0(Zero)";
        QTest::newRow("-1") << "-1"
                            << "3"
                            << "ATENÇÃO! A Quantidade não pode ser igual ou menor que 0(Zero)";
        QTest::newRow("price") << "1"
                               << "x,y"
                               << "ERRO! Informe um valor por unidade valido";
    }
    void badLine()
    {
        QFETCH(QString, quantidade);
        QFETCH(QString, unitario);
        QFETCH(QString, texto);
        ScriptedDialogs dialogs;
        TFormVenda v;
        v.show();
        digitar(v.SearchBox2, QStringLiteral("7892"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        digitar(v.edtValorUnitario, unitario);
        v.edtQuantidade->setText(quantidade);
        QTest::keyClick(v.edtValorUnitario, Qt::Key_F4);
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(lista(v), QStringList());

        digitar(v.SearchBox2, QStringLiteral("000"));
        QTest::keyClick(v.SearchBox2, Qt::Key_Return);
        QCOMPARE((QStringList{
                     v.lblProduto->text(), v.edtQuantidade->text(), v.edtValorUnitario->text(), v.edtTotal->text()}),
            (QStringList{"", "0", "0", "0"}));
    }

    // A student's sale finished in 3 instalments from the sale window: the
    // rows are stored and the window starts a new sale.
    void finishFromTheWindow()
    {
        ScriptedDialogs dialogs;
        dialogs.answers.enqueue(false); // no receipt
        TFormVenda v;
        v.show();
        QTest::keyClick(v.SearchBox1, Qt::Key_F5); // an empty list: no window opens
        digitar(v.SearchBox1, QStringLiteral("123"));
        QTest::keyClick(v.SearchBox1, Qt::Key_Return);
        adicionar(v, QStringLiteral("7891"), QStringLiteral("2"));
        adicionar(v, QStringLiteral("7892"), QStringLiteral("1"));
        aoMostrar<TFormTipoVenda>([](TFormTipoVenda *t) {
            t->rbParcelada->setChecked(true);
            aoMostrar<TFormFinalizarVendaParcelada>([](TFormFinalizarVendaParcelada *f) {
                f->edtQtdeParcelas->setText(QStringLiteral("3"));
                f->sbFinalizar->click();
            });
            t->sbConfirmar->click();
        });
        QTest::keyClick(v.SearchBox2, Qt::Key_F5);
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Operação realizada com sucesso!!!"),
                QStringLiteral("Deseja imprimir o recibo da venda?")}));
        QCOMPARE(linhas(QStringLiteral("select ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_VENDA, SITUACAO from "
                                       "VENDAS_PRODUTOS")),
            QStringList{"12|ANA SOUZA|123.456.789-09|56.0000|parcelada"});
        QCOMPARE(linhas(QStringLiteral("select ID_PRODUTO, QUANTIDADE, VALOR_TOTAL from ITENS_VENDAS order by ID")),
            (QStringList{"7|2|6.0000", "8|1|50.0000"}));
        QCOMPARE(linhas(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS order by ID")), (QStringList{"2", "4"}));
        // The count was typed and the sale finished without leaving its box:
        // the 56,00 is split in three all the same.
        QCOMPARE(linhas(QStringLiteral("select VALOR_PARCELA from PARCELAS_VENDAS order by NUMERO_PARCELAS")),
            (QStringList{"18.6600", "18.6600", "18.6800"}));
        QCOMPARE(lista(v), QStringList());
        QCOMPARE(contadores(v), (QStringList{"0", "0", "R$ 0,00"}));
        QCOMPARE((QStringList{v.lblStatusVenda->text(), v.lblCliente->text()}),
            (QStringList{"Venda Finalizada", "Cliente:"}));
        // Fits a 1366 x 768 screen.
        QVERIFY(QRect(0, 0, 1366, 768).contains(v.frameGeometry()));
    }
};

BRV_TEST_MAIN_TELA(TestVenda, 1366, 768)
#include "tst_venda.moc"
