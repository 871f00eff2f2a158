// The enrolment statistics by month on the bench school (100 000 enrolments
// over six years): each of the four month windows opened on the current
// month, "Total de matrículas por mês" searched for a whole year, and the
// year's chart drawn through the window's "Gráfico" button, each beside the
// plain select of the same view on the same connection. Every figure groups
// all the enrolments: a window opened or searched under 100 ms (a first
// screen that must read them all), the chart, a window of its own drawn on
// the year, under 300 ms as bench_estatisticas' counts. The ratio to the
// plain SQL is shown (the windows' own making weighs in it).
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "Database.h"
#include "Form.Graficos.Matriculas.h"
#include "Form.Relatorio.Totais.Mes.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const double kMetaTela = 100; // ms
const double kMetaGrafico = 300; // ms

struct Janela
{
    TFormRelatorioTotaisMes::Tipo tipo;
    const char *nome;
    const char *view;
};

const Janela kJanelas[] = {
    {TFormRelatorioTotaisMes::Finalizadas, "Matrículas Finalizadas Mês", "VISUALIZAR_TOTAL_FINALIZADAS"},
    {TFormRelatorioTotaisMes::Canceladas, "Matrículas Canceladas Mês", "VISUALIZAR_TOTAL_CANCELADAS"},
    {TFormRelatorioTotaisMes::Trancadas, "Matrículas Trancadas Mês", "VISUALIZAR_TOTAL_TRANCADAS"},
    {TFormRelatorioTotaisMes::Total, "Total de matrículas por mês", "REL_QTDE_MATRICULAS_MES"},
};

QString mesAtual() { return QString::number(Clock::today().month()); }
QString anoAtual() { return QString::number(Clock::today().year()); }

void pronta(TFormRelatorioQuadro &j)
{
    SegundoPlano::aguardar();
    QApplication::processEvents();
    j.DBGrid1->repaint();
}

// What the window shows on opening: the current month of the current year.
void mesPlano(const char *view)
{
    Bench::ler(QStringLiteral("select * from %1 where MES = :M and ANO = :A").arg(QString::fromLatin1(view)),
        {{QStringLiteral("M"), mesAtual()}, {QStringLiteral("A"), anoAtual()}}, 50, 3);
}

int anoPlano(const char *view)
{
    return Bench::ler(QStringLiteral("select * from %1 where ANO = :A").arg(QString::fromLatin1(view)),
        {{QStringLiteral("A"), anoAtual()}}, 50, 3);
}

void medir(const QByteArray &nome, double programa, double plano, double meta = kMetaTela)
{
    std::printf("%-52s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", nome.constData(), programa, plano,
        programa / plano);
    Bench::meta(nome, programa, meta, plano);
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
    // Some of each state, so that every window has months to group.
    Bench::executar(QStringLiteral("update MATRICULA set SITAUCAO_MATRICULA = decode(mod(ID, 7), 1, 'Finalizada', 2, "
                                   "'Trancada', 3, 'Cancelada', SITAUCAO_MATRICULA)"));
    // That update left an old version of every enrolment behind. A school's
    // enrolments change a few at a time and the engine collects what they
    // leave as it goes; here one read of the whole table collects it before
    // anything is timed, so no measure pays for the bench's own setup.
    Bench::coletarVersoes({QStringLiteral("MATRICULA")});
    const int runs = 9;

    for (const Janela &d : kJanelas) {
        const auto abrir = [&d] {
            TFormRelatorioTotaisMes j(d.tipo);
            j.show();
            pronta(j);
        };
        abrir(); // warm the page cache
        mesPlano(d.view);
        medir(QByteArray(d.nome) + ": opened on this month", Bench::medianMs(runs, abrir),
            Bench::medianMs(runs, [&d] { mesPlano(d.view); }));
    }

    TFormRelatorioTotaisMes j(TFormRelatorioTotaisMes::Total);
    j.show();
    pronta(j);
    auto *ano = j.controle<QPushButton>("SpeedButton2");
    auto *grafico = j.controle<QPushButton>("SpeedButton3");
    if (!ano || !grafico || j.valor("edtPesquisarAno") != anoAtual()) {
        std::fprintf(stderr, "the window's year search or chart button is missing\n");
        return Bench::concluir(1);
    }
    const auto porAno = [&] {
        ano->click();
        pronta(j);
    };
    porAno();
    const int meses = anoPlano("REL_QTDE_MATRICULAS_MES");
    medir("Total de matrículas por mês: the year searched", Bench::medianMs(runs, porAno),
        Bench::medianMs(runs, [] { anoPlano("REL_QTDE_MATRICULAS_MES"); }));
    if (j.DBGrid1->model()->rowCount() != meses) {
        std::fprintf(stderr, "the year lists %d months, the view %d\n", j.DBGrid1->model()->rowCount(), meses);
        return Bench::concluir(1);
    }

    // The chart is a modal window: drawn, then closed as soon as it shows.
    int colunas = -1;
    const auto desenhar = [&] {
        QTimer::singleShot(0, [&] {
            auto *g = qobject_cast<TFormGraficosMatriculas *>(QApplication::activeModalWidget());
            if (!g)
                return;
            g->grafico()->repaint();
            colunas = int(g->colunas().size());
            g->close();
        });
        grafico->click();
    };
    desenhar();
    medir("Total de matrículas por mês: the year's chart drawn", Bench::medianMs(runs, desenhar),
        Bench::medianMs(runs, [] { anoPlano("REL_QTDE_MATRICULAS_MES"); }), kMetaGrafico);
    std::printf("  the chart shows %d months, the view lists %d\n", colunas, meses);
    return Bench::concluir(colunas == meses ? 0 : 1);
}
