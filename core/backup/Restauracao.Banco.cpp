/*
 * Lists backup files and replaces a database file with a restored backup. restaurar() first checks
 * that the files and the database can be used, then restores into a side file, validates that
 * file, gives the current database a second name and finally renames the side file over it. Until
 * that last rename the database's own name is not touched, so each failure only has to remove the
 * files made so far and call recusar(). The order of these steps is what keeps that promise.
 */
#include "Restauracao.Banco.h"
#include "Atualizacao.Banco.h"
#include "Errors.h"
#include "Fila.BackUp.h"
#include "Verificacao.Banco.h"
#include "Firebird.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <unistd.h>

namespace {

// The current and the restored database are opened with the same server, user and port; only the
// file differs.
Fb::Parametros parametros(const Database::Params &p, const QString &arquivo)
{
    return Fb::Parametros{p.host, arquivo, p.user, p.password, p.port};
}

// The text says that the current database was not changed, so this may be called only while that
// is true: before the final rename, or when it failed.
[[noreturn]] void recusar(const QString &motivo)
{
    throw Exception(QStringLiteral("ERRO! %1 O banco de dados atual não foi alterado.").arg(motivo));
}

} // namespace

QVector<RestauracaoBanco::Copia> RestauracaoBanco::copias(const QString &pasta)
{
    QVector<Copia> lista;
    // A folder that does not exist gives an empty list, not an error.
    const QFileInfoList arquivos =
        QDir(pasta).entryInfoList({QStringLiteral("*.fbk"), QStringLiteral("*.FBK")}, QDir::Files | QDir::Readable);
    for (const QFileInfo &f : arquivos)
        lista << Copia{f.absoluteFilePath(), f.lastModified(), f.size()};
    // Backups with the same time are ordered by path, descending, so the order does not vary
    // between calls.
    std::sort(lista.begin(), lista.end(), [](const Copia &a, const Copia &b) {
        return a.momento != b.momento ? a.momento > b.momento : a.arquivo > b.arquivo;
    });
    return lista;
}

// Each limit belongs to the next unit: 1023 gives "1023 bytes", 1024 gives "1,0 KB" and 1536 gives
// "1,5 KB". The decimal comma comes from the fixed Brazilian locale, whatever the system's own is.
QString RestauracaoBanco::tamanhoLegivel(qint64 bytes)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return br.toString(double(bytes) / 1024, 'f', 1) + QStringLiteral(" KB");
    if (bytes < qint64(1024) * 1024 * 1024)
        return br.toString(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
    return br.toString(double(bytes) / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

// For "/dados/escola.fdb" this gives "/dados/escola.restaurando.fdb". Staying in the same folder
// matters, because rename() cannot move a file to another file system.
QString RestauracaoBanco::arquivoRestaurando(const QString &banco)
{
    const QFileInfo f(banco);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral(".restaurando.fdb"));
}

QString RestauracaoBanco::restaurar(const Pedido &pedido, const std::function<void(const QString &passo)> &passo)
{
    // Calling an empty std::function throws, and passo is empty by default; hence the test.
    auto avisar = [&passo](const QString &t) {
        if (passo)
            passo(t);
    };
    const Database::Params &p = pedido.banco;
    // Comes before the file checks, since the paths below are looked up on this machine's disk.
    if (!FilaBackUp::arquivoNestaMaquina(p.host))
        recusar(QStringLiteral("O banco de dados é servido por outra máquina (%1): a restauração troca o arquivo do "
                               "banco e só pode ser feita nessa máquina.")
                    .arg(p.host));
    if (!QFileInfo(pedido.arquivo).isFile())
        recusar(QStringLiteral("A cópia de segurança %1 não existe.").arg(QDir::toNativeSeparators(pedido.arquivo)));
    if (!QFileInfo(p.database).isFile())
        recusar(QStringLiteral("O banco de dados %1 não foi encontrado.").arg(QDir::toNativeSeparators(p.database)));

    // No one may have the database open: a workstation that did would go on
    // writing to the file put aside.
    avisar(QStringLiteral("Conferindo se o banco de dados está em uso"));
    try {
        // The connection lives only inside this try block, so it is gone before the file is
        // replaced.
        Fb::Anexo atual(parametros(p, p.database));
        const QStringList outras = AtualizacaoBanco::outrasConexoes(atual);
        if (!outras.isEmpty())
            recusar(QStringLiteral("O banco de dados está aberto em outras estações: %1. Feche o programa nelas e "
                                   "tente de novo.")
                        .arg(outras.join(QStringLiteral(", "))));
    } catch (const EDatabaseError &e) {
        recusar(QStringLiteral("Não foi possível abrir o banco de dados atual só para esta restauração (ele pode estar "
                               "aberto em outro programa nesta máquina; feche o Brenvaldor). Detalhe: %1")
                    .arg(e.message()));
    }

    const QString novo = arquivoRestaurando(p.database);
    // What a restore killed earlier left behind is no database of anyone's.
    QFile::remove(novo);
    avisar(QStringLiteral("Restaurando %1").arg(QFileInfo(pedido.arquivo).fileName()));
    try {
        // avisar is handed on, so the lines of the restore reach the caller's passo too.
        Fb::restaurarBanco(Fb::Copia{p.host, p.user, p.password, novo, pedido.arquivo}, avisar);
    } catch (const Exception &e) {
        QFile::remove(novo);
        recusar(QStringLiteral("Não foi possível restaurar a cópia %1: %2")
                    .arg(QDir::toNativeSeparators(pedido.arquivo), e.message()));
    }

    avisar(QStringLiteral("Validando o banco de dados restaurado"));
    try {
        // Any error thrown in this block, including the two raised here, ends in the catch below,
        // which deletes the side file. The restaurado connection is destroyed before that handler
        // runs.
        const VerificacaoBanco::Analise analise = VerificacaoBanco::analisar(Fb::validarBanco(parametros(p, novo)));
        if (!analise.limpo())
            throw Exception(QStringLiteral("a validação achou erros em %1")
                                .arg((analise.tabelas + analise.indices).join(QStringLiteral(", "))));
        Fb::Anexo restaurado(parametros(p, novo));
        const int versao = AtualizacaoBanco::versaoDoBanco(restaurado);
        // Only a newer schema is refused: with program version 12, a backup at 12 or 9 passes and
        // one at 13 does not.
        if (versao > pedido.versaoPrograma)
            throw Exception(QStringLiteral("a cópia está na versão %1 do banco de dados, mais nova que a deste programa "
                                           "(versão %2)")
                                .arg(versao)
                                .arg(pedido.versaoPrograma));
    } catch (const Exception &e) {
        QFile::remove(novo);
        recusar(QStringLiteral("A cópia %1 foi recusada: %2").arg(QDir::toNativeSeparators(pedido.arquivo), e.message()));
    }

    // The database keeps its rows under a dated name (a second name of the
    // same file, made at once), then the restored file takes its name in one
    // step: the name never points at a half database.
    const QFileInfo banco(p.database);
    // The time goes down to the second: escola.fdb replaced at 14:03:09 gets a name ending in
    // "-140309.fdb", after the day.
    const QString guardado = banco.dir().filePath(
        QStringLiteral("%1.antes-da-restauracao-%2.fdb")
            .arg(banco.completeBaseName(), pedido.momento.toString(QStringLiteral("ddMMyy-HHmmss"))));
    avisar(QStringLiteral("Guardando o banco de dados atual como %1").arg(QFileInfo(guardado).fileName()));
    // An existing file of that name is never overwritten; it counts as a failure. A hard link
    // costs no space or time, and the full copy is the fallback where the file system refuses
    // links.
    const bool ligado = !QFileInfo::exists(guardado)
        && (::link(QFile::encodeName(p.database).constData(), QFile::encodeName(guardado).constData()) == 0
            || QFile::copy(p.database, guardado));
    if (!ligado) {
        QFile::remove(novo);
        recusar(QStringLiteral("Não foi possível guardar o banco de dados atual como %1.")
                    .arg(QDir::toNativeSeparators(guardado)));
    }
    // rename() replaces the target in one step. The old data survives because guardado still
    // refers to it.
    if (::rename(QFile::encodeName(novo).constData(), QFile::encodeName(p.database).constData()) != 0) {
        // The database still has its own name here, so removing the second one loses nothing.
        QFile::remove(guardado);
        QFile::remove(novo);
        recusar(QStringLiteral("Não foi possível pôr o banco restaurado no lugar de %1.")
                    .arg(QDir::toNativeSeparators(p.database)));
    }
    return guardado;
}
