// "Lista de matrículas" over 100 000 enrolments: the window's first screen
// (every enrolment) and the detail refresh of a click on an enrolment, each
// beside the plain statements through the same client library (goals: first
// screen <= 1.5x, a detail refresh under 100 ms); and the record sheet's
// query class made (its seven sources opened on no row).
#include "Bench.Comum.h"
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "DataSet.h"
#include "Form.Relatorio.Lista.Matriculas.h"
#include "GridModel.h"
#include "Paginas.Ficha.Aluno.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int kTela = 50; // rows of a first screenful
// Initialised with the namespace's statics, before main makes the QApplication, so escala() has to
// work without one.
const int kMatriculas = int(Bench::escala().matriculas());

// The text in meta is only printed; the limits recorded are ateMs and razao, so a goal is changed
// in both places. The query's first screen, for instance, prints "(goal <= 1.5)" and passes 0 and
// 1.5.
void report(const char *what, double janela, double raw, const char *meta, double ateMs = 0, double razao = qQNaN())
{
    std::printf("%-50s %8.3f ms   raw %8.3f ms   ratio %5.2f %s\n", what, janela, raw, janela / raw, meta);
    Bench::meta(QByteArray("Lista de matrículas: ") + what, janela, ateMs, raw, razao);
}

// Stops at kTela rows or at the end of the data, whichever comes first, and turns each field into
// text so that the conversion is timed too.
void lerTela(DataSet &ds)
{
    int n = 0;
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        for (int c = 0; c < ds.fieldCount(); ++c)
            (void)ds.field(c).asString();
}

// The query class is made anew on each call, so its construction and the opening of its list are
// part of the time.
void primeiraTelaConsulta()
{
    GridModel grade(nullptr);
    auto l = TEntityRelatorioListaMatricula::New();
    l->retornarMatricula(&grade);
    lerTela(l->dados());
    // The model is declared first and so outlives l; it lets go of the dataset here, before l is
    // destroyed.
    grade.setDataSet(nullptr);
}

void primeiraTelaPlana() { Bench::ler(QStringLiteral("select * from MATRICULA order by ID desc"), {}, kTela, 30); }

// The first two reads go by student, the other three by enrolment. No statement joins the two ids,
// so they need not belong to each other.
void detalhesPlanos(int aluno, int matricula)
{
    const QVariantHash a{{QStringLiteral("v"), aluno}};
    const QVariantHash m{{QStringLiteral("v"), matricula}};
    Bench::ler(QStringLiteral("select * from CADASTRO_ALUNO where ID = :v"), a, kTela, 40);
    Bench::ler(QStringLiteral("select * from RESPONSAVEL_ALUNO where ID_ALUNO = :v"), a, kTela, 30);
    Bench::ler(QStringLiteral("select * from MATRICULAS_TURMAS where ID_MATRICULA = :v"), m, kTela, 12);
    Bench::ler(QStringLiteral("select * from MATRICULA_MODULO where ID_MATRICULA = :v"), m, kTela, 6);
    Bench::ler(QStringLiteral("select * from MATERIAIS_ESC_ALUNO where ID_MATRICULA = :v"), m, kTela, 10);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is made, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Subsistemas::registrar();
    const int alunos = int(Bench::escala().alunos);
    Bench::executar(
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into CADASTRO_ALUNO (ID, NOME, CIDADE) values (:i, 'ALUNO ' || :i, 'SANTOS'); "
                       "insert into RESPONSAVEL_ALUNO (ID, ID_ALUNO, NOME) values (:i, :i, 'RESPONSÁVEL ' || :i); "
                       "i = i + 1; end end")
            .arg(alunos));
    // Enrolment i goes to student 1 + mod(i, students): with 50 000 students, enrolments 1 and 50
    // 001 are both student 2's. Seven in ten stay 'ATIVA' (remainders 3 to 9). Each enrolment also
    // gets one class, one module and one material, so the detail reads by enrolment find a row.
    Bench::executar(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, ID_PACOTE, PACOTE, DATA_MATRICULA, SITAUCAO_MATRICULA) "
        "values (:i, 1 + mod(:i, %2), 'ALUNO ' || (1 + mod(:i, %2)), 1 + mod(:i, 12), 'PACOTE ' || (1 + mod(:i, 12)), "
        "dateadd(-mod(:i * 37, 2200) day to current_date), decode(mod(:i, 10), 0, 'Trancada', 1, 'Cancelada', "
        "2, 'Finalizada', 'ATIVA')); "
        "insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, TURMA) values (:i, 1 + mod(:i, %2), :i, 'T' || "
        ":i); "
        "insert into MATRICULA_MODULO (ID, ID_ALUNO, ID_MATRICULA, MODULO) values (:i, 1 + mod(:i, %2), :i, 'M'); "
        "insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, ID_MATRICULA, PRODUTO, VALOR, QUANTIDADE, VALOR_TOTAL) "
        "values (:i, 1 + mod(:i, %2), :i, 'LIVRO', 50, 1, 50); i = i + 1; end end")
                        .arg(kMatriculas)
                        .arg(alunos));
    std::printf("seeded %lld enrolments of %d students\n",
        Bench::contar(QStringLiteral("select count(*) from MATRICULA")), alunos);

    const int runs = 15;
    // One untimed pass of each side, so neither median pays for the first read of the pages.
    primeiraTelaConsulta();
    primeiraTelaPlana();
    report("first screen of \"Lista de matrículas\" (query)", Bench::medianMs(runs, primeiraTelaConsulta),
        Bench::medianMs(runs, primeiraTelaPlana), "(goal <= 1.5)", 0, 1.5);
    const double janela = Bench::medianMs(runs, [] {
        TFormRelatorioListaMatriculas j;
        j.show();
        QApplication::processEvents();
        // repaint() paints at once instead of queueing, which keeps the grid's painting inside the
        // measure.
        j.paginas->grade(0)->repaint();
    });
    std::printf("%-50s %8.3f ms   (created, shown, grid painted)\n", "first screen of the window itself", janela);
    Bench::meta("Lista de matrículas: first screen of the window itself", janela, 0);

    // One window serves all the clicks, so its making stays out of their time.
    TFormRelatorioListaMatriculas j;
    j.show();
    QApplication::processEvents();
    QTableView *grade = j.paginas->grade(0);
    int linha = 0;
    const double clique = Bench::medianMs(runs, [&] {
        // Steps 7, 14, 21, 28, 35, 2, 9...: 7 and 40 share no factor, so 40 clicks pass before a
        // row repeats, and each click lands on a different enrolment from the last.
        linha = (linha + 7) % 40;
        const QModelIndex i = grade->model()->index(linha, 0);
        grade->setCurrentIndex(i);
        // setCurrentIndex() does not emit clicked(), so the signal is sent by hand.
        emit grade->clicked(i);
        QApplication::processEvents();
    });
    const double plano = Bench::medianMs(runs, [alunos] { detalhesPlanos(alunos / 2, kMatriculas / 2); });
    report("detail refresh of a click on an enrolment", clique, plano, "(goal < 100 ms)", 100);
    // Reuses the plain median of the detail reads as a yardstick only; no limit is passed.
    report("the record sheet's query class made (7 sources)",
        Bench::medianMs(runs, [] { (void)TEntityRelatorioFichaCadastrAlunos::New(); }), plano,
        "(no table read: beside one refresh)");
    return Bench::concluir();
}
