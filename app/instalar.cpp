// Creates the local settings files of an installation:
//   brenvaldor-instalar --pasta DIR --banco FILE [--host HOST] [--senha-banco PASS]
// Files that exist already are left as they are (missing tables are added).
#include "Arquivos.Configuracao.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdio>

namespace {
// The installation's cipher key for the passwords kept in the local settings
// file. Texts enciphered with one key read back only with the same key, so
// an installation keeps it for good once written.
const char kChaveCriptografiaPadrao[] = "LTXRMYTCDTORCIRABOWPQDBBETORNGFAJXERUQPPUOTE";
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cria os arquivos de configuração locais"));
    parser.addHelpOption();
    const QCommandLineOption pasta(
        QStringLiteral("pasta"), QStringLiteral("Pasta do programa"), QStringLiteral("pasta"));
    const QCommandLineOption banco(
        QStringLiteral("banco"), QStringLiteral("Arquivo do banco de dados"), QStringLiteral("arquivo"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Servidor (vazio: neste computador)"),
        QStringLiteral("host"), QString());
    const QCommandLineOption senha(QStringLiteral("senha-banco"), QStringLiteral("Senha da conta do banco"),
        QStringLiteral("senha"), QStringLiteral("masterkey"));
    parser.addOptions({pasta, banco, host, senha});
    parser.process(app);
    if (!parser.isSet(pasta) || !parser.isSet(banco)) {
        std::fputs("--pasta e --banco são obrigatórios\n", stderr);
        return 2;
    }
    const QString dir = QDir(parser.value(pasta)).absolutePath();
    try {
        QDir().mkpath(dir + QStringLiteral("/Config"));
        const QString instalacao = dir + QStringLiteral("/Config/instalacao.conf");
        if (!QFile::exists(instalacao)) {
            InstallationSettings::Values v;
            v.databasePassword = parser.value(senha);
            v.postalCodeServiceUrl = QStringLiteral("https://viacep.com.br/ws");
            v.cipherKey = QString::fromLatin1(kChaveCriptografiaPadrao);
            InstallationSettings::write(instalacao, v);
            QSettings extra(instalacao, QSettings::IniFormat);
            extra.setValue(QStringLiteral("empresa/contato"), QStringLiteral("contato@brenvaldor.com.br"));
        } else {
            // Files of earlier installations: add the key they lack.
            QSettings existente(instalacao, QSettings::IniFormat);
            if (existente.value(QStringLiteral("cripto/chave")).toString().isEmpty()) {
                existente.setValue(QStringLiteral("cripto/chave"), QString::fromLatin1(kChaveCriptografiaPadrao));
                existente.sync();
                QFile::setPermissions(instalacao, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
        ArquivosConfiguracao::Conexao c;
        c.localBd = parser.value(banco);
        c.host = parser.value(host);
        c.password = parser.value(senha);
        ArquivosConfiguracao::criarConfigDb(dir, c);
        ArquivosConfiguracao::criarConfigBackup(dir, c);
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
