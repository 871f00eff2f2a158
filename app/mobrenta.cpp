// The restore program: puts a backup of the school database in its place.
//   mobrenta                      the window: the backups of the configured
//                                 folder, or another .fbk, restored after a question
//   mobrenta --restaurar FILE     the same restore without the window (for a
//                                 script), its steps on standard output
// The database comes from the connection row of Config/config.db and the
// account from Config/instalacao.conf, as Brenvaldor reads them; the folder
// from the backup settings (config.db).
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Atualizacao.Banco.h"
#include "Classe.Configurar.Conexao.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Fila.BackUp.h"
#include "Encerramento.h"
#include "Errors.h"
#include "Form.Restauracao.Banco.h"
#include "InstallationSettings.h"
#include "Restauracao.Banco.h"
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("mobrenta"));
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Restaura uma cópia de segurança do banco de dados do Brenvaldor."));
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("ajuda")}, QStringLiteral("Mostra esta ajuda."));
    const QCommandLineOption restaurar(QStringLiteral("restaurar"),
        QStringLiteral("Restaura o ARQUIVO (.fbk) sem abrir a janela."), QStringLiteral("ARQUIVO"));
    opcoes.addOption(ajuda);
    opcoes.addOption(restaurar);
    opcoes.process(app);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    if (opcoes.isSet(ajuda)) {
        saida << opcoes.helpText().replace(QStringLiteral("Usage:"), QStringLiteral("Uso:"))
                     .replace(QStringLiteral("Options:"), QStringLiteral("Opções:"));
        return 0;
    }
    const bool semJanela = opcoes.isSet(restaurar);

    Database::Params banco;
    QString pasta;
    try {
        TClasseConfigurarConexao conexao(TClasseConfigurarConexao::Variante::Programa);
        conexao.abrirTabela();
        banco.host = conexao.hostName();
        banco.database = conexao.localBancoDados();
        banco.port = 3050;
        banco.user = InstallationSettings::databaseUser();
        banco.password = InstallationSettings::databasePassword();
    } catch (const std::exception &e) {
        const QString texto = QStringLiteral("ERRO! Não foi possível ler a configuração da conexão (%1): %2")
                                  .arg(AppPaths::configDb(), QString::fromUtf8(e.what()));
        if (semJanela)
            erros << texto << Qt::endl;
        else
            Msg::error(texto);
        return 1;
    }
    pasta = FilaBackUp::pastaConfigurada();

    int codigo = 0;
    if (semJanela) {
        RestauracaoBanco::Pedido pedido;
        pedido.banco = banco;
        pedido.arquivo = opcoes.value(restaurar);
        pedido.versaoPrograma = AtualizacaoBanco::versaoDoPrograma();
        pedido.momento = Clock::now();
        try {
            const QString guardado = RestauracaoBanco::restaurar(pedido, [&saida](const QString &passo) {
                saida << passo << Qt::endl;
            });
            saida << QStringLiteral("Banco de dados restaurado com sucesso! O banco de dados anterior foi guardado em %1.")
                         .arg(guardado)
                  << Qt::endl;
        } catch (const Exception &e) {
            erros << e.message() << Qt::endl;
            codigo = 1;
        }
    } else {
        TFormRestauracaoBanco janela(banco, pasta);
        janela.exec();
    }
    Encerramento::desligarCliente();
    return codigo;
}
