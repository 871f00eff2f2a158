/*
 * Keeps this machine's backup settings and turns them into backup requests. pedido() joins the
 * connected database's parameters, the installation's account and the stored folder into one
 * request, which both backup methods hand to FilaBackUp. The automatic one returns at once and
 * reports through a callback, while the manual one follows the task from a local event loop behind
 * a progress dialog. Schedule edits go through the query that queryHorarios() hands out, so the
 * window and this object work on the same rows.
 */
#include "Classe.Config.BackUp.h"
#include "Estatisticas.Indices.h"
#include "InstallationSettings.h"
#include "AppPaths.h"
#include "Arquivos.Configuracao.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Fila.BackUp.h"
#include "GridModel.h"
#include "UClasse.CapturarErro.h"
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace {

void abrir(SqlDataSet &q)
{
    q.close();
    q.open();
    // A few rows: read whole, so that no statement keeps the file locked
    // against the other objects that write to it.
    q.fetchAll();
    q.first();
}

std::unique_ptr<SqlDataSet> query(const QString &conexao, const QString &tabela)
{
    auto q = std::make_unique<SqlDataSet>();
    q->setConnectionName(conexao);
    q->setSQL(QStringLiteral("SELECT * FROM ") + tabela);
    q->setUpdateTable(tabela);
    abrir(*q);
    return q;
}

// A table without rows gives an empty text, so no field is read where there is no current row.
QString texto(SqlDataSet &q, const QString &coluna)
{
    return q.isEmpty() ? QString() : q.fieldByName(coluna).asString();
}

} // namespace

TClasseConfigBackUp::TClasseConfigBackUp()
    : FConexao(ArquivosConfiguracao::abrirConexao(QStringLiteral("config-backup"), AppPaths::backupConfigDb()))
{
    // The destructor does not run for an object whose constructor throws, so the queries opened so
    // far and the connection are released here before the error goes on.
    try {
        FQueryLocalBD = query(FConexao, QStringLiteral("fenwarel"));
        FQueryHorariosBackUP = query(FConexao, QStringLiteral("horarios_backup"));
        FQueryLocalBackUP = query(FConexao, QStringLiteral("local_backup"));
    } catch (...) {
        FQueryLocalBD.reset();
        FQueryHorariosBackUP.reset();
        FQueryLocalBackUP.reset();
        ArquivosConfiguracao::fecharConexao(FConexao);
        throw;
    }
}

TClasseConfigBackUp::~TClasseConfigBackUp()
{
    // The queries are destroyed before the connection they use is closed.
    FQueryLocalBD.reset();
    FQueryHorariosBackUP.reset();
    FQueryLocalBackUP.reset();
    ArquivosConfiguracao::fecharConexao(FConexao);
}

void TClasseConfigBackUp::retornarHorariosDeBackUp(GridModel *dataSource)
{
    abrir(*FQueryHorariosBackUP);
    if (Field *id = FQueryHorariosBackUP->findField(QStringLiteral("ID")))
        id->setVisible(false);
    if (Field *horario = FQueryHorariosBackUP->findField(QStringLiteral("HORARIO")))
        horario->setDisplayLabel(QStringLiteral("Horário"));
    if (dataSource)
        dataSource->setDataSet(FQueryHorariosBackUP.get());
}

QStringList TClasseConfigBackUp::horarios()
{
    QStringList lista;
    SqlDataSet &q = *FQueryHorariosBackUP;
    const int coluna = q.fieldByName(Tab::HISTORICO_ALUNOS_TURMAS::HORARIO).index();
    for (int i = 0; i < q.recordCount(); ++i)
        lista << q.rowValue(i, coluna).toString();
    return lista;
}

SqlDataSet &TClasseConfigBackUp::queryHorarios() { return *FQueryHorariosBackUP; }

PedidoBackUp TClasseConfigBackUp::pedido()
{
    // Read from the file for each request, so a folder stored through another object counts too.
    abrir(*FQueryLocalBackUP);
    const Database::Params banco = Database::params();
    PedidoBackUp p;
    p.host = banco.host;
    p.banco = banco.database;
    // The installation's database account, kept in one file only: the
    // settings files' account columns stay empty.
    p.usuario = InstallationSettings::databaseUser();
    p.senha = InstallationSettings::databasePassword();
    p.pasta = texto(*FQueryLocalBackUP, QStringLiteral("LOCAL"));
    // Taken when the backup is asked for, so time spent waiting in the queue does not change the
    // file's name.
    p.momento = Clock::now();
    return p;
}

void TClasseConfigBackUp::RealizarBackUpAutomatico()
{
    // Captures nothing, so the queued callback can hold a copy and run it on the worker thread
    // after this object is gone.
    const auto registrar = [](const QString &erro) {
        TException::instance().RegistrarErro(
            QStringLiteral("TClasseConfigBackUp"), QStringLiteral("Backup automático"), Exception(erro));
    };
    PedidoBackUp p;
    try {
        p = pedido();
    } catch (const Exception &e) {
        // The request failed before reaching the queue, so the opening words are added here; an
        // error kept in the task already carries them.
        registrar(QStringLiteral("Ocorreu um erro ao tentar realizar o BackUp") + e.message());
        return;
    }
    FilaBackUp::enfileirar(p, [registrar](const TarefaBackUp &t) {
        if (t.estado() == TarefaBackUp::Estado::Falhou)
            registrar(t.erro());
        // The day's statistics follow the day's backup, in the background.
        if (t.estado() == TarefaBackUp::Estado::Concluida)
            EstatisticasIndices::recalcularTodas();
    });
}

void TClasseConfigBackUp::RealizarBackUp(QWidget *parent)
{
    // An error while the request is being built reaches the caller before any dialog appears.
    const auto tarefa = FilaBackUp::enfileirar(pedido());
    {
        // The null button text leaves out the cancel button, and the range 0 to 0 shows a busy
        // bar, since the total work is not known.
        QProgressDialog progresso(QStringLiteral("Realizando o backup..."), QString(), 0, 0, parent);
        progresso.setObjectName(QStringLiteral("ProgressoBackUp"));
        progresso.setWindowTitle(QStringLiteral("BackUp"));
        progresso.setWindowModality(Qt::ApplicationModal);
        progresso.setMinimumDuration(0);
        progresso.show();
        QEventLoop espera;
        QTimer relogio;
        // Looks at the task every 50 ms on the main thread, so the worker does not have to touch
        // the dialog.
        QObject::connect(&relogio, &QTimer::timeout, &espera, [&] {
            const QString linha = tarefa->ultimaLinha();
            if (!linha.isEmpty())
                progresso.setLabelText(linha.left(120));
            if (tarefa->terminou())
                espera.quit();
        });
        relogio.start(50);
        if (!tarefa->terminou())
            espera.exec();
    }
    // Checked after the block, so the progress dialog is gone before the error or the success
    // message shows.
    if (tarefa->estado() != TarefaBackUp::Estado::Concluida)
        throw Exception(tarefa->erro());
    Msg::info(QStringLiteral("Backup realizado com sucesso!"));
}

QString TClasseConfigBackUp::retornarLocalBackUp()
{
    abrir(*FQueryLocalBackUP);
    return texto(*FQueryLocalBackUP, QStringLiteral("LOCAL"));
}

void TClasseConfigBackUp::incluirLocalDosBackUps(const QString &local)
{
    ArquivosConfiguracao::gravarPrimeiraLinha(
        FConexao, QStringLiteral("local_backup"), {{QStringLiteral("LOCAL"), local}});
    // The row was written past this query, which is read again to hold the new folder.
    abrir(*FQueryLocalBackUP);
    Msg::plain(QStringLiteral("A localização dos arquivos de backup foi alterada com sucesso!"));
}

QString TClasseConfigBackUp::retornarLocalBancoDeDados() const
{
    const Database::Params banco = Database::params();
    // Host "srv" and database "/dados/escola.fdb" give "srv:/dados/escola.fdb"; with an empty host
    // the path stands alone.
    return banco.host.isEmpty() ? banco.database : banco.host + QLatin1Char(':') + banco.database;
}

void TClasseConfigBackUp::RealizarRestauracao()
{
    Msg::plain(QStringLiteral("Para realizar a restauração você deve parar o Servidor e utilizar o utilitário  de "
                              "Restauração para restaurar o base de dados"));
}
