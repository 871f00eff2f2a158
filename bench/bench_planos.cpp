// The first screens of the busiest windows on the benchmark school, first on
// the database as it grew (its indexes' statistics never computed), then
// again after computing them: each figure beside the plain SQL that reads
// the same first screen on the same connection, with the plans of the
// program's statements and of the plain one, and its goal.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Fluxo.Caixa.h"
#include "Classe.Localizar.Alunos.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Classe.Query.h"
#include "Classe.Previsao.Recebimento.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Estatisticas.Indices.h"
#include "Firebird.h"
#include "Form.Pagar.Mensalidade.h"
#include "Form.Quitar.Mensalidades.h"
#include "Form.Relatorio.Mensalidades.Atrassadas.h"
#include "GridModel.h"
#include "Painel.Contadores.h"
#include "Registro.Subsistemas.h"
#include "Segundo.Plano.h"
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

const int kTela = 50; // the rows of a first screen
// Timed runs behind each median. The count is odd, so where this file sorts its own samples, index
// 15 / 2 = 7 is the exact middle value, with seven samples on either side.
const int kRuns = 15;

// One plain statement with its named parameters. Brace lists that give no third value read 50
// rows, so a count or a sum has to spell out its 1.
struct Sql
{
    QString texto;
    QVariantHash params;
    int linhas = kTela; // rows read (a count or a sum: 1)
};

// The measures below fill this by position, so a field added, removed or moved shifts the values
// in those brace lists. A measure that needs the last field must also write the one before it, as
// the "Último" measure does with its explicit false.
struct Medida
{
    const char *nome;
    double meta; // ms; 0: none
    // Run once untimed and then again for every timed run, so it has to be repeatable. Whatever it
    // captures by reference must live until medir returns.
    std::function<void()> programa;
    QList<Sql> plano; // the same rows in plain SQL
    bool plana = false; // must not grow with the data
    // Run untimed before each timed run (what puts the window where the
    // measured action starts); null: nothing.
    std::function<void()> antes = nullptr;
};

// The phase being measured, named in each measure.
const char *fase_ = "";

// Prepares the statement in a read transaction of its own and returns its plan, with line breaks
// and runs of spaces collapsed so that it prints on one line.
QString planoDe(const QString &sql, const QVariantHash &params)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    QString p;
    {
        // The inner block destroys the command before the commit below. The plan is copied into p
        // first, because it has to outlive the command.
        Fb::Comando c(t, sql, params);
        p = c.plano().simplified();
    }
    t.commit();
    return p;
}

// Resident memory of this process in bytes. The second number in statm counts resident pages, so
// "5000 1200 ..." with pages of 4096 bytes gives 1200 * 4096 = 4915200. If the file can't be
// opened the result is 0, which makes a difference of two failed readings 0 as well.
qint64 residente()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    return statm.open(QIODevice::ReadOnly)
        ? statm.readAll().split(' ').value(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE))
        : qint64(0);
}

// Figures of this phase, kept to compare the sizes.
struct Resultado
{
    // Kept without the phase, so the same measure has the same name in both result lists.
    QString nome;
    double programa;
    double sql;
};

// Takes one measure through its steps: a warm-up run of each side, the timed runs of the program,
// the timed runs of the plain SQL, the record for the goals, and last the plans. The plans come
// after the timing so that preparing them adds nothing to the figures.
void medir(const Medida &m, std::vector<Resultado> &resultados)
{
    // Once to warm the cache, noting the statements the program prepared.
    QStringList sentencas;
    // Runs parallel to sentencas: the parameters at an index belong to the statement at the same
    // index, which the plan printing below relies on.
    QList<QVariantHash> valores;
    const auto anterior = Fb::observarSentencas([&](const QString &sql, const QVariantHash &p) {
        // Only texts that begin with "select" are kept, each distinct text once. A statement run
        // twice with different values is therefore listed once, with the values of its first run.
        if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive) && !sentencas.contains(sql)) {
            sentencas << sql;
            valores << p;
        }
    });
    m.programa();
    // The earlier observer goes back before the timed runs, so they don't pay for the noting. The
    // lambda also refers to locals of this function and must not stay installed after it returns.
    Fb::observarSentencas(anterior);
    auto plano = [&m] {
        for (const Sql &s : m.plano)
            Bench::ler(s.texto, s.params, s.linhas, 23);
    };
    // The plain side gets its own untimed run, so neither side is timed on its first reading.
    plano();
    const double ours = Bench::medianaDeLeitura(kRuns, m.programa, m.antes);
    const double raw = Bench::medianaDeLeitura(kRuns, plano);
    Bench::Meta meta;
    // The phase is part of the name because each measure is registered twice, once before and once
    // after the statistics are computed.
    meta.medida = QByteArray(m.nome) + " (" + fase_ + ')';
    meta.mediana = ours;
    meta.limite = raw;
    // A goal of 0 means none and is passed on as NaN, since 0 itself would read as a limit of zero
    // milliseconds.
    meta.ate = m.meta > 0 ? m.meta : qQNaN();
    meta.plana = m.plana;
    Bench::registrar(meta);
    for (qsizetype i = 0; i < sentencas.size(); ++i)
        std::printf("      program: %s\n               %s\n", qPrintable(sentencas.at(i).simplified()),
            qPrintable(planoDe(sentencas.at(i), valores.at(i))));
    for (const Sql &s : m.plano)
        std::printf("      plain:   %s\n               %s\n", qPrintable(s.texto.simplified()),
            qPrintable(planoDe(s.texto, s.params)));
    resultados.push_back({QString::fromUtf8(m.nome), ours, raw});
}

// Reads a query class's first screen as the grid does.
void primeiraTela(SqlDataSet &ds)
{
    int n = 0;
    // Each field's value is asked for, so the cost of fetching the columns is counted and not just
    // the moves between rows. The loop stops at the end of the data or after 50 rows. The step
    // after the 50th row still runs, so the cursor is left one row further on.
    for (ds.first(); !ds.eof() && n < kTela; ds.next(), ++n)
        for (int c = 0; c < ds.fieldCount(); ++c)
            (void)ds.field(c).value();
}

// The enrolment numbers that start with the digits, as the lookup's ranges.
Sql matriculaPelaChave(int matricula)
{
    // Turns "starts with these digits" into key ranges, one for each possible number of further
    // digits. For 54321 they are 54321 to 54321, 543210 to 543219, 5432100 to 5432199, 54321000 to
    // 54321999 and 543210000 to 543219999. The number must be positive: from 0 the lower bound
    // would stay 0 and never pass the limit that ends the loop.
    QStringList faixas;
    QVariantHash params;
    // The bounds are 64-bit because the last multiplication goes past the 32-bit limit before the
    // condition is tested: 543210000 becomes 5432100000, which ends the loop.
    for (qint64 de = matricula, largura = 1; de <= std::numeric_limits<qint32>::max(); de *= 10, largura *= 10) {
        // The number of ranges so far names the parameters, giving d0 and a0, then d1 and a1, so
        // each range is bound to its own pair.
        const QString n = QString::number(faixas.size());
        faixas << QStringLiteral("M.ID between :d%1 and :a%1").arg(n);
        params.insert(QStringLiteral("d") + n, de);
        // The upper bound is cut at the largest 32-bit value. For the digit 2 the last range would
        // be 2000000000 to 2999999999 and becomes 2000000000 to 2147483647.
        params.insert(QStringLiteral("a") + n, std::min<qint64>(de + largura - 1, std::numeric_limits<qint32>::max()));
    }
    return {QStringLiteral("select A.ID, A.NOME, A.CPF, A.RG, M.ID, M.SITAUCAO_MATRICULA, M.ID_PACOTE "
                           "from MATRICULA M join CADASTRO_ALUNO A on A.ID = M.ID_ALUNO where ")
            + faixas.join(QStringLiteral(" or ")),
        params};
}

// Runs all the measures once and returns their figures in the order they were taken. The order and
// number of measures must not depend on the phase, because main pairs the two lists by position.
std::vector<Resultado> fase(const char *titulo, const char *curto)
{
    std::printf("\n== %s ==\n", titulo);
    // Only the pointer is kept, so the text must last as long as the phase; the callers pass
    // literals. It is set before the first measure because every registered name includes it.
    fase_ = curto;
    std::vector<Resultado> r;
    const QDate hoje = Clock::today();
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    // Going to the first of the next month and back one day gives the right last day for any month
    // length, such as 28 or 29 for February.
    const QDate fimMes = inicioMes.addMonths(1).addDays(-1);
    const QVariantHash mes{{QStringLiteral("d1"), inicioMes}, {QStringLiteral("d2"), fimMes}};
    const QVariantHash atrasadas{{QStringLiteral("D"), hoje}, {QStringLiteral("S"), QStringLiteral("Nao")}};
    // Half the highest key, in whole numbers, picks an instalment from the middle of the table: a
    // highest ID of 1000000 gives 500000.
    const int parcela = int(SqlDataSet::scalar(QStringLiteral("select max(ID) / 2 from MENSALIDADES")).toInt());

    // The window is built, shown and destroyed inside the measured action, so each run pays for a
    // complete opening. The repaint asks for the grid at once instead of leaving it to a later
    // turn of the event loop.
    medir({"fee list open", 50,
              [] {
                  TFormPagarMensalidade janela;
                  janela.show();
                  QCoreApplication::processEvents();
                  janela.DBGrid1->repaint();
              },
              {{QStringLiteral("select * from MENSALIDADES where SITUACAO = 'Sim'")}}},
        r);
    medir({"settle window open on one instalment", 50,
              [parcela] {
                  TFormQuitarMensalidade janela;
                  janela.SelecionarMensalidade(QString::number(parcela));
                  janela.show();
                  QCoreApplication::processEvents();
                  janela.DBGrid1->repaint();
              },
              {{QStringLiteral("select * from MENSALIDADES where ID = :id"), {{QStringLiteral("id"), parcela}}}}},
        r);
    // The program side lists the month and sums it, so the plain side has two statements as well:
    // one read up to 50 rows, the other for its single row.
    medir({"cash flow of a month (instalments, sum)", 50,
              [inicioMes, fimMes] {
                  auto f = TClasseEntityFluxoCaixa::New();
                  f->getDataInicial(inicioMes).getDataFinal(fimMes);
                  GridModel grade(nullptr);
                  f->retornarMensalidades(&grade);
                  (void)f->somarMensalidades();
              },
              {{QStringLiteral(
                    "select * from MENSALIDADES where DATA_PAGAMENTO between :d1 and :d2 and SITUACAO = 'Sim'"),
                   mes},
                  {QStringLiteral("select sum(VALOR_PAGO) from MENSALIDADES where DATA_PAGAMENTO between :d1 and :d2 "
                                  "and SITUACAO = 'Sim'"),
                      mes, 1}}},
        r);
    medir({"receivables forecast of a month (list, sum)", 50,
              [inicioMes, fimMes] {
                  auto p = TClasseEntityPrevisaoRecebimento::New();
                  p->getDataInicio(inicioMes).getDataFim(fimMes);
                  GridModel grade(nullptr);
                  p->selecionarAReceber(&grade);
                  // The first rows are read explicitly here, so the forecast's figure covers
                  // fetching them as well as handing the query to the grid.
                  primeiraTela(p->dadosAReceber());
                  (void)p->totalAReceber();
              },
              {{QStringLiteral("select * from MENSALIDADES where DATA_VENCIMENTO >= :d1 and DATA_VENCIMENTO <= :d2 "
                               "and SITUACAO = 'Nao'"),
                   mes},
                  {QStringLiteral("select sum(VALOR_PARCELA) from MENSALIDADES where DATA_VENCIMENTO >= :d1 and "
                                  "DATA_VENCIMENTO <= :d2 and SITUACAO = 'Nao'"),
                      mes, 1}}},
        r);
    // The first screen; the count and total of every overdue fee follow
    // from the background worker (timed below, while the windows of this
    // measure still have theirs queued).
    medir({"overdue report open (first screen)", 50,
              [] {
                  TFormRelatorioMensalidadesAtrasadas j;
                  j.selecionarMensalidadesHoje(); // the dashboard route's selection: the overdue ones
                  j.show();
                  QCoreApplication::processEvents();
                  j.DBGrid1->repaint();
              },
              {{QStringLiteral("select * from MENSALIDADES where DATA_VENCIMENTO < :D and SITUACAO = :S"), atrasadas}}},
        r);
    // Lets the work queued by the windows above finish, so it doesn't compete with the openings
    // timed next.
    SegundoPlano::aguardar();
    {
        // The overdue totals apart from the window around them: from the
        // first screen listed until the count and the sum are on the window
        // (whatever carries them there; the event-loop turn that brings
        // them also paints the new window), the whole opening, and the
        // reading itself as the window runs it on its statement.
        std::vector<double> totais, inteira, leitura;
        QString contagem;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            TFormRelatorioMensalidadesAtrasadas j;
            j.selecionarMensalidadesHoje();
            j.show();
            // Splits the opening in two on the same clock. If the window is shown at 12 ms and the
            // totals are there at 27 ms, totais gets 15 and inteira gets 27.
            const qint64 tela = t.nsecsElapsed();
            // "..." is what the label holds until the total arrives. Events have to be processed
            // while waiting, and the wait gives up after 60 seconds; such a run still enters the
            // samples with the time it took.
            while (j.lblTotal->text() == QStringLiteral("...") && t.elapsed() < 60000)
                QCoreApplication::processEvents();
            const qint64 fim = t.nsecsElapsed();
            totais.push_back(double(fim - tela) / 1e6);
            inteira.push_back(double(fim) / 1e6);
            contagem = j.lblTotalRegistros->text() + QStringLiteral(" fees, ") + j.lblTotal->text();
            // The text and parameters come from the window's own query, so this reading covers the
            // same selection as the totals on screen. It has a separate timer and starts after
            // both opening times are taken.
            SqlDataSet &ds = j.consulta().dados();
            QElapsedTimer l;
            l.start();
            (void)ConsultaRelatorio::totais(ds.sql(), ds.params(), QStringLiteral("VALOR_PARCELA"));
            leitura.push_back(double(l.nsecsElapsed()) / 1e6);
            // Waits while the window still exists, so no background work of this run is left over
            // for the next opening.
            SegundoPlano::aguardar();
        }
        // The three lists are sorted because the medians below are taken by index.
        std::sort(leitura.begin(), leitura.end());
        std::sort(totais.begin(), totais.end());
        std::sort(inteira.begin(), inteira.end());
        // One statement gives both the count and the sum, and its median is the comparison figure
        // for the two totals measures registered below.
        const double plain = Bench::medianaDeLeitura(5, [&] {
            Bench::ler(QStringLiteral("select count(*), sum(VALOR_PARCELA) from MENSALIDADES where DATA_VENCIMENTO "
                                      "< :D and SITUACAO = :S"),
                atrasadas, 1, 23);
        });
        std::printf("      shown: %s; the whole opening with them %.2f ms\n", qPrintable(contagem),
            inteira[inteira.size() / 2]);
        Bench::Meta m;
        m.medida = QByteArray("overdue report totals shown after the first screen (") + fase_ + ')';
        m.mediana = totais[totais.size() / 2];
        m.limite = plain;
        m.ate = 20;
        m.plana = true;
        Bench::registrar(m);
        Bench::meta(QByteArray("overdue report open with its totals (") + fase_ + ')', inteira[inteira.size() / 2],
            50);
        Bench::Meta lida;
        lida.medida = QByteArray("overdue report totals read on the window's statement (") + fase_ + ')';
        lida.mediana = leitura[leitura.size() / 2];
        lida.limite = plain;
        lida.ate = 20;
        lida.plana = true;
        Bench::registrar(lida);
    }
    {
        // A copy, so the added name parameter doesn't reach the shared overdue parameters.
        QVariantHash p = atrasadas;
        p.insert(QStringLiteral("p"), QStringLiteral("MARIA"));
        medir({"overdue \"Nome\" search (MARIA), first screen", 20,
                  [] {
                      auto rel = TEntityRelatorioMensalidadesAtrasadas::New();
                      rel->opPesquisar(QStringLiteral("NOME_ALUNO"), QStringLiteral("MARIA"));
                      primeiraTela(rel->dados());
                  },
                  {{QStringLiteral(
                        "select * from MENSALIDADES where NOME_ALUNO starting with :p and DATA_VENCIMENTO < :D "
                        "and SITUACAO = :S"),
                      p}}},
            r);
    }
    {
        // Scales the number to the size of the generated school: 100000 enrolments give 54321 and
        // 10000 give 5432, the fraction being dropped. The lookup thus keeps to the range of
        // numbers the school has.
        const int matricula = int(Bench::escala().matriculas() * 54321 / 100000);
        medir({"student lookup by enrolment number", 20,
                  [matricula] {
                      auto alunos = TEntityPesquisarAlunos::New();
                      GridModel grade(nullptr);
                      alunos->getCampo(QStringLiteral("Matricula"))
                          .getValor(QString::number(matricula))
                          .sqlPesquisa()
                          .listarGrid(&grade);
                      primeiraTela(alunos->dados());
                  },
                  {matriculaPelaChave(matricula)}},
            r);
    }
    {
        // "Último" on the open fee list: the last screen, read from the end.
        TFormPagarMensalidade lista;
        // This window stays open for the whole measure, since the clicks act on it; opening it is
        // not part of the figure.
        lista.show();
        QCoreApplication::processEvents();
        // The buttons are found by object name. findChild returns null for a name the window
        // doesn't have, and the clicks below use the pointers directly.
        auto *ultimo = lista.findChild<QToolButton *>(QStringLiteral("btnUltimo"));
        auto *primeiro = lista.findChild<QToolButton *>(QStringLiteral("btnPrimeiro"));
        // Taken with the list already open, so the difference printed below leaves out the cost of
        // opening the window.
        const qint64 antes = residente();
        // Timed from the first screen, where "Primeiro" puts it untimed: the
        // click that reads the last screen, as the plain SQL beside it.
        medir({"\"Último\" on the fee list", 20,
                  [&] {
                      ultimo->click();
                      QCoreApplication::processEvents();
                  },
                  {{QStringLiteral("select * from MENSALIDADES where SITUACAO || '' = 'Sim' order by ID desc")}}, false,
                  [&] {
                      // Without this return to the start, every timed click after the first would
                      // begin on the last screen, with nothing left to move to.
                      primeiro->click();
                      QCoreApplication::processEvents();
                  }},
            r);
        // The difference also covers the plain statements and the plans that medir ran in between.
        // It is only printed and not registered as a measure, so the goal in the text is for the
        // reader.
        std::printf("%-46s resident memory %+.1f MB (goal < +50 MB)\n", "", double(residente() - antes) / 1048576.0);
    }
    {
        const QString nao = QStringLiteral("Nao");
        const QVariantHash hs{{QStringLiteral("h"), hoje}, {QStringLiteral("s"), nao}};
        // The five plain statements follow the five counters, each read for one row. Where :h
        // appears twice in the enrolment count, the single value serves both ends of the range,
        // which makes it today's enrolments.
        medir({"dashboard refresh (five counters)", 20, [] { (void)PainelContadores::calcular(); },
                  {{QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO < :h and SITUACAO = :s"),
                       hs, 1},
                      {QStringLiteral("select count(*) from MENSALIDADES where DATA_VENCIMENTO = :h and SITUACAO = :s"),
                          hs, 1},
                      {QStringLiteral(
                           "select count(*) from AGENDA_COMPROMISSOS where DIA = :d and MES = :m and ANO = :a"),
                          {{QStringLiteral("d"), hoje.toString(QStringLiteral("dd"))},
                              {QStringLiteral("m"), hoje.toString(QStringLiteral("MM"))},
                              {QStringLiteral("a"), hoje.toString(QStringLiteral("yyyy"))}},
                          1},
                      {QStringLiteral("select count(*) from MATRICULA where DATA_MATRICULA between :h and :h"),
                          {{QStringLiteral("h"), hoje}}, 1},
                      {QStringLiteral("select count(*) from RECADOS_ALUNOS where DATA_AVISO = :h and VISTO = :s"), hs,
                          1}},
                  true},
            r);
    }
    {
        // One search object serves all the runs and is captured by reference, so it has to outlive
        // the call. Each run sets the field and the text again before searching.
        auto pesquisa = TEntityPesquisarAluno::New();
        medir({"quick search \"xyz\" (no match)", 20,
                  [&pesquisa] {
                      // The program is given the text in lower case, while the plain statement
                      // gets a pattern already in upper case. The plain side may read 100 rows to
                      // match its FIRST 100.
                      pesquisa->getCampo(QStringLiteral("NOME_ALUNO")).getValor(QStringLiteral("xyz")).sqlPesquiar();
                      primeiraTela(pesquisa->dados());
                  },
                  {{QStringLiteral("SELECT FIRST 100 * FROM V_ALUNO_MATR_RESP3 WHERE NOME_ALUNO LIKE :p ESCAPE '\\' "
                                   "ORDER BY ID DESC"),
                      {{QStringLiteral("p"), TclasseQuery::padraoContem(QStringLiteral("XYZ"))}}, 100}}},
            r);
    }
    return r;
}

} // namespace

// Builds the school once and runs the same phase twice on it, with only the index statistics
// computed in between, so the two lists of figures can be compared line by line.
int main(int argc, char **argv)
{
    // Has to come before the QApplication, which loads its platform plugin when it is constructed.
    // With "offscreen" the windows open and paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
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
        std::printf("generated the school in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    std::printf("MENSALIDADES_VENCIMENTO selectivity: %s (0: never computed)\n",
        qPrintable(SqlDataSet::scalar(QStringLiteral("select RDB$STATISTICS from RDB$INDICES "
                                                     "where RDB$INDEX_NAME = 'MENSALIDADES_VENCIMENTO'"))
                       .toString()));
    // Must run before the statistics check below: once computed, the statistics stay in the
    // database and this phase could no longer be measured.
    const std::vector<Resultado> sem = fase("index statistics never computed", "no statistics");
    {
        // As the program does it: handed to the background worker.
        QElapsedTimer t;
        t.start();
        EstatisticasIndices::conferir();
        // Read as soon as the call returns, so it holds only the time the caller is kept waiting.
        // The same timer goes on through the wait below and then gives the time until the
        // background work is done.
        const double entregue = double(t.nsecsElapsed()) / 1e6;
        SegundoPlano::aguardar();
        std::printf("\nstatistics check handed over in %.2f ms, done in the background in %.1f s\n", entregue,
            double(t.elapsed()) / 1000.0);
        SegundoPlano::encerrar();
    }
    // Read again from the system table, to show beside the earlier figure whether the check
    // changed the index's statistics before the second phase relies on them.
    std::printf("MENSALIDADES_VENCIMENTO selectivity: %s\n",
        qPrintable(SqlDataSet::scalar(QStringLiteral("select RDB$STATISTICS from RDB$INDICES "
                                                     "where RDB$INDEX_NAME = 'MENSALIDADES_VENCIMENTO'"))
                       .toString()));
    const std::vector<Resultado> com = fase("index statistics computed", "statistics");
    std::printf("\n== summary (program ms: never computed / computed) ==\n");
    // Measures are paired by position and the name is taken from the first list. The double bound
    // keeps the loop inside both lists if their lengths ever differ.
    for (size_t i = 0; i < sem.size() && i < com.size(); ++i)
        std::printf("%-46s %8.2f / %8.2f\n", sem[i].nome.toUtf8().constData(), sem[i].programa, com[i].programa);
    return Bench::concluir();
}
