// The attendance window over 1 000 000 marks: opening "Frequência" (the
// whole table bound to its grid, the classes listed) and clicking a student
// (one enrolment's marks), each beside the plain selects of the same rows
// through the same client library.
//
// Opening the window is measured twice. The whole first screen (build,
// show, the five reads, the first paint, the close) has a time goal only:
// most of it is widgets, layout and painting (about 12 of its 15 ms on a
// school of 1 000 000 marks), which no plain statement contains, so a ratio
// against plain SQL would compare unlike things. What the window reads is
// measured on its own against the plain SQL: the entity and the calls the
// window makes on opening, in the same order, into grid models whose first
// screen is read as a grid reads it.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "DataSet.h"
#include "Database.h"
#include "Firebird.h"
#include "Form.Lancamento.Frequencia.h"
#include "GridModel.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const int kTela = 50; // rows of a first screenful

// A measure beside its plain SQL: under `meta` ms, and at most `razao` times
// the plain SQL when one is given.
void report(const char *what, double programa, double cru, double meta, double razao = qQNaN())
{
    std::printf("%-45s program %8.3f ms   raw %8.3f ms   ratio %5.2f (goal < %.0f ms%s)\n", what, programa, cru,
        programa / cru, meta, qIsNaN(razao) ? "" : qPrintable(QStringLiteral(", ratio <= %1").arg(razao, 0, 'f', 2)));
    Bench::meta(QByteArray("Frequência: ") + what, programa, meta, cru, razao);
}

// Every cell of a model's rows as its grid would show them.
void lerTela(const GridModel &m)
{
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            (void)m.data(m.index(r, c), Qt::DisplayRole).toString();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir) || !Bench::gerarEscola() || !Bench::gerarFrequencias())
        return 1;
    Subsistemas::registrar();
    const int runs = 10;

    const double janela = Bench::medianMs(runs, [] {
        TFormLancamentoFrequencia w;
        w.resize(1366, 768);
        w.show();
        QApplication::processEvents();
    });
    // What the window itself must read, as plain statements in one read
    // transaction: the marks' first screen, the class names of its list,
    // the classes' first screen, the (empty) student grid before a class
    // is chosen, and the week days of its list.
    const QList<std::pair<QString, int>> abertura{
        {QStringLiteral("select * from LACAMENTO_FREQUENCIAS order by ID desc"), kTela},
        {QStringLiteral("select NOME_TURMA from TURMAS order by ID desc"), 1 << 30},
        {QStringLiteral("select * from TURMAS order by ID desc"), kTela},
        {QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA = 0 order by ID"), kTela},
        {QStringLiteral("select DIAS from DIAS order by ID desc"), 1 << 30}};
    const double cru = Bench::medianMs(runs, [&] {
        Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
        for (const auto &[sql, linhas] : abertura) {
            Fb::Comando c(t, sql, {});
            c.executar();
            QVector<QVariant> linha;
            for (int n = 0; n < linhas && c.proxima(linha); ++n)
                for (const QVariant &v : linha)
                    (void)v.toString();
        }
        t.commit();
    });
    // Measured at 15 ms (Release, 1 000 000 marks); the goal leaves room for
    // a loaded machine.
    report("open \"Frequência\" (first screen)", janela, cru, 40);

    // The window's reads through the program's data layer: the entity the
    // window makes (its marks and the class names are read as it is made)
    // and the calls of the window's opening, into models read to the end of
    // what they fetched (at least the grids' first screen).
    GridModel marcas(nullptr), turmas(nullptr), alunos(nullptr);
    QComboBox cbTurma, cbDia;
    const double leitura = Bench::medianMs(runs, [&] {
        cbTurma.clear();
        cbDia.clear();
        auto e = TClasseEntityLancamentoFrequencia::New();
        e->listarGrid(&marcas);
        e->listarTurmas(QString(), QString(), &turmas);
        e->listarAlunos(0, &alunos);
        e->preencherComboboxTurmas(&cbTurma);
        e->preencherComboboxDias(&cbDia);
        for (const GridModel *m : {&marcas, &turmas, &alunos})
            lerTela(*m);
        marcas.setDataSet(nullptr);
        turmas.setDataSet(nullptr);
        alunos.setDataSet(nullptr);
    });
    report("open \"Frequência\" (its reads)", leitura, cru, 20, 1.5);

    // A student of the middle of the school, as a click on the student grid.
    const int matricula = int(Bench::escala().matriculas() / 2);
    auto entidade = TClasseEntityLancamentoFrequencia::New();
    GridModel grade(nullptr);
    const double aluno = Bench::medianMs(runs, [&] {
        entidade->localizarFrequencia(matricula).listarGrid(&grade);
        SqlDataSet &ds = entidade->dados();
        for (ds.first(); !ds.eof(); ds.next())
            (void)ds.fieldByName(QStringLiteral("SITUACAO")).asString();
    });
    const QString umAluno =
        QStringLiteral("select * from LACAMENTO_FREQUENCIAS where ID_MATRICULA = :m order by ID desc");
    const double alunoCru = Bench::medianMs(runs, [&] {
        Bench::ler(umAluno, {{QStringLiteral("m"), matricula}}, 1 << 30, 14);
    });
    report("one student's marks (click)", aluno, alunoCru, 50);
    std::printf("plan: %s\n", qPrintable(Bench::plano(entidade->dados().sql(), {{QStringLiteral("m"), matricula}})));
    return Bench::concluir();
}
