// The enrolment reports over 100 000 enrolments: the first screen of
// "Relatório de matrículas" and a prefix search with its count, each beside
// the plain statements through the same client library (goal <= 1.5x); and
// the enrolment history of every enrolment printed to PDF (goals: first
// preview page under 1 s, at least 5 000 rows/s).
#include "Bench.Comum.h"
#include "Registro.Subsistemas.h"
#include "Classe.Relatorio.Historico.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "DataSet.h"
#include "Form.Relatorio.Matriculas.h"
#include "GridModel.h"
#include "Relatorio.Documento.h"
#include "Relatorio.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50; // rows of a first screenful
// The insert loop in main runs up to this number. It is set at namespace scope, before the body of
// main runs, so nothing main does can change it.
const int kMatriculas = int(Bench::escala().matriculas());

// The ratio is report time over raw time: 3 ms against 2 ms gives 1.50, right on the goal. The 0
// handed to Bench::meta stands where other calls put a limit in milliseconds, so here the ratio is
// the goal.
void report(const char *what, double janela, double raw)
{
    std::printf("%-55s report %8.3f ms   raw %8.3f ms   ratio %5.2f (goal <= 1.5)\n", what, janela, raw, janela / raw);
    Bench::meta(what, janela, 0, raw, 1.5);
}

// Taken from nanoseconds because elapsed() counts whole milliseconds and would drop the fraction.
double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The window as the route makes it: created, shown, its grid painted.
void primeiraTela()
{
    TFormRelatorioMatriculas j;
    j.show();
    // Handles the events that showing the window has queued, so their cost falls inside the
    // measured call. The repaint that follows paints at once instead of waiting for the event
    // loop.
    QApplication::processEvents();
    j.DBGrid1->repaint();
}

// The query class as the window drives it: made (opening its source),
// listed, a screenful read.
void lerTela(SqlDataSet &ds)
{
    int n = 0;
    // The row limit is tested after next(), so with more than 50 rows the data set has already
    // moved to the 51st when the loop ends. An empty result ends it at once.
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        for (int c = 0; c < ds.fieldCount(); ++c)
            (void)ds.field(c).asString();
}

void primeiraTelaConsulta()
{
    // Declared before the entity that is given its address, so it is destroyed after it.
    GridModel grade(nullptr);
    auto m = TEntityRelatorioMatriculas::New();
    m->listarGrid(&grade);
    lerTela(m->dados());
}

void pesquisaConsulta(const QString &texto)
{
    GridModel grade(nullptr);
    // Static, so it is built on the first call and reused. main makes that first call outside the
    // timing, which leaves the medians with the search, the reading and the count.
    static auto m = TEntityRelatorioMatriculas::New();
    m->getCampo(QStringLiteral("NOME_ALUNO")).getValor(texto).sqlPesquisa().listarGrid(&grade);
    lerTela(m->dados());
    (void)m->totalRegistros();
}

// The same rows read plainly: every column of a screenful.
void primeiraTelaPlana() { Bench::ler(QStringLiteral("select * from MATRICULA"), {}, kTela, 30); }

void pesquisaPlana(const QString &prefixo)
{
    // For the prefix MAR, valor is "MAR%" and prefixo is "MAR". Firebird cannot use an index for a
    // LIKE against a parameter, but it can for STARTING WITH, so the second condition narrows the
    // search without changing which names match.
    const QVariantHash p{{QStringLiteral("valor"), prefixo + QLatin1Char('%')}, {QStringLiteral("prefixo"), prefixo}};
    Bench::ler(QStringLiteral("select * from MATRICULA where NOME_ALUNO LIKE :valor and NOME_ALUNO starting with "
                              ":prefixo"),
        p, kTela, 30);
    Bench::contar(QStringLiteral("select count(*) from MATRICULA where NOME_ALUNO LIKE :valor and NOME_ALUNO starting "
                                 "with :prefixo"),
        p);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, since Qt picks its platform plugin there.
    // Offscreen lets the windows paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    // The lists name their columns through the subsystems' descriptions.
    Subsistemas::registrar();
    {
        QElapsedTimer t;
        t.start();
        // The values derive from i, so the same scale gives the same names. For i = 5 the name is
        // MARIA SILVA 5; MARIA SILVA comes back at 45, 85 and 125, so the search "maria silva 1"
        // first matches 125. Student numbers wrap round from 1 to the number of students, and
        // dates reach back from today by up to 2199 days.
        Bench::executar(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, TIPO_MATRICULA, ID_PACOTE, PACOTE, DATA_MATRICULA, "
            "VALOR_TOTAL_PARCELADO, VALOR_POR_PARCELA, QUANTIDADE_PARCELAS, VALOR_MATRICULA, SITAUCAO_MATRICULA, "
            "CONSULTOR, NOME_FUNCIONARIO, CARNE_ENTREGUE) values (:i, 1 + mod(:i, {ALUNOS}), "
            "decode(mod(:i, 8), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DANIEL', 4, 'JOÃO', 5, 'MARIA', 6, 'PAULO', "
            "'SOFIA') || ' ' || decode(mod(:i * 7, 5), 0, 'SILVA', 1, 'SOUZA', 2, 'LIMA', 3, 'COSTA', 'ROCHA') || "
            "' ' || :i, decode(mod(:i, 3), 0, 'REGULAR', 1, 'BOLSA', 'CONVÊNIO'), 1 + mod(:i, 12), "
            "'PACOTE ' || (1 + mod(:i, 12)), dateadd(-mod(:i * 37, 2200) day to current_date), 1800, 150, 12, 90, "
            "decode(mod(:i, 10), 0, 'Trancada', 1, 'Cancelada', 2, 'Finalizada', 'ATIVA'), 'CONSULTOR ' || mod(:i, 9), "
            "'SECRETARIA', iif(mod(:i, 4) = 0, 'NAO', 'SIM')); i = i + 1; end end")
                            .arg(kMatriculas)
                            .replace(QStringLiteral("{ALUNOS}"), QString::number(Bench::escala().alunos)));
        std::printf("seeded %lld enrolments in %.0f ms\n",
            Bench::contar(QStringLiteral("select count(*) from MATRICULA")), double(t.elapsed()));
    }

    const int runs = 15;
    primeiraTela(); // warm the page cache once for both sides
    primeiraTelaPlana();
    report("first screen of \"Relatório de matrículas\" (query class)", Bench::medianaDeLeitura(runs, primeiraTelaConsulta),
        Bench::medianaDeLeitura(runs, primeiraTelaPlana));
    std::printf("%-55s window %8.3f ms   (created, shown, grid painted)\n", "first screen of the window itself",
        Bench::medianaDeLeitura(runs, primeiraTela));
    // One name in eight starts with MARIA, so "mar" is a broad search and "maria silva 1" a narrow
    // one. Both sides run once untimed before their medians.
    for (const char *texto : {"mar", "maria silva 1"}) {
        const QString t = QString::fromUtf8(texto);
        pesquisaConsulta(t);
        pesquisaPlana(t.toUpper());
        report(QStringLiteral("prefix search (%1) with its count (query class)").arg(t).toUtf8().constData(),
            Bench::medianaDeLeitura(runs, [&] { pesquisaConsulta(t); }),
            Bench::medianaDeLeitura(runs, [&] { pesquisaPlana(t.toUpper()); }));
    }

    // This window stays open for the searches below, so its creation is not part of their time.
    TFormRelatorioMatriculas j;
    j.show();
    QApplication::processEvents();
    j.cbPesquisar->setCurrentText(QStringLiteral("Nome"));
    auto buscar = [&j](const QString &texto) {
        j.SearchBox1->setText(texto);
        // Emitting the signal by hand starts the search without a key event.
        emit j.SearchBox1->returnPressed();
        j.DBGrid1->repaint();
    };
    buscar(QStringLiteral("mar"));
    pesquisaPlana(QStringLiteral("MAR"));
    report("prefix search (mar) in the window, grid painted",
        Bench::medianaDeLeitura(runs, [&] { buscar(QStringLiteral("mar")); }),
        Bench::medianaDeLeitura(runs, [] { pesquisaPlana(QStringLiteral("MAR")); }));
    std::printf("   (count shown: %s)\n", qPrintable(j.lblTotalRegistros->text()));

    // The history of every enrolment, printed.
    auto historico = TEntityRelatorioHistoricoMatriculas::New();
    GridModel grade(nullptr);
    historico->listarGrid(&grade);
    Relatorio r =
        Relatorio::doArquivo(QStringLiteral(BRENVALDOR_SOURCE_DIR "/relatorios/relatorio_historico_matricula.rel"));
    // The report is given the address of the data, so historico has to outlive r; being declared
    // earlier, it does. The binding comes before preparar().
    r.vincular(QStringLiteral("frxDB_HistoricoMatriculas"), &historico->dados());
    QElapsedTimer t;
    // The preview time covers preparing the report and drawing page 0 at 96 dpi. The restart
    // further down times the PDF export apart from it.
    t.start();
    auto doc = r.preparar();
    QImage primeira = doc->imagemPagina(0, 96);
    const double primeiraPagina = ms(t);
    const QString pdf = dir.filePath(QStringLiteral("historico.pdf"));
    t.restart();
    r.exportarPdf(pdf);
    const double tempoPdf = ms(t);
    // Rows over seconds: 100 000 rows in 10 000 ms are 10 000 rows/s, twice the goal. The count is
    // read after the export.
    const double porSegundo = historico->dados().fetchedCount() / (tempoPdf / 1000.0);
    std::printf(
        "relatorio_historico_matricula, %d rows, %d pages\n", historico->dados().fetchedCount(), doc->totalPaginas());
    std::printf("  first preview page:  %8.1f ms   (goal < 1000 ms)\n", primeiraPagina);
    std::printf("  whole PDF:           %8.1f ms = %.0f rows/s   (goal >= 5000 rows/s)\n", tempoPdf, porSegundo);
    Bench::meta("enrolment history: first preview page", primeiraPagina, 1000);
    // Here a higher figure is better, so the goal goes in as a minimum through the structure, not
    // as an upper limit through Bench::meta.
    Bench::Meta m;
    m.medida = "enrolment history: whole PDF";
    m.mediana = porSegundo;
    m.unidade = "rows/s";
    m.minimo = 5000;
    Bench::registrar(m);
    return Bench::concluir();
}
