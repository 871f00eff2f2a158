// The attendance window over 1 000 000 marks: opening "Frequência" (the
// whole table bound to its grid, the classes listed) and clicking a student
// (one enrolment's marks), each beside the plain selects of the same rows
// through the same client library.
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
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const int kTela = 50; // rows of a first screenful

void report(const char *what, double programa, double cru, double meta)
{
    std::printf("%-45s program %8.3f ms   raw %8.3f ms   ratio %5.2f (goal < %.0f ms%s)\n", what, programa, cru,
        programa / cru, meta, meta >= 200 ? ", ratio <= 1.5" : "");
    Bench::meta(QByteArray("Frequência: ") + what, programa, meta, cru, meta >= 200 ? 1.5 : qQNaN());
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
    report("open \"Frequência\" (first screen)", janela, cru, 200);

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
