/*
 * Reads configuration tables whole and writes their first row, over a connection opened in the
 * constructor and closed in the destructor. Query() loads a table into the one data set that
 * retornarQuery() hands out by reference, so each load replaces the rows earlier callers were
 * looking at. gravarPrimeiraLinha() writes through statements of its own and then loads the table
 * again.
 */
#include "UClasse.Fenwarel.h"
#include "Arquivos.Configuracao.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TClasseConexaoConfig::TClasseConexaoConfig() : FConexao(ArquivosConfiguracao::abrirConexao(QStringLiteral("conexao-config")))
{
    FQuery = std::make_unique<SqlDataSet>();
    FQuery->setConnectionName(FConexao);
}

TClasseConexaoConfig::~TClasseConexaoConfig()
{
    // The data set goes first, because it works through the connection closed next.
    FQuery.reset();
    ArquivosConfiguracao::fecharConexao(FConexao);
}

void TClasseConexaoConfig::Query(const QString &tabela)
{
    FQuery->close();
    FQuery->setSQL(QStringLiteral("select * from ") + tabela);
    FQuery->open();
    // The tables hold a row or two: read them whole so that no statement
    // keeps the file locked against other writers.
    FQuery->fetchAll();
    FQuery->first();
}

SqlDataSet &TClasseConexaoConfig::retornarQuery() { return *FQuery; }

// Inserts when the table is empty, else updates the row with the lowest rowid. For columns A and B
// the update sets "A" = :v0, "B" = :v1; the values are bound, but the names enter the SQL text as
// given.
void TClasseConexaoConfig::gravarPrimeiraLinha(const QString &tabela, const QList<QPair<QString, QVariant>> &colunas)
{
    QSqlDatabase db = QSqlDatabase::database(FConexao, false);
    bool vazia = true;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select count(*) from ") + tabela) || !q.next())
            Database::raise(q.lastError());
        vazia = q.value(0).toInt() == 0;
    }
    QStringList nomes, marcadores, atribuicoes;
    for (int i = 0; i < colunas.size(); ++i) {
        nomes << QStringLiteral("\"%1\"").arg(colunas.at(i).first);
        marcadores << QStringLiteral(":v%1").arg(i);
        atribuicoes << QStringLiteral("\"%1\" = :v%2").arg(colunas.at(i).first).arg(i);
    }
    const QString sql = vazia
        ? QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")))
        : QStringLiteral("update %1 set %2 where rowid = (select min(rowid) from %1)").arg(tabela, atribuicoes.join(QStringLiteral(", ")));
    QSqlQuery q(db);
    if (!q.prepare(sql))
        Database::raise(q.lastError());
    for (int i = 0; i < colunas.size(); ++i)
        q.bindValue(QStringLiteral(":v%1").arg(i), colunas.at(i).second);
    if (!q.exec())
        Database::raise(q.lastError());
    Query(tabela);
}
