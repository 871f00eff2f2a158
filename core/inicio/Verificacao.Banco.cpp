#include "Verificacao.Banco.h"
#include "AppPaths.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "UClasse.CapturarErro.h"
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

const QString kAviso = QStringLiteral("AVISO! O programa não foi encerrado normalmente da última vez. O banco de "
                                      "dados será verificado antes de continuar.");

bool processoVivo(qint64 pid)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false; // this process has not written its marker yet: a marker with its id is an older run's
#ifdef Q_OS_WIN
    HANDLE processo = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!processo)
        return false;
    DWORD codigo = 0;
    const bool vivo = GetExitCodeProcess(processo, &codigo) && codigo == STILL_ACTIVE;
    CloseHandle(processo);
    return vivo;
#else
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

struct Marca
{
    QString banco;
    qint64 pid = 0;
};

bool lerMarca(Marca &marca)
{
    QFile arquivo(VerificacaoBanco::arquivoMarca());
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QStringList linhas = QString::fromUtf8(arquivo.read(64 * 1024)).split(QLatin1Char('\n'));
    marca.banco = linhas.value(0);
    marca.pid = linhas.value(1).trimmed().toLongLong();
    return true;
}

QString nomeSql(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

Fb::Parametros parametros(const Database::Params &p) { return {p.host, p.database, p.user, p.password, p.port}; }

// A statement in a transaction of its own, committed.
void executar(
    Fb::Anexo &anexo, const QString &sql, const QVariantHash &valores = {}, QVector<QVariant> *linha = nullptr)
{
    Fb::Transacao t(anexo, Fb::Modo::Escrita);
    {
        Fb::Comando c(t, sql, valores);
        c.executar();
        QVector<QVariant> descartada;
        c.proxima(linha ? *linha : descartada);
        c.fechar();
    }
    t.commit();
}

// A primary or unique key dropped and added back in one transaction, with
// its constraint's and its index's names, columns and direction as they
// were: the engine builds the index anew from the rows. False, and the key
// as it was, when the rows no longer satisfy it (a key whose index lost an
// entry may have let a repeated value in).
bool reconstruirChave(Fb::Anexo &anexo, const QString &indice, const QVector<QVariant> &restricao)
{
    QStringList colunas;
    {
        Fb::Transacao t(anexo, Fb::Modo::Leitura);
        Fb::Comando c(t,
            QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS where RDB$INDEX_NAME = :nome "
                           "order by RDB$FIELD_POSITION"),
            {{QStringLiteral("nome"), indice}});
        c.executar();
        QVector<QVariant> linha;
        while (c.proxima(linha))
            colunas << nomeSql(linha.value(0).toString());
        c.fechar();
        t.commit();
    }
    if (colunas.isEmpty())
        return false;
    const QString restricaoNome = nomeSql(restricao.value(0).toString());
    const QString tabela = nomeSql(restricao.value(2).toString());
    try {
        Fb::Transacao t(anexo, Fb::Modo::Escrita);
        for (const QString &sql : {QStringLiteral("alter table %1 drop constraint %2").arg(tabela, restricaoNome),
                 QStringLiteral("alter table %1 add constraint %2 %3 (%4) using %5 index %6")
                     .arg(tabela, restricaoNome, restricao.value(1).toString(), colunas.join(QLatin1Char(',')),
                         restricao.value(3).toInt() == 1 ? QStringLiteral("descending") : QStringLiteral("ascending"),
                         nomeSql(indice))}) {
            Fb::Comando c(t, sql, {});
            c.executar();
            c.fechar();
        }
        t.commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The full validation of a file held alone gives back the pages a killed
// run had taken and not linked; the embedded engine at start holds it alone
// (through a server nothing is done). The repair reports what it found as a
// failure, whether or not it mended it. One pass may mend a table's page
// list and only the next gives back the page that list had hidden, so it
// runs again while it finds only what it mends (warnings), a few times at
// most. Errors are the indexes', which the check's later steps mend; its
// validations say what is left.
void liberar(const Database::Params &params)
{
    if (!params.host.isEmpty())
        return;
    static const QRegularExpression erros(QStringLiteral("errors\\s*:"));
    for (int vez = 0; vez < 3; ++vez) {
        try {
            Fb::liberarPaginas(parametros(params));
            return;
        } catch (const std::exception &e) {
            if (erros.match(QString::fromUtf8(e.what())).hasMatch())
                return;
        }
    }
}

void adicionarUma(QStringList &lista, const QString &nome)
{
    if (!nome.isEmpty() && !lista.contains(nome))
        lista << nome;
}

} // namespace

QString VerificacaoBanco::arquivoMarca() { return AppPaths::file(QStringLiteral("brenvaldor.em-uso")); }

void VerificacaoBanco::marcarEmUso(const QString &banco)
{
    QSaveFile arquivo(arquivoMarca());
    if (!arquivo.open(QIODevice::WriteOnly))
        return; // a folder the program cannot write to only loses the check
    arquivo.write(banco.toUtf8() + '\n' + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    arquivo.commit();
}

void VerificacaoBanco::desmarcar()
{
    // Another copy of the program started from the same folder may have
    // written the marker since: only this process's own is removed.
    Marca marca;
    if (lerMarca(marca) && marca.pid == QCoreApplication::applicationPid())
        QFile::remove(arquivoMarca());
}

bool VerificacaoBanco::encerramentoIrregular(const QString &banco)
{
    Marca marca;
    return lerMarca(marca) && marca.banco == banco && !processoVivo(marca.pid);
}

VerificacaoBanco::Analise VerificacaoBanco::analisar(const QStringList &linhas)
{
    // The validation walks each table ("Relation 168 (MENSALIDADES)"), names
    // each index as it checks it ("Index 7 (MENSALIDADES_NOME_ALUNO)") and
    // writes an error under it ("Error: Index 7 is corrupt {...}"); a table
    // with errors ends with "Relation 168 (MENSALIDADES) : 8 ERRORS found".
    static const QRegularExpression relacao(QStringLiteral("Relation \\d+ \\((.+?)\\)( : \\d+ ERRORS found)?"));
    static const QRegularExpression indice(QStringLiteral("^(?:.*\\s)?Index (\\d+) \\((.+?)\\)\\s*$"));
    static const QRegularExpression erroIndice(QStringLiteral("(?:Error|Warning): Index (\\d+)\\b"));
    static const QRegularExpression erro(QStringLiteral("\\bError:"));
    Analise analise;
    QString tabela;
    QHash<QString, QString> indices; // the current table's, by number
    for (const QString &linha : linhas) {
        if (const auto m = erroIndice.match(linha); m.hasMatch()) {
            adicionarUma(analise.tabelas, tabela);
            adicionarUma(analise.indices, indices.value(m.captured(1)));
        } else if (erro.match(linha).hasMatch()) {
            adicionarUma(analise.tabelas, tabela);
        } else if (const auto r = relacao.match(linha); r.hasMatch()) {
            if (r.captured(1) != tabela)
                indices.clear();
            tabela = r.captured(1);
            if (r.hasCaptured(2))
                adicionarUma(analise.tabelas, tabela);
        } else if (const auto i = indice.match(linha); i.hasMatch()) {
            indices.insert(i.captured(1), i.captured(2));
        }
    }
    return analise;
}

void VerificacaoBanco::reconstruir(const Database::Params &params, const QStringList &indices,
    QStringList &reconstruidos, QStringList &naoReconstruidos)
{
    Fb::Anexo anexo(parametros(params));
    for (const QString &indice : indices) {
        const QVariantHash nome{{QStringLiteral("nome"), indice}};
        QVector<QVariant> restricao;
        executar(anexo,
            QStringLiteral("select trim(C.RDB$CONSTRAINT_NAME), trim(C.RDB$CONSTRAINT_TYPE), "
                           "trim(C.RDB$RELATION_NAME), coalesce(I.RDB$INDEX_TYPE, 0), "
                           "(select count(*) from RDB$REF_CONSTRAINTS F where F.RDB$CONST_NAME_UQ = "
                           "C.RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS C join RDB$INDICES I on "
                           "I.RDB$INDEX_NAME = C.RDB$INDEX_NAME where C.RDB$INDEX_NAME = :nome"),
            nome, &restricao);
        if (!restricao.isEmpty() && !restricao.value(0).isNull()) {
            const QString tipo = restricao.value(1).toString();
            const bool chave = tipo == QLatin1String("PRIMARY KEY") || tipo == QLatin1String("UNIQUE");
            if (!chave || restricao.value(4).toInt() > 0 || !reconstruirChave(anexo, indice, restricao))
                naoReconstruidos << indice;
            else
                reconstruidos << indice;
            continue;
        }
        executar(anexo, QStringLiteral("alter index %1 inactive").arg(nomeSql(indice)));
        executar(anexo, QStringLiteral("alter index %1 active").arg(nomeSql(indice)));
        reconstruidos << indice;
    }
}

VerificacaoBanco::Resultado VerificacaoBanco::verificar(const Database::Params &params)
{
    const Fb::Parametros p = parametros(params);
    Resultado resultado;
    // A kill can also leave pages the engine had taken for the killed run's
    // rows and not yet linked to any table; what cannot be given back so is
    // left to the checks below.
    liberar(params);
    resultado.inicial = analisar(Fb::validarBanco(p));
    resultado.final = resultado.inicial;
    if (resultado.inicial.limpo())
        return resultado;

    // Most of what a kill leaves is the old versions of rows the killed run
    // had replaced, which the validation counts against the indexes until
    // the engine collects them: a full read of the table makes it do so.
    {
        Fb::Anexo anexo(p);
        for (const QString &tabela : std::as_const(resultado.inicial.tabelas))
            executar(anexo, QStringLiteral("select count(*) from ") + nomeSql(tabela));
    }
    resultado.final = analisar(Fb::validarBanco(p));

    // An index still in error has lost an entry: building it anew from the
    // table mends it.
    if (!resultado.final.indices.isEmpty())
        reconstruir(params, resultado.final.indices, resultado.reconstruidos, resultado.naoReconstruidos);
    // The pages the kill left unlinked are given back only once no index is
    // in error, so the first pass above may have kept them.
    liberar(params);
    resultado.final = analisar(Fb::validarBanco(p));
    return resultado;
}

void VerificacaoBanco::aoIniciar(const Database::Params &params)
{
    if (params.host.isEmpty() && encerramentoIrregular(params.database)) {
        Msg::warning(kAviso);
        const QString origem = QStringLiteral("VerificacaoBanco");
        const QString titulo = QStringLiteral("Verificação do banco de dados");
        try {
            const Resultado r = verificar(params);
            if (!r.inicial.limpo())
                TException::instance().RegistrarErro(origem, titulo,
                    Exception(
                        QStringLiteral("Encerramento irregular: a verificação do banco de dados %1 encontrou "
                                       "erros nas tabelas %2 (índices %3); índices reconstruídos: %4; "
                                       "ao final: %5.")
                            .arg(params.database, r.inicial.tabelas.join(QStringLiteral(", ")),
                                r.inicial.indices.join(QStringLiteral(", ")),
                                r.reconstruidos.isEmpty() ? QStringLiteral("nenhum")
                                                          : r.reconstruidos.join(QStringLiteral(", ")),
                                r.final.limpo() ? QStringLiteral("sem erros") : QStringLiteral("ainda com erros"))));
            if (!r.final.limpo()) {
                QString texto = QStringLiteral("ERRO! O banco de dados ainda apresenta erros após a verificação, nas "
                                               "tabelas: %1.")
                                    .arg(r.final.tabelas.join(QStringLiteral(", ")));
                if (!r.naoReconstruidos.isEmpty())
                    texto += QStringLiteral(" Os índices %1 pertencem a chaves e não puderam ser reconstruídos.")
                                 .arg(r.naoReconstruidos.join(QStringLiteral(", ")));
                texto += QStringLiteral(" Os dados continuam disponíveis, mas restaure a última cópia de segurança "
                                        "ou chame o suporte.");
                TException::instance().RegistrarErro(origem, titulo, Exception(texto));
                Msg::error(Msg::abreviar(texto));
            }
        } catch (const std::exception &e) {
            TException::instance().RegistrarErro(origem, titulo, e);
            Msg::error(Msg::abreviar(QStringLiteral("ERRO! Não foi possível verificar o banco de dados. O programa "
                                                    "continuará; se algo parecer errado, chame o suporte.\n\n"
                                                    "Detalhe: %1")
                                         .arg(QString::fromUtf8(e.what()))));
        }
    }
    marcarEmUso(params.database);
}
