// The dashboard refresh and the student quick search on a school of 50 000
// students, 100 000 enrolments and 1 000 000 instalments, each beside the
// plain SQL that counts or searches the same rows on the same connection.
#include "Painel.Contadores.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Clock.h"
#include "DataSet.h"
#include "Bench.Comum.h"
#include "Database.h"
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

// Students with a guardian and two enrolments each; ten monthly instalments
// per enrolment, enrolled over the last six years. Past instalments are paid
// but one in twenty; the open ones of one enrolment in thirty are cancelled.
// Messages and appointments spread over the same years.
const char *const GERAR = R"(
execute block as
  declare i integer = 1;
  declare e integer;
  declare n integer;
  declare nome varchar(100);
  declare data_mat date;
  declare venc date;
  declare situacao varchar(20);
  declare hoje date;
begin
  hoje = current_date;
  while (i <= 50000) do
  begin
    nome = trim(decode(mod(i * 7, 24), 0, 'ANA', 1, 'BRUNO', 2, 'CARLA', 3, 'DANIEL', 4, 'EDUARDA', 5, 'FELIPE',
                  6, 'GABRIELA', 7, 'HEITOR', 8, 'ISABELA', 9, 'JOÃO', 10, 'LARISSA', 11, 'MARCOS', 12, 'NATÁLIA',
                  13, 'OTÁVIO', 14, 'PAULA', 15, 'RAFAEL', 16, 'SOFIA', 17, 'TIAGO', 18, 'VITÓRIA', 19, 'WAGNER',
                  20, 'MARIA CLARA', 21, 'PEDRO HENRIQUE', 22, 'LUÍSA', 'ARTHUR')) || ' ' ||
           trim(decode(mod(i * 11, 13), 0, 'ARAÚJO', 1, 'CAMPOS', 2, 'CARDOSO', 3, 'CASTRO', 4, 'CORREIA',
                  5, 'COSTA', 6, 'FREITAS', 7, 'MENDES', 8, 'MOREIRA', 9, 'PINTO', 10, 'ROCHA', 11, 'VIEIRA',
                  'MONTEIRO')) || ' ' ||
           trim(decode(mod(i * 13, 17), 0, 'ALMEIDA', 1, 'BARBOSA', 2, 'CARVALHO', 3, 'DIAS', 4, 'FERREIRA',
                  5, 'GOMES', 6, 'LIMA', 7, 'MARTINS', 8, 'NASCIMENTO', 9, 'OLIVEIRA', 10, 'PEREIRA',
                  11, 'RIBEIRO', 12, 'SANTOS', 13, 'SILVA', 14, 'SOUZA', 15, 'TEIXEIRA', 'CONCEIÇÃO'));
    insert into CADASTRO_ALUNO (ID, NOME, CPF, DATA_CADASTRO, OPTANTE_NFE)
      values (:i, :nome, lpad(:i, 11, '0'), dateadd(-mod(:i, 2200) day to :hoje), 'NAO');
    insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, NOME_ALUNO, CPF)
      values (:i, 'RESPONSÁVEL ' || :i, :i, :nome, lpad(:i + 500000, 11, '0'));
    e = 2 * :i - 1;
    while (e <= 2 * :i) do
    begin
      data_mat = dateadd(-mod(e * 37, 2200) day to :hoje);
      insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, DATA_MATRICULA, QUANTIDADE_PARCELAS)
        values (:e, :i, :nome, iif(mod(:e, 30) = 0, 'Cancelada', 'ATIVA'), :data_mat, 10);
      n = 1;
      while (n <= 10) do
      begin
        venc = dateadd(n month to data_mat);
        situacao = iif(venc < hoje and mod(e * 7 + n * 3, 20) <> 0, 'Sim',
                       iif(mod(e, 30) = 0, 'CANCELADA', 'Nao'));
        insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA,
                                  NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, VALOR_PAGO, DATA_PAGAMENTO)
          values ((:e - 1) * 10 + :n, :i, :nome, :e, 10, 150, :n, :venc, :situacao,
                  iif(:situacao = 'Sim', 150, null), iif(:situacao = 'Sim', :venc, null));
        n = n + 1;
      end
      e = e + 1;
    end
    i = i + 1;
  end
  i = 1;
  while (i <= 100000) do
  begin
    insert into RECADOS_ALUNOS (ID, ID_ALUNO, ID_MATRICULA, RECADO, DATA_AVISO, VISTO)
      values (:i, 1 + mod(:i, 50000), 1 + mod(:i, 100000), 'RECADO ' || :i,
              dateadd(-mod(:i * 13, 2200) day to :hoje), iif(mod(:i, 3) = 0, 'Sim', 'Nao'));
    i = i + 1;
  end
  i = 1;
  while (i <= 20000) do
  begin
    venc = dateadd(-mod(:i * 17, 2000) day to :hoje);
    insert into AGENDA_COMPROMISSOS (ID, COMPROMISSOS, DIA, MES, ANO, REALIZADO)
      values (:i, 'COMPROMISSO ' || :i, lpad(extract(day from :venc), 2, '0'),
              lpad(extract(month from :venc), 2, '0'), extract(year from :venc), 'Nao');
    i = i + 1;
  end
end)";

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

void medirPainel(int runs)
{
    painelPlano(); // warm the page cache for both sides
    const double painel = Bench::medianMs(runs, [] { (void)PainelContadores::calcular(); });
    const double painelSql = Bench::medianMs(runs, [&] { painelPlano(); });
    report("dashboard refresh (five counts)", painel, painelSql);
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

    {
        // Loaded with every index in place, as a school's database grows.
        QElapsedTimer t;
        t.start();
        if (!run(QString::fromUtf8(GERAR)))
            return 1;
        for (const char *tabela : {"CADASTRO_ALUNO", "RESPONSAVEL_ALUNO", "MATRICULA", "MENSALIDADES", "RECADOS_ALUNOS",
                 "AGENDA_COMPROMISSOS"})
            run(QStringLiteral("alter sequence GEN_%1_ID restart with %2")
                    .arg(QString::fromLatin1(tabela))
                    .arg(SqlDataSet::scalar(QStringLiteral("select max(ID) from %1").arg(QString::fromLatin1(tabela)))
                             .toLongLong()));
        std::printf("generated 50 000 students, 100 000 enrolments, 1 000 000 instalments, 100 000 messages and "
                    "20 000 appointments in %.1f s\n",
            double(t.elapsed()) / 1000.0);
    }

    const TTextosPainel textos = PainelContadores::calcular();
    for (const QString &s : {textos.lblMensalidadeAtrasada, textos.lblMensalidadeHoje, textos.lblCompromissos,
             textos.lblTotalMatricula, textos.lblTotalRecados})
        std::printf("  \"%s\"\n", qPrintable(s));

    const int runs = 25;
    titulo("index statistics never computed (a database grown from empty); default page cache");
    medirPainel(9);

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
    medirPainel(runs);

    // As the main window runs it: on a worker with a connection of its own.
    const double worker = Bench::medianMs(9, [] {
        std::thread t([] {
            Database::ThreadConnection conexao;
            (void)PainelContadores::calcular();
        });
        t.join();
    });
    std::printf("%-46s program %8.2f ms   (its connection opened and closed each time)\n",
        "dashboard refresh on a worker thread", worker);

    {
        auto pesquisa = TEntityPesquisarAluno::New();
        struct Caso
        {
            const char *rotulo;
            const char *texto;
        };
        for (const Caso &c : {Caso{"quick search \"mar\": many matches", "mar"},
                 Caso{"quick search \"vieira dias\": few", "vieira dias"}, Caso{"quick search \"xyz\": none", "xyz"}}) {
            const QString texto = QString::fromUtf8(c.texto);
            const int linhas = buscaPrograma(*pesquisa, texto);
            const double ours = Bench::medianMs(runs, [&] { buscaPrograma(*pesquisa, texto); });
            const double raw =
                Bench::medianMs(runs, [&] { buscaPlana(TEntityPesquisarAluno::padraoContem(texto.toUpper())); });
            char rotulo[64];
            std::snprintf(rotulo, sizeof rotulo, "%s, %d rows", c.rotulo, linhas);
            report(rotulo, ours, raw);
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
        medirPainel(runs);
        Database::closeThreadConnection();
    }
    return 0;
}
