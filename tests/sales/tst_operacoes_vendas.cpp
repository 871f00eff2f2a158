// Finishing a sale on a real database: what a cash sale (paid or owed) and
// an instalment sale store, the stock each line takes, the refusals before
// anything opens, a failure late in the sale keeping nothing, and two desks
// selling the same product.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Operacoes.Vendas.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Vendas.Teste.h"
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
            << QStringList{"1|3|31/01/2025||A receber|33.3333", "2|3|28/02/2025||A receber|33.3333",
                   "3|3|28/03/2025||A receber|33.3333"}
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
        QCOMPARE(desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); }), QString());
        QCOMPARE(contar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = 7")), 0);

        outra.segurar(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = QUANTIDADE_ATUAL - 1 where ID = 7"));
        const QStringList antes = contagens();
        const QString texto = desfecho(dialogs, [&] { OperacoesVendas::finalizar(p); });
        QVERIFY2(texto.contains(QStringLiteral("outro computador")), qPrintable(texto));
        outra.soltar();
        QCOMPARE(contagens(), antes);
    }
};

BRV_TEST_MAIN(TestOperacoesVendas)
#include "tst_operacoes_vendas.moc"
