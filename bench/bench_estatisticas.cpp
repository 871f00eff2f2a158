// The enrolment statistics on a school of 100 000 enrolments credited to 50
// employees: "Totais de alunos" (five counts) and a month of "Matrículas por
// funcionários", each beside the plain SQL that reads the same rows on the
// same connection. Goal: at most 1.5 times the plain SQL and under 0.3 s.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Relatorio.Estatisticas.h"
#include "Classe.Relatorio.Matriculas.Mes.Funcionarios.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Registro.Subsistemas.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void report(const char *what, double ours, double raw)
{
    std::printf("%-46s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, ours, raw, ours / raw);
    Bench::meta(what, ours, 300, raw, 1.5);
}

void totaisPlanos()
{
    Bench::contar(QStringLiteral("select count(*) from MATRICULA"));
    for (const char *s : {"ATIVA", "Trancada", "Cancelada", "Finalizada"})
        Bench::contar(QStringLiteral("select count(*) from MATRICULA where SITAUCAO_MATRICULA = :s"),
            {{QStringLiteral("s"), QString::fromLatin1(s)}});
}

void funcionariosPlano(const QString &mes, const QString &ano)
{
    Bench::ler(QStringLiteral("select * from REL_QTDE_MATRICULAS_MES_FUNC where MES = :M and ANO = :A"),
        {{QStringLiteral("M"), mes}, {QStringLiteral("A"), ano}}, 1 << 30, 4);
    Bench::ler(QStringLiteral("select ID, NOME from CADASTRO_FUNCIONARIOS order by ID"), {}, 1 << 30, 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
        Bench::executar(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 50) do begin "
            "insert into CADASTRO_FUNCIONARIOS (ID, NOME, ATIVO) values (1000 + :i, 'FUNCIONÁRIO ' || :i, "
            "iif(mod(:i, 10) = 0, 'NAO', 'SIM')); i = i + 1; end end"));
        Bench::executar(QStringLiteral("update MATRICULA set ID_FUNCIONARIO = 1001 + mod(ID, 50)"));
        // That update left an old version of every enrolment behind: read
        // once, untimed, so the engine collects them before the counts are
        // timed (a school's enrolments change a few at a time).
        Bench::coletarVersoes({QStringLiteral("MATRICULA")});
        std::printf("generated the school in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    const int runs = 9;

    auto totais = TEntityTotaisAlunos::New();
    QLabel a, b, c, d, e;
    const auto programa = [&] {
        totais->retornarTotalAlunos(&a)
            .retornarTotalAlunosAtivos(&b)
            .retornarTotalAlunosTrancadas(&c)
            .retornarTotalAlunosCanceladas(&d)
            .retornarTotalAlunosFinalizados(&e);
    };
    programa();
    std::printf("  totals: %s, %s active, %s locked, %s cancelled, %s finished\n", qPrintable(a.text()),
        qPrintable(b.text()), qPrintable(c.text()), qPrintable(d.text()), qPrintable(e.text()));
    report("Totais de alunos (five counts)", Bench::medianMs(runs, programa), Bench::medianMs(runs, totaisPlanos));

    const QDate mes = Clock::today().addMonths(-1);
    const QString m = QString::number(mes.month()), ano = QString::number(mes.year());
    auto funcionarios = TEntityRelatorioMatriculasFuncionarios::New();
    funcionarios->ordenarPesquisar(m, ano, nullptr);
    qint64 soma = 0;
    MemDataSet *tabela = funcionarios->relatorio();
    for (tabela->first(); !tabela->eof(); tabela->next())
        soma += tabela->fieldByName(QStringLiteral("qtde")).asInteger();
    std::printf(
        "  %s/%s: %d employees, %lld enrolments\n", qPrintable(m), qPrintable(ano), tabela->recordCount(), soma);
    report("Matrículas por funcionários (a month)",
        Bench::medianMs(runs, [&] { funcionarios->ordenarPesquisar(m, ano, nullptr); }),
        Bench::medianMs(runs, [&] { funcionariosPlano(m, ano); }));
    return Bench::concluir();
}
