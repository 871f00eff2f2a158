// What a sale and the instalments added to it refuse as no sensible value:
// a series longer than any in the system, a due date decades away, a line
// no stock column can hold, an instalment of nothing. Each is refused with
// the field's own words before anything is written; the ceiling itself
// still goes through.
#include "Aplicacao.h"
#include "Clock.h"
#include "Operacoes.Parcelas.Vendas.h"
#include "Operacoes.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QTest>

using namespace TesteVendas;

namespace {

// init pins the clock to this day, and the due-date limits below are counted from it: ten years on
// is 20/01/2035, ten years back 20/01/2015.
const QDate HOJE(2025, 1, 20);
using Pedido = OperacoesVendas::Venda;

// A student's sale of 2 pens (stock counted) in 3 instalments from the 31st.
Pedido parcelada()
{
    Pedido p;
    p.cliente = 12;
    p.nomeCliente = QStringLiteral("ANA SOUZA");
    // The last value is the sell-beyond-stock flag: false agrees with the 'Nao' that init gives
    // product 7. The line total is 3 x 2 = 6, the same figure as the sale's two totals below.
    p.itens = {{7, QStringLiteral("CANETA"), R("3"), 2, R("6"), false}};
    p.valorVenda = R("6");
    p.totalAPagar = R("6");
    p.parcelada = true;
    p.parcelas = 3;
    p.primeiroVencimento = QDate(2025, 1, 31);
    // 6 / 3 instalments. A case that changes only the count leaves this at 2, so saleAtTheCeiling
    // works it out again.
    p.valorParcela = R("2");
    return p;
}

// A snapshot to compare before and after a refusal: a row added to any of the three tables, or a
// stock moved, makes the lists differ. The stocks are joined in ID order by the inner select, so
// the same stocks give the same text; products 7 and 8 start as "5,1".
QStringList contagens()
{
    return {valor(QStringLiteral("select count(*) from VENDAS_PRODUTOS")).toString(),
        valor(QStringLiteral("select count(*) from ITENS_VENDAS")).toString(),
        valor(QStringLiteral("select count(*) from PARCELAS_VENDAS")).toString(),
        valor(QStringLiteral("select list(QUANTIDADE_ATUAL, ',') from (select QUANTIDADE_ATUAL from PRODUTOS "
                             "order by ID)"))
            .toString()};
}

} // namespace

// Lets QTest keep a whole sale in a data column and QFETCH read it back. It has to stand outside
// the unnamed namespace; Pedido is only an alias, so it is covered too.
Q_DECLARE_METATYPE(OperacoesVendas::Venda)

class TestLimitesVendas : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before each data row as well as each test, so a sale made in one row is not
    // there for the next. The clock is pinned before the register is opened, and both use HOJE.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        // Its stock counts ('Nao'): selling 2 of 5 leaves 3, still above the minimum of 1.
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (7, 'CANETA', 3, 5, 1, 'Nao')"));
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (8, 'LIVRO', 50, 1, 0, 'Sim')"));
        abrirCaixa(HOJE);
    }
    // Runs after a failed test too, so the next one does not inherit the pinned day.
    void cleanup() { Clock::pin(QDateTime()); }

    // Each row takes a sale that would pass and spoils one thing in it, so the text expected can
    // only be that field's own.
    void saleRefused_data()
    {
        QTest::addColumn<Pedido>("pedido");
        QTest::addColumn<QString>("texto");
        const QString parcelas = QStringLiteral("ERRO! O campo Qtde. Parcelas aceita no máximo 360 parcelas.");
        const QString vencimento = QStringLiteral("ERRO! Informe uma data de vencimento valida");
        const QString quantidade = QStringLiteral("ERRO! O campo Quantidade aceita no máximo 1.000.000 unidades.");
        // 361 is the first count past the limit of 360; the others are far beyond it.
        for (int n : {361, 4000, 100000}) {
            Pedido p = parcelada();
            p.parcelas = n;
            QTest::addRow("%d instalments", n) << p << parcelas;
        }
        // The last two are one day outside the window on either side: 21/01/2035 and 19/01/2015.
        for (const QDate &d :
            {QDate(2999, 1, 1), QDate(1900, 1, 1), HOJE.addYears(10).addDays(1), HOJE.addYears(-10).addDays(-1)}) {
            Pedido p = parcelada();
            p.primeiroVencimento = d;
            QTest::addRow("first due on %s", qPrintable(d.toString(QStringLiteral("dd/MM/yyyy")))) << p << vencimento;
        }
        // A product sold beyond its stock and one counted: neither line may
        // carry more than a stock can hold.
        for (int produto : {7, 8})
            for (int q : {1000001, 2147483647}) {
                Pedido p = parcelada();
                // At 0.01 a unit the line total stays modest: 1000001 units make 10000.01. The
                // flag is true only for product 8, whose setting is 'Sim', so both kinds of line
                // meet the limit. The sale's own totals stay at 6, yet the quantity's message is
                // the one expected.
                p.itens = {{produto, QStringLiteral("X"), R("0.01"), q, R("0.01") * q, produto == 8}};
                QTest::addRow("a line of %d of product %d", q, produto) << p << quantidade;
            }
    }
    void saleRefused()
    {
        QFETCH(Pedido, pedido);
        QFETCH(QString, texto);
        const QStringList antes = contagens();
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(pedido); }), texto);
        // The whole list is compared, so a second dialog after the refusal would fail the test.
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(contagens(), antes);
    }

    // The ceilings themselves are sales: 360 instalments, the first due ten
    // years from today.
    void saleAtTheCeiling()
    {
        Pedido p = parcelada();
        p.parcelas = 360;
        // 6 / 360 is 0.0166..., no whole number of cents, so the share comes from dividirParcelas,
        // not from a plain division here.
        p.valorParcela = OperacoesVendas::dividirParcelas(p.totalAPagar, p.parcelas).first();
        p.primeiroVencimento = HOJE.addYears(10);
        ScriptedDialogs dialogs;
        // An empty outcome means that the sale went through.
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); }), QString());
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS")), 360);
        // The earliest date is the first instalment's, exactly on the limit. The limit concerns
        // that date alone, so the later instalments may fall beyond it.
        QCOMPARE(valor(QStringLiteral("select min(DATA_VENCIMENTO) from PARCELAS_VENDAS")).toDate(), HOJE.addYears(10));
    }

    // Instalments added to a sale: the count, the due date and the amount.
    void addedInstalmentsRefused_data()
    {
        // Text, because adicionarParcelas takes the count as a string.
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<Money>("valorParcela");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QString>("texto"); // empty: added
        const QString vencimento = QStringLiteral("ERRO! Informe uma data de vencimento valida");
        // Hides the helper valor() inside this function.
        const QString valor = QStringLiteral("ERRO! Informe um valor valido para o campo Valor por parcela");
        QTest::newRow("361") << "361" << R("10") << HOJE
                             << "ATENÇÃO! Informe um valor valido para o campo Quantidade de Parcelas";
        QTest::newRow("due on 01/01/2999") << "2" << R("10") << QDate(2999, 1, 1) << vencimento;
        QTest::newRow("due on 01/01/1900") << "2" << R("10") << QDate(1900, 1, 1) << vencimento;
        QTest::newRow("of 0,00") << "2" << R("0") << HOJE << valor;
        QTest::newRow("of -5,00") << "2" << R("-5") << HOJE << valor;
        // Two edges in one row: one cent as the amount and the last day allowed.
        QTest::newRow("of 0,01, due in ten years") << "2" << R("0.01") << HOJE.addYears(10) << QString();
    }
    void addedInstalmentsRefused()
    {
        QFETCH(QString, quantidade);
        QFETCH(Money, valorParcela);
        QFETCH(QDate, vencimento);
        QFETCH(QString, texto);
        ScriptedDialogs dialogs;
        int venda = 0;
        // The instalments need a sale to join, so a valid one is made first and its number kept.
        QCOMPARE(desfecho(dialogs, [&] { venda = OperacoesVendas::finalizar(parcelada()); }), QString());
        // Taken after the sale, so its 3 instalments and its stock movement belong to the baseline
        // and only the addition is measured.
        const QStringList antes = contagens();
        const QString fim = desfecho(dialogs, [&] {
            OperacoesVendas::adicionarParcelas(
                {.venda = venda, .quantidade = quantidade, .valorParcela = valorParcela, .vencimento = vencimento});
        });
        QCOMPARE(fim, texto);
        if (texto.isEmpty()) {
            // 3 from the sale and 2 added.
            QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS")), 5);
            return;
        }
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(contagens(), antes);
    }
};

BRV_TEST_MAIN(TestLimitesVendas)
#include "tst_limites_vendas.moc"
