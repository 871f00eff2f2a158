// Report engine: time to the first preview page and PDF throughput of a
// list of a fifth of the school's students, 10 000 rows at the default size
// (goals: first page under 1 s, at least 5 000 rows/s, judged at that size).
#include "Bench.Comum.h"
#include "DataSet.h"
#include "Relatorio.Documento.h"
#include "Relatorio.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int Linhas = int(std::max<qint64>(1, Bench::escala().alunos / 5));

// A list as the report windows print them: title, column heads, groups with
// totals, page totals and "page N of M" (which needs every page laid out
// before the first one shows).
const char *const Modelo = R"(
relatorio titulo="Lista de parcelas" papel=A4 margens=10 fonte="Arial,9"
banda titulo altura=14
    texto 0 0 190 9 "Lista de parcelas" fonte="14,negrito" alinhar=centro
    texto 120 9 70 5 "Emitido em [DATA] [HORA]" alinhar=direita
banda cabecalho_colunas altura=6
    texto 0 0 20 6 "Código" fonte=negrito moldura=base
    texto 20 0 80 6 "Aluno" fonte=negrito moldura=base
    texto 100 0 30 6 "Sala" fonte=negrito moldura=base
    texto 130 0 30 6 "Vencimento" fonte=negrito moldura=base
    texto 160 0 30 6 "Valor" fonte=negrito alinhar=direita moldura=base
banda cabecalho_grupo altura=7 grupo=frxDB_Lista.SALA
    texto 0 1 190 6 "Sala: [frxDB_Lista.SALA]" fonte=negrito fundo=#E8E8E8
banda dados altura=5 dados=frxDB_Lista
    texto 0 0 20 5 "[frxDB_Lista.ID]"
    texto 20 0 80 5 "[frxDB_Lista.NOME]"
    texto 100 0 30 5 "[frxDB_Lista.SALA]"
    texto 130 0 30 5 "[frxDB_Lista.VENCIMENTO]"
    texto 160 0 30 5 "[frxDB_Lista.VALOR]" alinhar=direita
banda rodape_grupo altura=6
    texto 60 0 130 6 "[CONTAGEM()] parcelas, [SOMA(frxDB_Lista.VALOR)]" alinhar=direita moldura=topo
banda resumo altura=8
    texto 60 1 130 6 "Total geral: [SOMA(frxDB_Lista.VALOR)]" fonte=negrito alinhar=direita
banda rodape_pagina altura=7
    texto 0 1 120 5 "Total da página: [SOMA(frxDB_Lista.VALOR)]"
    texto 120 1 70 5 "Página [PAGINA] de [PAGINAS]" alinhar=direita
)";

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta; // the PDF's
    Bench::prepararPasta(pasta);

    MemDataSet lista;
    lista.addField(QStringLiteral("ID"), FieldType::Integer);
    lista.addField(QStringLiteral("NOME"), FieldType::String, 60);
    lista.addField(QStringLiteral("SALA"), FieldType::String, 20);
    lista.addField(QStringLiteral("VENCIMENTO"), FieldType::Date);
    lista.addField(QStringLiteral("VALOR"), FieldType::Money);
    lista.createDataSet();
    for (int i = 1; i <= Linhas; ++i) {
        lista.append();
        lista.field(0).setValue(i);
        lista.field(1).setValue(QStringLiteral("ALUNO NÚMERO %1 DA ESCOLA").arg(i));
        lista.field(2).setValue(QStringLiteral("SALA %1").arg(i / 500 + 1));
        lista.field(3).setValue(QDate(2024, 1, 1).addDays(i % 365));
        lista.field(4).setValue(QVariant::fromValue(Money::fromUnits(1500000 + qint64(i) * 1234)));
        lista.post();
    }
    lista.first();

    Relatorio r = Relatorio::doTexto(QString::fromUtf8(Modelo), QStringLiteral("bench.rel"));
    r.vincular(QStringLiteral("frxDB_Lista"), &lista);

    // First preview page, with "page N of M" (every page laid out first).
    QElapsedTimer t;
    t.start();
    auto doc = r.preparar();
    QImage primeira = doc->imagemPagina(0, 96);
    const double primeiraComTotal = ms(t);
    const int paginas = doc->totalPaginas();

    // The same list without the page count: pages are laid out on demand.
    QString semTotal = QString::fromUtf8(Modelo);
    semTotal.replace(QStringLiteral(" de [PAGINAS]"), QString());
    Relatorio lazy = Relatorio::doTexto(semTotal, QStringLiteral("bench-lazy.rel"));
    lazy.vincular(QStringLiteral("frxDB_Lista"), &lista);
    t.restart();
    auto docLazy = lazy.preparar();
    primeira = docLazy->imagemPagina(0, 96);
    const double primeiraSobDemanda = ms(t);

    // The whole PDF.
    const QString pdf = pasta.filePath(QStringLiteral("lista.pdf"));
    t.restart();
    r.exportarPdf(pdf);
    const double tempoPdf = ms(t);

    std::printf("bench_relatorio: %d rows, %d pages\n", Linhas, paginas);
    std::printf("  first preview page (template with page count): %8.1f ms   (goal < 1000 ms)\n", primeiraComTotal);
    std::printf("  first preview page (laid out on demand):        %8.1f ms\n", primeiraSobDemanda);
    std::printf("  whole PDF:                                      %8.1f ms = %.0f rows/s   (goal >= 5000 rows/s)\n",
        tempoPdf, Linhas / (tempoPdf / 1000.0));
    Bench::meta("report list: first preview page (with page count)", primeiraComTotal, 1000);
    Bench::meta("report list: first preview page (laid out on demand)", primeiraSobDemanda, 0);
    Bench::Meta m;
    m.medida = "report list: whole PDF";
    m.mediana = Linhas / (tempoPdf / 1000.0);
    m.unidade = "rows/s";
    m.minimo = 5000;
    Bench::registrar(m);
    // A smaller list runs the engine end to end; its rates say nothing.
    return Bench::concluir();
}
