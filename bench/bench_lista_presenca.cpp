// The attendance sheet of a class of forty on the bench school (50 000
// students in classes of forty, their rows spread over the table): the
// class's students listed as a click on the class does, beside the plain
// select of the same rows; then "lista_de_presenca" laid out on them, its
// first preview page and the whole sheet to PDF. Goals: the click under
// 50 ms (a first screen), the first page and the PDF each under 1 s, as
// every report's first page.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Database.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Registro.Subsistemas.h"
#include "Relatorio.h"
#include "Relatorio.Documento.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    if (!Bench::gerarEscola() || !Bench::gerarTurmas())
        return 1;
    const int runs = 9;
    const int turma = int(Bench::turmas() / 2 + 1);
    const QString daTurma = QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA = :t order by ID");
    const QVariantHash params{{QStringLiteral("t"), turma}};
    const qint64 esperados =
        Bench::contar(QStringLiteral("select count(*) from MATRICULAS_TURMAS where ID_TURMA = :t"), params);

    auto entidade = TClasseEntityLancamentoFrequencia::New();
    GridModel grade(nullptr);
    const auto listar = [&] {
        entidade->listarAlunos(turma, &grade);
        SqlDataSet &ds = entidade->alunos();
        for (ds.first(); !ds.eof(); ds.next())
            (void)ds.fieldByName(QStringLiteral("NOME_ALUNO")).asString();
    };
    listar();
    Bench::ler(daTurma, params, 1 << 30, 12);
    const double clique = Bench::medianMs(runs, listar);
    const double cliquePlano = Bench::medianMs(runs, [&] { Bench::ler(daTurma, params, 1 << 30, 12); });
    std::printf(
        "class %d: %lld students listed in %.2f ms (plain SQL %.2f ms)\n", turma, esperados, clique, cliquePlano);
    Bench::meta("attendance: a class's students listed (click)", clique, 50, cliquePlano);

    SqlDataSet &alunos = entidade->alunos();
    Relatorio r = Relatorio::doArquivo(QStringLiteral(BRENVALDOR_SOURCE_DIR "/relatorios/lista_de_presenca.rel"));
    r.vincular(QStringLiteral("frxDB_ListaDeFrequencia"), &alunos);
    int paginas = 0;
    bool desenhada = false;
    const double primeira = Bench::medianMs(runs, [&] {
        auto doc = r.preparar();
        desenhada = !doc->imagemPagina(0, 96).isNull();
        paginas = doc->totalPaginas();
    });
    const QString pdf = dir.filePath(QStringLiteral("lista_de_presenca.pdf"));
    const double inteira = Bench::medianMs(runs, [&] { r.exportarPdf(pdf); });
    std::printf("the sheet: %d pages, %lld bytes of PDF\n", paginas, qint64(QFile(pdf).size()));
    Bench::meta("attendance sheet of 40: first preview page", primeira, 1000);
    Bench::meta("attendance sheet of 40: whole sheet to PDF", inteira, 1000);
    // Every student of the class on the sheet, and a page drawn.
    return Bench::concluir(alunos.recordCount() == esperados
                && esperados >= std::min<qint64>(40, Bench::escala().alunos) && desenhada && paginas > 0
            ? 0
            : 1);
}
