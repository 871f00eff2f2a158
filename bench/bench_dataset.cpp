// The dataset against plain QSqlQuery on the same connection, over a table of
// 200 000 rows: opening newest first and reading the first screenful, a
// prefix search on an indexed column, and inserting one row.
#include "Classe.Query.h"
#include "DataSet.h"
#include "Bench.Comum.h"
#include "Database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void report(const char *what, double dataset, double raw)
{
    std::printf("%-44s dataset %8.3f ms   raw %8.3f ms   ratio %5.2f\n", what, dataset, raw, dataset / raw);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    QSqlDatabase db = Database::connection();

    const int rows = 200000;
    {
        QElapsedTimer t;
        t.start();
        QSqlQuery seed(db);
        if (!seed.exec(QStringLiteral(
                "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                "insert into DIAS (ID, DIAS) values (next value for GEN_DIAS_ID, 'DIA ' || lpad(:i, 6, '0')); "
                "i = i + 1; end end").arg(rows))) {
            std::fprintf(stderr, "%s\n", qPrintable(seed.lastError().text()));
            return 1;
        }
        std::printf("seeded %d rows in %.0f ms\n", rows, double(t.elapsed()));
    }

    const int runs = 25;
    auto q = TclasseQuery::New();
    // Warm the page cache once for both sides.
    q->openQuery(QStringLiteral("DIAS"));

    const double openDs = Bench::medianMs(runs, [&] {
        q->openQuery(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        int n = 0;
        for (ds.first(); !ds.eof() && n < 100; ds.next(), ++n)
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    const double openRaw = Bench::medianMs(runs, [&] {
        QSqlQuery r(db);
        r.setForwardOnly(true);
        r.exec(QStringLiteral("select * from DIAS order by id desc"));
        for (int n = 0; n < 100 && r.next(); ++n)
            (void)r.value(1).toString();
    });
    report("open newest first, read first 100 rows", openDs, openRaw);

    const double searchDs = Bench::medianMs(runs, [&] {
        q->getCampo(QStringLiteral("DIAS")).getValor(QStringLiteral("DIA 1234")).sqlPesquisar(QStringLiteral("DIAS"));
        SqlDataSet &ds = q->TQuery();
        for (ds.first(); !ds.eof(); ds.next())
            (void)ds.fieldByName(QStringLiteral("DIAS")).asString();
    });
    const double searchRaw = Bench::medianMs(runs, [&] {
        QSqlQuery r(db);
        r.setForwardOnly(true);
        r.prepare(QStringLiteral("select * from DIAS where DIAS LIKE :valor and DIAS starting with :prefixo"));
        r.bindValue(QStringLiteral(":valor"), QStringLiteral("DIA 1234%"));
        r.bindValue(QStringLiteral(":prefixo"), QStringLiteral("DIA 1234"));
        r.exec();
        while (r.next())
            (void)r.value(1).toString();
    });
    report("prefix search on an indexed column", searchDs, searchRaw);

    q->openQuery(QStringLiteral("DIAS"));
    int next = rows + 1000;
    const double insertDs = Bench::medianMs(runs, [&] {
        SqlDataSet &ds = q->TQuery();
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(++next);
        ds.fieldByName(QStringLiteral("DIAS")).setAsString(QStringLiteral("NOVO"));
        ds.post();
    });
    const double insertRaw = Bench::medianMs(runs, [&] {
        QSqlQuery r(db);
        r.prepare(QStringLiteral("insert into DIAS (ID, DIAS) values (:id, :d)"));
        r.bindValue(QStringLiteral(":id"), ++next);
        r.bindValue(QStringLiteral(":d"), QStringLiteral("NOVO"));
        r.exec();
    });
    report("insert one row", insertDs, insertRaw);
    q.reset();
    db = QSqlDatabase();
    Database::closeThreadConnection();
    return 0;
}
