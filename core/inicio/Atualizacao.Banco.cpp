/*
 * Brings a database's structure up to the version this program expects, or refuses and says why.
 * conferir drives it: it reads the stored version, stops when the database is newer or open on
 * other stations, takes a backup, and only then calls atualizar. A database without a version is
 * compared with a reference schema built from the shipped script and converged to it; one with a
 * version runs the numbered upgrade files one by one. The table VERSAO_BANCO ties this together,
 * as its highest ID is the database's version, so a step's row may be recorded only along with its
 * changes.
 */
#include "Atualizacao.Banco.h"
#include "AppPaths.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Esquema.h"
#include "Fila.BackUp.h"
#include "Firebird.h"
#include "Versao.Banco.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1.").arg(QDir::toNativeSeparators(caminho)));
    return QString::fromUtf8(f.readAll());
}

// Looks the table up in the system catalogue, because selecting from a table that does not exist
// would be an error rather than an empty result.
bool temVersao(Fb::Anexo &anexo)
{
    Fb::Transacao t(anexo, Fb::Modo::Leitura);
    Fb::Comando c(t, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VERSAO_BANCO'"));
    c.executar();
    QVector<QVariant> l;
    return c.proxima(l) && l[0].toInt() > 0;
}

// Writing the same version twice replaces its row, and the description is cut to 200 characters.
// The commit is left to the caller, so the row can share the transaction of the changes it
// records.
void registrarVersao(Fb::Transacao &t, int versao, const QString &descricao)
{
    Fb::Comando c(t,
        QStringLiteral("UPDATE OR INSERT INTO VERSAO_BANCO (ID, DESCRICAO, APLICADA_EM) VALUES (:ID, :D, :EM) MATCHING (ID)"),
        {{QStringLiteral("ID"), versao}, {QStringLiteral("D"), descricao.left(200)},
            {QStringLiteral("EM"), Clock::now()}});
    c.executar();
}

// The reference schema: the shipped script run into a scratch database of
// the embedded engine, read and thrown away.
Esquema::Catalogo referencia(const Database::Params &params, const QString &script)
{
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw Exception(QStringLiteral("Não foi possível criar uma pasta temporária para o esquema de referência."));
    Fb::Parametros p;
    p.database = pasta.filePath(QStringLiteral("referencia.fdb"));
    p.user = params.user.isEmpty() ? QStringLiteral("SYSDBA") : params.user;
    p.password = params.password;
    Fb::criarBanco(p);
    Esquema::Catalogo c;
    {
        // The inner block closes the attachment before pasta goes out of scope and deletes the
        // folder, since an open database file could not be removed everywhere. The catalogue is
        // declared outside and survives.
        Fb::Anexo ref(p);
        Esquema::executar(ref, script);
        c = Esquema::ler(ref);
    }
    return c;
}

// A database of this system: most of its tables are tables the reference
// knows (a database made by an early build has only some of them).
bool ehDoSistema(const Esquema::Catalogo &banco, const Esquema::Catalogo &ref)
{
    int comuns = 0;
    for (const QString &t : banco.tabelas.keys())
        if (ref.tabelas.contains(t))
            ++comuns;
    // Of 10 tables, 5 known ones are enough (5 * 2 >= 10) and 4 are not. A database without tables
    // has none in common and is turned down.
    return comuns > 0 && comuns * 2 >= int(banco.tabelas.size());
}

Fb::Parametros parametros(const Database::Params &params)
{
    // The values are matched by position, so their order must follow the members of
    // Fb::Parametros.
    return Fb::Parametros{params.host, params.database, params.user, params.password, params.port};
}

// The backup before an upgrade, through the same queue and services backup
// as the backup window; the splash keeps painting while it runs.
QString copiar(const Database::Params &params, const QString &pasta, const QDateTime &momento)
{
    PedidoBackUp pedido;
    pedido.host = params.host;
    pedido.banco = params.database;
    pedido.usuario = params.user;
    pedido.senha = params.password;
    pedido.momento = momento;
    pedido.pasta = pasta;
    const auto tarefa = FilaBackUp::enfileirar(pedido);
    // Waits without blocking the window: events are handled for up to 50 ms, then the thread
    // sleeps 20 ms. Since all kinds of events are handled, other code of this thread can run
    // before the backup ends.
    while (!tarefa->terminou()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    // Any end other than Concluida becomes an exception, so a caller that gets a file name back
    // knows the backup was completed.
    if (tarefa->estado() != TarefaBackUp::Estado::Concluida)
        throw Exception(tarefa->erro());
    return tarefa->arquivo();
}

} // namespace

int AtualizacaoBanco::versaoDoPrograma() { return BRV_VERSAO_BANCO; }

int AtualizacaoBanco::versaoDoBanco(Fb::Anexo &anexo)
{
    // 0 stands for "no version", both when the table is missing and when it has no rows, which
    // COALESCE turns into 0 below.
    if (!temVersao(anexo))
        return 0;
    Fb::Transacao t(anexo, Fb::Modo::Leitura);
    Fb::Comando c(t, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM VERSAO_BANCO"));
    c.executar();
    QVector<QVariant> l;
    return c.proxima(l) ? l[0].toInt() : 0;
}

QVector<AtualizacaoBanco::Etapa> AtualizacaoBanco::etapas(const QString &pasta)
{
    // Four digits, a hyphen and some name are required: "0007-clientes.sql" is step 7, while
    // "7-clientes.sql" is skipped. The fixed width makes the order by name the order by number.
    static const QRegularExpression nome(QStringLiteral("^([0-9]{4})-.+\\.sql$"));
    QVector<Etapa> lista;
    const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &a : arquivos) {
        const auto m = nome.match(a);
        if (m.hasMatch())
            lista << Etapa{m.captured(1).toInt(), QDir(pasta).filePath(a)};
    }
    return lista;
}

QStringList AtualizacaoBanco::outrasConexoes(Fb::Anexo &anexo)
{
    QStringList quem;
    Fb::Transacao t(anexo, Fb::Modo::Leitura);
    // Leaves out this connection, the engine's own attachments and those with this program's
    // process id. IS DISTINCT FROM keeps the rows whose process id is null, which a plain <> would
    // drop.
    Fb::Comando c(t, QStringLiteral("SELECT MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS, MON$USER FROM MON$ATTACHMENTS "
                                    "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0 "
                                    "AND MON$REMOTE_PID IS DISTINCT FROM :PID"),
        {{QStringLiteral("PID"), QCoreApplication::applicationPid()}});
    c.executar();
    QVector<QVariant> l;
    while (c.proxima(l)) {
        const QString endereco = l[0].toString().trimmed();
        const QString programa = QFileInfo(l[1].toString().trimmed()).fileName();
        // A connection without a remote address is a local one, hence "esta máquina".
        QString texto = endereco.isEmpty() ? QStringLiteral("esta máquina") : endereco;
        if (!programa.isEmpty())
            texto += QStringLiteral(" (%1)").arg(programa);
        quem << texto;
    }
    return quem;
}

void AtualizacaoBanco::atualizar(Fb::Anexo &anexo, const Database::Params &params, const QString &pastaEsquema,
    int versaoAlvo, const std::function<void(const QString &passo)> &passo)
{
    // The version is read again on this attachment, so nothing is done if the database reached the
    // target after the caller's first look.
    const int versao = versaoDoBanco(anexo);
    if (versao >= versaoAlvo)
        return;
    if (versao == 0) {
        const QString script = lerArquivo(QDir(pastaEsquema).filePath(QStringLiteral("esquema.sql")));
        if (passo)
            passo(QStringLiteral("Preparando o esquema de referência"));
        const Esquema::Catalogo ref = referencia(params, script);
        // Checked before the first change, so a foreign database chosen by mistake is left as it
        // was.
        if (!ehDoSistema(Esquema::ler(anexo), ref))
            throw Exception(QStringLiteral("O banco de dados %1 não registra versão e suas tabelas não são as deste "
                                           "sistema: ele não foi alterado.")
                                .arg(params.database));
        Esquema::convergir(anexo, ref, script, passo);
        // The version row is written only after convergir has returned. If that raises, the
        // database still counts as without version and the next attempt goes through the whole
        // comparison again. VERSAO_BANCO must exist by this point.
        Fb::Transacao t(anexo, Fb::Modo::Escrita);
        registrarVersao(t, versaoAlvo, QStringLiteral("Atualizado para a versão %1 a partir de um banco sem versão").arg(versaoAlvo));
        t.commit();
        return;
    }
    // When two files carry the same number, the later one by name replaces the other, so each
    // number should be used once.
    QHash<int, QString> porNumero;
    for (const Etapa &e : etapas(QDir(pastaEsquema).filePath(QStringLiteral("upgrade"))))
        porNumero.insert(e.numero, e.arquivo);
    // From version 3 to target 5 this runs steps 4 and 5. A gap in the numbering stops the upgrade
    // at the missing step, and the steps before it stay committed.
    for (int n = versao + 1; n <= versaoAlvo; ++n) {
        const QString arquivo = porNumero.value(n);
        if (arquivo.isEmpty())
            throw Exception(QStringLiteral("a etapa %1 da atualização não foi encontrada em %2")
                                .arg(n, 4, 10, QLatin1Char('0'))
                                .arg(QDir::toNativeSeparators(QDir(pastaEsquema).filePath(QStringLiteral("upgrade")))));
        const QString nomeEtapa = QFileInfo(arquivo).completeBaseName();
        if (passo)
            passo(QStringLiteral("Etapa %1").arg(nomeEtapa));
        // A step is one transaction with its version row: it is applied
        // whole or not at all.
        Fb::Transacao t(anexo, Fb::Modo::Escrita);
        try {
            for (const Esquema::Sentenca &s : Esquema::dividir(lerArquivo(arquivo))) {
                const QString c = s.texto.trimmed().toUpper();
                // A COMMIT inside the file would end the transaction early and leave part of the
                // step applied without its version row.
                if (c == QLatin1String("COMMIT") || c == QLatin1String("COMMIT WORK"))
                    throw Exception(QStringLiteral("a etapa não pode ter COMMIT (linha %1)").arg(s.linha));
                Fb::executarImediato(t, s.texto);
            }
            registrarVersao(t, n, nomeEtapa);
            t.commit();
        } catch (const Exception &e) {
            // Undoes the whole step, then raises again with the step's name. The loop ends here,
            // so later steps never run on top of a failed one.
            t.rollback();
            throw Exception(QStringLiteral("etapa %1: %2").arg(nomeEtapa, e.message()));
        }
    }
}

AtualizacaoBanco::Resultado AtualizacaoBanco::conferir(
    const Database::Params &params, const QString &pastaEsquema, int versaoPrograma, const QString &pastaBackup)
{
    int versao = 0;
    QStringList outras;
    try {
        // This attachment lasts only for the try block, so the check no longer holds the database
        // when the backup starts.
        Fb::Anexo anexo(parametros(params));
        versao = versaoDoBanco(anexo);
        if (versao == versaoPrograma)
            return Resultado::EmDia;
        // Through the embedded engine this process holds the file alone.
        if (versao < versaoPrograma && !params.host.isEmpty())
            outras = outrasConexoes(anexo);
    } catch (const Exception &e) {
        Msg::error(Msg::abreviar(
            QStringLiteral("ERRO! Não foi possível ler a versão do banco de dados %1: %2").arg(params.database, e.message())));
        return Resultado::Recusado;
    }
    const QString deVersao = versao == 0 ? QStringLiteral("sem versão registrada")
                                         : QStringLiteral("na versão %1").arg(versao);
    // An older program does not touch a newer database: there are no steps to go back.
    if (versao > versaoPrograma) {
        Msg::error(QStringLiteral("ERRO! O banco de dados %1 está na versão %2, mais nova que a deste programa (versão "
                                  "%3). Instale nesta estação a versão do programa que o atualizou. Nada foi alterado "
                                  "no banco de dados.")
                       .arg(params.database)
                       .arg(versao)
                       .arg(versaoPrograma));
        return Resultado::Recusado;
    }
    // The list is filled only for an older database reached through a host, so an embedded one
    // passes straight on.
    if (!outras.isEmpty()) {
        Msg::error(QStringLiteral("ERRO! O banco de dados %1 está %2 e precisa ser atualizado para a versão %3, mas está "
                                  "aberto em outras estações: %4. Feche o programa nelas (ou aguarde a atualização "
                                  "que outra estação esteja fazendo) e abra-o de novo. Nada foi alterado.")
                       .arg(params.database, deVersao)
                       .arg(versaoPrograma)
                       .arg(outras.join(QStringLiteral(", "))));
        return Resultado::Recusado;
    }
    const QString pasta = pastaBackup.isEmpty() ? FilaBackUp::pastaConfigurada() : pastaBackup;
    // Taken once and used for both the file name announced below and the backup request, so the
    // two agree.
    const QDateTime momento = Clock::now();
    Msg::info(QStringLiteral("AVISO! O banco de dados %1 está %2 e esta versão do programa usa a versão %3. Ele será "
                             "atualizado agora, sem perder nenhum dado. Antes, será feita a cópia de segurança %4.")
                  .arg(params.database, deVersao)
                  .arg(versaoPrograma)
                  .arg(QDir::toNativeSeparators(FilaBackUp::nomeArquivo(pasta, momento))));
    // Declared outside the try because the messages after the upgrade, failed or not, still name
    // the backup file.
    QString copia;
    try {
        copia = copiar(params, pasta, momento);
    } catch (const Exception &e) {
        Msg::error(Msg::abreviar(QStringLiteral("ERRO! A cópia de segurança antes da atualização falhou, e o banco de "
                                                "dados não foi atualizado. %1")
                                     .arg(e.message())));
        return Resultado::Recusado;
    }
    // Reached only with a completed backup. The upgrade runs on a new attachment and without a
    // progress function.
    try {
        Fb::Anexo anexo(parametros(params));
        atualizar(anexo, params, pastaEsquema, versaoPrograma);
    } catch (const Exception &e) {
        // Steps already committed remain, so the version is read again for the message: going from
        // 3 to 6 with a failure in step 5 reports 4. If even that reading fails, the version found
        // at the start is shown.
        int ficou = versao;
        try {
            Fb::Anexo anexo(parametros(params));
            ficou = versaoDoBanco(anexo);
        } catch (const Exception &) {
        }
        Msg::error(Msg::abreviar(QStringLiteral("ERRO! A atualização do banco de dados parou: %1\nO banco de dados ficou "
                                                "%2. A cópia de segurança feita antes da atualização é %3.")
                                     .arg(e.message(),
                                         ficou == 0 ? QStringLiteral("sem versão registrada")
                                                    : QStringLiteral("na versão %1").arg(ficou),
                                         QDir::toNativeSeparators(copia))));
        return Resultado::Recusado;
    }
    Msg::info(QStringLiteral("AVISO! O banco de dados foi atualizado para a versão %1. A cópia de segurança feita antes "
                             "da atualização é %2.")
                  .arg(versaoPrograma)
                  .arg(QDir::toNativeSeparators(copia)));
    return Resultado::Atualizado;
}
