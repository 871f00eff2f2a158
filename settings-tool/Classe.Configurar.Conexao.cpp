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
    FQuery.reset();
    ArquivosConfiguracao::fecharConexao(FConexao);
}

void TClasseConfigurarConexao::abrirTabela()
{
    FQuery->close();
    FQuery->setSQL(QStringLiteral("select * from fenwarel"));
    FQuery->open();
    auto coluna = [this](const char *nome) {
        Field *f = FQuery->findField(QLatin1String(nome));
        return f ? f->asString() : QString();
    };
    FlocalBancoDados = coluna("local_bd");
    FhostName = coluna("host");
    FuserName = coluna("user");
    Fpassword = coluna("password");
    Fport = coluna("port");
}

SqlDataSet &TClasseConfigurarConexao::retornarQuery() { return *FQuery; }

void TClasseConfigurarConexao::gravar(const QList<QPair<QString, QString>> &colunas)
{
    try {
        QSqlDatabase db = QSqlDatabase::database(FConexao, false);
        const bool vazia = !FQuery->active() || FQuery->isEmpty();
        QStringList nomes, marcadores, atribuicoes;
        for (int i = 0; i < colunas.size(); ++i) {
            nomes << QStringLiteral("\"%1\"").arg(colunas.at(i).first);
            marcadores << QStringLiteral(":v%1").arg(i);
            atribuicoes << QStringLiteral("\"%1\" = :v%2").arg(colunas.at(i).first).arg(i);
        }
        // Only the first row is ever read or changed.
        const QString sql = vazia
            ? QStringLiteral("insert into fenwarel (%1) values (%2)").arg(nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")))
            : QStringLiteral("update fenwarel set %1 where rowid = (select min(rowid) from fenwarel)").arg(atribuicoes.join(QStringLiteral(", ")));
        QSqlQuery q(db);
        if (!q.prepare(sql))
            Database::raise(q.lastError());
        for (int i = 0; i < colunas.size(); ++i)
            q.bindValue(QStringLiteral(":v%1").arg(i), colunas.at(i).second);
        if (!q.exec())
            Database::raise(q.lastError());
        FQuery->refresh();
        if (!FQuery->active())
            FQuery->open();
    } catch (const Exception &e) {
        Msg::error(QStringLiteral("ERRO! Não foi possível realizar as alterações de conexão com o banco de dados. ") + e.message());
        Abort();
    }
    Msg::plain(QStringLiteral("Alteração de conexão realizada com sucesso. Será necessário reiniciar a aplicação para validar as configurações!!!"));
}

void TClasseConfigurarConexao::salvar()
{
    if (FVariante == Variante::Fenwarel)
        gravar({{QStringLiteral("local_bd"), FlocalBancoDados},
                {QStringLiteral("host"), FhostName},
                {QStringLiteral("user"), FuserName},
                {QStringLiteral("password"), Fpassword},
                {QStringLiteral("port"), Fport}});
    else
        gravar({{QStringLiteral("host"), FhostName},
                {QStringLiteral("user"), FuserName},
                {QStringLiteral("password"), Fpassword},
                {QStringLiteral("port"), Fport}});
}

void TClasseConfigurarConexao::salvarDados(const QString &localBanco, const QString &hostName)
{
    if (FVariante == Variante::Fenwarel)
        gravar({{QStringLiteral("local_bd"), localBanco}, {QStringLiteral("host"), hostName}});
    else
        gravar({{QStringLiteral("host"), hostName}});
}
