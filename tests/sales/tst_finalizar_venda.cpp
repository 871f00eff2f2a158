// The sale-type and finishing windows driven as a user would: a cash sale
// paid or owed, a student's sale in instalments, the refusals that leave the
// window as it was, and a failure in the middle of a sale that lets the same
// window finish it once the cause is gone.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Finalizar.Venda.h"
#include "Form.Tipo.Venda.h"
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
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using TestSupport::filho;

using namespace TesteVendas;

namespace {

// Every date expected below follows from this day: the payment date of a paid sale, the due date
// the instalment window starts with, and the day the till is opened for.
const QDate HOJE(2025, 1, 20);

// Types into a box as a user would and leaves it.
void digitar(QLineEdit *e, const QString &texto)
{
    // Selecting everything and pressing Backspace empties the box first, so the new text replaces
    // the old one instead of joining it. An empty text types nothing and leaves the box blank,
    // which the missing instalment count relies on.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
    // Leaving a QLineEdit emits this only when it really loses the focus, so it is emitted by hand
    // to make sure the box's handlers run. They can therefore run twice for one entry and must
    // give the same result both times.
    emit e->editingFinished();
}

// Each round adds two lines worth 6 + 94 = 100, so the sale value given to the window must be 100
// times vezes: itens() goes with 100 and itens(10), which is 20 lines, with 1000. A round takes 2
// units of each product.
QList<OperacoesVendas::Item> itens(int vezes = 1)
{
    QList<OperacoesVendas::Item> r;
    for (int k = 0; k < vezes; ++k)
        r << OperacoesVendas::Item{7, QStringLiteral("CANETA"), R("3"), 2, R("6"), false}
          << OperacoesVendas::Item{8, QStringLiteral("LIVRO"), R("47"), 2, R("94"), true};
    return r;
}

} // namespace

// Each test drives a window, then reads the tables directly, so what the screen says and what was
// stored are checked apart. The tests share no state: Qt Test calls init and cleanup around every
// test function and every data row.
class TestFinalizarVenda : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: the tables must exist before the rows go in, and the clock is pinned and
    // the user entered before the till is opened. With a new database the first sale gets number
    // 1, which the item query and the log text in cashSale count on.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (7, 'CANETA', 3, 100, 1, 'Nao')"));
        // Only 1 in stock while the sales below ask for 2. The row is marked 'Sim' for selling on
        // low stock, so the sale must still go through; cashSale expects the quantity to stay at 1
        // rather than fall to -1.
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (8, 'LIVRO', 47, 1, 0, 'Sim')"));
        TestDatabase::exec(
            QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (1, 'DINHEIRO')"));
        // The second method by ID, yet the cash window is expected to start on PIX, so the
        // windows' first choice does not follow the ID order.
        TestDatabase::exec(QStringLiteral("insert into FORMAS_PAGAMENTOS (ID, FORMA_PAGAMENTO) values (2, 'PIX')"));
        abrirCaixa(HOJE);
    }
    // A null date and time takes the place of the pinned moment, also after a failed test, so the
    // fixed day does not reach whatever runs next.
    void cleanup() { Clock::pin(QDateTime()); }

    // An anonymous cash sale from the sale-type window: the discount and the
    // cash received recompute their boxes; the state chosen decides whether
    // the desk counts the money; the finished window shows it and the
    // sale-type window closes.
    void cashSale_data()
    {
        // Used twice: it is the text picked in the combo box and the state expected in the stored
        // sale.
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("parcela"); // paid on|state
        QTest::addColumn<QString>("caixa");
        QTest::newRow("paid") << "Pago"
                              << "20/01/2025|Pago"
                              << "90,00";
        // Nothing stands before the bar because an owed sale has no payment date. Its 90,00 is
        // stored as a sale but must not reach the till, hence 0,00.
        QTest::newRow("not paid") << "Não pago"
                                  << "|A receber"
                                  << "0,00";
    }
    void cashSale()
    {
        QFETCH(QString, situacao);
        QFETCH(QString, parcela);
        QFETCH(QString, caixa);
        ScriptedDialogs dialogs;
        // Queued in advance because the question comes up inside the click on the confirm button,
        // when the test has no turn to answer it.
        dialogs.answers.enqueue(false); // no receipt
        TFormTipoVenda tipo;
        // A student code without a name: the sale must still be stored under customer 0 as "Não
        // informado", so the 5 has to be dropped.
        tipo.NomeCliente(QString()).CodigoAluno(5).Itens(itens()).ValorVenda(R("100"));
        tipo.show();
        QVERIFY(tipo.rbAVista->isChecked());
        QCOMPARE(tipo.lblCaption->text(), QStringLiteral("Selecione o tipo da venda"));
        bool visto = false;
        QStringList vistoNaJanela;
        // Registered before the click, since the finishing window opens and is dealt with while
        // that click is still running. The texts are collected and compared afterwards because a
        // failing QCOMPARE in here would leave only the lambda, not the test.
        aoMostrar<TFormFinalizarVenda>(
            [&](TFormFinalizarVenda *j) {
                vistoNaJanela << j->lblCliente->text() << j->cbFormaPagamento->currentText()
                              << j->cbSituacao->currentText();
                // The total to pay becomes 100 - 15,50 + 5,50 = 90,00, and the 100 received then
                // gives 10,00 in change. Both boxes are read before finishing, so they show the
                // recalculation and not the saved sale.
                digitar(j->edtDesconto, QStringLiteral("15,5"));
                digitar(j->edtAcrescimo, QStringLiteral("5,50"));
                digitar(j->edtValorRecebido, QStringLiteral("100"));
                vistoNaJanela << j->edtTotalPagar->text() << j->edtTroco->text();
                j->cbSituacao->setCurrentText(situacao);
                QTest::keyClick(j, Qt::Key_F2);
                vistoNaJanela << j->lblCliente->text() << QString::number(j->sbFinalizar->isEnabled())
                              << QString::number(j->sbCancelar->isEnabled()) << j->StatusVendas();
            },
            &visto);
        tipo.sbConfirmar->click();
        // Tells a window that never appeared from one that showed the wrong texts.
        QVERIFY(visto);
        // After F2 the customer label carries the finished caption, and the two "0" entries are
        // the finish and cancel buttons, both switched off.
        QCOMPARE(vistoNaJanela,
            (QStringList{"Cliente: Não informado", "PIX", "Pago", "90,00", "10,00",
                "Finalizar venda - Venda Finalizada", "0", "0", "finalizada"}));
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Operação realizada com sucesso!!!"),
                QStringLiteral("Deseja imprimir o recibo da venda?")}));
        QCOMPARE(tipo.StatusVendas(), QStringLiteral("finalizada"));
        QCOMPARE(tipo.result(), int(QDialog::Accepted));
        QCOMPARE(linhas(QStringLiteral("select ID_CLIENTE_ALUNO, ALUNO_CLIENTE, VALOR_VENDA, DESCONTO, ACRESCIMO, "
                                       "VALOR_TOTAL_VENDA, FORMA_PAGAMENTO, SITUACAO from VENDAS_PRODUTOS")),
            QStringList{QStringLiteral("0|Não informado|100.0000|15.5000|5.5000|90.0000|PIX|") + situacao});
        // A cash sale also leaves one row here; the till total checked at the end differs with its
        // state and payment date.
        QCOMPARE(linhas(QStringLiteral("select DATA_PAGAMENTO, SITUACAO from PARCELAS_VENDAS")), QStringList{parcela});
        QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_VENDAS where ID_VENDA = 1")), 2);
        // The pen falls from 100 to 98; the book, with 1 in stock and 2 sold, keeps its 1.
        QCOMPARE(linhas(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS order by ID")), (QStringList{"98", "1"}));
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS")),
            QStringList{"Realizou uma venda nº: 1 Codigo do aluno / Cliente: 0 Não informado"});
        QCOMPARE(TFactory::New()->controleCaixa()->somarVendas().toBrlNumber(), caixa);
    }

    // A student's sale in 3 instalments from the 31st, typed in the boxes.
    void instalmentSale()
    {
        ScriptedDialogs dialogs;
        dialogs.answers.enqueue(false); // no receipt
        TFormTipoVenda tipo;
        tipo.NomeCliente(QStringLiteral("ANA SOUZA")).CodigoAluno(12).Itens(itens()).ValorVenda(R("100"));
        tipo.show();
        // The window starts on the cash option, so this choice is what makes the confirm button
        // open the instalment window instead.
        tipo.rbParcelada->setChecked(true);
        bool visto = false;
        QStringList vistoNaJanela;
        aoMostrar<TFormFinalizarVendaParcelada>(
            [&](TFormFinalizarVendaParcelada *j) {
                vistoNaJanela << j->lblCaption->text() << j->lblCliente->text() << j->edtQtdeParcelas->text()
                              << j->edtTotalParcelas->text() << j->edtVencimento->text();
                // 100 / 3 is shown as 33,33, the value of one instalment. Three of those make
                // 99,99, and the missing cent only turns up in the stored rows.
                digitar(j->edtQtdeParcelas, QStringLiteral("3"));
                vistoNaJanela << j->edtTotalParcelas->text();
                // Typed as digits alone, without the slashes; the stored due dates show that it
                // was read as 31/01/2025.
                digitar(j->edtVencimento, QStringLiteral("31012025"));
                j->sbFinalizar->click();
                vistoNaJanela << j->lblCliente->text() << j->StatusVendas();
            },
            &visto);
        tipo.sbConfirmar->click();
        QVERIFY(visto);
        // The caption is empty in this window, and the finished label has nothing before its dash,
        // where the cash window reads "Finalizar venda".
        QCOMPARE(vistoNaJanela,
            (QStringList{
                "", "Cliente: ANA SOUZA", "1", "100,00", "20/01/2025", "33,33", " - Venda Finalizada", "finalizada"}));
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Operação realizada com sucesso!!!"),
                QStringLiteral("Deseja imprimir o recibo da venda?")}));
        QCOMPARE(linhas(QStringLiteral("select ID_CLIENTE_ALUNO, ALUNO_CLIENTE, QUANTIDADE_PARCELAS, SITUACAO from "
                                       "VENDAS_PRODUTOS")),
            QStringList{"12|ANA SOUZA|3|parcelada"});
        // The last instalment takes the leftover cent: 33.33 + 33.33 + 33.34 = 100. February has
        // no 31st, so the second date is cut to the 28th, and the third stays on the 28th, as a
        // date counted on from the second one does.
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELAS, QUANTIDADE_PARCELAS, DATA_VENCIMENTO, VALOR_PARCELA, "
                                       "SITUACAO from PARCELAS_VENDAS order by ID")),
            (QStringList{"1|3|31/01/2025|33.3300|A receber", "2|3|28/02/2025|33.3300|A receber",
                "3|3|28/03/2025|33.3400|A receber"}));
    }

    // An instalment sale needs a customer: refused in the sale-type window,
    // which stays open with nothing else shown.
    void instalmentsWithoutCustomer()
    {
        ScriptedDialogs dialogs;
        TFormTipoVenda tipo;
        tipo.NomeCliente(QString()).Itens(itens()).ValorVenda(R("100"));
        tipo.show();
        tipo.rbParcelada->setChecked(true);
        tipo.sbConfirmar->click();
        QCOMPARE(dialogs.texts(),
            QStringList{"ATENÇÃO! Não é possível realizar uma venda parcelada sem antes selecionar um cliente"});
        QVERIFY(tipo.isVisible());
        // No finishing window may have opened behind the refusal.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        tipo.sbCancelar->click();
        QVERIFY(!tipo.isVisible());
    }

    // What the user typed wrong is named; the window stays as it was, the
    // finish button on, nothing stored.
    void badInput_data()
    {
        QTest::addColumn<bool>("parcelada");
        QTest::addColumn<QString>("caixa"); // the box's object name
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        const QString qtde = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");
        QTest::newRow("no instalment count") << true << "edtQtdeParcelas"
                                             << "" << qtde;
        QTest::newRow("0 instalments") << true << "edtQtdeParcelas"
                                       << "0" << qtde;
        // Two digits do not make a date, so the box counts as having none.
        QTest::newRow("no due date") << true << "edtVencimento"
                                     << "99"
                                     << "ERRO! Informe uma data valida para o campo Data de vencimento";
        QTest::newRow("discount not a number") << false << "edtDesconto"
                                               << "abc"
                                               << "ERRO! Informe um valor valido para o campo Desconto";
        QTest::newRow("surcharge negative") << false << "edtAcrescimo"
                                            << "-1"
                                            << "ERRO! Informe um valor valido para o campo Acréscimo";
        // The text column is not used in this row: a combo box is emptied by its index, not by
        // typing.
        QTest::newRow("no payment method") << false << "cbFormaPagamento"
                                           << ""
                                           << "ERRO! Informe a Forma de Pagamento da venda";
    }
    void badInput()
    {
        QFETCH(bool, parcelada);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        ScriptedDialogs dialogs;
        // Both windows are handled through their common base, so one body serves all rows; only
        // the boxes that differ are looked up by object name.
        std::unique_ptr<TFormFinalizarVendaComum> j;
        if (parcelada)
            j = std::make_unique<TFormFinalizarVendaParcelada>();
        else
            j = std::make_unique<TFormFinalizarVenda>();
        j->nomeCliente(QStringLiteral("ANA SOUZA")).codigoAluno(12).itens(itens()).valorVenda(R("100"));
        j->show();
        QWidget *alvo = j->findChild<QWidget *>(caixa);
        QVERIFY(alvo);
        if (auto *combo = qobject_cast<QComboBox *>(alvo))
            combo->setCurrentIndex(-1);
        else
            digitar(static_cast<QLineEdit *>(alvo), texto);
        j->sbFinalizar->click();
        // Exactly one message: the first refusal ends the attempt, with no success message or
        // receipt question after it.
        QCOMPARE(dialogs.texts(), QStringList{esperado});
        QVERIFY(j->sbFinalizar->isEnabled());
        QCOMPARE(j->StatusVendas(), QString());
        QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS")), 0);
    }

    // A line that cannot be written (the 15th of 20): the error is read,
    // nothing is kept, and the same window finishes the whole sale once the
    // cause is gone.
    void failureThenFinishAgain()
    {
        // The trigger counts the sale's lines already stored before each insert. At 14 the next
        // one divides by zero, so the sale, fourteen lines and their stock changes may already be
        // written when the error comes, and all of it has to be undone.
        TestDatabase::exec(QStringLiteral(
            "create trigger TESTE_FALHA_ITEM for ITENS_VENDAS before insert as begin "
            "if ((select count(*) from ITENS_VENDAS where ID_VENDA = new.ID_VENDA) = 14) then new.QUANTIDADE = 1 / 0; "
            "end"));
        ScriptedDialogs dialogs;
        TFormFinalizarVenda j;
        j.nomeCliente(QString()).itens(itens(10)).valorVenda(R("1000"));
        j.show();
        // No answer is queued here: the failure must end the attempt before the receipt question
        // is reached.
        QTest::keyClick(&j, Qt::Key_F2);
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! ")), qPrintable(dialogs.lastText()));
        QVERIFY(j.sbFinalizar->isEnabled());
        QCOMPARE(j.lblCliente->text(), QStringLiteral("Cliente: Não informado"));
        // One text holds the counts of sales, items, instalments and log rows, then the pen's
        // stock. The final 100 shows that the units taken by the earlier lines were given back.
        QCOMPARE(linhas(QStringLiteral("select (select count(*) from VENDAS_PRODUTOS) || '|' || "
                                       "(select count(*) from ITENS_VENDAS) || '|' || (select count(*) from "
                                       "PARCELAS_VENDAS) || '|' || (select count(*) from LOG_EVENTOS) || '|' || "
                                       "QUANTIDADE_ATUAL from PRODUTOS where ID = 7")),
            QStringList{"0|0|0|0|100"});

        TestDatabase::exec(QStringLiteral("drop trigger TESTE_FALHA_ITEM"));
        dialogs.clear();
        dialogs.answers.enqueue(false); // no receipt
        // Nothing is typed again, so the window must have kept its items and values through the
        // failure. Twenty lines, not 34, show that the first attempt left none behind.
        QTest::keyClick(&j, Qt::Key_F2);
        QCOMPARE(dialogs.texts(),
            (QStringList{QStringLiteral("Operação realizada com sucesso!!!"),
                QStringLiteral("Deseja imprimir o recibo da venda?")}));
        QCOMPARE(j.StatusVendas(), QStringLiteral("finalizada"));
        QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_VENDAS")), 20);
        // Ten rounds of 2 units bring the 100 down to 80; had the failed attempt counted too, it
        // would be lower.
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")), 80);
        // Finished: F2 and F3 do nothing more.
        QTest::keyClick(&j, Qt::Key_F2);
        QTest::keyClick(&j, Qt::Key_F3);
        QVERIFY(j.isVisible());
        QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS")), 1);
    }
};

// The class is declared in a source file with Q_OBJECT, so its generated moc code has to be
// included after it, at the end of the file.
BRV_TEST_MAIN_TELA(TestFinalizarVenda, 1366, 768)
#include "tst_finalizar_venda.moc"
