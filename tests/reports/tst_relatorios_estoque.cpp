// The stock, sale reversal and purchase order reports driven as a user
// drives them: the stock levels, the periods with both ends, the search
// that upper-cases what is typed, the order filters and their refusals,
// and the prints of the listed rows.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Factory.h"
#include "Form.Relatorio.Estoque.h"
#include "Interfaces.Routes.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "Relatorios.Teste.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace RelatoriosTeste;

namespace {

// Takes fixed SQL text. The literals are read as UTF-8 because some carry accents, such as
// 'CADERNO NO MÍNIMO' and 'JOÃO PEREIRA'. Statements with values to bind call SqlDataSet::execute
// directly.
void executar(const char *sql) { SqlDataSet::execute(QString::fromUtf8(sql)); }

// Writes the access rights row of employee 3 before signing in as that employee, so the row is
// there whenever a report's right is looked up. A new report with a right of its own needs its
// column added here.
void entrar()
{
    // Clears whatever the fresh database holds for this employee, so that one rights row remains
    // after the insert.
    executar("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3");
    // The key comes from the generator procedure through insert ... select, so the test doesn't
    // have to pick a free ID.
    executar("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, EST_REL_PRODUTOS, "
             "EST_REL_ENTRADA_PRODUTOS, EST_REL_SAIDA_PRODUTOS, EST_REL_VENDAS_ESTORNADAS, REL_PEDIDO_COMPRA) "
             "select ID, 3, 'ANA', 'SIM', 'SIM', 'SIM', 'SIM', 'SIM' from SP_GEN_ACESSO_RECURSOS_ID");
    Sessao::entrar(3, QStringLiteral("ANA"));
}

// Three products around their minimum of 5; entries and exits on and
// around the limits of March 2024; three purchase orders, one not
// delivered (no delivery date).
void estoque()
{
    // 901 stands exactly on its minimum, 5 of 5, which is what tells "at or below" from "below";
    // 902 is one above and 903 one below. PRODUTOS is not emptied, unlike the three tables below,
    // so a test on products looks for these ids instead of comparing the whole list.
    executar("insert into PRODUTOS (ID, PRODUTO, QUANTIDADE_MINIMA, QUANTIDADE_ATUAL, VALOR_VENDA) values "
             "(901, 'CADERNO NO MÍNIMO', 5, 5, 12.5)");
    executar("insert into PRODUTOS (ID, PRODUTO, QUANTIDADE_MINIMA, QUANTIDADE_ATUAL, VALOR_VENDA) values "
             "(902, 'LAPIS ACIMA', 5, 6, 1.25)");
    executar("insert into PRODUTOS (ID, PRODUTO, QUANTIDADE_MINIMA, QUANTIDADE_ATUAL, VALOR_VENDA) values "
             "(903, 'BORRACHA ABAIXO', 5, 4, 2)");
    // These tables are emptied so that the tests can compare the full list of ids, for instance
    // {1, 2, 3, 4} for the entries.
    executar("delete from ENTRADAS_PRODUTOS");
    executar("delete from SAIDA_PRODUTOS");
    executar("delete from PEDIDOS_COMPRAS");
    // The day before March, its first and last days and the day after. 2024 is a leap year, so the
    // day before is the 29th. The entries get ids 1 to 4 in this order, and a period over March
    // must give 2 and 3.
    const char *dias[] = {"2024-02-29", "2024-03-01", "2024-03-31", "2024-04-01"};
    for (int i = 0; i < 4; ++i) {
        SqlDataSet::execute(
            QStringLiteral("insert into ENTRADAS_PRODUTOS (ID, ID_PRODUTO, PRODUTO, DATA, QUANTIDADE, "
                           "VALOR_TOTAL_ENTREGA) values (:id, 901, 'CADERNO NO MÍNIMO', :d, 10, 125.5)"),
            {{QStringLiteral("id"), i + 1},
                {QStringLiteral("d"), QDate::fromString(QLatin1String(dias[i]), Qt::ISODate)}});
    }
    // Exits 1 and 2 fall on the two limit days of March and exit 3 on the day after. The first two
    // reasons both start with QUEB and the third doesn't, which the search by reason relies on.
    executar("insert into SAIDA_PRODUTOS (ID, ID_PRODUTO, PRODUTO, DATA, MOTIVO, QUANTIDADE, VALOR_TOTAL) values "
             "(1, 902, 'LAPIS ACIMA', '2024-03-01', 'QUEBRA NO TRANSPORTE', 1, 1.25)");
    executar("insert into SAIDA_PRODUTOS (ID, ID_PRODUTO, PRODUTO, DATA, MOTIVO, QUANTIDADE, VALOR_TOTAL) values "
             "(2, 902, 'LAPIS ACIMA', '2024-03-31', 'QUEBRADO', 2, 2.5)");
    executar("insert into SAIDA_PRODUTOS (ID, ID_PRODUTO, PRODUTO, DATA, MOTIVO, QUANTIDADE, VALOR_TOTAL) values "
             "(3, 903, 'BORRACHA ABAIXO', '2024-04-01', 'VENCIDO', 3, 6)");
    // The null delivery date matters: in SQL a comparison with null is never true, so no period
    // over the delivery date can match this order.
    executar("insert into PEDIDOS_COMPRAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_PEDIDO, APROVADO, ENTREGUE, "
             "DATA_ENTREGA) values (1, 7, 'MARIA DA SILVA', 12, '2024-03-05', 'Nao', 'Nao', null)");
    executar("insert into PEDIDOS_COMPRAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_PEDIDO, APROVADO, ENTREGUE, "
             "DATA_ENTREGA) values (2, 8, 'JOÃO PEREIRA', 20, '2024-03-10', 'Sim', 'Sim', '2024-03-20')");
    // Ordered in February and delivered in March, so this order tells the two date columns apart:
    // a March period finds it by delivery date but not by order date.
    executar("insert into PEDIDOS_COMPRAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, DATA_PEDIDO, APROVADO, ENTREGUE, "
             "DATA_ENTREGA) values (3, 9, 'ANA SOUZA', 30, '2024-02-01', 'Sim', 'Sim', '2024-03-02')");
}

// Clicks a button found by its object name and returns once the list can be read: the background
// work is waited for first, then the events it left in the queue are delivered to the window.
void clicar(TFormRelatorioQuadro &j, const char *botao)
{
    QTest::mouseClick(j.controle<QPushButton>(botao), Qt::LeftButton);
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// Types the two ends and nothing more; the search starts when the caller clicks the button
// afterwards.
void periodo(TFormRelatorioQuadro &j, const char *inicio, const char *fim, const QString &de, const QString &ate)
{
    digitarData(j.controle<QLineEdit>(inicio), de);
    digitarData(j.controle<QLineEdit>(fim), ate);
}

} // namespace

// QtTest finds the tests through the private slots and feeds each one from the slot of the same
// name ending in _data, if there is one. init() and cleanup() run around each data row too, so no
// row sees what another one did.
class TestRelatoriosEstoque : public QObject
{
    Q_OBJECT
private slots:
    // The database has to be in place first, since estoque() and entrar() both write to it.
    void init()
    {
        m_programa = std::make_unique<TestProgramDir>(TestDatabase::fresh());
        estoque();
        entrar();
    }
    // Runs after a failed test as well, because a failing QCOMPARE only returns from the test
    // slot. Background work is waited for before the program directory goes, so that no task is
    // left using it.
    void cleanup()
    {
        SegundoPlano::aguardar();
        m_programa.reset();
    }

    // Each menu entry's route opens its report window.
    void routesOpenTheirWindows()
    {
        // Created before any window opens, so a message that a route brings up is recorded here
        // and can be checked at the end.
        ScriptedDialogs dialogs;
        auto rotas = TFactory::New()->Routes();
        // The lambdas hold rotas by reference, which works because they are called within this
        // slot.
        const QList<std::pair<std::function<void()>, QString>> casos{
            {[&] { rotas->rel_produtos(); }, "FormRelatorioProdutos"},
            {[&] { rotas->rel_EntradaProdutos(); }, "FormRelatorioEntradaProdutos"},
            {[&] { rotas->rel_SaidaProdutos(); }, "FormRelatorioSaidaProdutos"},
            {[&] { rotas->rel_VendasEstornadas(); }, "FormRelatorioVendasEstornadas"},
            {[&] { rotas->rel_PedidoCompra(); }, "FormRelatorioPedidoCompra"},
        };
        // A mismatch returns from the slot at once, so the routes after the failing one are not
        // tried in that run.
        for (const auto &[rota, nome] : casos)
            QCOMPARE(janelaDaRota(rota), nome);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A product at its minimum is low stock, not normal; after a level the
    // search box searches the whole table again; the print holds the rows
    // listed.
    void stockLevels()
    {
        // Declared before the window so that it outlives it: locals are destroyed in reverse
        // order, and a message shown while the window closes still finds it there.
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosEstoque::produtos());
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Produto"));
        // The red caption marks the low stock button, the one clicked next.
        QCOMPARE(j.controle<QPushButton>("SpeedButton1")->palette().color(QPalette::ButtonText), QColor(Qt::red));
        clicar(j, "SpeedButton1");
        const QList<int> baixo = coluna(j.DBGrid1, QStringLiteral("Código"));
        // 901 must be in this list although it isn't below its minimum. The ids are looked for one
        // by one because the table may hold other products.
        QVERIFY2(baixo.contains(901) && baixo.contains(903) && !baixo.contains(902),
            qPrintable(QString::number(baixo.size())));
        QTemporaryDir pasta;
        // Printing right after the filter shows that the print follows the grid: R$ 12,50 is the
        // price of 901, and 902 must be absent because the low stock list leaves it out.
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("p.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Resumido de Produtos"))
                && texto.contains(QStringLiteral("BORRACHA ABAIXO")) && texto.contains(QStringLiteral("R$ 12,50"))
                && !texto.contains(QStringLiteral("LAPIS ACIMA")),
            qPrintable(texto));
        // The other level takes 902, with 6 against 5, and must leave out 901, so that a product
        // at its minimum is counted on one side.
        clicar(j, "SpeedButton2");
        const QList<int> normal = coluna(j.DBGrid1, QStringLiteral("Código"));
        QVERIFY(normal.contains(902) && !normal.contains(901) && !normal.contains(903));
        // 903 is not in the normal stock list now on screen, so finding it proves that the search
        // isn't narrowed by the level. Typing in lower case also tests the conversion to capitals.
        pesquisar(j, QStringLiteral("Produto"), QStringLiteral("borracha"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{903});
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // The entries' and exits' periods include both limit days, list nothing
    // when reversed, work as the first action, and refuse an impossible date
    // keeping the rows.
    void periods_data()
    {
        // Each row gives the report, the two dates as typed, the ids expected and the message
        // expected; an empty message means that no dialog may appear.
        QTest::addColumn<bool>("entradas");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("ate");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<QString>("mensagem");
        // The entries of 01/03 and 31/03 are ids 2 and 3; ids 1 and 4, one day outside on either
        // side, must stay out.
        QTest::newRow("entries, March") << true << "01/03/2024"
                                        << "31/03/2024" << QList<int>{2, 3} << "";
        QTest::newRow("entries, reversed") << true << "31/03/2024"
                                           << "01/03/2024" << QList<int>{} << "";
        // The impossible date is the start here and the end in the matching row for exits, so both
        // fields are tested. The expected rows are the full opening list, because a refused search
        // changes nothing.
        QTest::newRow("entries, 31/02") << true << "31/02/2025"
                                        << "31/03/2024" << QList<int>{1, 2, 3, 4} << "Digite uma data valida.";
        QTest::newRow("exits, March") << false << "01/03/2024"
                                      << "31/03/2024" << QList<int>{1, 2} << "";
        QTest::newRow("exits, reversed") << false << "31/03/2024"
                                         << "01/03/2024" << QList<int>{} << "";
        QTest::newRow("exits, 31/02") << false << "01/03/2024"
                                      << "31/02/2025" << QList<int>{1, 2, 3} << "Digite uma data valida.";
    }
    void periods()
    {
        QFETCH(bool, entradas);
        QFETCH(QString, de);
        QFETCH(QString, ate);
        QFETCH(QList<int>, linhas);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        // One body serves both reports. The flag chooses the window and the heading of its key
        // column, while the control names are the same in both.
        TFormRelatorioQuadro j(entradas ? RelatoriosEstoque::entradas() : RelatoriosEstoque::saidas());
        mostrar(j);
        const QString chave = entradas ? QStringLiteral("Entrada") : QStringLiteral("Saída");
        periodo(j, "MaskEdit1", "MaskEdit2", de, ate);
        clicar(j, "SpeedButton1");
        QCOMPARE(coluna(j.DBGrid1, chave), linhas);
        // The whole list of messages is compared, so an unexpected second dialog fails the test
        // too.
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // Of the six rows, only "entries, March" goes on to the print: the others are exits, were
        // refused or list nothing.
        if (!entradas || !mensagem.isEmpty() || linhas.isEmpty())
            return;
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("e.pdf")));
        // R$ 125,50 is the total of each entry. The date 29/02/2024 belongs to entry 1, outside
        // the period, and must not be printed.
        QVERIFY2(texto.contains(QStringLiteral("Relatório Entrada de Produtos (Resumido)"))
                && texto.contains(QStringLiteral("01/03/2024")) && texto.contains(QStringLiteral("31/03/2024"))
                && texto.contains(QStringLiteral("R$ 125,50")) && !texto.contains(QStringLiteral("29/02/2024")),
            qPrintable(texto));
    }

    // "Motivo" searches the reasons starting with what was typed, upper-cased.
    void exitsByReason()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosEstoque::saidas());
        mostrar(j);
        // "queb" has to match both 'QUEBRA NO TRANSPORTE' and 'QUEBRADO', which are stored in
        // capitals.
        pesquisar(j, QStringLiteral("Motivo"), QStringLiteral("queb"));
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Saída")), (QList<int>{1, 2}));
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("s.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Saída de Produtos (Resumo)"))
                && texto.contains(QStringLiteral("QUEBRA NO TRANSPORTE")) && texto.contains(QStringLiteral("R$ 2,50"))
                && !texto.contains(QStringLiteral("VENCIDO")),
            qPrintable(texto));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // A reversal, with its sale's customer; its day as the first action
    // lists it, the day before lists nothing.
    void reversals()
    {
        ScriptedDialogs dialogs;
        // The sale is dated one day before its reversal. Searching 04/03 must then list nothing,
        // which shows that the period looks at the reversal's date and not at the sale's.
        executar("insert into VENDAS_PRODUTOS (ID, ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, VALOR_TOTAL_VENDA, SITUACAO, "
                 "DATA_VENDA) values (50, 7, 'MARIA DA SILVA', '123.456.789-00', 120, 'Cancelada', '2025-03-04')");
        // The reversal is 60 and its sale 50, so the "Venda" column can't pass by showing the
        // wrong key.
        executar("insert into VENDAS_ESTORNADAS (ID, ID_VENDA, MOTIVO, VALOR, DATA) values "
                 "(60, 50, 'PRODUTO COM DEFEITO', 120, '2025-03-05')");
        // The values expected in the grid. They repeat the two inserts above and have to be
        // changed together with them.
        const QVariantHash venda{{QStringLiteral("ID"), 50},
            {QStringLiteral("ALUNO_CLIENTE"), QStringLiteral("MARIA DA SILVA")},
            {QStringLiteral("DATA"), QDate(2025, 3, 5)}};
        TFormRelatorioQuadro j(RelatoriosEstoque::vendasEstornadas());
        mostrar(j);
        const QDate dia = venda.value(QStringLiteral("DATA")).toDate();
        // Both ends are the same day, the shortest period that can still list something.
        periodo(j, "MaskEdit1", "MaskEdit2", dia.toString(QStringLiteral("dd/MM/yyyy")),
            dia.toString(QStringLiteral("dd/MM/yyyy")));
        clicar(j, "SpeedButton1");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Venda")), QList<int>{venda.value(QStringLiteral("ID")).toInt()});
        QAbstractItemModel *m = j.DBGrid1->model();
        // The customer's column is found by its heading, so moving columns about in the report
        // doesn't break the check.
        int nome = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Nome do cliente / aluno"))
                nome = c;
        QCOMPARE(m->index(0, nome).data().toString(), venda.value(QStringLiteral("ALUNO_CLIENTE")).toString());
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("v.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Vendas Estornadas"))
                && texto.contains(QStringLiteral("PRODUTO COM DEFEITO")) && texto.contains(QStringLiteral("R$ 120,00")),
            qPrintable(texto));
        const QString antes = dia.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
        periodo(j, "MaskEdit1", "MaskEdit2", antes, antes);
        clicar(j, "SpeedButton1");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Venda")), QList<int>{});
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    // The orders by period on the chosen date and delivery state (an order
    // never delivered has no delivery date and is never listed by it), by
    // approval, and the two refusals that keep the rows.
    void purchaseOrders_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("entregue");
        QTest::addColumn<QList<int>>("linhas");
        QTest::addColumn<QString>("mensagem");
        // Order 2 was placed on 10/03. Order 3 is delivered too, but was placed on 01/02 and falls
        // outside March.
        QTest::newRow("order date, delivered") << "Data do pedido"
                                               << "Sim" << QList<int>{2} << "";
        QTest::newRow("order date, not delivered") << "Data do pedido"
                                                   << "Nao" << QList<int>{1} << "";
        QTest::newRow("delivery date, delivered") << "Data de entrega"
                                                  << "Sim" << QList<int>{2, 3} << "";
        QTest::newRow("delivery date, not delivered") << "Data de entrega"
                                                      << "Nao" << QList<int>{} << "";
        // In the two refused rows the expected ids are the three orders listed at opening.
        QTest::newRow("no type") << ""
                                 << "Sim" << QList<int>{1, 2, 3} << "Informe por qual campo irá pesquisar";
        QTest::newRow("no delivery state") << "Data do pedido"
                                           << "" << QList<int>{1, 2, 3} << "Informe a situação do pedido";
    }
    void purchaseOrders()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, entregue);
        QFETCH(QList<int>, linhas);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosEstoque::pedidosCompra());
        mostrar(j);
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Matricula"));
        j.controle<QComboBox>("cbTipoPesquisa")->setCurrentText(tipo);
        // The object name is looked up with exactly this spelling.
        j.controle<QComboBox>("cbPesquisarEntrga")->setCurrentText(entregue);
        // The period is the same valid one for every row, so a refusal can only come from the box
        // left empty.
        periodo(j, "edtData1", "edtData2", QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
        clicar(j, "SpeedButton1");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), linhas);
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    }
    void approval()
    {
        ScriptedDialogs dialogs;
        TFormRelatorioQuadro j(RelatoriosEstoque::pedidosCompra());
        mostrar(j);
        // The period boxes are left untouched: approval has its own button and works without
        // dates. Order 1 is the one not approved.
        j.controle<QComboBox>("cbAprovado")->setCurrentText(QStringLiteral("Nao"));
        clicar(j, "SpeedButton2");
        QCOMPARE(coluna(j.DBGrid1, QStringLiteral("Código")), QList<int>{1});
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(j.sbImprimir, dialogs, pasta.filePath(QStringLiteral("o.pdf")));
        QVERIFY2(texto.contains(QStringLiteral("Relatório Pedido de Compras"))
                && texto.contains(QStringLiteral("MARIA DA SILVA")) && !texto.contains(QStringLiteral("ANA SOUZA")),
            qPrintable(texto));
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

private:
    // Holds the program directory of the running test; init() creates it and cleanup() releases
    // it.
    std::unique_ptr<TestProgramDir> m_programa;
};

BRV_TEST_MAIN_TELA(TestRelatoriosEstoque, 1366, 768)
#include "tst_relatorios_estoque.moc"
