/*
 * Loads the connection row into string fields, lets callers change them and writes them back, all
 * over one connection that the object opens and closes itself. abrirTabela fills the fields,
 * salvar stores them, and salvarDados stores its arguments without touching them. Both saves go
 * through gravar, which also brings the dataset up to date and tells the user the outcome.
 */
#include "Classe.Configurar.Conexao.h"
#include "Arquivos.Configuracao.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

TClasseConfigurarConexao::TClasseConfigurarConexao(Variante variante)
    : FVariante(variante), FConexao(ArquivosConfiguracao::abrirConexao(QStringLiteral("configurar-conexao")))
{
    FQuery = std::make_unique<SqlDataSet>();
    FQuery->setConnectionName(FConexao);
}

TClasseConfigurarConexao::~TClasseConfigurarConexao()
{
    // The dataset works on the connection that the next line closes, so it has to go first.
    FQuery.reset();
    ArquivosConfiguracao::fecharConexao(FConexao);
}

void TClasseConfigurarConexao::abrirTabela()
{
    FQuery->close();
    FQuery->setSQL(QStringLiteral("select * from fenwarel"));
    FQuery->open();
    // A column the table lacks reads as an empty string, the same as an empty value.
    auto coluna = [this](const char *nome) {
        Field *f = FQuery->findField(QLatin1String(nome));
        return f ? f->asString() : QString();
    };
    FlocalBancoDados = coluna("local_bd");
    FhostName = coluna("host");
    Fport = coluna("port");
}

SqlDataSet &TClasseConfigurarConexao::retornarQuery() { return *FQuery; }

void TClasseConfigurarConexao::gravar(const QList<QPair<QString, QString>> &colunas)
{
    try {
        QList<QPair<QString, QVariant>> valores;
        for (const auto &[coluna, valor] : colunas)
            valores.append({coluna, valor});
        ArquivosConfiguracao::gravarPrimeiraLinha(FConexao, QStringLiteral("fenwarel"), valores);
        FQuery->refresh();
        if (!FQuery->active())
            FQuery->open();
    } catch (const Exception &e) {
        Msg::error(QStringLiteral("ERRO! Não foi possível realizar as alterações de conexão com o banco de dados. ")
            + e.message());
        // Leaves the method here, so the success message below is not shown after a failure.
        Abort();
    }
    Msg::plain(QStringLiteral("Alteração de conexão realizada com sucesso. Será necessário reiniciar a aplicação para "
                              "validar as configurações!!!"));
}

void TClasseConfigurarConexao::salvar()
{
    // Stores the fields as they stand: call abrirTabela first, or fields that no setter filled go
    // out as empty strings.
    if (FVariante == Variante::Fenwarel)
        gravar({{QStringLiteral("local_bd"), FlocalBancoDados}, {QStringLiteral("host"), FhostName},
            {QStringLiteral("port"), Fport}});
    else
        gravar({{QStringLiteral("host"), FhostName}, {QStringLiteral("port"), Fport}});
}

void TClasseConfigurarConexao::salvarDados(const QString &localBanco, const QString &hostName)
{
    // The port is not among the columns, so the stored one stays.
    if (FVariante == Variante::Fenwarel)
        gravar({{QStringLiteral("local_bd"), localBanco}, {QStringLiteral("host"), hostName}});
    else
        gravar({{QStringLiteral("host"), hostName}});
}
