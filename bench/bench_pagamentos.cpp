// The instalment list ("Quitar uma mensalidade") on the benchmark school of
// 1 000 000 instalments: opening the window to its first screen, and prefix
// searches by enrolment and by student name, each beside the plain SQL that
// reads the same first screen on the same connection.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Pagar.Mensalidade.h"
#include "Registro.Subsistemas.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50; // the rows a first screen shows

void report(const char *what, int linhas, double ours, double raw)
{
    std::printf(
        "%-44s %6d rows   program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, linhas, ours, raw, ours / raw);
}

// The window as the user opens it: made, shown, its first screen drawn.
int abrirJanela()
{
    TFormPagarMensalidade janela;
    janela.show();
    QCoreApplication::processEvents();
    return janela.DBGrid1->model()->rowCount();
}

// A search typed and confirmed with Enter; the rows of its first screen.
int buscar(TFormPagarMensalidade &janela, const QString &campo, const QString &texto)
{
    janela.cbPesquisar->setCurrentText(campo);
    janela.SearchBox1->setText(texto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.SearchBox1, &enter);
    QCoreApplication::processEvents();
    return janela.DBGrid1->model()->rowCount();
}

// Every column of the first screen's rows, as the grid reads them.
int plano(const QString &sql, const QVariantHash &params = {}) { return Bench::ler(sql, params, kTela, 23); }

// The enrolment numbers that start with the digits, as ranges.
QString faixas(const QString &digitos, QVariantHash &params)
{
    QStringList f;
    qint64 base = digitos.toLongLong(), escala = 1;
    for (int casas = int(digitos.size()); casas <= 10 && base * escala <= 2147483647LL; ++casas, escala *= 10) {
        const QString n = QString::number(f.size());
        params.insert(QStringLiteral("a") + n, base * escala);
        params.insert(QStringLiteral("b") + n, std::min<qint64>(2147483647LL, base * escala + escala - 1));
        f << QStringLiteral("ID_MATRICULA between :a%1 and :b%1").arg(n);
    }
    return f.join(QStringLiteral(" or "));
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
    {
        QElapsedTimer t;
        t.start();
        if (!Bench::gerarEscola())
            return 1;
        std::printf("generated the school (1 000 000 instalments) in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    {
        SqlDataSet lista;
        lista.setSQL(
            QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        lista.open();
        QStringList indices;
        for (lista.first(); !lista.eof(); lista.next())
            indices << lista.field(0).asString();
        lista.close();
        for (const QString &i : indices)
            Bench::executar(QStringLiteral("set statistics index %1").arg(i));
    }

    const int runs = 15;
    // Warm the page cache once for both sides.
    abrirJanela();
    plano(QStringLiteral("select * from MENSALIDADES where SITUACAO = 'Sim'"));

    int linhas = abrirJanela();
    report("opening the list (paid instalments)", linhas, Bench::medianMs(runs, [] { abrirJanela(); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("select * from MENSALIDADES where SITUACAO = 'Sim'")); }));

    TFormPagarMensalidade janela;
    janela.show();
    QCoreApplication::processEvents();
    for (const char *m : {"1", "123", "54321"}) {
        const QString texto = QString::fromLatin1(m);
        linhas = buscar(janela, QStringLiteral("Matricula"), texto);
        QVariantHash params;
        const QString sql = QStringLiteral("select * from MENSALIDADES where ") + faixas(texto, params);
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "\"Matricula\" starting with %s", m);
        report(rotulo, linhas, Bench::medianMs(runs, [&] { buscar(janela, QStringLiteral("Matricula"), texto); }),
            Bench::medianMs(runs, [&] { plano(sql, params); }));
    }
    for (const char *nome : {"MARIA", "ANA C", "WAGNER PINTO SOUZA"}) {
        const QString texto = QString::fromLatin1(nome);
        linhas = buscar(janela, QStringLiteral("Nome do Aluno"), texto);
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "\"Nome do Aluno\" starting with %s", nome);
        report(rotulo, linhas, Bench::medianMs(runs, [&] { buscar(janela, QStringLiteral("Nome do Aluno"), texto); }),
            Bench::medianMs(runs, [&] {
                plano(QStringLiteral("select * from MENSALIDADES where NOME_ALUNO starting with :p"),
                    {{QStringLiteral("p"), texto}});
            }));
    }
    // What a search by the number's text costs: every row read.
    {
        const double like = Bench::medianMs(
            3, [] { plano(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA like '54321%'")); });
        std::printf("%-44s (for comparison) plain SQL %8.2f ms\n", "\"Matricula\" LIKE '54321%' over the text", like);
    }
    return 0;
}
