#include "Data.Module.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Configurar.Conexao.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include "Shell.h"

TDataModule1 *DataModule1 = nullptr;

TDataModule1::TDataModule1() = default;

TDataModule1::~TDataModule1() { DataModuleDestroy(); }

void TDataModule1::iniciarFenwarel()
{
    // Started without waiting; a missing tool is not reported.
    Shell::instance().startProgram(AppPaths::file(QStringLiteral("fenwarel")));
}

bool TDataModule1::DataModuleCreate()
{
    fotoUsuarioLogado = QImage();
    try {
        FEntityConexao = std::make_unique<TClasseConfigurarConexao>(TClasseConfigurarConexao::Variante::Programa);
        FEntityConexao->abrirTabela();
    } catch (const std::exception &e) {
        // An unreadable settings row is logged and shown like any error;
        // with no row there is nothing to connect to, so the settings tool
        // is started as for a failed connection.
        Aplicacao::report(nullptr, e);
        iniciarFenwarel();
        return false;
    }

    try {
        Database::closeThreadConnection();
        Database::Params params;
        params.host = FEntityConexao->hostName();
        params.port = 3050; // the row's port is not used
        params.database = FEntityConexao->localBancoDados();
        params.user = InstallationSettings::databaseUser();
        params.password = InstallationSettings::databasePassword();
        Database::configure(params);
        Database::open();
    } catch (const Exception &e) {
        Msg::error(
            QStringLiteral("ERRO! Não foi possível estabelecer uma conexão com o banco de dados. ") + e.message());
        iniciarFenwarel();
        return false;
    }
    return true;
}

void TDataModule1::DataModuleDestroy()
{
    fotoUsuarioLogado = QImage();
    FEntityConexao.reset();
}
