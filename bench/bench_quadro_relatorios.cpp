// The report frame's first screen for each report window on the bench
// school (1 000 000 instalments and their enrolments): the window created,
// its route's preselection made, shown and its first screen painted, with
// the count and totals it shows. The figure to hold is each window's own,
// release after release.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Database.h"
#include "Form.Relatorio.Historico.Matriculas.h"
#include "Form.Relatorio.Matriculas.Mes.h"
#include "Form.Relatorio.Matriculas.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Form.Relatorio.Mensalidades.Vencimento.Hoje.h"
#include "Form.Relatorio.Tipo.Matriculas.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

template <class J> void primeiraTela(const std::function<void(J &)> &preselecionar = {})
{
    J j;
    if (preselecionar)
        preselecionar(j);
    j.show();
    QApplication::processEvents();
    j.DBGrid1->repaint();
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
    if (!Bench::gerarEscola() || !Bench::gerarLembretes())
        return 1;
    std::printf("enrolments: %lld, instalments: %lld\n", Bench::contar(QStringLiteral("select count(*) from MATRICULA")),
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES")));

    struct Caso
    {
        const char *nome;
        std::function<void()> abrir;
        double meta = 0; // ms; 0: none
    };
    const QList<Caso> casos{
        {"Relatório de matrículas", [] { primeiraTela<TFormRelatorioMatriculas>(); }},
        {"Relatório de matrículas (dashboard: today's)",
            [] {
                primeiraTela<TFormRelatorioMatriculas>(
                    [](TFormRelatorioMatriculas &j) { j.selecionarMatriculasDataAtual(); });
            }},
        {"Histórico de matrículas", [] { primeiraTela<TFormRelatorioHistoricoMatriculas>(); }},
        {"Matrículas realizadas por mês", [] { primeiraTela<TFormRelatorioMatriculasMes>(); }},
        {"Relatório Tipos de Matrículas", [] { primeiraTela<TFormRelatorioTipoMatriculas>(); }},
        {"Mensalidades atrasadas (overdue preselected)",
            [] {
                primeiraTela<TFormRelatorioMensalidadesAtrasadas>(
                    [](TFormRelatorioMensalidadesAtrasadas &j) { j.selecionarMensalidadesHoje(); });
            },
            50},
        {"Mensalidades com vencimento para hoje",
            [] {
                primeiraTela<TFormMensalidadesVencimentoHoje>(
                    [](TFormMensalidadesVencimentoHoje &j) { j.selecionarMensalidadesAtual(); });
            }},
    };
    const int runs = 15;
    for (const Caso &c : casos) {
        c.abrir(); // warm the page cache
        const double ms = Bench::medianMs(runs, c.abrir);
        std::printf("%-48s first screen %8.2f ms\n", c.nome, ms);
        // The overdue report's first screen has its goal; the others are
        // figures to hold release after release.
        Bench::meta(QByteArray("report frame: ") + c.nome, ms, c.meta);
    }
    // The totals the windows asked for may still be counting: the worker is
    // stopped (its count cancelled) before the database and the application
    // go.
    SegundoPlano::encerrar();
    return Bench::concluir();
}
