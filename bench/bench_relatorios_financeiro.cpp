// "Relatório Mensalidades" and "Mensalidades atrasadas por responsável" on
// a school of 1 000 000 instalments: each window created and shown, its
// first screen painted and its totals worked out, beside the plain
// statements of the same rows on the same connection (goal <= 1.5x).
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "Database.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Mensalidades.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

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

template <class Abrir> auto janela(Abrir criar)
{
    return [criar] {
        auto j = criar();
        j->show();
        QApplication::processEvents();
        j->DBGrid1->repaint();
        // The totals come from the background worker: wait for them, so the
        // figure is the whole of what the window shows.
        SegundoPlano::aguardar();
        QApplication::processEvents();
    };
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

    auto mensalidades = janela([] { return std::make_unique<TFormRelatorioMensalidades>(); });
    mensalidades();
    mensalidadesPlano();
    report("\"Relatório Mensalidades\": first screen and total", Bench::medianMs(runs, mensalidades),
        Bench::medianMs(runs, mensalidadesPlano));

    auto responsavel = janela(
        [] { return std::make_unique<TFormRelatorioQuadro>(RelatoriosFinanceiro::mensalidadesPorResponsavel()); });
    responsavel();
    responsavelPlano();
    report("guardian window: overdue fees and two totals", Bench::medianMs(runs, responsavel),
        Bench::medianMs(runs, responsavelPlano));
    return 0;
}
