// The dataset against plain statements through the same client library and
// connection, over a table of 200 000 rows (four per student of the school's size): opening newest first and reading
// the first screenful, a prefix search on an indexed column, a header-click
// sort, scrolling deep into the table, and saving one row with its event-log
// line in one operation.
#include "Bench.Comum.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Firebird.h"
#include "Sessao.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Prints both times and their ratio, then hands the pair to Bench::meta with 0 in the place where
// other calls put a limit in milliseconds, since the goal here is relative: at the default 1.5, a
// plain select of 10 ms leaves the dataset 15 ms.
void report(const char *what, double dataset, double raw, double goal = 1.5)
{
    std::printf("%-52s dataset %8.3f ms   raw %8.3f ms   ratio %5.2f (goal <= %.1f)\n", what, dataset, raw,
        dataset / raw, goal);
    Bench::meta(QByteArray("data set: ") + what, dataset, 0, raw, goal);
}

double megabytes(qint64 bytes) { return double(bytes) / 1048576.0; }

// A plain select: its own read transaction, the first `rows` rows read.
void rawSelect(const QString &sql, int rows, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    {
        // The inner block ends the statement's life before the transaction commits; the other
        // plain statements below keep the same order.
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        // The row count is tested before the fetch, so no row beyond the limit is asked for.
        // Column 1 is DIAS, turned into text so that this side pays for the same conversion as
        // asString() on the dataset side.
        for (int n = 0; n < rows && c.proxima(linha); ++n)
            (void)linha.value(1).toString();
    }
    t.commit();
}

// Runs inside the caller's transaction, so a generated id and the insert that uses it commit
// together. If no row fills linha, value(0) is an empty QVariant and the result is 0.
int rawScalar(Fb::Transacao &t, const QString &sql)
{
    Fb::Comando c(t, sql);
    c.executar();
    QVector<QVariant> linha;
    c.proxima(linha);
    return linha.value(0).toInt();
}

} // namespace

// Measurements that only read come first and those that add or change rows come after them, so the
// reading ones all see the table as it was seeded. One query object serves them all, and most
// blocks reopen it to start from a known position.
int main(int argc, char **argv)
{
    // Must be set before QApplication is built, because the platform plugin is chosen there;
    // offscreen lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;

    // With 50 000 students this gives 200 000 rows and a middle row of 100 000.
    const int rows = int(4 * Bench::escala().alunos);
    const int meio = rows / 2;
    {
        QElapsedTimer t;
        t.start();
        // Multiplying by 7919 scatters the texts against the ids: with 200 000 rows, id step 1
        // gives 'DIA 007919' and step 26 gives 205 894 mod 200 000, 'DIA 005894'. The two numbers
        // share no factor, so each text appears once, and the zero padding makes text order equal
        // number order.
        Database::execute(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                         "insert into DIAS (ID, DIAS) values (next value for GEN_DIAS_ID, 'DIA ' || "
                                         "lpad(mod(:i * 7919, %1), 6, '0')); "
                                         "i = i + 1; end end")
                              .arg(rows));
        std::printf("seeded %d rows in %.0f ms\n", rows, double(t.elapsed()));
    }

    const int runs = 25;
    auto q = TclasseQuery::New();
    // Warm the page cache once for both sides.
    q->openQuery(QStringLiteral("DIAS"));
    rawSelect(QStringLiteral("select * from DIAS order by DIAS"), 50);

    const double openDs = Bench::medianMs(runs, [&] {
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        int n = 0;
        for (ds.first(); !ds.eof() && n < 100; ds.next(), ++n)
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    const double openRaw =
        Bench::medianMs(runs, [&] { rawSelect(QStringLiteral("select * from DIAS order by id desc"), 100); });
    report("open newest first, read first 100 rows", openDs, openRaw);

    // With 200 000 rows the prefix matches 'DIA 123400' to 'DIA 123499', 100 rows, and both sides
    // read them to the end.
    const double searchDs = Bench::medianMs(runs, [&] {
        q->getCampo(QStringLiteral("DIAS")).getValor(QStringLiteral("DIA 1234")).sqlPesquisar(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        for (ds.first(); !ds.eof(); ds.next())
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    const double searchRaw = Bench::medianMs(runs, [&] {
        // Firebird can't use an index for LIKE with a parameter, as the pattern is unknown when
        // the statement is prepared; the added "starting with" lets it. Passing the table's size
        // as the limit means no match is cut off.
        rawSelect(QStringLiteral("select * from DIAS where DIAS LIKE :valor and DIAS starting with :prefixo"), rows,
            {{QStringLiteral("valor"), QStringLiteral("DIA 1234%")},
                {QStringLiteral("prefixo"), QStringLiteral("DIA 1234")}});
    });
    report("prefix search on an indexed column", searchDs, searchRaw);

    // A header click on the register's grid: the database sorts, the grid
    // reads its first screenful.
    bool ascending = false;
    const double sortDs = Bench::medianMs(runs, [&] {
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        // Flipping the direction on each run makes the dataset sort in a new order every time. The
        // plain side flips the same variable, so both medians mix ascending and descending runs.
        ascending = !ascending;
        q->TQuery().setIndexFieldNames(ascending ? QStringLiteral("DIAS") : QStringLiteral("DIAS:D"));
        int n = 0;
        for (ds.first(); !ds.eof() && n < 50; ds.next(), ++n)
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    q->TQuery().setIndexFieldNames(QString());
    const double sortRaw = Bench::medianMs(runs, [&] {
        ascending = !ascending;
        rawSelect(ascending ? QStringLiteral("select * from DIAS order by DIAS")
                            : QStringLiteral("select * from DIAS order by DIAS desc"),
            50);
    });
    std::printf("(%d rows)\n", rows);
    report("header-click sort of every row, first screenful", sortDs, sortRaw);

    // Scrolling: from the top of the open register down to row 100 000, then
    // one screenful read there.
    const double scrollDs = Bench::medianMs(5, [&] {
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        // The dataset jumps straight to the row number, while the plain select has to fetch all
        // that comes before it: 100 030 rows for a middle of 100 000.
        ds.setRecNo(meio);
        for (int n = 0; n < 30 && !ds.eof(); ds.next(), ++n)
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    const double scrollRaw =
        Bench::medianMs(5, [&] { rawSelect(QStringLiteral("select * from DIAS order by id desc"), meio + 30); });
    std::printf("(row %d)\n", meio);
    report("scroll to the middle row and read a screenful", scrollDs, scrollRaw);
    SqlDataSet &aberto = q->TQuery();
    // Positioned once, outside the timing. Each run continues where the last one stopped, at rows
    // 100 000, 100 030, 100 060 and so on, so it measures rows not read before. 25 runs take 750
    // rows; in a table too small for that, the later runs would stop at eof and time nothing.
    aberto.setRecNo(meio);
    const double screenful = Bench::medianMs(runs, [&] {
        for (int n = 0; n < 30 && !aberto.eof(); aberto.next(), ++n)
            (void)aberto.fieldByName(QStringLiteral("DIAS")).asString();
    });
    std::printf("%-52s dataset %8.3f ms   (goal < 100 ms)\n",
        qPrintable(QStringLiteral("next screenful past row %1").arg(meio)), screenful);
    Bench::meta("data set: next screenful past the middle row", screenful, 100);

    // "Último": the last screenful read from the end of the list, beside the
    // plain select in reverse order and the fetch of every row it replaced.
    {
        // Resident memory of this process in bytes: the second field of statm counts pages, hence
        // the product with the page size. Gives 0 when the file can't be opened.
        auto residente = [] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            return statm.open(QIODevice::ReadOnly)
                ? statm.readAll().split(' ').value(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE))
                : qint64(0);
        };
        // Opened once before the first memory reading, so that the cost of an open list is already
        // in the baseline.
        q->openQuery(QStringLiteral("DIAS"));
        const qint64 antes = residente();
        const double ultimoDs = Bench::medianMs(runs, [&] {
            q->openQuery(QStringLiteral("DIAS"));
            q->TQuery().last();
        });
        // Taken after all the runs, so the growth also shows memory that piles up from one run to
        // the next.
        const qint64 depois = residente();
        // The same work in plain statements: the list's first screenful, then
        // the last one in reverse order.
        const double ultimoRaw = Bench::medianMs(runs, [&] {
            rawSelect(QStringLiteral("select * from DIAS order by id desc"), 50);
            // Ascending by id, the first 50 rows are the last 50 of the newest-first list.
            rawSelect(QStringLiteral("select * from DIAS order by id rows 1 to 50"), 50);
        });
        report("open, then \"Último\": the last screenful", ultimoDs, ultimoRaw);
        std::printf("%-52s resident memory %+.1f MB (goal < +50 MB)\n", "", megabytes(depois - antes));
        // Filled in by hand because this measure is in MB, with an upper limit of 50, and not a
        // time.
        Bench::Meta m;
        m.medida = "data set: \"Último\", resident memory growth";
        m.mediana = megabytes(depois - antes);
        m.unidade = "MB";
        m.ate = 50;
        Bench::registrar(m);
        const double tudo = Bench::medianMs(3, [&] {
            q->openQuery(QStringLiteral("DIAS"));
            q->TQuery().fetchAll();
        });
        // Still measured against the baseline from before the "Último" runs, and read while the
        // dataset holds the fetched rows.
        std::printf("%-52s dataset %8.3f ms   resident memory %+.1f MB   (every row, for comparison)\n",
            "fetch every row", tudo, double(residente() - antes) / 1048576.0);
    }

    // A save as a register window does it: id, row and its event-log line,
    // one operation committed once.
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    q->openQuery(QStringLiteral("DIAS"));
    // The id, the row and the log line share one outer transaction, so they are stored together by
    // the single commit. Each run leaves one more 'NOVO' row in the table, on both sides.
    const double saveDs = Bench::medianMs(runs, [&] {
        Database::Transaction operacao;
        SqlDataSet &ds = q->TQuery();
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(q->codigoCadatro(QStringLiteral("SP_GEN_DIAS_ID")));
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("NOVO"));
        ds.post();
        TFactory::New()->logEventos()->gravarLog(QStringLiteral("Salvou o dia NOVO"));
        operacao.commit();
    });
    const double saveRaw = Bench::medianMs(runs, [&] {
        Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
        const int id = rawScalar(t, QStringLiteral("select ID from SP_GEN_DIAS_ID"));
        {
            Fb::Comando c(t, QStringLiteral("insert into DIAS (ID, DIAS) values (:id, :d)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("d"), QStringLiteral("NOVO")}});
            c.executar();
        }
        const int log = rawScalar(t, QStringLiteral("select ID from SP_GEN_LOG_EVENTOS_ID"));
        {
            Fb::Comando c(t,
                QStringLiteral("insert into LOG_EVENTOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, DATA, HORA, OPERACAO) "
                               "values (:id, 1, 'ADMIN', current_date, current_time, :o)"),
                {{QStringLiteral("id"), log}, {QStringLiteral("o"), QStringLiteral("Salvou o dia NOVO")}});
            c.executar();
        }
        t.commit();
    });
    report("save one row and its log line, one transaction", saveDs, saveRaw);

    // An edit saved with its check that nobody changed the row meanwhile,
    // beside the plain update by key.
    q->openQuery(QStringLiteral("DIAS"));
    // Shared by both sides and raised on each run, so no update writes a text the row already
    // holds.
    int volta = 0;
    const double updateDs = Bench::medianMs(runs, [&] {
        Database::Transaction operacao;
        SqlDataSet &ds = q->TQuery();
        ds.edit();
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("EDITADO %1").arg(++volta));
        ds.post();
        operacao.commit();
    });
    // Key of the row the dataset has just been editing, so that the plain update works on the very
    // same row.
    const int chave = q->TQuery().fieldByName(QStringLiteral("ID")).asInteger();
    const double updateRaw = Bench::medianMs(runs, [&] {
        Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
        {
            Fb::Comando c(t, QStringLiteral("update DIAS set DIAS = :d where ID = :k"),
                {{QStringLiteral("d"), QStringLiteral("EDITADO %1").arg(++volta)}, {QStringLiteral("k"), chave}});
            c.executar();
        }
        t.commit();
    });
    report("update one column, checked against the row read", updateDs, updateRaw);

    // The attachment dropped under the program (as a server restart does):
    // the next statement reconnects and runs.
    {
        const Database::Params p = Database::params();
        // A second connection does the dropping, so it outlives the program's own and serves all
        // the rounds.
        Fb::Anexo outra(Fb::Parametros{p.host, p.database, p.user, p.password, p.port});
        std::vector<double> tempos;
        for (int i = 0; i < 9; ++i) {
            // Asked again in each round, since a reconnection gets a new attachment number and the
            // old one would match nothing.
            const qlonglong eu =
                SqlDataSet::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
            {
                Fb::Transacao t(outra, Fb::Modo::Escrita);
                {
                    // In Firebird, deleting a row of MON$ATTACHMENTS closes that connection.
                    Fb::Comando c(t, QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :a"),
                        {{QStringLiteral("a"), eu}});
                    c.executar();
                }
                t.commit();
            }
            // Started only after the drop is committed, so the time covers the reconnection and
            // the one statement. That is why this loop keeps its own times and does not use
            // medianMs.
            QElapsedTimer t;
            t.start();
            (void)SqlDataSet::scalar(QStringLiteral("select count(*) from rdb$database"));
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // Sorted so that the middle element is the median: 9 / 2 is 4, the fifth of nine times.
        std::sort(tempos.begin(), tempos.end());
        std::printf("%-52s dataset %8.3f ms   (goal < 200 ms; %s)\n", "reconnect after a dropped attachment",
            tempos[tempos.size() / 2], p.host.isEmpty() ? "embedded engine" : "through the server");
        Bench::meta("data set: reconnect after a dropped attachment", tempos[tempos.size() / 2], 200);
    }
    // The query object is released before the connection its dataset works on is closed.
    q.reset();
    Database::closeThreadConnection();
    return Bench::concluir();
}
