// Finishing a sale on a real database: what a cash sale (paid or owed) and
// an instalment sale store, the stock each line takes, the refusals before
// anything opens (figures that are not what the lines say, amounts beyond
// the ceiling, more units than are left), a failure late in the sale
// keeping nothing, and two desks selling the same product (its last unit
// too, through the server).
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Factory.h"
#include "Firebird.h"
#include "Interface.Controle.Caixa.h"
#include "Operacoes.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace TesteVendas;

namespace {

const QDate HOJE(2025, 1, 20);
using Pedido = OperacoesVendas::Venda;

// Products: 7 counts its stock, 8 may be sold beyond it.
OperacoesVendas::Item caneta(int q) { return {7, QStringLiteral("CANETA"), R("3"), q, R("3") * q, false}; }
OperacoesVendas::Item livro(int q) { return {8, QStringLiteral("LIVRO"), R("50"), q, R("50") * q, true}; }

Pedido aVista(bool pago)
{
    Pedido p;
    p.itens = {caneta(2), livro(3)};
    p.valorVenda = R("156");
    p.desconto = R("6");
    p.acrescimo = R("0");
    p.totalAPagar = R("150");
    p.formaPagamento = QStringLiteral("DINHEIRO");
    p.pago = pago;
    return p;
}

Pedido parcelada()
{
    Pedido p = aVista(true);
    p.cliente = 12;
    p.nomeCliente = QStringLiteral("ANA SOUZA");
    p.cpf = QStringLiteral("123.456.789-09");
    p.parcelada = true;
    p.formaPagamento.clear();
    p.totalAPagar = R("100");
    p.desconto = R("56");
    p.parcelas = 3;
    p.primeiroVencimento = QDate(2025, 1, 31);
    p.valorParcela = R("33.3333");
    return p;
}

// A cash sale of one line: `q` of product 7 at `preco`, its figures as the
// window works them out.
Pedido umaLinha(const char *preco, int q = 1)
{
    Pedido p;
    p.itens = {{7, QStringLiteral("CANETA"), R(preco), q, R(preco) * q, false}};
    p.valorVenda = p.itens.first().total;
    p.totalAPagar = p.valorVenda;
    p.formaPagamento = QStringLiteral("DINHEIRO");
    return p;
}

Pedido emParcelas(Pedido p, int n)
{
    p.cliente = 12;
    p.nomeCliente = QStringLiteral("ANA SOUZA");
    p.parcelada = true;
    p.formaPagamento.clear();
    p.parcelas = n;
    p.primeiroVencimento = QDate(2025, 1, 31);
    p.valorParcela = OperacoesVendas::dividirParcelas(p.totalAPagar, n).first();
    return p;
}

QStringList contagens()
{
    return {valor(QStringLiteral("select count(*) from VENDAS_PRODUTOS")).toString(),
        valor(QStringLiteral("select count(*) from ITENS_VENDAS")).toString(),
        valor(QStringLiteral("select count(*) from PARCELAS_VENDAS")).toString(),
        valor(QStringLiteral("select count(*) from LOG_EVENTOS where OPERACAO starting 'Realizou uma venda'"))
            .toString(),
        valor(QStringLiteral("select list(QUANTIDADE_ATUAL, ',') from (select QUANTIDADE_ATUAL from PRODUTOS "
                             "order by ID)"))
            .toString()};
}

} // namespace

Q_DECLARE_METATYPE(OperacoesVendas::Venda)

class TestOperacoesVendas : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(10, 30)));
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (7, 'CANETA', 3, 5, 1, 'Nao')"));
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (8, 'LIVRO', 50, 1, 0, 'Sim')"));
        abrirCaixa(HOJE);
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // What each kind of sale stores: the sale, its lines, its instalments,
    // the stock, the log line and what the desk's day counts as received.
    void finished_data()
    {
        QTest::addColumn<Pedido>("pedido");
        QTest::addColumn<QString>("venda"); // customer id|name|CPF|count|method|state|total
        QTest::addColumn<QStringList>("parcelas"); // number|count|due|paid on|state|amount
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("caixa"); // the desk's sum of sale money today

        QTest::newRow("anonymous cash sale, paid")
            << aVista(true) << "0|Não informado||1|DINHEIRO|Pago|150.0000"
            << QStringList{"1|1|20/01/2025|20/01/2025|Pago|150.0000"}
            << "Realizou uma venda nº: 1 Codigo do aluno / Cliente: 0 Não informado"
            << "150,00";
        QTest::newRow("anonymous cash sale, not paid")
            << aVista(false) << "0|Não informado||1|DINHEIRO|Não pago|150.0000"
            << QStringList{"1|1|20/01/2025||A receber|150.0000"}
            << "Realizou uma venda nº: 1 Codigo do aluno / Cliente: 0 Não informado"
            << "0,00";
        QTest::newRow("a student's sale in 3 from the 31st")
            << parcelada() << "12|ANA SOUZA|123.456.789-09|3||parcelada|100.0000"
            << QStringList{"1|3|31/01/2025||A receber|33.3300", "2|3|28/02/2025||A receber|33.3300",
                   "3|3|28/03/2025||A receber|33.3400"}
            << "Realizou uma venda nº: 1 Codigo do aluno / Cliente: 12 ANA SOUZA"
            << "0,00";
    }
    void finished()
    {
        QFETCH(Pedido, pedido);
        QFETCH(QString, venda);
        QFETCH(QStringList, parcelas);
        QFETCH(QString, log);
        QFETCH(QString, caixa);
        ScriptedDialogs dialogs;
        int id = 0;
        QCOMPARE(desfecho(dialogs, [&] { id = OperacoesVendas::finalizar(pedido); }), QString());
        QCOMPARE(id, 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select ID_CLIENTE_ALUNO, ALUNO_CLIENTE, CPF, QUANTIDADE_PARCELAS, "
                                       "FORMA_PAGAMENTO, SITUACAO, VALOR_TOTAL_VENDA from VENDAS_PRODUTOS")),
            QStringList{venda});
        QCOMPARE(linhas(QStringLiteral("select DATA_VENDA, HORA_VENDA, VALOR_VENDA, DESCONTO, ACRESCIMO, "
                                       "NOME_FUNCIONARIO from VENDAS_PRODUTOS")),
            QStringList{QStringLiteral("20/01/2025|10:30:00|156.0000|%1|0.0000|ADMIN")
                            .arg(pedido.parcelada ? "56.0000" : "6.0000")});
        // The lines carry the sale and its customer; only the counted
        // product's stock goes down.
        const QString cliente = venda.section(QLatin1Char('|'), 0, 1);
        QCOMPARE(linhas(QStringLiteral("select ID_VENDA, ID_CLIENTE, NOME_CLIENTE, ID_PRODUTO, PRODUTO, VALOR_UN, "
                                       "QUANTIDADE, VALOR_TOTAL from ITENS_VENDAS order by ID")),
            (QStringList{QStringLiteral("1|%1|7|CANETA|3.0000|2|6.0000").arg(cliente),
                QStringLiteral("1|%1|8|LIVRO|50.0000|3|150.0000").arg(cliente)}));
        QCOMPARE(linhas(QStringLiteral("select ID, QUANTIDADE_ATUAL from PRODUTOS order by ID")),
            (QStringList{"7|3", "8|1"}));
        QCOMPARE(linhas(QStringLiteral("select NUMERO_PARCELAS, QUANTIDADE_PARCELAS, DATA_VENCIMENTO, "
                                       "DATA_PAGAMENTO, SITUACAO, VALOR_PARCELA from PARCELAS_VENDAS order by ID")),
            parcelas);
        QCOMPARE(contar(QStringLiteral("select count(*) from PARCELAS_VENDAS where ID_VENDA = 1 and "
                                       "VALOR_TOTAL_PAGAMENTO = %1 and NOME_CLIENTE = '%2'")
                            .arg(pedido.totalAPagar.toDecimalString(), venda.section(QLatin1Char('|'), 1, 1))),
            parcelas.size());
        QCOMPARE(linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS")), QStringList{log});
        QCOMPARE(TFactory::New()->controleCaixa()->somarVendas().toBrlNumber(), caixa);
    }

    // Refused before anything opens, with the words the user reads.
    void refused_data()
    {
        QTest::addColumn<Pedido>("pedido");
        QTest::addColumn<bool>("caixaAberto");
        QTest::addColumn<QString>("texto");
        Pedido p = aVista(true);
        p.itens.clear();
        QTest::newRow("no line") << p << true << "ATENÇÃO! Nenhum produto foi adicionado a venda";
        p = parcelada();
        p.nomeCliente = QStringLiteral("  ");
        QTest::newRow("instalments, no customer")
            << p << true << "ATENÇÃO! Não é possível realizar uma venda parcelada sem antes selecionar um cliente";
        for (int n : {0, -1}) {
            p = parcelada();
            p.parcelas = n;
            QTest::addRow("%d instalments", n) << p << true << "ERRO! Informe quantidade maior que 0(zero)";
        }
        p = aVista(true);
        p.formaPagamento.clear();
        QTest::newRow("cash, no method") << p << true << "ERRO! Informe a Forma de Pagamento da venda";
        for (int q : {0, -1}) {
            p = aVista(true);
            p.itens[1].quantidade = q;
            QTest::addRow("a line of %d", q) << p << true << "ERRO! Informe um quantidade valida de produtos";
        }
        p = aVista(true);
        p.desconto = R("-1");
        QTest::newRow("negative discount") << p << true << "ERRO! Informe um valor valido para o campo Desconto";
        QTest::newRow("closed desk") << aVista(true) << false
                                     << "ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas";

        // Figures that are not what the lines say, and amounts beyond the
        // ceiling: a 10,00 sale of one line unless said otherwise.
        p = umaLinha("10");
        p.desconto = R("1000");
        QTest::newRow("discount 1 000,00 on 10,00, total left at 10,00")
            << p << true << "ERRO! O valor do campo Desconto não pode ser maior do que o Valor da venda";
        p = umaLinha("10");
        p.totalAPagar = R("5");
        QTest::newRow("total to pay 5,00 for 10,00 of items")
            << p << true
            << "ERRO! O campo Total a pagar não confere com o Valor da venda menos o Desconto mais o Acréscimo "
               "(R$ 10,00)";
        p = umaLinha("10");
        p.desconto = R("2");
        QTest::newRow("a discount not taken off the total")
            << p << true
            << "ERRO! O campo Total a pagar não confere com o Valor da venda menos o Desconto mais o Acréscimo "
               "(R$ 8,00)";
        p = emParcelas(umaLinha("10"), 3);
        p.valorParcela = R("100");
        QTest::newRow("3 instalments of 100,00 for a 10,00 sale")
            << p << true
            << "ERRO! O campo Total por parcelas não confere com o Total a pagar dividido em 3 parcelas (R$ 3,33)";
        p = emParcelas(umaLinha("0.02"), 3);
        QTest::newRow("instalments of nothing")
            << p << true << "ERRO! O campo Total por parcelas deve ser maior que 0(zero)";
        p = umaLinha("92233720368547.58");
        QTest::newRow("unit price 92.233.720.368.547,58")
            << p << true << "ERRO! O campo Valor unitário do produto CANETA aceita no máximo R$ 9.999.999,99";
        p = umaLinha("9999999.99");
        p.itens.first().quantidade = 2;
        QTest::newRow("a line beyond the ceiling")
            << p << true << "ERRO! O campo Total do produto CANETA aceita no máximo R$ 9.999.999,99";
        p = umaLinha("5000000");
        p.itens << p.itens.first();
        p.itens.last().produto = 8;
        p.valorVenda = R("10000000");
        p.totalAPagar = p.valorVenda;
        QTest::newRow("a sale beyond the ceiling")
            << p << true << "ERRO! O campo Valor da venda aceita no máximo R$ 9.999.999,99";
        p = umaLinha("10");
        p.acrescimo = R("10000000");
        p.totalAPagar = R("10000010");
        QTest::newRow("a surcharge beyond the ceiling")
            << p << true << "ERRO! O campo Acréscimo aceita no máximo R$ 9.999.999,99";
        p = umaLinha("9999999");
        p.acrescimo = R("1");
        p.totalAPagar = R("10000000");
        QTest::newRow("a total beyond the ceiling")
            << p << true << "ERRO! O campo Total a pagar aceita no máximo R$ 9.999.999,99";
        p = umaLinha("10", 2);
        p.itens.first().total = R("10");
        QTest::newRow("a line's total not its quantity times its price")
            << p << true
            << "ERRO! O campo Total do produto CANETA não confere com a quantidade vezes o valor unitário "
               "(R$ 20,00)";
        p = umaLinha("10");
        p.valorVenda = R("15");
        p.totalAPagar = R("15");
        QTest::newRow("a value not the sum of its lines")
            << p << true << "ERRO! O campo Valor da venda não confere com a soma dos produtos (R$ 10,00)";
        p = umaLinha("-10");
        p.valorVenda = R("10");
        p.totalAPagar = R("10");
        QTest::newRow("a negative unit price")
            << p << true << "ERRO! Informe um valor valido para o campo Valor unitário do produto CANETA";

        // More units than are left of a product that may not be sold below
        // its stock (5 of product 7), named as stored; a product that does
        // not exist.
        p = umaLinha("3", 1000);
        p.itens.first().nome = QStringLiteral("caneta azul");
        QTest::newRow("1 000 units, 5 in stock")
            << p << true << "ATENÇÃO! Estoque insuficiente para o produto CANETA: restam 5 unidades.";
        p = umaLinha("3", 3);
        p.itens << p.itens.first();
        p.valorVenda = R("18");
        p.totalAPagar = R("18");
        QTest::newRow("two lines of one product beyond its stock")
            << p << true << "ATENÇÃO! Estoque insuficiente para o produto CANETA: restam 5 unidades.";
        p = umaLinha("3");
        p.itens.first().venderComEstoqueBaixo = true;
        p.itens.first().quantidade = 6;
        p.itens.first().total = R("18");
        p.valorVenda = R("18");
        p.totalAPagar = R("18");
        QTest::newRow("listed as sold beyond its stock, stored as not")
            << p << true << "ATENÇÃO! Estoque insuficiente para o produto CANETA: restam 5 unidades.";
        p = umaLinha("3");
        p.itens.first().produto = 99;
        QTest::newRow("an unknown product")
            << p << true
            << "ERRO! Não foi possível atualizar as informações. O produto de código 99 não está cadastrado.";
        // The units of the products before the refused one were already
        // taken by the statement that locked them: they come back.
        p = umaLinha("3", 2);
        p.itens << p.itens.first();
        p.itens.last().produto = 99;
        p.valorVenda = R("12");
        p.totalAPagar = R("12");
        QTest::newRow("a counted product, then an unknown one")
            << p << true
            << "ERRO! Não foi possível atualizar as informações. O produto de código 99 não está cadastrado.";
    }
    void refused()
    {
        QFETCH(Pedido, pedido);
        QFETCH(bool, caixaAberto);
        QFETCH(QString, texto);
        if (!caixaAberto)
            TestDatabase::exec(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        const QStringList antes = contagens();
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(pedido); }), texto);
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(contagens(), antes);
    }

    // What is stored is what the lines say: figures the window showed to the
    // cent are taken, the lines' own (four places) stored, and the series of
    // instalments adds up to the total to the cent, the last one taking the
    // cents the split leaves over.
    void storedAsTheLinesSay()
    {
        Pedido p = emParcelas(umaLinha("3.3333", 3), 3);
        p.valorVenda = R("10");
        p.totalAPagar = R("10");
        p.valorParcela = R("3.3333");
        ScriptedDialogs dialogs;
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); }), QString());
        QCOMPARE(linhas(QStringLiteral("select VALOR_VENDA, VALOR_TOTAL_VENDA from VENDAS_PRODUTOS")),
            QStringList{QStringLiteral("9.9999|9.9999")});
        QCOMPARE(linhas(QStringLiteral("select VALOR_UN, QUANTIDADE, VALOR_TOTAL from ITENS_VENDAS")),
            QStringList{QStringLiteral("3.3333|3|9.9999")});
        QCOMPARE(linhas(QStringLiteral("select VALOR_PARCELA from PARCELAS_VENDAS order by NUMERO_PARCELAS")),
            (QStringList{"3.3300", "3.3300", "3.3400"}));
    }

    // Each count splits a total into whole cents adding up to it.
    void instalmentsAddUpToTheTotal_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("ultima");
        QTest::newRow("100,00 in 3") << "100" << 3 << "33.3300"
                                     << "33.3400";
        QTest::newRow("10,00 in 4") << "10" << 4 << "2.5000"
                                    << "2.5000";
        QTest::newRow("0,05 in 2") << "0.05" << 2 << "0.0200"
                                   << "0.0300";
        QTest::newRow("9.999.999,99 in 360") << "9999999.99" << 360 << "27777.7700"
                                             << "27780.5600";
        QTest::newRow("9,9999 in 3") << "9.9999" << 3 << "3.3300"
                                     << "3.3400";
    }
    void instalmentsAddUpToTheTotal()
    {
        QFETCH(QString, total);
        QFETCH(int, n);
        QFETCH(QString, primeira);
        QFETCH(QString, ultima);
        const QList<Money> serie = OperacoesVendas::dividirParcelas(Money::fromString(total), n);
        QCOMPARE(serie.size(), n);
        QCOMPARE(serie.first().toDecimalString(), primeira);
        QCOMPARE(serie.last().toDecimalString(), ultima);
        Money soma;
        for (const Money &v : serie)
            soma += v;
        QCOMPARE(soma, Money::fromString(total).roundedToCents());
    }

    // A line that cannot be written (the 15th of 20) keeps nothing of the
    // sale, stock included; the same request goes through once the cause
    // is gone.
    void failureKeepsNothing()
    {
        TestDatabase::exec(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = 100 where ID = 7"));
        TestDatabase::exec(QStringLiteral(
            "create trigger TESTE_FALHA_ITEM for ITENS_VENDAS before insert as begin "
            "if ((select count(*) from ITENS_VENDAS where ID_VENDA = new.ID_VENDA) = 14) then new.QUANTIDADE = 1 / 0; "
            "end"));
        Pedido p = aVista(true);
        p.itens.clear();
        for (int k = 0; k < 20; ++k)
            p.itens << caneta(1);
        p.valorVenda = R("60");
        p.desconto = R("0");
        p.totalAPagar = R("60");
        const QStringList antes = contagens();
        ScriptedDialogs dialogs;
        const QString texto = desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); });
        QVERIFY2(texto.startsWith(QStringLiteral("ERRO! ")) && texto.size() > 10, qPrintable(texto));
        QCOMPARE(dialogs.texts(), QStringList{texto});
        QCOMPARE(contagens(), antes);
        QCOMPARE(TFactory::New()->controleCaixa()->somarVendas(), Money());

        TestDatabase::exec(QStringLiteral("drop trigger TESTE_FALHA_ITEM"));
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); }), QString());
        QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_VENDAS")), 20);
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")), 80);
    }

    // Each product of a sale is locked, read and has its units taken in one
    // statement (stock, name and rule together), however many lines carry
    // it: no read then write of the same row. Only a counted product loses
    // stock. What the sale stores stays as the other tests show.
    void eachProductIsReadOnceUnderItsLock()
    {
        TestDatabase::exec(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = 100 where ID = 7"));
        Pedido p = aVista(true);
        p.itens = {caneta(1), livro(1), caneta(2), livro(2), caneta(3)};
        p.valorVenda = R("168");
        p.desconto = R("0");
        p.totalAPagar = R("168");
        QStringList produtos;
        const auto anterior = Fb::observarSentencas([&produtos](const QString &sql, const QVariantHash &) {
            if (sql.contains(QStringLiteral("PRODUTOS"), Qt::CaseSensitive)
                && !sql.contains(QStringLiteral("VENDAS_PRODUTOS")))
                produtos << sql.simplified().left(24);
        });
        ScriptedDialogs dialogs;
        const QString texto = desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); });
        Fb::observarSentencas(anterior);
        QCOMPARE(texto, QString());
        QCOMPARE(produtos.filter(QStringLiteral("select"), Qt::CaseInsensitive).size(), 0);
        QCOMPARE(produtos.filter(QStringLiteral("update"), Qt::CaseInsensitive).size(), 2);
        QCOMPARE(produtos.size(), 2);
        QCOMPARE(linhas(QStringLiteral("select ID, QUANTIDADE_ATUAL from PRODUTOS order by ID")),
            (QStringList{"7|94", "8|1"}));
    }

    // The desk costs a sale three statements: its status, the place taken
    // (drawn and written in one round trip), the status read again under
    // the place; its list of desks is never read.
    void theDeskIsAskedInThreeStatements()
    {
        QStringList caixa;
        const auto anterior = Fb::observarSentencas([&caixa](const QString &sql, const QVariantHash &) {
            if (sql.contains(QStringLiteral("CONTROLE_CAIXA")))
                caixa << sql.simplified().left(40);
        });
        ScriptedDialogs dialogs;
        const QString texto = desfecho(dialogs, [&] { OperacoesVendas::finalizar(umaLinha("3")); });
        Fb::observarSentencas(anterior);
        QCOMPARE(texto, QString());
        QCOMPARE(caixa.size(), 3);
        QVERIFY2(caixa.filter(QStringLiteral("order by id desc")).isEmpty(), qPrintable(caixa.join(QLatin1Char('\n'))));
        QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS")), 1);
    }

    // Two desks selling the same product: each sale takes its own units off
    // what is stored when it writes, never off what it read; a desk that
    // holds the product's row makes this sale wait, then refuse, keeping
    // nothing.
    void twoDesks()
    {
        OutraEstacao outra;
        ScriptedDialogs dialogs;
        // This desk's list was made with 5 in stock; the other sells 2 first.
        outra.executar(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL - 2 where ID = 7"));
        Pedido p = aVista(true);
        p.itens = {caneta(3)};
        p.valorVenda = R("9");
        p.desconto = R("0");
        p.totalAPagar = R("9");
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); }), QString());
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")), 0);

        outra.segurar(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL - 1 where ID = 7"));
        const QStringList antes = contagens();
        const QString texto = desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); });
        QVERIFY2(texto.contains(QStringLiteral("outro computador")), qPrintable(texto));
        outra.soltar();
        QCOMPARE(contagens(), antes);
    }

    // Two desks, through the server, finish a sale of the last unit of a
    // product that may not be sold below its stock at the same moment,
    // thirty times: each time exactly one sale is kept, the stock ends at 0
    // and the other desk reads what is left.
    void lastUnitTwoDesks()
    {
        QTemporaryDir pasta;
        if (TestDatabase::freshNoServidor(pasta).isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        TestDatabase::exec(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_ATUAL, QUANTIDADE_MINIMA, "
                           "VENDER_COM_EST_BAIXO) values (7, 'CANETA', 3, 1, 1, 'Nao')"));
        abrirCaixa(HOJE);
        const Pedido p = umaLinha("3");
        const QString restam =
            QStringLiteral("ATENÇÃO! Estoque insuficiente para o produto CANETA: restam 0 unidades.");
        const QStringList ganhou{QStringLiteral("Operação realizada com sucesso!!!")};
        auto vender = [&p] { OperacoesVendas::finalizar(p); };
        for (int rodada = 1; rodada <= 30; ++rodada) {
            TestDatabase::exec(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = 1 where ID = 7"));
            const auto [uma, outra] = duasMesas(vender, vender);
            const QString r = QStringLiteral("round %1: %2 / %3").arg(rodada).arg(uma.join(u'|'), outra.join(u'|'));
            QVERIFY2((uma == ganhou && outra == QStringList{restam}) || (outra == ganhou && uma == QStringList{restam}),
                qPrintable(r));
            QCOMPARE(contar(QStringLiteral("select count(*) from VENDAS_PRODUTOS")), rodada);
            QCOMPARE(contar(QStringLiteral("select count(*) from ITENS_VENDAS")), rodada);
            QCOMPARE(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")), 0);
        }
        Database::closeThreadConnection();
    }
};

BRV_TEST_MAIN(TestOperacoesVendas)
#include "tst_operacoes_vendas.moc"
