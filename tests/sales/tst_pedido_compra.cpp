// Purchase orders of school materials: the item list's arithmetic, the
// items saved with their order, the instalments added to the enrolment's
// fees once, the delivery and the delete, the window driven as a user
// would on a 1366x768 screen, and the printed order.
#include "Aplicacao.h"
#include "Classe.Entity.Pedido.Compra.Itens.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Form.Informacoes.Entrega.h"
#include "Form.Localizar.Adicionar.Produtos.h"
#include "Form.Localizar.h"
#include "Form.Pedido.Compra.h"
#include "GridModel.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace TesteVendas;

namespace {

// init() pins the clock to this day and pedido() stores it as the order date, so tests can expect
// it wherever the window fills in a date by default.
const QDate HOJE(2025, 1, 20);
// A fee row names its order only through this text followed by the order id, so the instalment and
// delete tests both build it from here; the trailing space is part of what is compared.
const QString kObs = QStringLiteral("Parcelas referentes ao pedido de compra: - ");

// Whole amounts as "10" instead of "10.0000".
QStringList semMoeda(QStringList l)
{
    // The zeros are cut wherever they stand in the joined row: "10.0000|2|20.0000" becomes
    // "10|2|20", while 33.3333 stays as it is.
    for (QString &s : l)
        s.remove(QStringLiteral(".0000"));
    return l;
}

// Ordered by ID so that a test can take the list before an action and compare just the tail added
// by it, with mid(antes.size()).
QStringList log() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// A student (id = enrolment + 100) with one enrolment in the given state and
// fees in the states given, one a month from 10/01/2024.
void matricula(int id, const QString &situacao, const QStringList &parcelas = {})
{
    // One set of parameters serves both inserts; the student's statement uses just :a and :n.
    const QVariantHash p{{QStringLiteral("m"), id}, {QStringLiteral("a"), id + 100},
        {QStringLiteral("n"), QStringLiteral("ALUNO %1").arg(id)}, {QStringLiteral("s"), situacao}};
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (:a, :n)"), p);
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                                       "values (:m, :a, :n, :s)"),
        p);
    // Fee ids are id * 100 + i and numbers start at 1: ten fees of enrolment 3 get ids 300 to 309
    // and numbers 1 to 10. More than 100 fees would run into the ids of the next enrolment.
    for (int i = 0; i < parcelas.size(); ++i)
        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                           "QUANTIDADE_PARCELAS, NUMERO_PARCELA, VALOR_PARCELA, DATA_VENCIMENTO, "
                                           "SITUACAO) values (:i, :a, :n, :m, :q, :k, 150, :v, :s)"),
            {{QStringLiteral("i"), id * 100 + i}, {QStringLiteral("a"), id + 100},
                {QStringLiteral("n"), QStringLiteral("ALUNO %1").arg(id)}, {QStringLiteral("m"), id},
                {QStringLiteral("q"), parcelas.size()}, {QStringLiteral("k"), i + 1},
                {QStringLiteral("v"), QDate(2024, 1, 10).addMonths(i)}, {QStringLiteral("s"), parcelas.at(i)}});
}

// A stored order of the enrolment, with its count, instalment value, first
// due date and delivery flag, and two items.
int pedido(int matricula, int parcelas, const QDate &vencimento, const QString &entregue = QStringLiteral("Nao"),
    const QString &geradas = QStringLiteral("Nao"))
{
    // Drawn from the database's procedure rather than fixed, so one test can store several orders;
    // the delete test stores two for the same enrolment.
    const int id = valor(QStringLiteral("select ID from SP_GEN_PEDIDOS_COMPRAS_ID")).toInt();
    // The values are fixed at a budget of 100 and an instalment of 33.3333 whatever the count
    // passed in. An empty `entregue` is bound as NULL, not as an empty text, which is how the
    // delivery test gets an order with no flag.
    SqlDataSet::execute(QStringLiteral("insert into PEDIDOS_COMPRAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "VALOR_ORCAMENTO, VALOR_PRATICADO, PARCELADO, QTDE_PARCELA, DATA_VENCIMENTO, "
                                       "VALOR_PARCELA, DATA_PEDIDO, APROVADO, PARCELAS_GERADAS, ENTREGUE) values "
                                       "(:id, :a, :n, :m, 100, 100, 'Sim', :q, :v, 33.3333, :d, 'Sim', :g, :e)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), matricula + 100},
            {QStringLiteral("n"), QStringLiteral("ALUNO %1").arg(matricula)}, {QStringLiteral("m"), matricula},
            {QStringLiteral("q"), parcelas}, {QStringLiteral("v"), vencimento}, {QStringLiteral("d"), HOJE},
            {QStringLiteral("g"), geradas},
            {QStringLiteral("e"), entregue.isEmpty() ? QVariant() : QVariant(entregue)}});
    // Two typed items (product 0) of 50 make up the budget of 100. Their ids derive from the
    // order's, so order 12 has items 121 and 122 and two orders cannot clash.
    for (int k = 1; k <= 2; ++k)
        SqlDataSet::execute(QStringLiteral("insert into ITENS_PEDIDO_COMPRA (ID, ID_PEDIDO, ID_PRODUTO, PRODUTO, "
                                           "VALOR, QUANTIDADE, SUBTOTAL, DESCONTO, ACRESCIMO, TOTAL) values "
                                           "(:i, :p, 0, 'ITEM ' || :k, 50, 1, 50, 0, 0, 50)"),
            {{QStringLiteral("i"), id * 10 + k}, {QStringLiteral("p"), id}, {QStringLiteral("k"), k}});
    return id;
}

// Runs `abrir` and, when a modal window of type T opens, `acao` on it.
template <class T> bool comJanela(const std::function<void()> &abrir, const std::function<void(T &)> &acao)
{
    // A modal window blocks `abrir` in its own event loop, so the code that drives it has to run
    // from a timer firing inside that loop. The result tells whether such a window ever appeared;
    // the delivery test also uses it to prove that none did.
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The cast gives null for a modal window of another type, so the timer goes on polling
        // until a T is on top.
        if (auto *j = qobject_cast<T *>(QApplication::activeModalWidget()); j && !abriu) {
            // Set before `acao` runs, because the clicks and keys in it process events and the
            // timer's slot could otherwise be entered again for the same window.
            abriu = true;
            vigia.stop();
            acao(*j);
            // A window left open by `acao`, for instance after a failed check inside it, is
            // rejected here; otherwise `abrir` would not return and the test would hang.
            if (j->isVisible())
                j->reject();
        }
    });
    // Remembered before opening, since closing a modal window can leave the application with no
    // active window, and later key presses and modal checks depend on one.
    QWidget *ativa = QApplication::activeWindow();
    vigia.start(10);
    abrir();
    vigia.stop();
    // Activation is given back just when nobody has it, so a window that `abrir` rightly left
    // active is not disturbed.
    if (ativa && !QApplication::activeWindow()) {
        ativa->activateWindow();
        (void)QTest::qWaitForWindowActive(ativa);
    }
    return abriu;
}

void mostrar(QWidget &janela)
{
    // The window must be exposed before it is measured, as the frame around it is not known until
    // then. A QVERIFY that fails in a helper returns from the helper alone: the test is marked as
    // failed but its remaining lines still run.
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    // The available area leaves out panels and task bars, and the frame includes the title bar, so
    // this checks the space a user really has.
    const QRect tela = janela.screen()->availableGeometry();
    QVERIFY2(tela.contains(janela.frameGeometry()), qPrintable(janela.objectName()));
}

// The order of that id clicked in the window's list.
void escolherPedido(TFormPedidoCompra &j, int id)
{
    // locate() makes the wanted record current, which gives its row; the click then goes through
    // the grid so that the window's own handlers run.
    DataSet *ds = j.DataSource1->dataSet();
    QVERIFY(ds && ds->locate(QStringLiteral("ID"), id));
    // recNo() counts from 1 and the model's rows from 0. visualRect() is in viewport coordinates,
    // hence the click on the viewport and not on the table.
    const QRect celula = j.DBGrid2->visualRect(j.DataSource1->index(ds->recNo() - 1, 0));
    QTest::mouseClick(j.DBGrid2->viewport(), Qt::LeftButton, {}, celula.center());
    // Proves that the click landed on the wanted row and did not move the data set to a neighbour.
    QCOMPARE(ds->fieldByName(QStringLiteral("ID")).asInteger(), id);
}

// "Novo pedido", then the student search picking the enrolment by name.
void novoPedido(TFormPedidoCompra &j, const QString &nome)
{
    // The search belongs to an order being typed, so F2 has to come before the student button.
    QTest::keyClick(&j, Qt::Key_F2);
    QVERIFY(comJanela<TFormLocalizarRegistro>([&j] { QTest::mouseClick(j.sbLocalizarAluno, Qt::LeftButton); },
        [nome](TFormLocalizarRegistro &l) {
            // An empty name stands for a user who leaves the search without choosing anyone.
            if (nome.isEmpty()) {
                QTest::mouseClick(l.SpeedButton3, Qt::LeftButton);
                return;
            }
            // The search field is chosen before the text, and Return runs the search before the
            // button takes the row found; with the steps swapped there would be no row to take.
            l.cbPesquisar->setCurrentIndex(1);
            l.SearchBox2->setText(nome);
            QTest::keyClick(l.SearchBox2, Qt::Key_Return);
            QTest::mouseClick(l.SpeedButton2, Qt::LeftButton);
        }));
}

// "Adicionar" and, in the picker, a material typed at the desk.
void adicionarDigitado(TFormPedidoCompra &j, const QString &nome, const QString &preco)
{
    QVERIFY(comJanela<TFormLocalizarAdiconarProdutos>([&j] { QTest::mouseClick(j.sbAdicionar, Qt::LeftButton); },
        [&](TFormLocalizarAdiconarProdutos &p) {
            // The panel is clicked first to reach the fields for a material that is not
            // registered.
            QTest::mouseClick(p.pnlAdicionar, Qt::LeftButton);
            // Typed key by key so that the field's own input handling applies: "mochila" is later
            // expected in the database as "MOCHILA".
            QTest::keyClicks(p.edtProduto, nome);
            p.edtValor->setText(preco);
            // Return in the price field is what ends the entry and hands the item to the order.
            QTest::keyClick(p.edtValor, Qt::Key_Return);
        }));
}

// "Adicionar" and, in the picker, the registered material found by name.
void adicionarCadastrado(TFormPedidoCompra &j, const QString &busca)
{
    QVERIFY(comJanela<TFormLocalizarAdiconarProdutos>([&j] { QTest::mouseClick(j.sbAdicionar, Qt::LeftButton); },
        [&](TFormLocalizarAdiconarProdutos &p) {
            QTest::keyClicks(p.SearchBox1, busca);
            QTest::keyClick(p.SearchBox1, Qt::Key_Return);
            // Row 0 is the first material found. In this lambda a failed QVERIFY leaves just the
            // lambda, after which comJanela() rejects the picker.
            const QModelIndex primeira = p.DataSource1->index(0, 1);
            QVERIFY(primeira.isValid());
            const QPoint ponto = p.DBGrid1->visualRect(primeira).center();
            // A single click makes the row current and the double click picks it. The pair must
            // add the material once: two calls of this helper are expected to give a quantity of
            // 2.
            QTest::mouseClick(p.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(p.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        }));
}

// findText() gives -1 for a text not in the list, which clears the choice instead of failing, so
// the text must match an entry exactly.
void escolherCombo(QComboBox *c, const QString &texto) { c->setCurrentIndex(c->findText(texto)); }

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// `_data`, with init() before and cleanup() after each row. Nothing stored by one test reaches the
// next, as init() asks for a fresh database; each test builds its enrolment and orders with the
// helpers above. The class is declared in a .cpp file, which is why the moc output is included at
// the end.
class TestPedidoCompra : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The database comes first because the insert at the end of init() needs it. Its name is
        // kept for the printing test.
        m_banco = TestDatabase::fresh();
        // Fixed before any window is built, so dates taken from the clock are predictable.
        Clock::pin(QDateTime(HOJE, QTime(10, 0)));
        // The name of this user is expected on the saved order and on the delivery as the employee
        // responsible.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // The one registered material: the picker finds it by "cad", and its code 7 and price 10
        // are behind the totals of the window test.
        TestDatabase::exec(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) "
                                          "values (7, 'CADERNO', 10, 10)"));
    }
    // cleanup() runs after a failed row too, so the fixed date is dropped whatever the outcome.
    void cleanup() { Clock::pin(QDateTime()); }

    // The list an order is put together in: a registered material picked
    // again adds to its row, typed ones (code 0) always append, and the
    // budget is the sum of the totals.
    void itemListAddsAndSums_data()
    {
        QTest::addColumn<QList<int>>("codigos");
        QTest::addColumn<QStringList>("quantidades");
        QTest::addColumn<Money>("orcamento");
        QTest::newRow("one registered twice") << QList<int>{7, 7} << QStringList{"2"} << R("20");
        // Both have code 0 and the same name and price, yet stay two rows: code 0 is not an
        // identity to merge on.
        QTest::newRow("two typed") << QList<int>{0, 0} << QStringList{"1", "1"} << R("20");
        // The second 7 raises the first row to 2 and the others append, so there are three rows in
        // order of first adding, with a budget of 2 x 10 + 10 + 10 = 40.
        QTest::newRow("mixed") << QList<int>{7, 0, 7, 8} << QStringList{"2", "1", "1"} << R("40");
    }
    void itemListAddsAndSums()
    {
        QFETCH(QList<int>, codigos);
        QFETCH(QStringList, quantidades);
        QFETCH(Money, orcamento);
        TListaItensPedido lista;
        for (int c : codigos)
            lista.adicionar(c, QStringLiteral("ITEM %1").arg(c), R("10"));
        // Quantities are gathered in row order, so this checks the number of rows and their order
        // as well as the merge.
        QStringList q;
        for (lista.dados().first(); !lista.dados().eof(); lista.dados().next())
            q << lista.dados().fieldByName(ItensPedido::QTDE).asString();
        QCOMPARE(q, quantidades);
        QCOMPARE(lista.total(), orcamento);
        // Removing the rows one by one ends at a budget of 0.
        while (!lista.dados().isEmpty())
            lista.removerAtual();
        // The loop above ends only if each removal really takes a row away; the sum over no rows
        // must then be zero.
        QCOMPARE(lista.total(), Money());
    }

    // An item's recompute and the instalment value, with their refusals.
    void itemAndInstalmentArithmetic()
    {
        // Collects the messages shown by the code under test, so they can be compared and no
        // message box waits for a user.
        ScriptedDialogs dialogs;
        TListaItensPedido lista;
        lista.adicionar(0, QStringLiteral("APOSTILA"), R("10"));
        // The arguments are quantity, discount and surcharge: 3 x 10 gives a subtotal of 30, and
        // 30 - 2 + 1 a total of 29.
        lista.recalcular(3, R("2"), R("1"));
        DataSet &ds = lista.dados();
        QCOMPARE(ds.fieldByName(ItensPedido::SUBTOTAL).asMoney(), R("30"));
        QCOMPARE(ds.fieldByName(ItensPedido::TOTAL).asMoney(), R("29"));
        // The refusal has to come before the row is written: quantity 3 and total 29 are checked
        // again below to show that nothing was half changed.
        QVERIFY_THROWS_EXCEPTION(EAbort, lista.recalcular(0, Money(), Money()));
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! A quantidade não ser inferior a 1(um)"));
        QCOMPARE(ds.fieldByName(ItensPedido::QTDE).asInteger(), 3);
        QCOMPARE(ds.fieldByName(ItensPedido::TOTAL).asMoney(), R("29"));

        // Money keeps four decimals, so 100 / 3 gives 33.3333 and three instalments add up to
        // 99.9999; the remainder is not spread over them.
        QCOMPARE(TListaItensPedido::valorParcela(R("100"), QStringLiteral("3")), R("33.3333"));
        // The count arrives as the text of the edit field, so an empty or non-numeric text has to
        // be refused just like zero and negatives.
        for (const char *n : {"0", "", "abc", "-2"}) {
            // Cleared on each pass; otherwise the message of the previous value would satisfy the
            // comparison.
            dialogs.clear();
            QVERIFY_THROWS_EXCEPTION(EAbort, TListaItensPedido::valorParcela(R("100"), QString::fromLatin1(n)));
            QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! O número de parcelas deve ser superio a 0(zero)"));
        }
    }

    // Saving leaves the stored items equal to the list, again and again;
    // a name longer than the column is refused whole.
    void savedItemsEqualTheList()
    {
        ScriptedDialogs dialogs;
        matricula(1, QStringLiteral("ATIVA"));
        // pedido() stores two items of its own, "ITEM 1" and "ITEM 2". The first save must
        // therefore replace them and not merely add the list's rows.
        const int id = pedido(1, 1, HOJE);
        auto entidade = TClasseEntityPedidoCompraItens::New();
        TListaItensPedido lista;
        lista.adicionar(7, QStringLiteral("CADERNO"), R("10"));
        lista.adicionar(0, QStringLiteral("MOCHILA"), R("35"));
        // Same code as the first row, so it raises CADERNO to 2 instead of adding a third row.
        lista.adicionar(7, QStringLiteral("CADERNO"), R("10"));
        const QString itens = QStringLiteral("select ID_PRODUTO, PRODUTO, VALOR, QUANTIDADE, SUBTOTAL, TOTAL from "
                                             "ITENS_PEDIDO_COMPRA where ID_PEDIDO = %1 order by ID")
                                  .arg(id);
        const QStringList esperado{"7|CADERNO|10|2|20|20", "0|MOCHILA|35|1|35|35"};
        // The entity's save runs inside a transaction opened here. If gravarItens() throws,
        // commit() is not reached and the transaction ends without keeping its writes.
        auto gravar = [&] {
            Database::Transaction t;
            entidade->gravarItens(lista.dados(), id);
            t.commit();
        };
        gravar();
        QCOMPARE(semMoeda(linhas(itens)), esperado);
        // A second save of an unchanged list must neither double the rows nor change their order
        // by ID.
        gravar();
        QCOMPARE(semMoeda(linhas(itens)), esperado);
        // Read back as the window lists them.
        TListaItensPedido lida;
        entidade->recuperaritens(lida.dados(), id);
        // CADERNO 2 x 10 plus MOCHILA 35 gives 55 from the stored rows alone.
        QCOMPARE(lida.total(), R("55"));

        // Saving walks the list and moves its current row, so the cursor is set explicitly on
        // CADERNO before the removal.
        lista.dados().first();
        lista.removerAtual();
        gravar();
        QCOMPARE(semMoeda(linhas(itens)), QStringList{"0|MOCHILA|35|1|35|35"});

        // MOCHILA would save well by itself, but the 101-character name in the same list makes the
        // whole save fail. The row stored earlier must survive, even though a save replaces what
        // was there.
        lista.adicionar(0, QString(101, QLatin1Char('X')), R("1"));
        QVERIFY_THROWS_EXCEPTION(EAbort, gravar());
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível completar a aperação. ")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(semMoeda(linhas(itens)), QStringList{"0|MOCHILA|35|1|35|35"});
        // Counted over the whole table, so a row left under another order would show too.
        QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_PEDIDO_COMPRA")), 1);
    }

    // A user orders a registered and a typed material for an active
    // enrolment: the window's fields follow the list, the save keeps the
    // order, its items and the line together; a failure of the items keeps
    // none of them.
    void orderSavedThroughTheWindow_data()
    {
        QTest::addColumn<bool>("falhaItens");
        QTest::newRow("saved") << false;
        QTest::newRow("items fail") << true;
    }
    void orderSavedThroughTheWindow()
    {
        QFETCH(bool, falhaItens);
        ScriptedDialogs dialogs;
        matricula(1, QStringLiteral("ATIVA"));
        // Without this procedure the items cannot be given ids, so their save fails while nothing
        // stops the order's own row from being written first. That is the case where only a shared
        // transaction leaves nothing behind.
        if (falhaItens)
            TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_ITENS_PEDIDO_COMPRA_ID"));
        TFormPedidoCompra j;
        mostrar(j);
        novoPedido(j, QStringLiteral("ALUNO 1"));
        QCOMPARE(j.edtMatricula->text(), QStringLiteral("1"));
        // matricula() gives the student the enrolment's id plus 100, so a mix-up of the two codes
        // would show here.
        QCOMPARE(j.edtCodigoAluno->text(), QStringLiteral("101"));
        QTest::mouseClick(j.pnlItensPedido, Qt::LeftButton);
        adicionarCadastrado(j, QStringLiteral("cad"));
        adicionarCadastrado(j, QStringLiteral("cad"));
        adicionarDigitado(j, QStringLiteral("mochila"), QStringLiteral("35,00"));
        // Voltar adds nothing.
        QVERIFY(comJanela<TFormLocalizarAdiconarProdutos>([&j] { QTest::mouseClick(j.sbAdicionar, Qt::LeftButton); },
            [](TFormLocalizarAdiconarProdutos &p) { QTest::mouseClick(p.sbVoltar, Qt::LeftButton); }));
        // Two picks of CADERNO share one row and MOCHILA is the other: 2 x 10 + 35 = 55.
        QCOMPARE(j.itens().dados().recordCount(), 2);
        QCOMPARE(j.edtValorOrcamento->valor(), R("55"));
        QCOMPARE(j.edtValorPraticado->valor(), R("55"));
        escolherCombo(j.cbParcelado, QStringLiteral("Sim"));
        // The content is selected so that the typed digit replaces it instead of being added to
        // it.
        j.edtQuantidadeParcelas->selectAll();
        QTest::keyClicks(j.edtQuantidadeParcelas, QStringLiteral("3"));
        QTest::keyClick(j.edtQuantidadeParcelas, Qt::Key_Return);
        // 55 / 3 at four decimals.
        QCOMPARE(j.edtValorParcela->valor(), R("18.3333"));
        // The typed item, 2 at a discount of 5: the totals follow.
        j.itens().dados().last();
        // The quantity and discount fields act on the list's current row, hence the move to the
        // last row before typing.
        j.edtQuant->setFocus();
        j.edtQuant->selectAll();
        QTest::keyClicks(j.edtQuant, QStringLiteral("2"));
        j.edtDesconto->selectAll();
        QTest::keyClicks(j.edtDesconto, QStringLiteral("5,00"));
        QTest::keyClick(j.edtDesconto, Qt::Key_Return);
        // MOCHILA becomes 2 x 35 - 5 = 65, and 65 + 20 gives 85: an edited row must reach the
        // order's budget, not just its own total.
        QCOMPARE(j.edtValorOrcamento->valor(), R("85"));

        // The three choices are required, on their own pages.
        QTest::keyClick(&j, Qt::Key_F3);
        // The first missing choice stops the save, and the window turns to the page holding it so
        // that the user can see the field.
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe o status do pedido"));
        QCOMPARE(j.pcPedido->currentIndex(), 0);
        escolherCombo(j.cbAprovado, QStringLiteral("Sim"));
        escolherCombo(j.cbEntregue, QStringLiteral("Nao"));
        // Taken after F2 and the refused save, because starting a new order writes a log line of
        // its own, which the last check of this test looks for.
        const QStringList antes = log();
        QTest::keyClick(&j, Qt::Key_F3);
        if (falhaItens) {
            // The order, its items and the log line stand or fall together, so all three are
            // compared with the state before the press.
            QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível completar a aperação. ")),
                qPrintable(dialogs.lastText()));
            QCOMPARE(contar(QStringLiteral("select count(*) from PEDIDOS_COMPRAS")), 0);
            QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_PEDIDO_COMPRA")), 0);
            QCOMPARE(log(), antes);
            QVERIFY(j.sbSalvar->isEnabled()); // still being typed, nothing lost
            QCOMPARE(j.itens().dados().recordCount(), 2);
            return;
        }
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        const int id = j.edtCodigoPedido->text().toInt();
        const QVariantHash p = TestDatabase::linha(QStringLiteral("PEDIDOS_COMPRAS"), id);
        QCOMPARE(p.value(QStringLiteral("ID_MATRICULA")).toInt(), 1);
        QCOMPARE(p.value(QStringLiteral("NOME_ALUNO")).toString(), QStringLiteral("ALUNO 1"));
        QCOMPARE(p.value(QStringLiteral("VALOR_ORCAMENTO")).value<Money>(), R("85"));
        QCOMPARE(p.value(QStringLiteral("QTDE_PARCELA")).toInt(), 3);
        QCOMPARE(p.value(QStringLiteral("DATA_PEDIDO")).toDate(), HOJE);
        // The test never types a due date, so today's date from the pinned clock is expected.
        QCOMPARE(p.value(QStringLiteral("DATA_VENCIMENTO")).toDate(), HOJE);
        // Saving an order in instalments does not charge them; that is left to "Gerar parcelas".
        QCOMPARE(p.value(QStringLiteral("PARCELAS_GERADAS")).toString(), QStringLiteral("Nao"));
        QCOMPARE(p.value(QStringLiteral("FUNCIONARIO_RESP_PEDIDO")).toString(), QStringLiteral("ADMIN"));
        QVERIFY(p.value(QStringLiteral("DATA_ENTREGA")).isNull());
        // The discount of 5 belongs to MOCHILA alone, and the typed name comes back in capitals.
        QCOMPARE(semMoeda(linhas(QStringLiteral("select ID_PRODUTO, PRODUTO, QUANTIDADE, DESCONTO, TOTAL from "
                                                "ITENS_PEDIDO_COMPRA order by ID"))),
            (QStringList{"7|CADERNO|2|0|20", "0|MOCHILA|2|5|65"}));
        // The tail of the log is compared whole, so a second line for the same save would fail.
        QCOMPARE(log().mid(antes.size()),
            QStringList{QStringLiteral("Salvou os dados do pedido de compra da matrícula: 1 ALUNO 1")});
        QVERIFY(log().contains(QStringLiteral("Preparando para inserir um novo pedido de compras de materiais")));
    }

    // Only an active enrolment gets an order: another state, or no choice,
    // cancels the new order.
    void inactiveEnrolmentCancelsTheOrder_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::newRow("Trancada") << QStringLiteral("ALUNO 2");
        // An empty name makes novoPedido() leave the search without choosing; the same message is
        // expected as for a locked enrolment.
        QTest::newRow("no choice") << QString();
    }
    void inactiveEnrolmentCancelsTheOrder()
    {
        QFETCH(QString, escolha);
        ScriptedDialogs dialogs;
        matricula(2, QStringLiteral("Trancada"));
        TFormPedidoCompra j;
        mostrar(j);
        novoPedido(j, escolha);
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Esta matrícula não esta ativa"));
        // The window must be back to browsing: nothing to save, a new order possible and no
        // student left in the fields.
        QVERIFY(!j.sbSalvar->isEnabled());
        QVERIFY(j.sbNovo->isEnabled());
        QVERIFY(j.edtMatricula->text().isEmpty());
        QCOMPARE(contar(QStringLiteral("select count(*) from PEDIDOS_COMPRAS")), 0);
    }

    // "Gerar parcelas": the order's instalments after the enrolment's fees,
    // whatever their state, once; older fees untouched.
    void instalmentsJoinTheFeesOnce()
    {
        ScriptedDialogs dialogs;
        // Ten fees in mixed states take numbers 1 to 10. Numbering from a count of the paid or
        // open ones alone would reuse a number; counting them all makes the next one 11.
        matricula(
            3, QStringLiteral("ATIVA"), {"Sim", "Sim", "Sim", "Nao", "CANCELADA", "Nao", "Nao", "Sim", "Nao", "Nao"});
        // The old fees have ids 300 to 309 and the filter relies on the new ones getting ids below
        // 300. Every column is selected, so any change to an old fee shows.
        const QString antigas =
            QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = 3 and ID >= 300 order by ID");
        const QStringList antes = linhas(antigas);
        const int id = pedido(3, 3, QDate(2025, 1, 31));
        TFormPedidoCompra j;
        mostrar(j);
        escolherPedido(j, id);
        const QStringList logAntes = log();
        QTest::mouseClick(j.sbGerarParcelas, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso"));
        // Each due date follows from the one before: 31/01 plus a month is 28/02, and another
        // month gives 28/03, not 31/03. The new rows carry the full count 10 + 3 = 13 and the
        // order's id in OBS.
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELA, QUANTIDADE_PARCELAS, DATA_VENCIMENTO, SITUACAO, OBS, "
                                       "ID_ALUNO, NOME_ALUNO, VALOR_PARCELA from MENSALIDADES where ID_MATRICULA = 3 "
                                       "and NUMERO_PARCELA > 10 order by NUMERO_PARCELA")),
            (QStringList{"11|13|31/01/2025|Nao|" + kObs + QString::number(id) + "|103|ALUNO 3|33.3333",
                "12|13|28/02/2025|Nao|" + kObs + QString::number(id) + "|103|ALUNO 3|33.3333",
                "13|13|28/03/2025|Nao|" + kObs + QString::number(id) + "|103|ALUNO 3|33.3333"}));
        // In particular the old fees keep their own count of 10, although the new ones say 13.
        QCOMPARE(linhas(antigas), antes);
        QCOMPARE(valor(QStringLiteral("select PARCELAS_GERADAS from PEDIDOS_COMPRAS where ID = %1").arg(id)).toString(),
            QStringLiteral("Sim"));
        QCOMPARE(log().mid(logAntes.size()),
            QStringList{QStringLiteral("Gerou as parcelas do pedido de compra da matrícula: 3 ALUNO 3")});

        // A second press is refused and writes nothing.
        dialogs.clear();
        QTest::mouseClick(j.sbGerarParcelas, Qt::LeftButton);
        // texts() is compared instead of lastText() to show that the refusal is the one message
        // given.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! As parcelas deste pedido já foram geradas.")});
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 3")), 13);
        QCOMPARE(log().size(), logAntes.size() + 1);
    }

    // What a press must not charge: another desk's generation meanwhile,
    // an order not yet saved, a count of 0.
    void instalmentsRefused_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("another desk") << QStringLiteral("outra")
                                      << QStringLiteral("ATENÇÃO! As parcelas deste pedido já foram geradas.");
        QTest::newRow("unsaved") << QStringLiteral("novo")
                                 << QStringLiteral("ATENÇÃO! Salve o pedido antes de gerar as parcelas.");
        QTest::newRow("count 0") << QStringLiteral("zero")
                                 << QStringLiteral("ERRO! O número de parcelas deve ser superio a 0(zero)");
        // An order stored with a series longer than any other generates none.
        const QString teto = QStringLiteral("ERRO! O campo Quantidade de parcelas aceita no máximo 360 parcelas.");
        QTest::newRow("count 100 000") << QStringLiteral("teto") << teto;
    }
    void instalmentsRefused()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        matricula(4, QStringLiteral("ATIVA"), {"Nao", "Sim"});
        // Only "zero" and "teto" need a strange count in the stored row; the other cases use 2, so
        // that the count cannot be the reason for their refusal.
        const int id = pedido(4,
            caso == QLatin1String("zero")       ? 0
                : caso == QLatin1String("teto") ? 100000
                                                : 2,
            QDate(2025, 2, 10));
        TFormPedidoCompra j;
        mostrar(j);
        escolherPedido(j, id);
        // The update comes after the order was chosen, so the window still holds "Nao". The
        // refusal can come only from reading the flag again in the database.
        if (caso == QLatin1String("outra"))
            OutraEstacao().executar(
                QStringLiteral("update PEDIDOS_COMPRAS set PARCELAS_GERADAS = 'Sim' where ID = %1").arg(id));
        // F2 starts a new order while a stored one was chosen just before; its instalments must
        // not be generated in place of the unsaved one's.
        if (caso == QLatin1String("novo"))
            QTest::keyClick(&j, Qt::Key_F2);
        // Taken after F2, which writes a log line itself.
        const QStringList logAntes = log();
        dialogs.clear();
        QTest::mouseClick(j.sbGerarParcelas, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // The two fees made by matricula() are still all there is, so no part of a series was
        // written before the refusal.
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 4")), 2);
        QCOMPARE(log(), logAntes);
    }

    // Delivery: an order "Nao" is delivered by the signed-in employee at the
    // date and time given; one "Sim" or empty is refused; a bad time keeps
    // the dialog open.
    void delivery_data()
    {
        QTest::addColumn<QString>("entregue");
        QTest::newRow("Nao") << QStringLiteral("Nao");
        QTest::newRow("Sim") << QStringLiteral("Sim");
        // pedido() stores this as NULL; it must be refused like "Sim", not taken for "not
        // delivered yet".
        QTest::newRow("empty") << QString();
    }
    void delivery()
    {
        QFETCH(QString, entregue);
        ScriptedDialogs dialogs;
        matricula(5, QStringLiteral("ATIVA"));
        const int id = pedido(5, 1, HOJE, entregue);
        TFormPedidoCompra j;
        mostrar(j);
        escolherPedido(j, id);
        const QStringList logAntes = log();
        // Noted here and checked after the dialog has closed, because a failed check inside the
        // lambda would leave just the lambda.
        bool horaRecusada = false;
        const bool abriu = comJanela<TFormInformacoesEntrega>(
            [&j] { QTest::mouseClick(j.sbEntregarPedido, Qt::LeftButton); },
            [&](TFormInformacoesEntrega &e) {
                // Six digits that read as 25:00:00, an hour that does not exist.
                QTest::keyClicks(e.edtHoraEntrega, QStringLiteral("250000"));
                QTest::mouseClick(e.sbConfirmar, Qt::LeftButton);
                // Both halves matter: the message was shown and the dialog is still open for
                // another try.
                horaRecusada = e.isVisible() && dialogs.lastText() == QStringLiteral("ERRO! Informe um horário valido");
                // The field is emptied and the cursor put at the start, so the new digits fill it
                // from the first position.
                e.edtHoraEntrega->clear();
                e.edtHoraEntrega->setCursorPosition(0);
                QTest::keyClicks(e.edtHoraEntrega, QStringLiteral("153000"));
                // Two days after the pinned date, so a delivery stored with today's date instead
                // of the chosen one would fail.
                e.edtDataEntrega->setDate(QDate(2025, 1, 22));
                QTest::mouseClick(e.sbConfirmar, Qt::LeftButton);
            });
        const QVariantHash p = TestDatabase::linha(QStringLiteral("PEDIDOS_COMPRAS"), id);
        if (entregue != QLatin1String("Nao")) {
            // The refusal comes before the dialog: no window opened, and the row and log are as
            // they were.
            QVERIFY(!abriu);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Este pedido já foi entregue")});
            QCOMPARE(p.value(QStringLiteral("ENTREGUE")).toString(), entregue);
            QVERIFY(p.value(QStringLiteral("DATA_ENTREGA")).isNull());
            QCOMPARE(log(), logAntes);
            return;
        }
        QVERIFY(abriu);
        QVERIFY(horaRecusada);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Pedido marcado como entregue!!!"));
        QCOMPARE(p.value(QStringLiteral("ENTREGUE")).toString(), QStringLiteral("Sim"));
        QCOMPARE(p.value(QStringLiteral("FUNCIONARIO_RESP_ENTREGA")).toString(), QStringLiteral("ADMIN"));
        QCOMPARE(p.value(QStringLiteral("DATA_ENTREGA")).toDate(), QDate(2025, 1, 22));
        QCOMPARE(p.value(QStringLiteral("HORA_ENTREGA")).toTime(), QTime(15, 30));
        QCOMPARE(log().mid(logAntes.size()),
            QStringList{QStringLiteral("Entregou o pedido de compra da matrícula: 5 ALUNO 5")});
        // The window shows the new state without the order being chosen again, and the second
        // press below starts from it.
        QCOMPARE(j.cbEntregue->currentText(), QStringLiteral("Sim"));
        // Twice: refused.
        dialogs.clear();
        QTest::mouseClick(j.sbEntregarPedido, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Este pedido já foi entregue")});
    }

    // Editar is not on the bar, yet F4 edits the chosen order: the one way
    // to take a delivered order back.
    void aDeliveryUndoneOnlyByEditing()
    {
        ScriptedDialogs dialogs;
        matricula(8, QStringLiteral("ATIVA"));
        const int id = pedido(8, 1, HOJE, QStringLiteral("Sim"));
        TFormPedidoCompra j;
        mostrar(j);
        // The button stays out of sight, so the shortcut is the way in; a change that ties F4 to
        // the button's visibility would break this.
        QVERIFY(!j.sbEditar->isVisible());
        escolherPedido(j, id);
        QTest::keyClick(&j, Qt::Key_F4);
        QVERIFY(j.sbSalvar->isEnabled());
        QCOMPARE(j.PageControl1->currentWidget(), j.tsCadastro);
        QCOMPARE(j.cbEntregue->currentText(), QStringLiteral("Sim"));
        // pedido() stores no hour for the order, so one is typed before saving.
        j.edtHoraPedido->clear();
        j.edtHoraPedido->setCursorPosition(0);
        QTest::keyClicks(j.edtHoraPedido, QStringLiteral("101500"));
        escolherCombo(j.cbEntregue, QStringLiteral("Nao"));
        QTest::keyClick(&j, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        QCOMPARE(
            TestDatabase::linha(QStringLiteral("PEDIDOS_COMPRAS"), id).value(QStringLiteral("ENTREGUE")).toString(),
            QStringLiteral("Nao"));
        // Still one row: the save updated the chosen order and did not insert a copy with a new
        // id.
        QCOMPARE(contar(QStringLiteral("select count(*) from PEDIDOS_COMPRAS")), 1);
    }

    // An order whose fees still stand stays; without them it goes with its
    // items.
    void deleteGoesWithItsItemsOnly()
    {
        ScriptedDialogs dialogs;
        matricula(6, QStringLiteral("ATIVA"));
        // Both orders belong to the same enrolment, so the refusal must look at the order's own
        // fees and not at the enrolment's.
        const int comParcelas = pedido(6, 1, HOJE);
        const int semParcelas = pedido(6, 1, HOJE);
        // The fee is tied to the first order by nothing but the id at the end of OBS.
        SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_MATRICULA, NUMERO_PARCELA, SITUACAO, OBS) "
                                           "values (900, 6, 1, 'Nao', :o)"),
            {{QStringLiteral("o"), kObs + QString::number(comParcelas)}});
        TFormPedidoCompra j;
        mostrar(j);
        escolherPedido(j, comParcelas);
        // No answer is queued, as the refusal has to come before any question; the single message
        // in texts() shows that none was asked.
        QTest::keyClick(&j, Qt::Key_F5);
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Exclua antes as parcelas geradas por este pedido.")});
        QCOMPARE(
            contar(QStringLiteral("select count(*) from ITENS_PEDIDO_COMPRA where ID_PEDIDO = %1").arg(comParcelas)),
            2);

        dialogs.clear();
        escolherPedido(j, semParcelas);
        // The "yes" must be waiting before the click, because the question is asked while the
        // click is being handled.
        dialogs.answers.enqueue(true);
        const QStringList logAntes = log();
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(contar(QStringLiteral("select count(*) from PEDIDOS_COMPRAS where ID = %1").arg(semParcelas)), 0);
        QCOMPARE(
            contar(QStringLiteral("select count(*) from ITENS_PEDIDO_COMPRA where ID_PEDIDO = %1").arg(semParcelas)),
            0);
        // The order left is the one with the fee, so the delete did not reach beyond the chosen
        // row.
        QCOMPARE(contar(QStringLiteral("select count(*) from PEDIDOS_COMPRAS")), 1);
        QCOMPARE(log().mid(logAntes.size()),
            QStringList{QStringLiteral("Excluiu os dados do pedido de compra da matrícula: 6 ALUNO 6")});
    }

    // The printed order: the school, the order and its items.
    void printedOrder()
    {
        ScriptedDialogs dialogs;
        TestDatabase::exec(
            QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ) values (1, 'ESCOLA MODELO', "
                           "'11.222.333/0001-44')"));
        matricula(7, QStringLiteral("ATIVA"));
        const int id = pedido(7, 3, QDate(2025, 1, 31));
        TFormPedidoCompra j;
        mostrar(j);
        escolherPedido(j, id);
        // Declared in the test's scope so that it outlives the printing below, which runs against
        // this test's database.
        TestProgramDir programa(m_banco);
        QTemporaryDir pasta;
        // The PDF goes to a temporary folder removed at the end of the test; what comes back is
        // its text, searched below.
        const QString impresso =
            TestSupport::imprimirEmPdf(j.SpeedButton2, dialogs, pasta.filePath(QStringLiteral("p.pdf")));
        // "ITEM 1", "ITEM 2", the 100,00 and the due date come from pedido(). The list is
        // converted from UTF-8 because of the accent in "Página", and a miss prints the whole
        // text.
        for (const char *esperado : {"Pedido de Compra", "ESCOLA MODELO", "11.222.333/0001-44", "ALUNO 7", "ITEM 1",
                 "ITEM 2", "R$ 100,00", "31/01/2025", "Página 1 de 1"})
            QVERIFY2(impresso.contains(QString::fromUtf8(esperado)), qPrintable(impresso));
    }

private:
    // Set by init() for each test and read by printedOrder() alone.
    QString m_banco;
};

// The size given here is the screen on which mostrar() checks that each window fits.
BRV_TEST_MAIN_TELA(TestPedidoCompra, 1366, 768)
#include "tst_pedido_compra.moc"
