// Many cash desks at once: BRV_CARGA_CAIXAS desks (4 unless set), each a
// thread with its own connection, for BRV_CARGA_SEGUNDOS seconds (10 unless
// set) run payments, sales, enrolments and renegotiations through the
// program's operations and refresh the dashboard (Carga.Caixa.h); then the
// desk is closed. Printed: payment p50/p99, payments and sales a minute,
// payments lost (committed but missing from the desk's sums or the closing),
// deadlocks, refusals and their latency. Through the server named by
// BRV_BENCH_HOST (BRV_BENCH_PASSWORD) as workstations would; the embedded
// engine otherwise.
// Before that run, a series of shorter rounds on the same desk measures how
// the throughput grows with the desks: 1, 2, 4, ... desks up to the
// server's cores (BRV_CARGA_NUCLEOS, else the cores the local server's
// process, or the embedded engine's, may run on), BRV_CARGA_SERIE_SEGUNDOS
// seconds each (30 unless set; 0 leaves the series out).
// Goals: payment p99 < 300 ms at 40 desks, nothing lost, no deadlock, every
// refusal in Portuguese within 1 s, and each round of the series taking in
// more than the one before (crescimentoMinimo). Exit code 1 when one is
// missed.
#include "Bench.Comum.h"
#include "Carga.Caixa.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <sched.h>

namespace {

// While the desks are fewer than the server's cores, each desk added must
// add at least a fifth of what one more desk would if nothing were shared:
// doubling the desks, a fifth more taken in a minute. More than the rounds'
// own noise (a few per cent), so that a queue shows as a miss.
constexpr double kCrescimento = 0.2;

double crescimentoMinimo(int antes, int depois) { return 1.0 + kCrescimento * (double(depois) / antes - 1.0); }

// The cores the server may run on: told, else those of a local server's
// process (the bench and the server may be given cores of their own), else
// this process's own, which the embedded engine shares.
int nucleosDoServidor(const QString &host)
{
    const int dito = qEnvironmentVariableIntValue("BRV_CARGA_NUCLEOS");
    if (dito > 0)
        return dito;
    const auto proprios = [](pid_t pid) {
        cpu_set_t c;
        CPU_ZERO(&c);
        return sched_getaffinity(pid, sizeof c, &c) == 0 ? CPU_COUNT(&c) : 0;
    };
    if (host.isEmpty())
        return std::max(1, proprios(0));
    if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost"))
        return 0;
    for (const QString &p : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(p));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "firebird")
            if (const int n = proprios(pid_t(p.toInt())); n > 0)
                return n;
    }
    return 0;
}

// What the desks took in a minute, over the time they had instalments.
double porMinuto(const CargaCaixa::Resultado &r)
{
    const double segundos = r.esgotouEm > 0 ? r.esgotouEm : r.segundos;
    return segundos > 0 ? double(r.pagamentos + r.vendas) * 60.0 / segundos : 0;
}

// Instalments enough for the fastest desks: about 40 payments a second
// each (ten desks on the test machine pay about 24 each).
int alunosPorCaixa(int segundos) { return std::max(10, segundos * 40 / CargaCaixa::kParcelasPorAluno + 1); }

} // namespace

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

    // The series first, on the desk the main run then goes on with: what
    // every round took in is in the checks after it.
    const bool julgada = Bench::escala().alunos >= Bench::kAlunosDasMetas;
    const int segundosSerie = qEnvironmentVariableIsSet("BRV_CARGA_SERIE_SEGUNDOS")
        ? qEnvironmentVariableIntValue("BRV_CARGA_SERIE_SEGUNDOS")
        : julgada ? 30
                  : 2;
    const QString host = qEnvironmentVariable("BRV_BENCH_HOST");
    const int nucleos = nucleosDoServidor(host);
    CargaCaixa::Resultado serie;
    bool caixaAberto = false;
    QList<QPair<int, double>> rodadas;
    if (segundosSerie > 0 && nucleos == 0)
        std::printf("note: the cores of server %s are not known (BRV_CARGA_NUCLEOS): no series\n", qPrintable(host));
    else if (segundosSerie > 0) {
        // In the small mode the series only has to run: two rounds.
        const int ate = julgada ? nucleos : std::min(nucleos, 2);
        std::printf("series up to %d desks (the server's cores: %d), %d s a round\n", ate, nucleos, segundosSerie);
        for (int n = 1;; n = std::min(2 * n, ate)) {
            // Few desks pay faster each: twice the share, so that none runs out.
            const CargaCaixa::Escola e = CargaCaixa::preparar(n, 2 * alunosPorCaixa(segundosSerie), !caixaAberto);
            caixaAberto = true;
            const CargaCaixa::Resultado r = CargaCaixa::rodar(n, segundosSerie, e);
            rodadas << qMakePair(n, porMinuto(r));
            std::printf("  %2d desks: %8.0f payments + sales a minute, payment p50 %6.1f ms, p99 %6.1f ms%s\n", n,
                porMinuto(r), CargaCaixa::percentil(r.pagamentosMs, 0.5), CargaCaixa::percentil(r.pagamentosMs, 0.99),
                r.esgotouEm > 0 ? " (ran out of instalments)" : "");
            std::fflush(stdout);
            serie.somar(r);
            if (n == ate)
                break;
        }
    }

    const CargaCaixa::Escola escola = CargaCaixa::preparar(caixas, alunosPorCaixa(segundos), !caixaAberto);
    std::printf("%d desks for %d s, %lld instalments to pay\n", caixas, segundos, qlonglong(escola.abertas.size()));
    std::fflush(stdout);
    const CargaCaixa::Resultado r = CargaCaixa::rodar(caixas, segundos, escola);
    // The timings are the run's; what was taken in, lost, failed or refused
    // is the series' and the run's.
    CargaCaixa::Resultado todos = serie;
    todos.somar(r);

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
    const Money esperado = Money::fromInt(CargaCaixa::kBaseCaixa) + todos.pago + todos.vendido;
    const qint64 perdidos = std::abs(pagasNoBanco - todos.pagamentos) + (somaPagas != todos.pago ? 1 : 0)
        + (fechamento != esperado ? 1 : 0);

    // Desks that ran out of instalments stopped: their rate is the one
    // before that moment.
    const double minutos = (r.esgotouEm > 0 ? r.esgotouEm : r.segundos) / 60.0;
    if (r.esgotouEm > 0)
        std::printf(
            "note: the desks ran out of instalments %.1f s into the run; rates are over those seconds\n", r.esgotouEm);
    std::printf("payments %lld, sales %lld, enrolments %lld, renegotiations %lld, dashboard refreshes %lld\n",
        qlonglong(r.pagamentos), qlonglong(r.vendas), qlonglong(r.matriculas), qlonglong(r.renegociacoes),
        qlonglong(r.paineis));
    std::printf("payment p50 %8.1f ms   p99 %8.1f ms   worst %8.1f ms   (goal p99 < 300 ms at 40 desks)\n",
        CargaCaixa::percentil(r.pagamentosMs, 0.5), CargaCaixa::percentil(r.pagamentosMs, 0.99),
        CargaCaixa::percentil(r.pagamentosMs, 1.0));
    std::printf(
        "throughput %8.0f payments + sales a minute (%.0f payments)\n", porMinuto(r), double(r.pagamentos) / minutos);
    std::printf("lost %lld (goal 0): %lld paid in the database, %lld committed; day's sum %s, taken %s; "
                "closing %s, expected %s\n",
        qlonglong(perdidos), qlonglong(pagasNoBanco), qlonglong(todos.pagamentos), qPrintable(somaPagas.toBrl()),
        qPrintable(todos.pago.toBrl()), qPrintable(fechamento.toBrl()), qPrintable(esperado.toBrl()));
    std::printf(
        "deadlocks %lld (goal 0), other failures %lld\n", qlonglong(todos.deadlocks), qlonglong(todos.outrasFalhas));
    const double piorRecusa = CargaCaixa::percentil(todos.recusasMs, 1.0);
    std::printf("refusals %lld: p50 %.1f ms, p99 %.1f ms, worst %.1f ms (goal <= 1000 ms)\n",
        qlonglong(todos.recusasMs.size()), CargaCaixa::percentil(todos.recusasMs, 0.5),
        CargaCaixa::percentil(todos.recusasMs, 0.99), piorRecusa);
    for (auto i = todos.piorPorTexto.cbegin(); i != todos.piorPorTexto.cend(); ++i)
        std::printf("  refused (slowest %.1f ms) %s\n", i.value(), qPrintable(i.key()));
    for (const QString &t : todos.foraDoPortugues)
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

    const bool metas = perdidos == 0 && todos.deadlocks == 0 && todos.foraDoPortugues.isEmpty()
        && todos.outrasFalhas == 0 && piorRecusa <= 1000.0
        && (caixas < 40 || CargaCaixa::percentil(r.pagamentosMs, 0.99) < 300.0);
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
    Bench::meta(
        "cash desks (" + desks + "): payment p99", CargaCaixa::percentil(r.pagamentosMs, 0.99), caixas >= 40 ? 300 : 0);
    {
        Bench::Meta m;
        m.medida = "cash desks (" + desks + "): payments and sales a minute";
        m.mediana = porMinuto(r);
        m.unidade = "/min";
        Bench::registrar(m);
    }
    // Each round of the series against the one before: the growth.
    for (qsizetype i = 1; i < rodadas.size(); ++i) {
        Bench::Meta m;
        m.medida = "cash desks: " + QByteArray::number(rodadas.at(i).first) + " desks' throughput / "
            + QByteArray::number(rodadas.at(i - 1).first) + " desks'";
        m.mediana = rodadas.at(i - 1).second > 0 ? rodadas.at(i).second / rodadas.at(i - 1).second : 0;
        m.minimo = crescimentoMinimo(rodadas.at(i - 1).first, rodadas.at(i).first);
        m.unidade = "x";
        Bench::registrar(m);
    }
    zero("payments lost", perdidos, "payments");
    zero("deadlocks", todos.deadlocks, "deadlocks");
    zero("other failures", todos.outrasFalhas, "failures");
    zero("refusals not in Portuguese", todos.foraDoPortugues.size(), "texts");
    Bench::meta("cash desks (" + desks + "): slowest refusal", piorRecusa, 1000);
    // A lost payment or a deadlock fails at any size; concluir only judges
    // the timings on a school of the goals' size.
    const int codigo = Bench::concluir();
    return metas ? codigo : 1;
}
