// Many cash desks at once: BRV_CARGA_CAIXAS desks (4 unless set), each a
// thread with its own connection, for BRV_CARGA_SEGUNDOS seconds (10 unless
// set) run payments, sales, enrolments and renegotiations through the
// program's operations and refresh the dashboard (Carga.Caixa.h); then the
// desk is closed. Printed: payment p50/p99, payments and sales a minute,
// payments lost (committed but missing from the desk's sums or the closing),
// deadlocks, refusals and their latency. Through the server named by
// BRV_BENCH_HOST (BRV_BENCH_PASSWORD) as workstations would; the embedded
// engine otherwise.
// Goals: payment p99 < 300 ms at 40 desks, nothing lost, no deadlock, every
// refusal in Portuguese within 1 s. Exit code 1 when one is missed.
#include "Bench.Comum.h"
#include "Carga.Caixa.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    const int caixas = std::max(1, qEnvironmentVariableIntValue("BRV_CARGA_CAIXAS") ?: 4);
    const int segundos = std::max(1, qEnvironmentVariableIntValue("BRV_CARGA_SEGUNDOS") ?: 10);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    CargaCaixa::Caixas caixasDeDialogo;
    Dialogs::install(&caixasDeDialogo);

    // Enough instalments for the fastest desks: about 40 payments a second
    // each (ten desks on the test machine pay about 24 each).
    const int alunosPorCaixa = std::max(10, segundos * 40 / CargaCaixa::kParcelasPorAluno + 1);
    const CargaCaixa::Escola escola = CargaCaixa::preparar(caixas, alunosPorCaixa);
    std::printf("%d desks for %d s, %lld instalments to pay\n", caixas, segundos, qlonglong(escola.abertas.size()));
    std::fflush(stdout);
    const CargaCaixa::Resultado r = CargaCaixa::rodar(caixas, segundos, escola);

    // Nothing lost: every instalment the desks paid is paid, the desk's sum
    // of the day holds every payment, and the closing right after counts it.
    const Money somaPagas = CargaCaixa::linhas(QStringLiteral("select coalesce(sum(VALOR_PAGO), 0) from MENSALIDADES "
                                                               "where SITUACAO = 'Sim' and DATA_PAGAMENTO = :d"),
        {{QStringLiteral("d"), Clock::today()}})
                                .at(0)
                                .at(0)
                                .value<Money>();
    const qint64 pagasNoBanco = Bench::contar(
        QStringLiteral("select count(*) from MENSALIDADES where SITUACAO = 'Sim' and DATA_PAGAMENTO = :d"),
        {{QStringLiteral("d"), Clock::today()}});
    OperacoesCaixa::encerrar();
    const Money fechamento = CargaCaixa::linhas(QStringLiteral("select VALOR_CAIXA_ENCERRAMENTO from CONTROLE_CAIXA "
                                                                "order by ID desc rows 1"))
                                 .at(0)
                                 .at(0)
                                 .value<Money>();
    const Money esperado = Money::fromInt(CargaCaixa::kBaseCaixa) + r.pago + r.vendido;
    const qint64 perdidos = std::abs(pagasNoBanco - r.pagamentos) + (somaPagas != r.pago ? 1 : 0)
        + (fechamento != esperado ? 1 : 0);

    // Desks that ran out of instalments stopped: their rate is the one
    // before that moment.
    const double minutos = (r.esgotouEm > 0 ? r.esgotouEm : r.segundos) / 60.0;
    if (r.esgotouEm > 0)
        std::printf("note: the desks ran out of instalments %.1f s into the run; rates are over those seconds\n",
            r.esgotouEm);
    std::printf("payments %lld, sales %lld, enrolments %lld, renegotiations %lld, dashboard refreshes %lld\n",
        qlonglong(r.pagamentos), qlonglong(r.vendas), qlonglong(r.matriculas), qlonglong(r.renegociacoes),
        qlonglong(r.paineis));
    std::printf("payment p50 %8.1f ms   p99 %8.1f ms   worst %8.1f ms   (goal p99 < 300 ms at 40 desks)\n",
        CargaCaixa::percentil(r.pagamentosMs, 0.5), CargaCaixa::percentil(r.pagamentosMs, 0.99),
        CargaCaixa::percentil(r.pagamentosMs, 1.0));
    std::printf("throughput %8.0f payments + sales a minute (%.0f payments)\n",
        double(r.pagamentos + r.vendas) / minutos, double(r.pagamentos) / minutos);
    std::printf("lost %lld (goal 0): %lld paid in the database, %lld committed; day's sum %s, taken %s; "
                "closing %s, expected %s\n",
        qlonglong(perdidos), qlonglong(pagasNoBanco), qlonglong(r.pagamentos), qPrintable(somaPagas.toBrl()),
        qPrintable(r.pago.toBrl()), qPrintable(fechamento.toBrl()), qPrintable(esperado.toBrl()));
    std::printf("deadlocks %lld (goal 0), other failures %lld\n", qlonglong(r.deadlocks), qlonglong(r.outrasFalhas));
    const double piorRecusa = CargaCaixa::percentil(r.recusasMs, 1.0);
    std::printf("refusals %lld: p50 %.1f ms, p99 %.1f ms, worst %.1f ms (goal <= 1000 ms)\n",
        qlonglong(r.recusasMs.size()), CargaCaixa::percentil(r.recusasMs, 0.5),
        CargaCaixa::percentil(r.recusasMs, 0.99), piorRecusa);
    for (auto i = r.piorPorTexto.cbegin(); i != r.piorPorTexto.cend(); ++i)
        std::printf("  refused (slowest %.1f ms) %s\n", i.value(), qPrintable(i.key()));
    for (const QString &t : r.foraDoPortugues)
        std::printf("  not the program's text: %s\n", qPrintable(t));
    // Where the desks' time went, by kind of operation, and the operations
    // over a second, slowest first, with when they began.
    const double total = caixas * r.segundos * 1000.0;
    for (auto i = r.msPorTipo.cbegin(); i != r.msPorTipo.cend(); ++i) {
        double soma = 0;
        for (double ms : i.value())
            soma += ms;
        std::printf("time in %-13s %6lld runs, %5.1f %% of the desks' time, p50 %7.1f ms, p99 %7.1f ms, "
                    "worst %7.1f ms\n",
            qPrintable(i.key()), qlonglong(i.value().size()), 100.0 * soma / total,
            CargaCaixa::percentil(i.value(), 0.5), CargaCaixa::percentil(i.value(), 0.99),
            CargaCaixa::percentil(i.value(), 1.0));
    }
    QList<CargaCaixa::Resultado::Lenta> lentas = r.lentas;
    std::sort(lentas.begin(), lentas.end(), [](const auto &a, const auto &b) { return a.ms > b.ms; });
    std::printf("operations over 1 s: %lld\n", qlonglong(lentas.size()));
    for (qsizetype i = 0; i < std::min<qsizetype>(lentas.size(), 15); ++i)
        std::printf("  %-13s began at %6.1f s, took %7.1f ms\n", qPrintable(lentas.at(i).tipo), lentas.at(i).inicio,
            lentas.at(i).ms);
    Dialogs::install(nullptr);

    const bool metas = perdidos == 0 && r.deadlocks == 0 && r.foraDoPortugues.isEmpty() && r.outrasFalhas == 0
        && piorRecusa <= 1000.0 && (caixas < 40 || CargaCaixa::percentil(r.pagamentosMs, 0.99) < 300.0);
    std::printf("%s\n", metas ? "goals met" : "GOALS MISSED");

    // The same verdicts in the table scripts/bench prints. What must be zero
    // is a count under one; the p99 goal holds from 40 desks up.
    const QByteArray desks = QByteArray::number(caixas) + " desks";
    const auto zero = [&](const QByteArray &medida, qint64 n, const QByteArray &unidade) {
        Bench::Meta m;
        m.medida = "cash desks (" + desks + "): " + medida;
        m.mediana = double(n);
        m.ate = 1;
        m.unidade = unidade;
        Bench::registrar(m);
    };
    Bench::meta("cash desks (" + desks + "): payment p50", CargaCaixa::percentil(r.pagamentosMs, 0.5), 0);
    Bench::meta("cash desks (" + desks + "): payment p99", CargaCaixa::percentil(r.pagamentosMs, 0.99),
        caixas >= 40 ? 300 : 0);
    {
        Bench::Meta m;
        m.medida = "cash desks (" + desks + "): payments and sales a minute";
        m.mediana = double(r.pagamentos + r.vendas) / minutos;
        m.unidade = "/min";
        Bench::registrar(m);
    }
    zero("payments lost", perdidos, "payments");
    zero("deadlocks", r.deadlocks, "deadlocks");
    zero("other failures", r.outrasFalhas, "failures");
    zero("refusals not in Portuguese", r.foraDoPortugues.size(), "texts");
    Bench::meta("cash desks (" + desks + "): slowest refusal", piorRecusa, 1000);
    // A lost payment or a deadlock fails at any size; concluir only judges
    // the timings on a school of the goals' size.
    const int codigo = Bench::concluir();
    return metas ? codigo : 1;
}
