/*
 * Owns one named connection and one data set on it. Query must run before the data set holds rows,
 * and a write runs it again. The data set object is never replaced, so references to it survive
 * reopening.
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

TClasseConexaoConfig::TClasseConexaoConfig()
    : FConexao(ArquivosConfiguracao::abrirConexao(QStringLiteral("conexao-config")))
{
    FQuery = std::make_unique<SqlDataSet>();
    FQuery->setConnectionName(FConexao);
}

TClasseConexaoConfig::~TClasseConexaoConfig()
{
    // Members outlive this body, so without the reset the query would still exist when its
    // connection is closed.
    FQuery.reset();
    ArquivosConfiguracao::fecharConexao(FConexao);
}

void TClasseConexaoConfig::Query(const QString &tabela)
{
    FQuery->close();
    // A table name cannot be a bound parameter, so it is joined in and must come from fixed names.
    FQuery->setSQL(QStringLiteral("select * from ") + tabela);
    FQuery->open();
    // The tables hold a row or two: read them whole so that no statement
    // keeps the file locked against other writers.
    FQuery->fetchAll();
    FQuery->first();
}

SqlDataSet &TClasseConexaoConfig::retornarQuery() { return *FQuery; }

void TClasseConexaoConfig::gravarPrimeiraLinha(const QString &tabela, const QList<QPair<QString, QVariant>> &colunas)
{
    ArquivosConfiguracao::gravarPrimeiraLinha(FConexao, tabela, colunas);
    Query(tabela);
}
