// "Relatório Mensalidades" and "Mensalidades atrasadas por responsável" on
// a school of 1 000 000 instalments: each window created and shown, its
// first screen painted and its totals worked out, beside the plain
// statements of the same rows on the same connection (goal <= 1.5x); the
// first screen under 50 ms and the totals 20 ms after it.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "Classe.Relatorio.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Mensalidades.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kTela = 50;

void report(const char *what, double janela, double raw)
{
    std::printf("%-52s window %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, janela, raw, janela / raw);
}

void totais(const QString &sql, const QVariantHash &p)
{
    Bench::ler(QStringLiteral("select count(*), sum(VALOR_PARCELA) from (") + sql + QStringLiteral(")"), p, 1, 2);
}

void mensalidadesPlano()
{
    Bench::ler(QStringLiteral("select * from MENSALIDADES order by id desc"), {}, kTela, 23);
    totais(QStringLiteral("select * from MENSALIDADES"), {});
}

void responsavelPlano()
{
    const QString sql =
        QStringLiteral("select * from REL_MENSALIDADES_CONTATO where SITUACAO = :S and DATA_VENCIMENTO < :D");
    const QVariantHash p{{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}};
    Bench::ler(sql, p, kTela, 20);
    totais(sql, p);
}

// The window opened `runs` times: the medians of its first screen, of its
// totals shown after that screen (the background worker's part), and of the
// whole.
struct Tempos
{
    double tela, totais, tudo;
    double leitura; // the totals as the window reads them on its statement
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Abrir> Tempos janela(int runs, Abrir criar)
{
    std::vector<double> tela, totais, tudo, leitura;
    double soma = 0;
    // The totals' figures are the short ones: they set how many openings
    // the medians need (Bench::maisUmaLeitura; a window that only reads).
    const auto curta = [&] { return totais.empty() ? 0.0 : std::min(mediana(totais), mediana(leitura)); };
    for (int i = 0; Bench::maisUmaLeitura(i, runs, soma, curta()); ++i) {
        QElapsedTimer t;
        t.start();
        auto j = criar();
        j->show();
        QApplication::processEvents();
        j->DBGrid1->repaint();
        const double primeira = double(t.nsecsElapsed()) / 1e6;
        // The totals come from the background worker: wait for them, so the
        // figure is the whole of what the window shows.
        SegundoPlano::aguardar();
        QApplication::processEvents();
        const double fim = double(t.nsecsElapsed()) / 1e6;
        tela.push_back(primeira);
        totais.push_back(fim - primeira);
        tudo.push_back(fim);
        soma += fim;
        // The totals come in the event-loop turn that paints the first
        // screen when the fee summaries answer them: timed apart as well.
        SqlDataSet &ds = j->consulta().dados();
        QElapsedTimer l;
        l.start();
        (void)ConsultaRelatorio::totais(ds.sql(), ds.params(), QStringLiteral("VALOR_PARCELA"));
        leitura.push_back(double(l.nsecsElapsed()) / 1e6);
    }
    return {mediana(tela), mediana(totais), mediana(tudo), mediana(leitura)};
}

// The whole window beside the plain statements, then its parts: a first
// screen under 50 ms, as every first screen, and totals that follow it
// within 20 ms at any size.
void medir(const QByteArray &nome, const Tempos &t, double plano)
{
    report(nome.constData(), t.tudo, plano);
    Bench::meta(nome + ": first screen and totals", t.tudo, 0, plano, 1.5);
    Bench::meta(nome + ": first screen", t.tela, 50);
    Bench::Meta m;
    m.medida = nome + ": totals after the first screen";
    m.mediana = t.totais;
    m.ate = 20;
    m.plana = true;
    Bench::registrar(m);
    Bench::Meta lida;
    lida.medida = nome + ": totals read on the window's statement";
    lida.mediana = t.leitura;
    lida.ate = 20;
    lida.plana = true;
    Bench::registrar(lida);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    if (!Bench::gerarEscola())
        return 1;
    std::printf("instalments: %lld, overdue: %lld\n",
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES")),
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO < current_date and "
                                     "SITUACAO = 'Nao'")));
    const int runs = 9;

    const auto mensalidades = [] { return std::make_unique<TFormRelatorioMensalidades>(); };
    janela(1, mensalidades); // warm the page cache
    mensalidadesPlano();
    medir("\"Relatório Mensalidades\"", janela(runs, mensalidades), Bench::medianaDeLeitura(runs, mensalidadesPlano));

    const auto responsavel = [] {
        return std::make_unique<TFormRelatorioQuadro>(RelatoriosFinanceiro::mensalidadesPorResponsavel());
    };
    janela(1, responsavel);
    responsavelPlano();
    medir("guardian window (overdue fees, two totals)", janela(runs, responsavel),
        Bench::medianaDeLeitura(runs, responsavelPlano));
    return Bench::concluir();
}
