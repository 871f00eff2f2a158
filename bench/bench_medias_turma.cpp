// A class's averages on the bench school (classes of forty, 400 000 marks
// for 50 000 students): for every student of one class, as the averages
// window does it, the enrolment's modules listed, the module's marks of the
// bimester listed and averaged by the school's rule, beside the plain
// selects of the same rows on the same connection. Goals: one student under
// 50 ms (a click's first screen), the class of forty under 1 s and at most
// 1.5 times the plain SQL. Each average is checked against the plain one.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Media.Alunos.h"
#include "Database.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QString kBimestre = QStringLiteral("1º BIMESTRE");
const int kModulo = 1;

QList<int> matriculasDaTurma(int turma)
{
    QList<int> l;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ID_MATRICULA from MATRICULAS_TURMAS where ID_TURMA = :t order by ID"));
    ds.setParam(QStringLiteral("t"), turma);
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asInteger();
    ds.close();
    return l;
}

// One student as the window does it; its average.
double programa(iMediaAlunos &medias, GridModel &modulos, GridModel &notas, int matricula)
{
    medias.selecionarModulos(&modulos, matricula);
    medias.selecionarAvaliacoes(matricula, kBimestre, kModulo).listarAvaliacoes(&notas);
    medias.calcularMedia();
    (void)medias.arpovado();
    return medias.mediarObtida();
}

void plano(int matricula)
{
    const QVariantHash m{{QStringLiteral("m"), matricula}};
    Bench::ler(QStringLiteral("select * from MATRICULA_MODULO where ID_MATRICULA = :m order by ID"), m, 1 << 30, 6);
    Bench::ler(
        QStringLiteral("select * from AVALIACOES where MATRICULA = :m and BIMESTRE = :b and ID_CURSO = :c order by ID"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("b"), kBimestre}, {QStringLiteral("c"), kModulo}}, 1 << 30,
        19);
}

// The school's rule for this school: the sum divided by four.
double mediaPlana(int matricula)
{
    return SqlDataSet::scalar(
        QStringLiteral("select cast(sum(NOTA) as double precision) / 4 from AVALIACOES where MATRICULA = :m and "
                       "BIMESTRE = "
                       ":b and ID_CURSO = :c"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("b"), kBimestre}, {QStringLiteral("c"), kModulo}})
        .toDouble();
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
    if (!Bench::gerarEscola() || !Bench::gerarTurmas())
        return 1;
    const int turma = int(Bench::turmas() / 2 + 1);
    const QList<int> matriculas = matriculasDaTurma(turma);
    std::printf("class %d: %lld students\n", turma, qint64(matriculas.size()));
    if (matriculas.isEmpty())
        return Bench::concluir(1);

    auto medias = TClasseEntityMediaAluno::New();
    GridModel modulos(nullptr), notas(nullptr);
    int erradas = 0;
    for (int m : matriculas) { // warms the caches and checks every average
        const double a = programa(*medias, modulos, notas, m), b = mediaPlana(m);
        if (std::abs(a - b) > 1e-9) {
            if (erradas++ == 0)
                std::printf("enrolment %d: average %g, the plain one %g\n", m, a, b);
        }
    }
    for (int m : matriculas)
        plano(m);

    std::vector<double> umAluno;
    const double turmaInteira = Bench::medianMs(3, [&] {
        for (int m : matriculas) {
            QElapsedTimer t;
            t.start();
            programa(*medias, modulos, notas, m);
            umAluno.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    });
    const double turmaPlana = Bench::medianMs(3, [&] {
        for (int m : matriculas)
            plano(m);
    });
    std::sort(umAluno.begin(), umAluno.end());
    const double aluno = umAluno[umAluno.size() / 2];
    std::printf("one student %.2f ms; the class %.2f ms, plain SQL %.2f ms; %d averages differ from the plain ones\n",
        aluno, turmaInteira, turmaPlana, erradas);
    Bench::meta("class averages: one student's marks listed and averaged", aluno, 50);
    Bench::meta("class averages: the class of 40 averaged", turmaInteira, 1000, turmaPlana, 1.5);
    return Bench::concluir(erradas == 0 ? 0 : 1);
}
