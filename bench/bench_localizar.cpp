// The student lookup over 100 000 enrolments: showing the window (the
// lookup opens its view newest first, then lists every row) and one search
// by name, each beside the plain select of the same rows through the same
// client library, reading the first screenful.
#include "Bench.Comum.h"
#include "Registro.Subsistemas.h"
#include "Classe.Localizar.Alunos.h"
#include "DataSet.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

namespace {

const int kTela = 50; // rows of a first screenful

void report(const char *what, double lookup, double raw)
{
    std::printf("%-50s lookup %8.3f ms   raw %8.3f ms   ratio %5.2f (goal <= 1.5; < 100 ms)\n", what, lookup, raw,
        lookup / raw);
    Bench::meta(QByteArray("student lookup: ") + what, lookup, 100, raw, 1.5);
}

// The lookup as the window drives it: a new object, then the search.
void listar(const QString &legenda, const QString &valor)
{
    GridModel grade(nullptr);
    auto alunos = TEntityPesquisarAlunos::New();
    alunos->getCampo(legenda).getValor(valor).sqlPesquisa().listarGrid(&grade);
    SqlDataSet &ds = alunos->dados();
    int n = 0;
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        (void)ds.fieldByName(QStringLiteral("NOME")).asString();
}

void plano(const QString &valor)
{
    Bench::ler(QStringLiteral("select * from VISUALIZAR_ALUNOS_MATRIC_001 where NOME LIKE :valor and NOME starting "
                              "with :prefixo"),
        {{QStringLiteral("valor"), valor + QLatin1Char('%')},
            {QStringLiteral("prefixo"), QString(valor).remove(QLatin1Char('%'))}},
        kTela, 7);
}

// An enrolment by its number, through the view and through the table that
// holds the key.
void matriculaPelaVisao(int matricula)
{
    Bench::ler(QStringLiteral("select * from VISUALIZAR_ALUNOS_MATRIC_001 where MATRICULAS = :m"),
        {{QStringLiteral("m"), matricula}}, kTela, 7);
}

// The numbers that begin with the digits typed, as the lookup searches
// them: the number, then ranges of ten, a hundred ... up to the integer's
// largest.
void matriculaPelaChave(int matricula)
{
    QStringList faixas;
    QVariantHash params;
    for (qint64 de = matricula, largura = 1; de <= std::numeric_limits<qint32>::max(); de *= 10, largura *= 10) {
        const QString n = QString::number(faixas.size());
        faixas << QStringLiteral("M.ID between :d%1 and :a%1").arg(n);
        params.insert(QStringLiteral("d") + n, de);
        params.insert(QStringLiteral("a") + n, std::min<qint64>(de + largura - 1, std::numeric_limits<qint32>::max()));
    }
    Bench::ler(QStringLiteral("select A.ID, A.NOME, A.CPF, A.RG, M.ID, M.SITAUCAO_MATRICULA, M.ID_PACOTE "
                              "from MATRICULA M join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO where ")
            + faixas.join(QStringLiteral(" or ")),
        params, kTela, 7);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    // As in the program: the lookup's columns described, so a number is
    // searched by the ranges its index serves.
    Subsistemas::registrar();

    const int alunos = int(Bench::escala().alunos); // two enrolments each
    {
        QElapsedTimer t;
        t.start();
        Bench::executar(QStringLiteral(
            "execute block as declare i integer = 1; declare a integer; begin while (i <= %1) do begin "
            "insert into CADASTRO_ALUNO (ID, NOME, CPF, RG) values (next value for GEN_CADASTRO_ALUNO_ID, "
            "decode(mod(:i, 8), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DANIEL', 4, 'JOÃO', 5, 'MARIA', 6, 'PAULO', "
            "'SOFIA') || ' ' || decode(mod(:i * 7, 5), 0, 'SILVA', 1, 'SOUZA', 2, 'LIMA', 3, 'COSTA', 'ROCHA') || "
            "' ' || :i, lpad(:i, 11, '0'), lpad(:i, 8, '0')) returning ID into :a; "
            "insert into MATRICULA (ID, ID_ALUNO, ID_PACOTE, SITAUCAO_MATRICULA) "
            "values (next value for GEN_MATRICULA_ID, :a, 1, 'ATIVA'); "
            "insert into MATRICULA (ID, ID_ALUNO, ID_PACOTE, SITAUCAO_MATRICULA) "
            "values (next value for GEN_MATRICULA_ID, :a, 2, 'Finalizada'); "
            "i = i + 1; end end")
                            .arg(alunos));
        std::printf("seeded %lld enrolments of %d students in %.0f ms\n",
            Bench::contar(QStringLiteral("select count(*) from VISUALIZAR_ALUNOS_MATRIC_001")), alunos,
            double(t.elapsed()));
    }

    const int runs = 25;
    // Warm the page cache once for both sides.
    listar(QStringLiteral("Nome do aluno"), QStringLiteral("%"));
    plano(QStringLiteral("%"));

    report("open the student lookup, list every row",
        Bench::medianaDeLeitura(runs, [] { listar(QStringLiteral("Nome do aluno"), QStringLiteral("%")); }),
        Bench::medianaDeLeitura(runs, [] { plano(QStringLiteral("%")); }));
    report("search by name (mar)",
        Bench::medianaDeLeitura(runs, [] { listar(QStringLiteral("Nome do aluno"), QStringLiteral("mar")); }),
        Bench::medianaDeLeitura(runs, [] { plano(QStringLiteral("MAR")); }));
    // Typed without its accent, as a person types it: "joao" finds "JOÃO".
    report("search by name without accents (joao)",
        Bench::medianaDeLeitura(runs, [] { listar(QStringLiteral("Nome do aluno"), QStringLiteral("joao")); }),
        Bench::medianaDeLeitura(runs, [] { plano(QStringLiteral("JOAO")); }));
    {
        auto busca = TEntityPesquisarAlunos::New();
        busca->getCampo(QStringLiteral("Nome do aluno")).getValor(QStringLiteral("joao")).sqlPesquisa();
        SqlDataSet &ds = busca->dados();
        std::printf("%-50s %d rows\n%-50s %s\n", "  joao finds", int(ds.recordCount()), "  plan of the search by name",
            qPrintable(Bench::plano(ds.sql(), ds.params())));
    }

    {
        // A number of as many digits as the school's enrolments: the prefix
        // search takes that number alone.
        const int matricula = int(Bench::escala().matriculas() * 54321 / 100000);
        const QString texto = QString::number(matricula);
        listar(QStringLiteral("Matricula"), texto);
        std::printf("(enrolment number %d)\n", matricula);
        report("search by enrolment number", Bench::medianaDeLeitura(runs, [&] { listar(QStringLiteral("Matricula"), texto); }),
            Bench::medianaDeLeitura(runs, [&] { matriculaPelaChave(matricula); }));
        std::printf("%-50s plain SQL through the view %8.3f ms (for comparison)\n", "",
            Bench::medianaDeLeitura(5, [&] { matriculaPelaVisao(matricula); }));
    }

    // Of which the lookup object's own opening of its view.
    const double abrir = Bench::medianaDeLeitura(runs, [] { (void)TEntityPesquisarAlunos::New(); });
    std::printf("%-50s lookup %8.3f ms\n", "of which the new lookup's own newest-first open", abrir);

    // The window itself: created, prepared and shown until its grid has
    // painted the first screenful; then a search typed in the open window.
    const double janela = Bench::medianaDeLeitura(runs, [] {
        TFormLocalizarRegistro j;
        j.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
            QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
        j.show();
        QApplication::processEvents();
        j.DBGrid1->repaint();
    });
    std::printf("%-50s window %8.3f ms   (goal < 100 ms)\n", "show the student lookup window", janela);
    Bench::meta("student lookup: show the window", janela, 100);
    TFormLocalizarRegistro j;
    j.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
        QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
    j.show();
    QApplication::processEvents();
    const double busca = Bench::medianaDeLeitura(runs, [&j] {
        j.SearchBox2->setText(QStringLiteral("mar"));
        emit j.SearchBox2->returnPressed();
        j.DBGrid1->repaint();
    });
    std::printf("%-50s window %8.3f ms   (goal < 100 ms)\n", "search by name in the open window", busca);
    Bench::meta("student lookup: search by name in the open window", busca, 100);
    return Bench::concluir();
}
