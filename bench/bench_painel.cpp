// The dashboard refresh and the student quick search on a school of 50 000
// students, 100 000 enrolments and 1 000 000 instalments, each beside the
// plain SQL that counts or searches the same rows on the same connection.
#include "Painel.Contadores.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Classe.Query.h"
#include "Clock.h"
#include "DataSet.h"
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Database.h"
#include "Registro.Subsistemas.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

void report(const char *what, double ours, double raw)
{
    std::printf("%-46s program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, ours, raw, ours / raw);
}

// The dashboard refreshes every few seconds on every desk, and the quick
// search answers as the person types: both must feel instant at any size.
const double kMetaPainel = 20;
const double kMetaBusca = 20;

bool run(const QString &sql)
{
    try {
        Bench::executar(sql);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), e.what());
        return false;
    }
    return true;
}

// Counts by the plain statements, on this thread's connection.
void painelPlano()
{
    const QDate hoje = Clock::today();
    const QString nao = QStringLiteral("Nao");
    const QString h = QStringLiteral("h"), s = QStringLiteral("s");
    Bench::contar(QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO < :h and SITUACAO = :s"),
        {{h, hoje}, {s, nao}});
    Bench::contar(QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO = :h and SITUACAO = :s"),
        {{h, hoje}, {s, nao}});
    Bench::contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where DIA = :d and MES = :m and ANO = :a"),
        {{QStringLiteral("d"), hoje.toString(QStringLiteral("dd"))},
            {QStringLiteral("m"), hoje.toString(QStringLiteral("MM"))},
            {QStringLiteral("a"), hoje.toString(QStringLiteral("yyyy"))}});
    Bench::contar(QStringLiteral("select count(*) from MATRICULA where DATA_MATRICULA between :h and :h"), {{h, hoje}});
    Bench::contar(QStringLiteral("select count(*) from RECADOS_ALUNOS where DATA_AVISO = :h and VISTO = :s"),
        {{h, hoje}, {s, nao}});
}

int buscaPlana(const QString &padrao)
{
    return Bench::ler(
        QStringLiteral(
            "SELECT FIRST 100 * FROM V_ALUNO_MATR_RESP3 WHERE NOME_ALUNO LIKE :p ESCAPE '\\' ORDER BY ID DESC"),
        {{QStringLiteral("p"), padrao}}, 100, 8);
}

int buscaPrograma(iPesquisarAlunos &pesquisa, const QString &texto)
{
    pesquisa.getCampo(QStringLiteral("NOME_ALUNO")).getValor(texto).sqlPesquiar();
    SqlDataSet &ds = pesquisa.dados();
    int n = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        for (int c = 0; c < ds.fieldCount(); ++c)
            (void)ds.field(c).value();
        ++n;
    }
    return n;
}

void medirPainel(int runs, const char *fase)
{
    painelPlano(); // warm the page cache for both sides
    const double painel = Bench::medianaDeLeitura(runs, [] { (void)PainelContadores::calcular(); });
    const double painelSql = Bench::medianaDeLeitura(runs, [&] { painelPlano(); });
    report("dashboard refresh (five counts)", painel, painelSql);
    Bench::Meta m;
    m.medida = QByteArray("dashboard refresh (five counts, ") + fase + ')';
    m.mediana = painel;
    m.limite = painelSql;
    m.ate = kMetaPainel;
    m.plana = true;
    Bench::registrar(m);
}

void titulo(const char *texto) { std::printf("-- %s\n", texto); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    // The counters ask the subsystems that own them for their counts.
    Subsistemas::registrar();

    {
        // Loaded with every index in place, as a school's database grows.
        QElapsedTimer t;
        t.start();
        if (!Bench::gerarEscola())
            return 1;
        std::printf("generated the school in %.1f s\n", double(t.elapsed()) / 1000.0);
    }

    const TTextosPainel textos = PainelContadores::calcular();
    for (const QString &s : {textos.lblMensalidadeAtrasada, textos.lblMensalidadeHoje, textos.lblCompromissos,
             textos.lblTotalMatricula, textos.lblTotalRecados})
        std::printf("  \"%s\"\n", qPrintable(s));

    const int runs = 25;
    titulo("index statistics never computed (a database grown from empty); default page cache");
    medirPainel(9, "no statistics");

    {
        QStringList indices;
        SqlDataSet lista;
        lista.setSQL(
            QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        lista.open();
        for (lista.first(); !lista.eof(); lista.next())
            indices << lista.field(0).asString();
        lista.close();
        for (const QString &i : indices)
            run(QStringLiteral("set statistics index %1").arg(i));
    }
    titulo("index statistics computed; default page cache");
    medirPainel(runs, "statistics");

    // As the main window runs it: on a worker with a connection of its own.
    const double worker = Bench::medianaDeLeitura(9, [] {
        std::thread t([] {
            Database::ThreadConnection conexao;
            (void)PainelContadores::calcular();
        });
        t.join();
    });
    std::printf("%-46s program %8.2f ms   (its connection opened and closed each time)\n",
        "dashboard refresh on a worker thread", worker);
    {
        Bench::Meta m;
        m.medida = "dashboard refresh on a worker thread (connection included)";
        m.mediana = worker;
        Bench::registrar(m);
    }

    {
        auto pesquisa = TEntityPesquisarAluno::New();
        struct Caso
        {
            const char *rotulo;
            const char *texto;
        };
        // Words each in thousands of names, together in few ("vieira dias",
        // "costa lima") or in none ("ana souza", "joão pereira": the first
        // name is never beside the last), and the same words in the other
        // order.
        for (const Caso &c : {Caso{"quick search \"mar\": many matches", "mar"},
                 Caso{"quick search \"vieira dias\": few", "vieira dias"},
                 Caso{"quick search \"costa lima\": few", "costa lima"},
                 Caso{"quick search \"ana souza\": none", "ana souza"},
                 Caso{"quick search \"joão pereira\": none", "joão pereira"},
                 Caso{"quick search \"dias vieira\": none", "dias vieira"}, Caso{"quick search \"xyz\": none", "xyz"}}) {
            const QString texto = QString::fromUtf8(c.texto);
            const int linhas = buscaPrograma(*pesquisa, texto);
            const double ours = Bench::medianaDeLeitura(runs, [&] { buscaPrograma(*pesquisa, texto); });
            const double raw = Bench::medianaDeLeitura(runs, [&] { buscaPlana(TclasseQuery::padraoContem(texto.toUpper())); });
            char rotulo[64];
            std::snprintf(rotulo, sizeof rotulo, "%s, %d rows", c.rotulo, linhas);
            report(rotulo, ours, raw);
            Bench::Meta m;
            m.medida = c.rotulo;
            m.mediana = ours;
            m.limite = raw;
            m.ate = kMetaBusca;
            Bench::registrar(m);
        }
    }

    // The page cache is the database's setting: give it room for the
    // instalments and measure again.
    Database::closeThreadConnection();
    QProcess gfix;
    const Database::Params params = Database::params();
    gfix.start(QStringLiteral("gfix"),
        {QStringLiteral("-user"), params.user, QStringLiteral("-password"), params.password, QStringLiteral("-buffers"),
            QStringLiteral("20000"), params.database});
    if (gfix.waitForFinished(60000) && gfix.exitCode() == 0) {
        Database::open();
        titulo("index statistics computed; page cache of 20 000 pages (gfix -buffers)");
        medirPainel(runs, "page cache of 20 000");
        Database::closeThreadConnection();
    }
    return Bench::concluir();
}
