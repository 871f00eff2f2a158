// "Relatório de produtos", the stock report, over the bench shop (20 000
// products for 50 000 students, one in twenty at or below its minimum): the
// window opened, "Estoque baixo" and "Estoque normal" clicked and a
// "Produto" search, each to its first screen painted and its count shown,
// beside the plain select and count of the same rows on the same
// connection. The levels compare two columns of every product, which no
// index serves: under 100 ms each, as a first screen that must read every
// product; the ratio to the plain SQL is shown (the window's own making
// weighs in it).
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Database.h"
#include "Form.Relatorio.Estoque.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <QComboBox>
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50;
const double kMeta = 100; // ms

const QString kBaixo = QStringLiteral("select * from PRODUTOS where QUANTIDADE_ATUAL <= QUANTIDADE_MINIMA");
const QString kNormal = QStringLiteral("select * from PRODUTOS where QUANTIDADE_ATUAL > QUANTIDADE_MINIMA");

void pronta(TFormRelatorioQuadro &j)
{
    SegundoPlano::aguardar();
    QApplication::processEvents();
    j.DBGrid1->repaint();
}

// A first screen and the count of the same rows.
void plano(const QString &sql, const QVariantHash &params = {})
{
    Bench::ler(sql, params, kTela, 21);
    Bench::contar(QStringLiteral("select count(*) from (") + sql + QStringLiteral(")"), params);
}

// The rows the grid holds when every one is at or below its minimum; -1
// when one is not.
int baixosListados(const QAbstractItemModel &m)
{
    int atual = -1, minima = -1;
    for (int c = 0; c < m.columnCount(); ++c) {
        const QString titulo = m.headerData(c, Qt::Horizontal).toString();
        if (titulo == QStringLiteral("Qtde. Atual"))
            atual = c;
        else if (titulo == QStringLiteral("Qtde. Mínima"))
            minima = c;
    }
    if (atual < 0 || minima < 0)
        return -1;
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.index(r, atual).data(Qt::EditRole).toDouble() > m.index(r, minima).data(Qt::EditRole).toDouble())
            return -1;
    return m.rowCount();
}

void medir(const char *nome, double programa, double plain)
{
    std::printf("%-46s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", nome, programa, plain, programa / plain);
    Bench::meta(QByteArray("Relatório de produtos: ") + nome, programa, kMeta, plain);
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
    if (!Bench::gerarEscola() || !Bench::gerarLoja())
        return 1;
    Bench::executar(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = mod(ID, 6) where mod(ID, 20) = 7"));
    const qint64 baixos = Bench::contar(QStringLiteral("select count(*) from (") + kBaixo + QStringLiteral(")"));
    std::printf("products: %lld, %lld of them at or below the minimum\n",
        Bench::contar(QStringLiteral("select count(*) from PRODUTOS")), baixos);
    const int runs = 9;

    const auto abrir = [] {
        TFormRelatorioQuadro j(RelatoriosEstoque::produtos());
        j.show();
        pronta(j);
    };
    abrir();
    plano(QStringLiteral("select * from PRODUTOS"));
    medir("opened (every product)", Bench::medianMs(runs, abrir),
        Bench::medianMs(runs, [] { plano(QStringLiteral("select * from PRODUTOS")); }));

    TFormRelatorioQuadro j(RelatoriosEstoque::produtos());
    j.show();
    pronta(j);
    auto *baixo = j.controle<QPushButton>("SpeedButton1");
    auto *normal = j.controle<QPushButton>("SpeedButton2");
    if (!baixo || !normal) {
        std::fprintf(stderr, "the stock level buttons are missing\n");
        return Bench::concluir(1);
    }
    const auto clicar = [&j](QPushButton *b) {
        return [&j, b] {
            b->click();
            pronta(j);
        };
    };
    clicar(baixo)();
    const int listados = baixosListados(*j.DBGrid1->model());
    medir("\"Estoque baixo\"", Bench::medianMs(runs, clicar(baixo)), Bench::medianMs(runs, [] { plano(kBaixo); }));
    medir("\"Estoque normal\"", Bench::medianMs(runs, clicar(normal)), Bench::medianMs(runs, [] { plano(kNormal); }));

    j.cbPesquisar->setCurrentText(QStringLiteral("Produto"));
    const auto buscar = [&j] {
        j.SearchBox1->setText(QStringLiteral("produto 12"));
        emit j.SearchBox1->returnPressed();
        pronta(j);
    };
    buscar();
    medir("\"Produto\" search (produto 12)", Bench::medianMs(runs, buscar), Bench::medianMs(runs, [] {
        plano(QStringLiteral("select * from PRODUTOS where PRODUTO starting with :p"),
            {{QStringLiteral("p"), QStringLiteral("PRODUTO 12")}});
    }));
    std::printf("  \"Estoque baixo\" listed %d low products first, of %lld\n", listados, baixos);
    return Bench::concluir(listados > 0 && listados <= baixos ? 0 : 1);
}
