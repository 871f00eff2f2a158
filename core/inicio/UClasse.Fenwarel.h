#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class SqlDataSet;

// A connection of its own to the local settings file (Config/config.db) and
// one query over one of its tables. Several of these may hold the file open
// at once while others write to it.
class TClasseConexaoConfig
{
public:
    // Opens the file; throws EDatabaseError when the file is missing or
    // cannot be opened (the installation provides it; nothing creates it).
    TClasseConexaoConfig();
    ~TClasseConexaoConfig();

    // Reopens the query on "select * from " + table; throws the driver's
    // error when the table is missing.
    void Query(const QString &tabela);
    // The query, positioned on the first row.
    SqlDataSet &retornarQuery();

    // Writes the given columns into the first row of the table, appending a
    // row when it has none; then reopens the query on that table. Throws
    // the driver's error.
    void gravarPrimeiraLinha(const QString &tabela, const QList<QPair<QString, QVariant>> &colunas);

    const QString &nomeConexao() const { return FConexao; }

    TClasseConexaoConfig(const TClasseConexaoConfig &) = delete;
    TClasseConexaoConfig &operator=(const TClasseConexaoConfig &) = delete;

private:
    QString FConexao;
    std::unique_ptr<SqlDataSet> FQuery;
};
