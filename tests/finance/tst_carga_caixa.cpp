// Many workstations on one cash desk: payments on two desks do not wait for
// each other, a closing waits for the payments already running and counts
// them, a payment after it is refused at once; and a few desks under load
// through the server lose nothing while a closing races them.
#include "Aplicacao.h"
#include "Carga.Caixa.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QTest>
#include <latch>
#include <thread>

namespace {

const QString kFechado = QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado");

OperacaoMensalidade::Pagamento pagamento(const QPair<int, Money> &parcela)
{
    return {.idParcela = parcela.first,
        .valorLido = parcela.second,
        .data = Clock::today(),
        .horario = QTime(10, 0),
        .formaPagamento = QStringLiteral("DINHEIRO")};
}

Money valorEncerramento()
{
    return CargaCaixa::linhas(QStringLiteral("select VALOR_CAIXA_ENCERRAMENTO from CONTROLE_CAIXA order by ID desc rows 1"))
        .at(0)
        .at(0)
        .value<Money>();
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

class TestCargaCaixa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::pin({});
        Sessao::entrar(3, QStringLiteral("ANA"));
    }

    // Desk A's payment is still running (its transaction open) while desk B
    // pays another instalment and then closes the desk: B's payment does not
    // wait for A's; the closing waits for A and counts both; a payment after
    // the closing is refused at once, in Portuguese.
    void aClosingWaitsForRunningPaymentsOnly()
    {
        TestDatabase::fresh();
        CargaCaixa::Caixas caixas;
        Dialogs::install(&caixas);
        const CargaCaixa::Escola escola = CargaCaixa::preparar(2, 2);
        QVERIFY(escola.abertas.size() >= 3);
        const auto primeira = escola.abertas.at(0), segunda = escola.abertas.at(1), terceira = escola.abertas.at(2);

        std::latch pago(1), soltar(1);
        QString falhaA;
        std::thread caixaA([&] {
            Database::ThreadConnection conexao;
            try {
                Database::Transaction operacao; // the payment's own nests in it: held until released
                OperacoesMensalidades::quitar(pagamento(primeira));
                pago.count_down();
                soltar.wait();
                operacao.commit();
            } catch (const Exception &e) {
                falhaA = e.message();
                pago.count_down();
            }
        });
        pago.wait();
        QVERIFY2(falhaA.isEmpty(), qPrintable(falhaA));

        QElapsedTimer t;
        t.start();
        try {
            OperacoesMensalidades::quitar(pagamento(segunda));
        } catch (const EAbort &) {
            soltar.count_down();
            caixaA.join();
            QFAIL(qPrintable(QStringLiteral("desk B's payment was refused after %1 ms: %2")
                                 .arg(ms(t))
                                 .arg(CargaCaixa::Caixas::ultimas().join(QLatin1Char('|')))));
        }
        QVERIFY2(ms(t) < 1000, qPrintable(QStringLiteral("desk B waited %1 ms for desk A").arg(ms(t))));

        // The closing on desk B, on a thread of its own, waits for desk A.
        std::atomic<bool> fechou{false};
        QString falhaFechamento;
        std::thread fechamento([&] {
            Database::ThreadConnection conexao;
            try {
                OperacoesCaixa::encerrar();
            } catch (const Exception &e) {
                falhaFechamento = e.message() + CargaCaixa::Caixas::ultimas().join(QLatin1Char('|'));
            }
            fechou = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const bool fechouAntes = fechou.load();
        soltar.count_down();
        caixaA.join();
        fechamento.join();
        QVERIFY2(!fechouAntes, "the closing did not wait for the payment still running");
        QVERIFY2(falhaA.isEmpty(), qPrintable(falhaA));
        QVERIFY2(falhaFechamento.isEmpty(), qPrintable(falhaFechamento));
        QCOMPARE(valorEncerramento(), Money::fromInt(CargaCaixa::kBaseCaixa) + primeira.second + segunda.second);

        CargaCaixa::Caixas::ultimas().clear();
        t.restart();
        QVERIFY_THROWS_EXCEPTION(EAbort, OperacoesMensalidades::quitar(pagamento(terceira)));
        QVERIFY2(ms(t) < 1000, qPrintable(QStringLiteral("the refusal took %1 ms").arg(ms(t))));
        QCOMPARE(CargaCaixa::Caixas::ultimas(), QStringList{kFechado});
        QCOMPARE(TestDatabase::linhas(QStringLiteral("select SITUACAO from MENSALIDADES where ID = %1").arg(terceira.first)),
            QStringList{QStringLiteral("Nao")});
        Dialogs::install(nullptr);
    }

    // Four desks through the server for half a minute, the desk closed while
    // they work: every payment and sale that committed is in the closing and
    // none committed after it, no deadlock, every refusal the program's own
    // Portuguese text within a second.
    void desksUnderLoadLoseNothing()
    {
        QTemporaryDir pasta;
        if (TestDatabase::freshNoServidor(pasta).isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        CargaCaixa::Caixas caixas;
        Dialogs::install(&caixas);
        const int desks = 4;
        const CargaCaixa::Escola escola = CargaCaixa::preparar(desks, 60);
        QString falhaFechamento;
        const CargaCaixa::Resultado r = CargaCaixa::rodar(
            desks, 30, escola,
            [&] {
                try {
                    OperacoesCaixa::encerrar();
                } catch (const Exception &e) {
                    falhaFechamento = e.message() + CargaCaixa::Caixas::ultimas().join(QLatin1Char('|'));
                }
            },
            20);
        Dialogs::install(nullptr);
        QVERIFY2(falhaFechamento.isEmpty(), qPrintable(falhaFechamento));
        QVERIFY2(r.foraDoPortugues.isEmpty(), qPrintable(r.foraDoPortugues.join(QLatin1Char('\n'))));
        QCOMPARE(r.deadlocks, 0);
        QCOMPARE(r.outrasFalhas, 0);
        QVERIFY2(r.pagamentos > 50 && r.vendas > 5 && r.matriculas > 0 && r.renegociacoes > 0,
            qPrintable(QStringLiteral("%1 payments, %2 sales, %3 enrolments, %4 renegotiations")
                           .arg(r.pagamentos)
                           .arg(r.vendas)
                           .arg(r.matriculas)
                           .arg(r.renegociacoes)));
        // After the closing every payment and cash sale was refused.
        QVERIFY(r.recusas.contains(kFechado));
        QVERIFY2(CargaCaixa::percentil(r.recusasMs, 1.0) <= 1000.0,
            qPrintable(QStringLiteral("a refusal took %1 ms (%2)")
                           .arg(CargaCaixa::percentil(r.recusasMs, 1.0))
                           .arg(QStringList(r.piorPorTexto.keys()).join(QLatin1Char('|')))));

        // Nothing lost: what the desks were told they paid is paid, and the
        // closing holds every payment and sale that committed.
        QStringList pagas;
        for (int id : r.pagas)
            pagas << QString::number(id);
        std::sort(pagas.begin(), pagas.end());
        QStringList noBanco = TestDatabase::linhas(QStringLiteral("select ID from MENSALIDADES where SITUACAO = 'Sim'"));
        std::sort(noBanco.begin(), noBanco.end());
        QCOMPARE(noBanco, pagas);
        QCOMPARE(valorEncerramento(), Money::fromInt(CargaCaixa::kBaseCaixa) + r.pago + r.vendido);
    }
};

BRV_TEST_MAIN(TestCargaCaixa)
#include "tst_carga_caixa.moc"
