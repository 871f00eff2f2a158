// Creates the local settings files of an installation:
//   brenvaldor-instalar --pasta DIR --banco FILE [--host HOST] [--senha-stdin]
// The database account's password is never an argument (every local user
// can read a program's arguments): it comes from the environment variable
// BRENVALDOR_SENHA_BANCO, or from the first line of standard input with
// --senha-stdin; without either it is Firebird's default, masterkey.
// Files that exist already are left as they are (missing tables are added),
// but for the account columns of the settings files' connection rows, which
// are emptied: the database account lives in Config/instalacao.conf only.
#include "AppPaths.h"
#include "Arquivos.Configuracao.h"
#include "Criar.Banco.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

namespace {
// A new installation's own key for the passwords kept in the local settings
// file: 44 upper-case letters from the system's cryptographic source. Texts
// enciphered with one key read back only with the same key, so a key once
// written is never replaced.
QString novaChave()
{
    QString chave;
    for (int i = 0; i < 44; ++i)
        chave += QLatin1Char(char('A' + QRandomGenerator::system()->bounded(26)));
    return chave;
}

QString senhaDoBanco(bool daEntrada)
{
    if (daEntrada) {
        QTextStream entrada(stdin);
        return entrada.readLine();
    }
    const QString doAmbiente = qEnvironmentVariable("BRENVALDOR_SENHA_BANCO");
    return doAmbiente.isEmpty() ? QStringLiteral("masterkey") : doAmbiente;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cria os arquivos de configuração locais. A senha da conta do banco vem da variável de ambiente "
        "BRENVALDOR_SENHA_BANCO ou, com --senha-stdin, da primeira linha da entrada padrão (sem nenhuma das duas: "
        "masterkey)."));
    parser.addHelpOption();
    const QCommandLineOption pasta(
        QStringLiteral("pasta"), QStringLiteral("Pasta do programa"), QStringLiteral("pasta"));
    const QCommandLineOption banco(
        QStringLiteral("banco"), QStringLiteral("Arquivo do banco de dados"), QStringLiteral("arquivo"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Servidor (vazio: neste computador)"),
        QStringLiteral("host"), QString());
    const QCommandLineOption senhaStdin(QStringLiteral("senha-stdin"),
        QStringLiteral("Lê a senha da conta do banco da primeira linha da entrada padrão"));
    const QCommandLineOption criarBanco(QStringLiteral("criar-banco"),
        QStringLiteral("Cria o banco de dados (sem --host), com um administrador ADMIN cuja senha vem da variável de "
                       "ambiente BRENVALDOR_SENHA_ADMIN"));
    const QCommandLineOption demo(
        QStringLiteral("demo"), QStringLiteral("Com --criar-banco: o banco de demonstração (ADMIN, senha admin)"));
    parser.addOptions({pasta, banco, host, senhaStdin, criarBanco, demo});
    parser.process(app);
    // Installed by the package, the installation's folder is known (see
    // AppPaths); a program folder of its own is named.
    const bool pastaConhecida = parser.isSet(pasta) || AppPaths::installedByPackage();
    if (!pastaConhecida || !parser.isSet(banco)) {
        std::fputs("--pasta e --banco são obrigatórios\n", stderr);
        return 2;
    }
    const QString dir = QDir(parser.isSet(pasta) ? parser.value(pasta) : AppPaths::programDir()).absolutePath();
    const QString senha = senhaDoBanco(parser.isSet(senhaStdin));
    try {
        QDir().mkpath(dir + QStringLiteral("/Config"));
        const QString instalacao = dir + QStringLiteral("/Config/instalacao.conf");
        if (!QFile::exists(instalacao)) {
            InstallationSettings::Values v;
            v.databasePassword = senha;
            v.postalCodeServiceUrl = QStringLiteral("https://viacep.com.br/ws");
            v.cipherKey = novaChave();
            InstallationSettings::write(instalacao, v);
            QSettings extra(instalacao, QSettings::IniFormat);
            extra.setValue(QStringLiteral("empresa/contato"), QStringLiteral("contato@brenvaldor.com.br"));
        } else {
            // A file without a key enciphered nothing yet: it gets one.
            QSettings existente(instalacao, QSettings::IniFormat);
            if (existente.value(QStringLiteral("cripto/chave")).toString().isEmpty()) {
                existente.setValue(QStringLiteral("cripto/chave"), novaChave());
                existente.sync();
            }
        }
        // It holds the database account: its owner's alone, whatever it was.
        QFile::setPermissions(instalacao, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ArquivosConfiguracao::Conexao c;
        c.localBd = parser.value(banco);
        c.host = parser.value(host);
        ArquivosConfiguracao::criarConfigDb(dir, c);
        ArquivosConfiguracao::criarConfigBackup(dir, c);
        if (parser.isSet(criarBanco) && c.host.isEmpty() && !QFileInfo::exists(c.localBd))
            CriarBanco::criar(QDir(dir).absoluteFilePath(c.localBd), QStringLiteral("SYSDBA"), senha,
                AppPaths::resource(QStringLiteral("db")), parser.isSet(demo),
                qEnvironmentVariable("BRENVALDOR_SENHA_ADMIN"));
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
