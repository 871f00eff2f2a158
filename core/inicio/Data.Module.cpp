#include "Data.Module.h"
#include "Sessao.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Atualizacao.Banco.h"
#include "Classe.Configurar.Conexao.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "InstallationSettings.h"
#include "Shell.h"
#include "Verificacao.Banco.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

TDataModule1 *DataModule1 = nullptr;

namespace {

const QString kFalhaConexao = QStringLiteral("ERRO! Não foi possível estabelecer uma conexão com o banco de dados. ");
const QString kInstalador = QStringLiteral("brenvaldor-instalar");

// What is wrong with a settings file that could not be read, and what to do
// about it. conexao is the settings object when the file could be opened.
QString explicarArquivo(const QString &arquivo, TClasseConfigurarConexao *conexao)
{
    if (!QFileInfo(arquivo).isFile())
        return QStringLiteral("ERRO! O arquivo de configuração da conexão %1 não existe. Execute o instalador (%2) "
                              "para criá-lo.")
            .arg(arquivo, kInstalador);
    bool temTabela = false;
    bool legivel = false;
    if (conexao) {
        try {
            SqlDataSet &q = conexao->retornarQuery();
            q.close();
            q.setSQL(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = 'fenwarel'"));
            q.open();
            temTabela = q.fieldCount() > 0 && q.field(0).asInteger() > 0;
            legivel = true;
        } catch (const std::exception &) {
            // not a settings file at all
        }
    }
    if (legivel && !temTabela)
        return QStringLiteral("ERRO! O arquivo de configuração da conexão %1 não tem a tabela da conexão. Execute o "
                              "instalador (%2) para completá-lo.")
            .arg(arquivo, kInstalador);
    return QStringLiteral("ERRO! O arquivo de configuração da conexão %1 está danificado ou não é um arquivo de "
                          "configuração. Apague-o ou renomeie-o e execute o instalador (%2) para criá-lo de novo.")
        .arg(arquivo, kInstalador);
}

// A host name longer than any the network allows cannot be a server.
constexpr qsizetype kMaiorNomeServidor = 253;

} // namespace

TDataModule1::TDataModule1() { DataModule1 = this; }

TDataModule1::~TDataModule1()
{
    DataModuleDestroy();
    if (DataModule1 == this)
        DataModule1 = nullptr;
}

void TDataModule1::iniciarFenwarel()
{
    // Started without waiting; a missing tool is not reported.
    Shell::instance().startProgram(AppPaths::resource(QStringLiteral("fenwarel")));
}

namespace {
// What a known failure means for the person at the desk, in her words; the
// engine's own text follows as the detail (the one a technician asks for).
// An unknown failure is said with the engine's text alone.
} // namespace

QString TDataModule1::explicarFalha(const EDatabaseError &e, const Database::Params &params)
{
    const QString banco = params.database;
    const QString servidor = params.host.isEmpty() ? QStringLiteral("deste computador") : params.host;
    QString explicacao;
    if (e.hasCode(Fb::Codigo::instance_conflict)
        || (e.hasCode(Fb::Codigo::io_error) && e.message().contains(QLatin1String("\"lock\""))))
        explicacao = QStringLiteral("O arquivo do banco de dados %1 está em uso por outro programa (outro servidor "
                                    "Firebird ou outro programa que o abre diretamente). Feche esse programa ou "
                                    "configure a conexão pelo servidor no Fenwarel.")
                         .arg(banco);
    else if (e.hasCode(Fb::Codigo::bad_db_format) || e.hasCode(Fb::Codigo::wrong_ods))
        explicacao = QStringLiteral("O arquivo %1 não é um banco de dados que este servidor possa abrir. Confira o "
                                    "arquivo informado no Fenwarel.")
                         .arg(banco);
    else if (e.hasCode(Fb::Codigo::login))
        explicacao = QStringLiteral("O servidor %1 recusou o usuário ou a senha do banco de dados. Confira a conta "
                                    "informada na instalação.")
                         .arg(servidor);
    else if (e.hasCode(Fb::Codigo::network_error) || e.hasCode(Fb::Codigo::net_connect_err) || e.hasCode(Fb::Codigo::unavailable))
        explicacao = QStringLiteral("O servidor %1 não responde. Confira se ele está ligado, se o Firebird está em "
                                    "execução nele e se a rede está funcionando.")
                         .arg(servidor);
    else if (e.hasCode(Fb::Codigo::io_open_err) || e.hasCode(Fb::Codigo::io_error))
        explicacao = QStringLiteral("O arquivo do banco de dados %1 não foi encontrado ou não pode ser aberto. "
                                    "Confira o arquivo informado no Fenwarel.")
                         .arg(banco);
    if (explicacao.isEmpty())
        return e.message();
    return explicacao + QStringLiteral("\n\nDetalhe: ") + e.message();
}

QString TDataModule1::esperarServidor(const Database::Params &params, QList<qint64> &codigos)
{
    // The client library gives up on a server that accepts the connection
    // and says nothing only after its time-out; the waiting happens on a
    // worker thread, with a throwaway attachment, while this thread's loop
    // keeps the splash painting.
    QString erro;
    bool semResposta = false;
    QThread *tentativa = QThread::create([&erro, &semResposta, &codigos, params] {
        QElapsedTimer relogio;
        relogio.start();
        try {
            Fb::Anexo anexo(Fb::Parametros{params.host, params.database, params.user, params.password, params.port});
        } catch (const EDatabaseError &e) {
            erro = e.message();
            codigos = e.codes();
        } catch (const Exception &e) {
            erro = e.message();
        } catch (const std::exception &e) {
            erro = QString::fromLocal8Bit(e.what());
        }
        semResposta = !erro.isEmpty() && relogio.elapsed() >= (Fb::kEsperaConexao - 1) * 1000;
    });
    bool terminou = false;
    QObject::connect(
        tentativa, &QThread::finished, tentativa, [&terminou] { terminou = true; }, Qt::QueuedConnection);
    tentativa->start();
    while (!terminou)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tentativa->wait();
    delete tentativa;
    if (semResposta)
        codigos.clear(); // said here, in full: no other explanation
    if (semResposta)
        return QStringLiteral("O servidor %1 não respondeu em %2 segundos (%3).")
            .arg(params.host)
            .arg(Fb::kEsperaConexao)
            .arg(erro);
    return erro;
}

bool TDataModule1::DataModuleCreate()
{
    Sessao::entrar(Sessao::idFuncionario(), Sessao::usuario());
    const QString arquivo = AppPaths::configDb();
    try {
        FEntityConexao = std::make_unique<TClasseConfigurarConexao>(TClasseConfigurarConexao::Variante::Programa);
        FEntityConexao->abrirTabela();
    } catch (const std::exception &) {
        // An unreadable settings file is logged and shown like any error,
        // in words that say which file and what to do; with no settings
        // there is nothing to connect to, so the settings tool is started
        // as for a failed connection.
        Aplicacao::report(nullptr, EDatabaseError(explicarArquivo(arquivo, FEntityConexao.get())));
        FEntityConexao.reset();
        iniciarFenwarel();
        return false;
    }

    auto falhar = [this](const QString &motivo) {
        Msg::error(Msg::abreviar(kFalhaConexao + motivo));
        iniciarFenwarel();
        return false;
    };
    Database::Params params;
    params.host = FEntityConexao->hostName();
    params.port = 3050; // the row's port is not used
    params.database = FEntityConexao->localBancoDados();
    params.user = InstallationSettings::databaseUser();
    params.password = InstallationSettings::databasePassword();
    if (params.database.trimmed().isEmpty())
        return falhar(QStringLiteral("O arquivo de configuração %1 não informa o banco de dados. Use \"Restaurar "
                                     "Conexão\" no Fenwarel ou execute o instalador (%2).")
                          .arg(arquivo, kInstalador));
    if (params.host.size() > kMaiorNomeServidor)
        return falhar(QStringLiteral("O nome do servidor no arquivo de configuração %1 não é válido: %2")
                          .arg(arquivo, params.host));
    try {
        Database::closeThreadConnection();
        Database::configure(params);
        if (!params.host.isEmpty()) {
            QList<qint64> codigos;
            const QString erro = esperarServidor(params, codigos);
            if (!erro.isEmpty())
                throw EDatabaseError(erro, codigos);
        }
        // Before the program's own connection: the check validates and
        // mends on an attachment of its own.
        VerificacaoBanco::aoIniciar(params);
        Database::open();
    } catch (const EDatabaseError &e) {
        return falhar(explicarFalha(e, params));
    } catch (const Exception &e) {
        return falhar(e.message());
    }
    // Before anyone signs in, the database is brought to this program's
    // schema, or the program goes no further.
    switch (AtualizacaoBanco::conferir(
        params, AppPaths::resource(QStringLiteral("db")), AtualizacaoBanco::versaoDoPrograma())) {
    case AtualizacaoBanco::Resultado::EmDia:
        return true;
    case AtualizacaoBanco::Resultado::Recusado:
        Database::closeThreadConnection();
        return false;
    case AtualizacaoBanco::Resultado::Atualizado:
        break;
    }
    // Statements prepared on the schema before the upgrade are not reused.
    try {
        Database::closeThreadConnection();
        Database::open();
    } catch (const Exception &e) {
        return falhar(e.message());
    }
    return true;
}

void TDataModule1::DataModuleDestroy()
{
    Sessao::entrar(Sessao::idFuncionario(), Sessao::usuario());
    FEntityConexao.reset();
}
