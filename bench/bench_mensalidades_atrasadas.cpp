// "Mensalidades atrasadas" on a school of 1 000 000 instalments: the window
// as its dashboard route opens it (created, overdue fees preselected,
// shown, first screen painted, count and total) and a "Nome" search with
// its totals, each beside the plain statements of the same rows (each with
// its last reminder: every overdue instalment was reminded twice) on the
// same connection (goal <= 1.5x and under 0.3 s).
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "Database.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50;
const QString kPlano = QStringLiteral(" PLAN (M INDEX (MENSALIDADES_SITUACAO_VENC))");
// The same rows as the window's, with each one's last reminder; counted
// without it, as the window's count is (the reminder is read for the rows
// fetched only).
const QString kLinhas = QStringLiteral("SELECT M.*, (SELECT MAX(L.DATA_HORA) FROM LEMBRETES_MENSALIDADES L "
                                       "WHERE L.ID_MENSALIDADE = M.ID) AS ULTIMO_LEMBRETE FROM MENSALIDADES M ");
const QString kContadas = QStringLiteral("SELECT * FROM MENSALIDADES M ");

void report(const char *what, double janela, double raw)
{
    std::printf("%-52s window %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, janela, raw, janela / raw);
    Bench::meta(what, janela, 300, raw, 1.5);
}

QVariantHash hoje() { return {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), QStringLiteral("Nao")}}; }

void abrirPlano()
{
    const QString where = QStringLiteral("WHERE DATA_VENCIMENTO <:D AND SITUACAO =:S") + kPlano;
    Bench::ler(kLinhas + where, hoje(), kTela, 24);
    Bench::ler(QStringLiteral("select count(*), sum(VALOR_PARCELA) from (") + kContadas + where + QStringLiteral(")"),
        hoje(), 1, 2);
}

void nomePlano(const QString &prefixo)
{
    QVariantHash p = hoje();
    p.insert(QStringLiteral("valor"), prefixo + QLatin1Char('%'));
    p.insert(QStringLiteral("prefixo"), prefixo);
    const QString where = QStringLiteral("WHERE NOME_ALUNO LIKE :valor and NOME_ALUNO starting with :prefixo AND "
                                         "DATA_VENCIMENTO <:D AND SITUACAO =:S");
    Bench::ler(kLinhas + where, p, kTela, 24);
    Bench::ler(QStringLiteral("select count(*), sum(VALOR_PARCELA) from (") + kContadas + where + QStringLiteral(")"),
        p, 1, 2);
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
    std::printf("instalments: %lld, overdue: %lld\n",
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES")),
        Bench::contar(QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO < current_date and "
                                     "SITUACAO = 'Nao'")));

    const int runs = 15;
    auto abrir = [] {
        TFormRelatorioMensalidadesAtrasadas j;
        j.selecionarMensalidadesHoje();
        j.show();
        QApplication::processEvents();
        j.DBGrid1->repaint();
        // The count and total come from the background worker: wait for
        // them, so the figure is the whole of what the window shows.
        SegundoPlano::aguardar();
        QApplication::processEvents();
    };
    abrir();
    abrirPlano();
    report("open through the dashboard route (screen, count, total)", Bench::medianMs(runs, abrir),
        Bench::medianMs(runs, abrirPlano));

    TFormRelatorioMensalidadesAtrasadas j;
    j.selecionarMensalidadesHoje();
    j.show();
    SegundoPlano::aguardar();
    QApplication::processEvents();
    j.cbPesquisar->setCurrentText(QStringLiteral("Nome"));
    auto buscar = [&j] {
        j.SearchBox1->setText(QStringLiteral("mar"));
        emit j.SearchBox1->returnPressed();
        j.DBGrid1->repaint();
    };
    buscar();
    nomePlano(QStringLiteral("MAR"));
    report("\"Nome\" search (mar) with count and total", Bench::medianMs(runs, buscar),
        Bench::medianMs(runs, [] { nomePlano(QStringLiteral("MAR")); }));
    std::printf("   (shown: %s rows, %s)\n", qPrintable(j.lblTotalRegistros->text()), qPrintable(j.lblTotal->text()));
    return Bench::concluir();
}
