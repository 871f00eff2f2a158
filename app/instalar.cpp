// Creates or brings up to date the local settings files of an installation:
//   brenvaldor-instalar --pasta DIR [--banco FILE] [--host HOST] [--senha-stdin]
// The database account's password is never an argument (every local user
// can read a program's arguments): it comes from the environment variable
// BRENVALDOR_SENHA_BANCO, or from the first line of standard input with
// --senha-stdin; a new installation without either gets Firebird's default,
// masterkey.
// What the command line gives wins over what an existing installation holds
// (the database file, the host, the password), and what it leaves out is
// kept; every change is said on standard output, in Portuguese. The cipher
// key of an installation is never replaced. The settings files' connection
// rows carry no account: it lives in Config/instalacao.conf only, and rows an
// earlier version filled are emptied.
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
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <optional>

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

void escrever(std::FILE *saida, const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), saida);
    std::fputc('\n', saida);
}

struct Opcao
{
    QCommandLineOption opcao;
    QString uso; // as the help shows it
};

QString textoDeAjuda(const QList<Opcao> &opcoes)
{
    QString texto = QStringLiteral(
        "Uso: brenvaldor-instalar --pasta PASTA [--banco ARQUIVO] [--host SERVIDOR] [--senha-stdin]\n\n"
        "Cria os arquivos de configuração locais de uma instalação ou atualiza os de uma instalação existente. "
        "O que a linha de comando informa (banco, servidor, senha) substitui o que a instalação tinha, e cada "
        "alteração é informada; o que ela não informa é mantido. A chave de criptografia de uma instalação "
        "nunca é trocada.\n"
        "A senha da conta do banco nunca é um argumento: vem da variável de ambiente BRENVALDOR_SENHA_BANCO "
        "ou, com --senha-stdin, da primeira linha da entrada padrão (sem nenhuma das duas, uma instalação nova "
        "recebe masterkey e uma existente mantém a sua).\n\n"
        "Opções:\n");
    qsizetype largura = 0;
    for (const Opcao &o : opcoes)
        largura = std::max(largura, o.uso.size());
    for (const Opcao &o : opcoes)
        texto += QStringLiteral("  ") + o.uso.leftJustified(largura + 2) + o.opcao.description() + QLatin1Char('\n');
    return texto;
}

// The parser's own error texts are English: each kind is said again here.
QString erroDeOpcoes(const QCommandLineParser &parser)
{
    const QStringList desconhecidas = parser.unknownOptionNames();
    if (!desconhecidas.isEmpty()) {
        QStringList nomes;
        // The parser gives the names without their dashes: they are found
        // again as they were typed.
        const QStringList argumentos = QCoreApplication::arguments();
        for (const QString &n : desconhecidas) {
            const QString longa = QStringLiteral("--") + n;
            const bool comoLonga = std::any_of(argumentos.cbegin(), argumentos.cend(),
                [&](const QString &a) { return a == longa || a.startsWith(longa + QLatin1Char('=')); });
            nomes << (comoLonga ? longa : QStringLiteral("-") + n);
        }
        return QStringLiteral("ERRO! Opção desconhecida: %1. Veja as opções com --help.")
            .arg(nomes.join(QStringLiteral(", ")));
    }
    const QString erro = parser.errorText();
    const QString nome = QRegularExpression(QStringLiteral("'([^']*)'")).match(erro).captured(1);
    if (erro.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("ERRO! Falta o valor da opção %1. Veja as opções com --help.").arg(nome);
    if (erro.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("ERRO! A opção %1 não recebe valor. Veja as opções com --help.").arg(nome);
    return QStringLiteral("ERRO! Opções inválidas. Veja as opções com --help.");
}

// The first connection row of a settings file, as it stood before the
// installer ran.
struct Linha
{
    bool existe = false;
    QString localBd;
    QString host;
    bool comConta = false; // an earlier version wrote the account into it
};

Linha lerLinha(const QString &arquivo)
{
    Linha linha;
    if (!QFile::exists(arquivo))
        return linha;
    const QString conexao = ArquivosConfiguracao::abrirConexao(QStringLiteral("instalar"), arquivo);
    {
        QSqlQuery q(QSqlDatabase::database(conexao, false));
        // A file without the table (or with another one) has no row yet.
        if (q.exec(QStringLiteral("select local_bd, host, \"user\", password from fenwarel order by rowid limit 1"))
            && q.next()) {
            linha.existe = true;
            linha.localBd = q.value(0).toString();
            linha.host = q.value(1).toString();
            linha.comConta = !q.value(2).toString().isEmpty() || !q.value(3).toString().isEmpty();
        }
    }
    ArquivosConfiguracao::fecharConexao(conexao);
    return linha;
}

QString servidor(const QString &host)
{
    return host.isEmpty() ? QStringLiteral("nenhum (banco aberto neste computador)")
                          : QStringLiteral("\"%1\"").arg(host);
}

bool aberto(const QString &arquivo)
{
    return QFile::exists(arquivo)
        && (QFile::permissions(arquivo)
            & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther));
}

// The installer's work on one program folder; the lines it has to say.
struct Instalacao
{
    QString pasta;
    std::optional<QString> banco; // given on the command line
    std::optional<QString> host;
    std::optional<QString> senha;
    QStringList avisos;

    void instalacaoConf()
    {
        const QString nome = QStringLiteral("Config/instalacao.conf");
        const QString arquivo = pasta + QLatin1Char('/') + nome;
        if (!QFile::exists(arquivo)) {
            InstallationSettings::Values v;
            v.databasePassword = senha.value_or(QStringLiteral("masterkey"));
            v.postalCodeServiceUrl = QStringLiteral("https://viacep.com.br/ws");
            v.cipherKey = novaChave();
            InstallationSettings::write(arquivo, v);
            QSettings extra(arquivo, QSettings::IniFormat);
            extra.setValue(QStringLiteral("empresa/contato"), QStringLiteral("contato@brenvaldor.com.br"));
            extra.sync();
            avisos << QStringLiteral("%1: criado, com a conta do banco %2 (senha %3) e uma chave de criptografia nova.")
                          .arg(nome, v.databaseUser,
                              senha ? QStringLiteral("informada") : QStringLiteral("padrão do Firebird, masterkey"));
            return;
        }
        const bool estavaAberto = aberto(arquivo);
        QSettings existente(arquivo, QSettings::IniFormat);
        // A file without a key enciphered nothing yet: it gets one. A key
        // that is there is never replaced.
        if (existente.value(QStringLiteral("cripto/chave")).toString().isEmpty()) {
            existente.setValue(QStringLiteral("cripto/chave"), novaChave());
            avisos << QStringLiteral("%1: chave de criptografia criada (o arquivo não tinha uma).").arg(nome);
        }
        if (senha && existente.value(QStringLiteral("banco/senha")).toString() != *senha) {
            existente.setValue(QStringLiteral("banco/senha"), *senha);
            avisos << QStringLiteral("%1: senha da conta do banco alterada.").arg(nome);
        }
        existente.sync();
        if (existente.status() != QSettings::NoError)
            throw Exception(
                QStringLiteral("o arquivo %1 não pôde ser gravado.").arg(QDir::toNativeSeparators(arquivo)));
        // It holds the database account: its owner's alone, whatever it was.
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (estavaAberto)
            avisos << QStringLiteral("%1: permissões restritas ao dono do arquivo.").arg(nome);
    }

    // One settings file and its connection row.
    void conexao(const QString &nome, const Linha &antes)
    {
        const QString arquivo = pasta + QLatin1Char('/') + nome;
        const bool existia = QFile::exists(arquivo);
        const bool estavaAberto = aberto(arquivo);
        ArquivosConfiguracao::Conexao c;
        // A new row takes what was given, else what the installation's main
        // settings file holds (resolved before: see instalar()).
        c.localBd = banco.value_or(antes.localBd);
        c.host = host.value_or(antes.host);
        if (nome == QLatin1String("config.db"))
            ArquivosConfiguracao::criarConfigBackup(pasta, c);
        else
            ArquivosConfiguracao::criarConfigDb(pasta, c);
        if (!antes.existe) {
            avisos << QStringLiteral("%1: %2, com o banco \"%3\" %4.")
                          .arg(nome, existia ? QStringLiteral("linha de conexão criada") : QStringLiteral("criado"),
                              c.localBd,
                              c.host.isEmpty() ? QStringLiteral("aberto neste computador (sem servidor)")
                                               : QStringLiteral("no servidor \"%1\"").arg(c.host));
            return;
        }
        QList<QPair<QString, QVariant>> colunas;
        if (banco && *banco != antes.localBd) {
            colunas.append({QStringLiteral("local_bd"), *banco});
            avisos << QStringLiteral("%1: banco de dados alterado de \"%2\" para \"%3\".")
                          .arg(nome, antes.localBd, *banco);
        }
        if (host && *host != antes.host) {
            colunas.append({QStringLiteral("host"), *host});
            avisos << QStringLiteral("%1: servidor alterado de %2 para %3.")
                          .arg(nome, servidor(antes.host), servidor(*host));
        }
        if (!colunas.isEmpty()) {
            const QString con = ArquivosConfiguracao::abrirConexao(QStringLiteral("instalar"), arquivo);
            try {
                ArquivosConfiguracao::gravarPrimeiraLinha(con, QStringLiteral("fenwarel"), colunas);
            } catch (...) {
                ArquivosConfiguracao::fecharConexao(con);
                throw;
            }
            ArquivosConfiguracao::fecharConexao(con);
        }
        if (antes.comConta)
            avisos << QStringLiteral("%1: conta do banco retirada da linha de conexão (ela fica só em "
                                     "Config/instalacao.conf).")
                          .arg(nome);
        if (estavaAberto)
            avisos << QStringLiteral("%1: permissões restritas ao dono do arquivo.").arg(nome);
    }

    // Returns false, having said why, when a new installation lacks its
    // database file.
    bool instalar()
    {
        Linha principal = lerLinha(pasta + QStringLiteral("/Config/config.db"));
        Linha copias = lerLinha(pasta + QStringLiteral("/config.db"));
        // A file that has no row yet starts from what the other one holds.
        const Linha &modelo = principal.existe ? principal : copias;
        if (!banco && !modelo.existe) {
            escrever(stderr,
                QStringLiteral("ERRO! Informe o arquivo do banco de dados com --banco: a instalação em %1 ainda não "
                               "tem uma linha de conexão.")
                    .arg(QDir::toNativeSeparators(pasta)));
            return false;
        }
        QDir().mkpath(pasta + QStringLiteral("/Config"));
        if (!principal.existe) {
            principal.localBd = modelo.localBd;
            principal.host = modelo.host;
        }
        if (!copias.existe) {
            copias.localBd = modelo.localBd;
            copias.host = modelo.host;
        }
        instalacaoConf();
        conexao(QStringLiteral("Config/config.db"), principal);
        conexao(QStringLiteral("config.db"), copias);
        return true;
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QList<Opcao> opcoes{
        {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("ajuda")},
             QStringLiteral("Mostra esta ajuda.")),
            QStringLiteral("-h, --help, --ajuda")},
        {QCommandLineOption(
             QStringLiteral("pasta"), QStringLiteral("Pasta do programa (obrigatória)."), QStringLiteral("pasta")),
            QStringLiteral("--pasta PASTA")},
        {QCommandLineOption(QStringLiteral("banco"),
             QStringLiteral("Arquivo do banco de dados (obrigatório numa instalação nova; numa existente, substitui "
                            "o das linhas de conexão)."),
             QStringLiteral("arquivo")),
            QStringLiteral("--banco ARQUIVO")},
        {QCommandLineOption(QStringLiteral("host"),
             QStringLiteral("Servidor do banco (vazio: o banco é aberto neste computador; sem a opção, uma "
                            "instalação existente mantém o seu)."),
             QStringLiteral("host")),
            QStringLiteral("--host SERVIDOR")},
        {QCommandLineOption(QStringLiteral("senha-stdin"),
             QStringLiteral("Lê a senha da conta do banco da primeira linha da entrada padrão.")),
            QStringLiteral("--senha-stdin")},
        {QCommandLineOption(QStringLiteral("criar-banco"),
             QStringLiteral("Cria o banco de dados de --banco, neste computador, se ele não existir, com um "
                            "administrador ADMIN cuja senha vem da variável de ambiente BRENVALDOR_SENHA_ADMIN.")),
            QStringLiteral("--criar-banco")},
        {QCommandLineOption(QStringLiteral("demo"),
             QStringLiteral("Com --criar-banco: cria o banco de demonstração (ADMIN, senha admin).")),
            QStringLiteral("--demo")},
    };
    for (const Opcao &o : opcoes)
        parser.addOption(o.opcao);
    const QCommandLineOption &ajuda = opcoes[0].opcao;
    const QCommandLineOption &pasta = opcoes[1].opcao;
    const QCommandLineOption &banco = opcoes[2].opcao;
    const QCommandLineOption &host = opcoes[3].opcao;
    const QCommandLineOption &senhaStdin = opcoes[4].opcao;
    const QCommandLineOption &criarBanco = opcoes[5].opcao;
    const QCommandLineOption &demo = opcoes[6].opcao;
    if (!parser.parse(app.arguments())) {
        escrever(stderr, erroDeOpcoes(parser));
        return 2;
    }
    if (parser.isSet(ajuda)) {
        std::fputs(textoDeAjuda(opcoes).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        escrever(stderr,
            QStringLiteral("ERRO! Argumento inesperado: %1. Veja as opções com --help.")
                .arg(parser.positionalArguments().first()));
        return 2;
    }
    // Installed by the package, the installation's folder is known (see
    // AppPaths); a program folder of its own is named.
    const bool pastaDada = parser.isSet(pasta) && !parser.value(pasta).isEmpty();
    if (!pastaDada && !AppPaths::installedByPackage()) {
        escrever(stderr, QStringLiteral("ERRO! Informe a pasta do programa com --pasta. Veja as opções com --help."));
        return 2;
    }

    Instalacao instalacao;
    instalacao.pasta = QDir(pastaDada ? parser.value(pasta) : AppPaths::programDir()).absolutePath();
    if (parser.isSet(banco))
        instalacao.banco = parser.value(banco);
    if (parser.isSet(host))
        instalacao.host = parser.value(host);
    if (parser.isSet(senhaStdin)) {
        QTextStream entrada(stdin);
        const QString lida = entrada.readLine();
        if (lida.isEmpty()) {
            escrever(stderr,
                QStringLiteral("ERRO! A primeira linha da entrada padrão não traz a senha da conta do "
                               "banco (--senha-stdin)."));
            return 2;
        }
        instalacao.senha = lida;
    } else if (const QString doAmbiente = qEnvironmentVariable("BRENVALDOR_SENHA_BANCO"); !doAmbiente.isEmpty()) {
        instalacao.senha = doAmbiente;
    }
    if (instalacao.banco && instalacao.banco->isEmpty()) {
        escrever(stderr, QStringLiteral("ERRO! O arquivo do banco de dados (--banco) não pode ficar vazio."));
        return 2;
    }

    if (parser.isSet(criarBanco) && (!instalacao.banco || (instalacao.host && !instalacao.host->isEmpty()))) {
        escrever(stderr, QStringLiteral("ERRO! --criar-banco cria o arquivo de --banco neste computador: informe "
                                        "--banco, sem --host."));
        return 2;
    }
    try {
        if (!instalacao.instalar())
            return 2;
        if (parser.isSet(criarBanco)) {
            const QString arquivo = QDir(instalacao.pasta).absoluteFilePath(*instalacao.banco);
            if (QFileInfo::exists(arquivo)) {
                instalacao.avisos << QStringLiteral("%1: já existe; não foi criado de novo.").arg(arquivo);
            } else {
                try {
                    CriarBanco::criar(arquivo, QStringLiteral("SYSDBA"),
                        instalacao.senha.value_or(QStringLiteral("masterkey")), AppPaths::resource(QStringLiteral("db")),
                        parser.isSet(demo), qEnvironmentVariable("BRENVALDOR_SENHA_ADMIN"));
                } catch (const Exception &e) {
                    for (const QString &aviso : std::as_const(instalacao.avisos))
                        escrever(stdout, aviso);
                    escrever(stderr, QStringLiteral("ERRO! Não foi possível criar o banco de dados %1.\nDetalhe: %2")
                                         .arg(QDir::toNativeSeparators(arquivo), e.message()));
                    return 1;
                }
                instalacao.avisos << QStringLiteral("%1: banco de dados criado%2.")
                                         .arg(arquivo, parser.isSet(demo) ? QStringLiteral(" (demonstração)") : QString());
            }
        }
    } catch (const Exception &e) {
        escrever(stderr,
            QStringLiteral("ERRO! Não foi possível criar ou atualizar os arquivos de configuração em %1. Verifique "
                           "se a pasta existe e se há permissão de escrita nela.\nDetalhe: %2")
                .arg(QDir::toNativeSeparators(instalacao.pasta), e.message()));
        return 1;
    }
    if (instalacao.avisos.isEmpty())
        instalacao.avisos << QStringLiteral("Nada foi alterado: a instalação em %1 já estava assim.")
                                 .arg(QDir::toNativeSeparators(instalacao.pasta));
    for (const QString &aviso : std::as_const(instalacao.avisos))
        escrever(stdout, aviso);
    return 0;
}
