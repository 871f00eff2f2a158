// After the sale, on the benchmark shop (200 000 sales, 1 000 000 sale
// instalments): "Reimpressão de recibos (Vendas)" and "Parcelas vendas"
// opened to their first screen, a customer-name prefix search and a date
// range in each, every figure beside the plain statement that reads the
// same screen through the client library. Goal: under 0.2 s each. The
// engine's plan of each statement is printed too: a list that opens on a
// screenful must never read a big table in NATURAL order.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Form.Parcela.Vendas.h"
#include "Form.Reimpressao.Recibo.Vendas.h"
#include "Registro.Subsistemas.h"
#include "Sessao.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50; // rows of a first screenful
// Only the program's figure is held to this goal; the plain SQL time is printed and recorded for
// comparison.
const double kMeta = 200.0; // ms
const int kRuns = 15;

// Any message is unexpected here: a search that fails shows one.
class Silencio : public Dialogs
{
public:
    // A message is printed and the run goes on: it changes neither the timings nor the exit code
    // by itself.
    void message(Kind, const QString &, const QString &text) override
    {
        std::printf("unexpected message: %s\n", qPrintable(text));
    }
    // Every question is answered no, and the file names below come back empty, so no box can hold
    // up a timed run.
    bool question(const QString &, const QString &) override { return false; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Prints one figure and records it through Bench::meta, so a measurement has to pass here to be
// among the registered ones.
void relatar(const char *what, double programa, double plano)
{
    std::printf("%-52s program %8.2f ms   plain SQL %8.2f ms   (goal under %.0f ms: %s)\n", what, programa, plano,
        kMeta, programa < kMeta ? "ok" : "OVER");
    // trimmed() drops the two leading spaces that indent a search under its window in the printed
    // table, so they stay out of the recorded name.
    Bench::meta("Pós-venda: " + QByteArray(what).trimmed(), programa, kMeta, plano);
}

// Runs outside the timed lambdas. simplified() folds the plan's line breaks into single spaces,
// which keeps each plan on one printed line.
void mostrarPlano(const char *what, const QString &sql, const QVariantHash &params = {})
{
    std::printf("  plan of %s: %s\n", what, qPrintable(Bench::plano(sql, params).simplified()));
}

// The grid painted: the rows a user sees are fetched and drawn.
void pintar(QTableView *grade)
{
    // Pending events go first, so that work queued by show() or by a search is done before the
    // paint. repaint() draws at once where update() would only queue a paint, which keeps the
    // drawing inside the measured time.
    QCoreApplication::processEvents();
    grade->repaint();
}

// A search typed in a window's box and confirmed with Enter.
void buscar(QLineEdit *caixa, const QString &texto)
{
    caixa->setText(texto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the window's key handling falls inside the
    // timed run. It doesn't take ownership of the event, which is why one on the stack will do.
    QCoreApplication::sendEvent(caixa, &enter);
}

// Both dates must be in place before the click, because click() fires the button's handlers at
// that moment.
void periodo(TEditData *inicio, TEditData *fim, QPushButton *pesquisar, const QDate &de, const QDate &ate)
{
    inicio->setDate(de);
    fim->setDate(ate);
    pesquisar->click();
}

// Customer names as the shop has them, typed in lower case and cut after
// the first letters of the second name ("ana cam"): a prefix that many
// sales and instalments share.
QStringList prefixos()
{
    QStringList l;
    // The command lives in an inner block so that it is destroyed, and its cursor with it, before
    // the transaction commits.
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    {
        Fb::Comando c(t,
            QStringLiteral("select first 200 ALUNO_CLIENTE from VENDAS_PRODUTOS where ID_CLIENTE_ALUNO <> 0 "
                           "order by ID"));
        c.executar();
        QVector<QVariant> linha;
        while (c.proxima(linha)) {
            const QStringList partes = linha.value(0).toString().split(QLatin1Char(' '));
            // A one-word name has no second part to cut and is skipped. "Ana Camila Souza" becomes
            // "ana cam". At most fifteen prefixes are gathered, and fewer may remain once
            // duplicates are removed, so callers wrap their index with the list's size.
            if (partes.size() > 1 && (l.size() < 15 || l.size() % 13 == 0))
                l << (partes[0] + QLatin1Char(' ') + partes[1].left(3)).toLower();
        }
    }
    t.commit();
    l.removeDuplicates();
    return l;
}

// A month of dates, a different one on each call, inside the shop's six
// years.
struct Meses
{
    int n = 0;
    std::pair<QDate, QDate> proximo()
    {
        // Call 0 starts 60 days ago, call 1 157 days ago and call 19 1903 days ago, a little over
        // five years; call 20 starts again at 60. Since between includes both ends, de to de + 30
        // covers 31 dates.
        const QDate de = Clock::today().addDays(-60 - 97 * (n++ % 20));
        return {de, de.addDays(30)};
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    {
        QElapsedTimer t;
        t.start();
        if (!Bench::gerarEscola() || !Bench::gerarLoja())
            return 1;
        std::printf("generated the school and the shop in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    // The session is entered and the dialogs replaced before the first window is created.
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    Silencio silencio;
    Dialogs::install(&silencio);
    const QStringList nomes = prefixos();
    // Without this check nomes.first() would read an empty list and the searches below would take
    // an index modulo zero.
    if (nomes.isEmpty()) {
        std::printf("no customer names in the shop\n");
        return 1;
    }
    const auto data = [](const QDate &d) { return QVariant(d); };

    // --- "Reimpressão de recibos (Vendas)"
    {
        const QString abrir = QStringLiteral("select * from VENDAS_PRODUTOS order by ID desc");
        // %1 is the prefix's own length: "ana cam" gives VARCHAR(7). The statement text therefore
        // changes with the length, and arg() must get the size of the very text that is bound.
        const QString porNome = QStringLiteral("select * from VENDAS_PRODUTOS where ALUNO_CLIENTE starting with "
                                               "CAST(:prefixo AS VARCHAR(%1)) order by ID desc");
        const QString porData =
            QStringLiteral("select * from VENDAS_PRODUTOS where DATA_VENDA between :d1 and :d2 order by ID desc");
        const QString itens = QStringLiteral("select * from ITENS_VENDAS where ID_VENDA = :I order by ID");
        // The sales' first screen, and (after a name search) the items of
        // the sale at its top, as the window lists them.
        const auto tela = [&](const QString &sql, const QVariantHash &p, bool comItens) {
            Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
            QVariant primeira;
            {
                Fb::Comando c(t, sql, p);
                c.executar();
                QVector<QVariant> linha;
                // The count is tested before proxima, so row 51 is never asked for. The statements
                // carry no row limit of their own; stopping here is what makes this a first-screen
                // figure.
                for (int n = 0; n < kTela && c.proxima(linha); ++n) {
                    // Column 0 is used below as the sale's ID. With no matching sale primeira
                    // stays an invalid QVariant, and the item read still runs with it.
                    if (n == 0)
                        primeira = linha.value(0);
                    // Turning each value into text charges the plain read for a conversion that a
                    // grid also needs to show it.
                    for (const QVariant &v : linha)
                        (void)v.toString();
                }
            }
            t.commit();
            if (comItens)
                Bench::ler(itens, {{QStringLiteral("I"), primeira}}, kTela, 9);
        };
        const QVariantHash umNome{{QStringLiteral("prefixo"), nomes.first()}};
        mostrarPlano("the opening", abrir);
        mostrarPlano("the name search", porNome.arg(nomes.first().size()), umNome);
        mostrarPlano("the date range", porData,
            {{QStringLiteral("d1"), data(Clock::today().addDays(-90))},
                {QStringLiteral("d2"), data(Clock::today().addDays(-60))}});

        // The window is created, shown, painted and destroyed in each run, so the opening figure
        // includes its destruction.
        const auto abrirJanela = [] {
            TFormReimpressaoReciboVendas j;
            j.show();
            pintar(j.DBGrid1);
        };
        // One opening outside the median, so that first-use costs don't weigh on the figure.
        abrirJanela();
        const double programa = Bench::medianMs(kRuns, abrirJanela);
        const double plano = Bench::medianMs(kRuns, [&] { tela(abrir, {}, false); });
        relatar("\"Reimpressão de recibos (Vendas)\" opened", programa, plano);

        // This window stays open for both searches below, which keeps its creation out of their
        // figures.
        TFormReimpressaoReciboVendas j;
        j.show();
        pintar(j.DBGrid1);
        // findText matches the whole text, case included, and gives -1 when it finds nothing,
        // which would leave the combo with no field selected.
        j.cbPesquisar->setCurrentIndex(j.cbPesquisar->findText(QStringLiteral("Cliente / Aluno")));
        int n = 0;
        QString ultimo;
        const double programaNome = Bench::medianMs(kRuns, [&] {
            ultimo = nomes[n++ % nomes.size()];
            buscar(j.SearchBox1, ultimo);
            pintar(j.DBGrid1);
        });
        // Back to the first name, so the plain statement goes through the prefixes in the same
        // order as the window did.
        n = 0;
        const double planoNome = Bench::medianMs(kRuns, [&] {
            const QString nome = nomes[n++ % nomes.size()];
            tela(porNome.arg(nome.size()), {{QStringLiteral("prefixo"), nome}}, true);
        });
        relatar("  a \"Cliente / Aluno\" prefix search", programaNome, planoNome);
        // Must come before the date search, which loads other rows into the same grid.
        std::printf(
            "  (\"%s\": %d sales fetched for the first screen)\n", qPrintable(ultimo), j.DBGrid1->model()->rowCount());

        Meses m;
        const double programaData = Bench::medianMs(kRuns, [&] {
            const auto [de, ate] = m.proximo();
            periodo(j.edtDataInicial, j.edtDataFinal, j.sbPesquisarData, de, ate);
            pintar(j.DBGrid1);
        });
        // Resets the counter, so the plain statement gets the same sequence of months as the
        // window.
        m = {};
        const double planoData = Bench::medianMs(kRuns, [&] {
            const auto [de, ate] = m.proximo();
            tela(porData, {{QStringLiteral("d1"), data(de)}, {QStringLiteral("d2"), data(ate)}}, false);
        });
        relatar("  a sale-date range (a month)", programaData, planoData);
    }

    // --- "Parcelas vendas"
    {
        const QString abrir = QStringLiteral("select * from PARCELAS_VENDAS order by id desc");
        const QString porNome = QStringLiteral(
            "select * from PARCELAS_VENDAS where NOME_CLIENTE starting with CAST(:prefixo AS VARCHAR(%1))");
        // Neither this nor the name search has an order by, so the first 50 rows come in whatever
        // order the engine finds them.
        const QString porData =
            QStringLiteral("select * from PARCELAS_VENDAS where DATA_VENCIMENTO between :d1 and :d2");
        const auto tela = [](const QString &sql, const QVariantHash &p) { Bench::ler(sql, p, kTela, 20); };
        mostrarPlano("the opening", abrir);
        mostrarPlano("the name search", porNome.arg(nomes.first().size()),
            {{QStringLiteral("prefixo"), nomes.first().toUpper()}});
        mostrarPlano("the due-date range", porData,
            {{QStringLiteral("d1"), data(Clock::today().addDays(-90))},
                {QStringLiteral("d2"), data(Clock::today().addDays(-60))}});

        const auto abrirJanela = [] {
            TFormParcelaVendas j;
            j.show();
            pintar(j.DBGrid1);
        };
        abrirJanela();
        const double programa = Bench::medianMs(kRuns, abrirJanela);
        const double plano = Bench::medianMs(kRuns, [&] { tela(abrir, {}); });
        relatar("\"Parcelas vendas\" opened", programa, plano);

        TFormParcelaVendas j;
        j.show();
        pintar(j.DBGrid1);
        // The label starts with a small c here, unlike the receipts window's; findText would miss
        // the other spelling.
        j.cbPesquisar->setCurrentIndex(j.cbPesquisar->findText(QStringLiteral("cliente / Aluno")));
        int n = 0;
        QString ultimo;
        const double programaNome = Bench::medianMs(kRuns, [&] {
            ultimo = nomes[n++ % nomes.size()];
            buscar(j.SearchBox1, ultimo);
            pintar(j.DBGrid1);
        });
        n = 0;
        const double planoNome = Bench::medianMs(kRuns, [&] {
            // The window is given the prefix in lower case; only the plain statement upper-cases
            // it, as the plan above does.
            const QString nome = nomes[n++ % nomes.size()].toUpper();
            tela(porNome.arg(nome.size()), {{QStringLiteral("prefixo"), nome}});
        });
        relatar("  a \"cliente / Aluno\" prefix search", programaNome, planoNome);
        std::printf("  (\"%s\": %d instalments fetched for the first screen)\n", qPrintable(ultimo),
            j.DBGrid1->model()->rowCount());

        Meses m;
        const double programaData = Bench::medianMs(kRuns, [&] {
            const auto [de, ate] = m.proximo();
            periodo(j.edtDataInicial, j.edtDataFinal, j.sbPesquisarData, de, ate);
            pintar(j.DBGrid1);
        });
        m = {};
        const double planoData = Bench::medianMs(kRuns, [&] {
            const auto [de, ate] = m.proximo();
            tela(porData, {{QStringLiteral("d1"), data(de)}, {QStringLiteral("d2"), data(ate)}});
        });
        relatar("  a due-date range (a month)", programaData, planoData);
    }
    // silencio is a local of main, so the installed pointer is withdrawn before the object goes.
    Dialogs::install(nullptr);
    return Bench::concluir();
}
