#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QTcpSocket>
#include <QThread>
#include <memory>
#include <sys/stat.h>

namespace {

// What a thread holds on its connection.
struct Estado
{
    std::unique_ptr<Fb::Anexo> anexo;
    std::unique_ptr<Fb::Transacao> leitura;
    int leitores = 0;
    std::unique_ptr<Fb::Transacao> escrita;
    int niveis = 0;
    bool condenada = false;
    bool escreveu = false; // the running operation has written something
    int geracao = 0; // counts the attachments: a cursor of an older one is dead
    QList<std::function<void()>> aposConfirmar;
    QList<std::function<void()>> aoDesfazer;
    QList<std::function<void()>> aoTerminar;
    // The file the embedded engine opened: removed or replaced while the
    // program runs, the engine would go on with the old one (and what it
    // wrote would be lost with it), so no operation starts then.
    QByteArray arquivo;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    QByteArray carimbo;

    ~Estado()
    {
        // Transactions go before the attachment they belong to.
        escrita.reset();
        leitura.reset();
        anexo.reset();
    }
};

QMutex g_mutex;
Database::Params g_params;
QHash<QString, std::shared_ptr<Estado>> g_estados;

// The calling thread's state, looked up once and then kept at hand.
thread_local std::weak_ptr<Estado> t_estado;

std::shared_ptr<Estado> estadoDaThread(bool criar)
{
    if (std::shared_ptr<Estado> e = t_estado.lock())
        return e;
    const QString nome = Database::connectionName();
    QMutexLocker lock(&g_mutex);
    auto it = g_estados.find(nome);
    if (it != g_estados.end()) {
        t_estado = *it;
        return *it;
    }
    if (!criar)
        return nullptr;
    auto e = std::make_shared<Estado>();
    g_estados.insert(nome, e);
    t_estado = e;
    return e;
}

const QString &textoPerdida()
{
    static const QString t = QStringLiteral(
        "ERRO! A conexão com o banco de dados foi perdida durante a operação e nada foi gravado. Tente novamente.");
    return t;
}

// Opens a new attachment in place of a lost one. An operation that had
// written nothing yet goes on in a new transaction on it.
void reconectar(Estado &e)
{
    if (e.anexo)
        e.anexo->marcarPerdido();
    e.leitura.reset();
    e.leitores = 0;
    e.escrita.reset();
    e.anexo.reset();
    ++e.geracao;
    const Database::Params p = Database::params();
    e.anexo = std::make_unique<Fb::Anexo>(Fb::Parametros{p.host, p.database, p.user, p.password, p.port});
    if (e.niveis > 0)
        e.escrita = std::make_unique<Fb::Transacao>(*e.anexo, Fb::Modo::Escrita);
}

// The creation stamp in the database file's header page: another database
// copied over the file in place brings its own. (The engine locks the file
// with flock, which another descriptor's close leaves alone.)
QByteArray carimbo(const QByteArray &arquivo)
{
    constexpr qint64 kPosicao = 44;
    QFile f(QFile::decodeName(arquivo));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(kPosicao))
        return {};
    return f.read(8);
}

void verificarArquivo(const Estado &e)
{
    if (e.arquivo.isEmpty())
        return;
    struct stat st;
    if (::stat(e.arquivo.constData(), &st) == 0 && st.st_dev == e.dispositivo && st.st_ino == e.inode
        && carimbo(e.arquivo) == e.carimbo)
        return;
    throw EDatabaseError(
        QStringLiteral("ERRO! O arquivo do banco de dados %1 foi removido ou substituído enquanto o "
                       "programa estava aberto. Nada foi gravado. Feche o programa e abra-o novamente.")
            .arg(QFile::decodeName(e.arquivo)));
}

Estado &aberto()
{
    Database::open();
    Estado &e = *estadoDaThread(false);
    verificarArquivo(e);
    if (!e.anexo->vivo()) {
        if (e.niveis > 0 && (e.escreveu || e.condenada))
            throw EDatabaseError(textoPerdida());
        reconectar(e);
    }
    return e;
}

} // namespace

void Database::retrying(const std::function<void()> &work)
{
    try {
        work();
    } catch (const EDatabaseError &erro) {
        if (!Fb::conexaoPerdida(erro))
            throw;
        const std::shared_ptr<Estado> e = estadoDaThread(false);
        if (!e)
            throw;
        if (e->anexo)
            e->anexo->marcarPerdido();
        if (e->niveis > 0 && e->escreveu) {
            // Something was written on the lost attachment: it is gone with
            // it, and the operation must not go on half-done.
            e->condenada = true;
            throw EDatabaseError(textoPerdida(), erro.codes());
        }
        reconectar(*e);
        work();
    }
}

void Database::wrote()
{
    if (const std::shared_ptr<Estado> e = estadoDaThread(false); e && e->niveis > 0)
        e->escreveu = true;
}

int Database::generation()
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    return e ? e->geracao : -1;
}

void Database::configure(const Params &params)
{
    QMutexLocker lock(&g_mutex);
    g_params = params;
}

Database::Params Database::params()
{
    QMutexLocker lock(&g_mutex);
    return g_params;
}

QString Database::connectionName() { return QStringLiteral("brenvaldor-%1").arg(quintptr(QThread::currentThreadId())); }

QString Database::errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QLatin1Char('\n') + text;
    return text;
}

void Database::raise(const QSqlError &error) { throw EDatabaseError(errorText(error)); }

Fb::Anexo &Database::connection() { return *aberto().anexo; }

void Database::open()
{
    std::shared_ptr<Estado> e = estadoDaThread(true);
    if (e->anexo)
        return;
    const Params p = params();
    if (!p.host.isEmpty()) {
        // The client library waits minutes for a host that does not answer;
        // find that out quickly and say so.
        QTcpSocket probe;
        probe.connectToHost(p.host, quint16(p.port));
        if (!probe.waitForConnected(5000))
            throw EDatabaseError(QStringLiteral("Não foi possível alcançar o servidor %1 na porta %2: %3")
                                     .arg(p.host)
                                     .arg(p.port)
                                     .arg(probe.errorString()));
        probe.abort();
    }
    e->anexo = std::make_unique<Fb::Anexo>(Fb::Parametros{p.host, p.database, p.user, p.password, p.port});
    struct stat st;
    if (p.host.isEmpty() && ::stat(QFile::encodeName(p.database).constData(), &st) == 0) {
        e->arquivo = QFile::encodeName(p.database);
        e->dispositivo = st.st_dev;
        e->inode = st.st_ino;
        e->carimbo = carimbo(e->arquivo);
    }
}

bool Database::isOpen()
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    return e && e->anexo;
}

bool Database::isOpen(const QString &name)
{
    QMutexLocker lock(&g_mutex);
    const auto it = g_estados.constFind(name);
    return it != g_estados.constEnd() && (*it)->anexo;
}

void Database::closeThreadConnection()
{
    std::shared_ptr<Estado> e;
    {
        QMutexLocker lock(&g_mutex);
        e = g_estados.take(connectionName());
    }
    t_estado.reset();
    // The state (and its attachment) goes with the last reference.
}

void Database::closeAll()
{
    QHash<QString, std::shared_ptr<Estado>> todos;
    {
        QMutexLocker lock(&g_mutex);
        todos.swap(g_estados);
    }
    t_estado.reset();
    todos.clear(); // each state rolls back and detaches
}

namespace {
void encerrarLeitura(Estado &e) noexcept
{
    try {
        e.leitura->commit();
    } catch (...) {
        e.leitura->rollback();
    }
    e.leitura.reset();
}
} // namespace

Fb::Transacao &Database::acquireRead(int *generation)
{
    Estado &e = aberto();
    if (!e.leitura)
        e.leitura = std::make_unique<Fb::Transacao>(*e.anexo, Fb::Modo::Leitura);
    ++e.leitores;
    if (generation)
        *generation = e.geracao;
    return *e.leitura;
}

void Database::releaseRead(int generation) noexcept
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (!e || e->leitores <= 0 || (generation >= 0 && generation != e->geracao))
        return;
    // Inside an operation the reads share one read transaction, ended with
    // the operation: each transaction the server starts and ends writes a
    // page every transaction shares (with forced writes, synchronously),
    // so one per read would queue every desk's reads on that page. Read
    // committed and read only, it sees what committed before each
    // statement, as a fresh one would, and holds no garbage back.
    if (--e->leitores == 0 && e->leitura && e->niveis == 0)
        encerrarLeitura(*e);
}

Fb::Transacao *Database::currentWrite()
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    return e && e->niveis > 0 ? e->escrita.get() : nullptr;
}

namespace {
qint64 executar(const QString &sql, const QVariantHash &params, bool contar)
{
    const bool propria = !Database::currentWrite();
    std::unique_ptr<Database::Transaction> t;
    if (propria)
        t = std::make_unique<Database::Transaction>();
    qint64 linhas = 0;
    Database::retrying([&] {
        Fb::Comando c(*Database::currentWrite(), sql, params);
        c.executar();
        if (contar)
            linhas = c.linhasAfetadas();
    });
    Database::wrote();
    if (t)
        t->commit();
    return linhas;
}
} // namespace

void Database::execute(const QString &sql, const QVariantHash &params) { executar(sql, params, false); }

qint64 Database::executeCounting(const QString &sql, const QVariantHash &params) { return executar(sql, params, true); }

QVariant Database::scalar(const QString &sql, const QVariantHash &params)
{
    const QVector<QVariant> linha = row(sql, params);
    return linha.isEmpty() ? QVariant() : linha.at(0);
}

QVector<QVariant> Database::row(const QString &sql, const QVariantHash &params)
{
    QVector<QVariant> valor;
    retrying([&] {
        Fb::Transacao *t = currentWrite();
        const bool propria = !t;
        int geracao = -1;
        if (propria)
            t = &acquireRead(&geracao);
        struct Liberar
        {
            bool ativo;
            int geracao;
            ~Liberar()
            {
                if (ativo)
                    releaseRead(geracao);
            }
        } liberar{propria, geracao};
        Fb::Comando c(*t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        valor = c.proxima(linha) ? linha : QVector<QVariant>();
    });
    return valor;
}

Database::Transaction::Transaction()
{
    Estado &e = aberto();
    if (e.niveis == 0) {
        retrying([] {
            Estado &atual = *estadoDaThread(false);
            atual.escrita = std::make_unique<Fb::Transacao>(*atual.anexo, Fb::Modo::Escrita);
        });
        e.condenada = false;
        e.escreveu = false;
        e.aposConfirmar.clear();
        e.aoDesfazer.clear();
        e.aoTerminar.clear();
    }
    m_level = ++e.niveis;
}

Database::Transaction::~Transaction()
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (!e || e->niveis == 0)
        return;
    QList<std::function<void()>> desfazer;
    QList<std::function<void()>> terminar;
    if (!m_done) {
        if (m_level > 1) {
            e->condenada = true;
        } else {
            if (e->escrita)
                e->escrita->rollback();
            desfazer = std::exchange(e->aoDesfazer, {});
        }
    }
    if (--e->niveis == 0) {
        e->escrita.reset();
        if (e->leitores == 0 && e->leitura)
            encerrarLeitura(*e);
        e->aposConfirmar.clear();
        e->aoDesfazer.clear();
        terminar = std::exchange(e->aoTerminar, {});
    }
    for (qsizetype i = desfazer.size() - 1; i >= 0; --i) {
        try {
            desfazer.at(i)();
        } catch (...) { }
    }
    for (const auto &acao : terminar) {
        try {
            acao();
        } catch (...) { }
    }
}

void Database::Transaction::commit()
{
    if (m_done)
        return;
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (!e || !e->escrita)
        throw EDatabaseError(QStringLiteral("ERRO! A conexão com o banco de dados foi fechada durante a operação."));
    if (m_level > 1) {
        m_done = true;
        return;
    }
    if (e->condenada)
        throw EDatabaseError(QStringLiteral("ERRO! A operação não foi concluída e nada foi gravado."));
    try {
        e->escrita->commit(); // a failed commit rolls back in the destructor
    } catch (const EDatabaseError &erro) {
        if (!Fb::conexaoPerdida(erro))
            throw;
        if (e->anexo)
            e->anexo->marcarPerdido();
        e->condenada = true;
        throw EDatabaseError(textoPerdida(), erro.codes());
    }
    m_done = true;
    e->aoDesfazer.clear();
    const QList<std::function<void()>> acoes = std::exchange(e->aposConfirmar, {});
    const QList<std::function<void()>> terminar = std::exchange(e->aoTerminar, {});
    // Leave the operation before its follow-ups run: they may start another.
    --e->niveis;
    e->escrita.reset();
    if (e->leitores == 0 && e->leitura)
        encerrarLeitura(*e);
    m_level = 0;
    for (const auto &acao : terminar)
        acao();
    for (const auto &acao : acoes)
        acao();
}

bool Database::Transaction::active() { return currentWrite() != nullptr; }

void Database::Transaction::afterEnd(std::function<void()> action)
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (e && e->niveis > 0)
        e->aoTerminar << std::move(action);
    else
        action();
}

void Database::Transaction::onRollback(std::function<void()> action)
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (e && e->niveis > 0)
        e->aoDesfazer << std::move(action);
}

void Database::Transaction::afterCommit(std::function<void()> action)
{
    const std::shared_ptr<Estado> e = estadoDaThread(false);
    if (e && e->niveis > 0)
        e->aposConfirmar << std::move(action);
    else
        action();
}
