/*
 * Runs database backups one after another on a single background thread and lets other threads
 * follow each one. enfileirar() queues the request with its callback and a shared task object; the
 * worker takes the oldest item, reserves a file name, has Fb::copiarBanco make the copy and
 * records the outcome in the task. One mutex guards the queue and the run and stop flags, while
 * each task has its own for its state and texts, so reading progress does not hold up the queue.
 * The thread starts with the first request and ends in parar().
 */
#include "Fila.BackUp.h"
#include "Classe.Config.BackUp.h"
#include "AppPaths.h"
#include "Errors.h"
#include "Firebird.h"
#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QSet>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
const QString kErroBackUp = QStringLiteral("Ocorreu um erro ao tentar realizar o BackUp");
}

struct TarefaBackUp::Dados
{
    mutable std::mutex mutex;
    Estado estado = Estado::Aguardando;
    QString erro;
    QString arquivo;
    QString ultimaLinha;
};

// The data sits behind a shared pointer, so copies of a task show the same backup.
TarefaBackUp::TarefaBackUp() : d(std::make_shared<Dados>()) { }

TarefaBackUp::Estado TarefaBackUp::estado() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return d->estado;
}

bool TarefaBackUp::terminou() const
{
    // The state is read once, so the three comparisons judge the same moment. A dropped backup
    // counts as ended here, which lets a caller that polls stop waiting.
    const Estado e = estado();
    return e == Estado::Concluida || e == Estado::Falhou || e == Estado::Descartada;
}

QString TarefaBackUp::erro() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return d->erro;
}

QString TarefaBackUp::arquivo() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return d->arquivo;
}

QString TarefaBackUp::ultimaLinha() const
{
    std::lock_guard<std::mutex> l(d->mutex);
    return d->ultimaLinha;
}

// The one worker: a thread that runs the queued backups in order.
class TrabalhadorBackUp
{
public:
    // Built on first use; its destructor calls parar(), so the thread is joined before the object
    // goes away.
    static TrabalhadorBackUp &instancia()
    {
        static TrabalhadorBackUp t;
        return t;
    }
    ~TrabalhadorBackUp() { parar(); }

    std::shared_ptr<const TarefaBackUp> enfileirar(
        const PedidoBackUp &pedido, std::function<void(const TarefaBackUp &)> aoTerminar)
    {
        auto tarefa = std::make_shared<TarefaBackUp>();
        std::lock_guard<std::mutex> l(m_mutex);
        m_fila.push_back({pedido, std::move(aoTerminar), tarefa});
        // The thread is not joinable before the first request and again after parar() has joined
        // it, so a request made after a stop clears the flag and starts a new worker.
        if (!m_thread.joinable()) {
            m_parar = false;
            m_thread = std::thread([this] { executar(); });
        }
        m_sinal.notify_one();
        return tarefa;
    }

    void aguardar()
    {
        std::unique_lock<std::mutex> l(m_mutex);
        // An empty queue is not enough: the item being run has already left it, and m_executando
        // stands for that one.
        m_ocioso.wait(l, [this] { return m_fila.empty() && !m_executando; });
    }

    void parar()
    {
        std::deque<Item> descartados;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_parar = true;
            // The waiting items are moved out under the lock and marked after it is released.
            // Their callbacks are not run.
            descartados.swap(m_fila);
            m_sinal.notify_one();
        }
        m_ocioso.notify_all();
        for (Item &item : descartados)
            marcar(*item.tarefa, TarefaBackUp::Estado::Descartada);
        // Waits for a backup in progress and its callback, since the worker looks at m_parar only
        // between items.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Item
    {
        PedidoBackUp pedido;
        std::function<void(const TarefaBackUp &)> aoTerminar;
        std::shared_ptr<TarefaBackUp> tarefa;
    };

    static void marcar(TarefaBackUp &t, TarefaBackUp::Estado estado, const QString &erro = QString())
    {
        std::lock_guard<std::mutex> l(t.d->mutex);
        t.d->estado = estado;
        t.d->erro = erro;
    }

    void executar()
    {
        for (;;) {
            Item item;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                m_sinal.wait(l, [this] { return m_parar || !m_fila.empty(); });
                // Tested before the queue, so a stop wins over work still waiting.
                if (m_parar)
                    return;
                item = std::move(m_fila.front());
                m_fila.pop_front();
                // Set under the same lock that removes the item; otherwise aguardar() could see an
                // empty queue with nothing running and return too early.
                m_executando = true;
            }
            // Runs without m_mutex, so new requests can be queued during a long backup.
            fazer(item.pedido, *item.tarefa);
            if (item.aoTerminar) {
                try {
                    item.aoTerminar(*item.tarefa);
                } catch (...) {
                    // what runs after a backup never stops the worker
                }
            }
            {
                std::lock_guard<std::mutex> l(m_mutex);
                // Cleared after the callback, so aguardar() waits for that as well.
                m_executando = false;
            }
            m_ocioso.notify_all();
        }
    }

    // The file for this backup: a name no earlier backup of this program
    // took, and, where this machine sees the folder, one not already there.
    QString reservarNome(const PedidoBackUp &p, bool local)
    {
        // Folder "D:/bk" at 14:07:09 on 5 March 2024 gives "D:/bk/BackUp_050324140709.fbk"; a
        // second request in that second gets "BackUp_050324140709_1.fbk".
        const QString base = p.pasta + QStringLiteral("/BackUp_") + p.momento.toString(QStringLiteral("ddMMyyHHmmss"));
        QString nome = base + QStringLiteral(".fbk");
        for (int n = 1; m_usados.contains(nome) || (local && QFileInfo::exists(nome)); ++n)
            nome = base + QStringLiteral("_%1.fbk").arg(n);
        // The name stays taken even if the backup fails. With a server on another machine this set
        // is the only check, because the folder cannot be seen from here.
        m_usados.insert(nome);
        return nome;
    }

    void fazer(const PedidoBackUp &p, TarefaBackUp &t)
    {
        marcar(t, TarefaBackUp::Estado::Executando);
        try {
            const bool local = FilaBackUp::arquivoNestaMaquina(p.host);
            if (p.pasta.trimmed().isEmpty())
                throw Exception(QStringLiteral("Nenhuma pasta para os arquivos de backup foi informada."));
            // The folder is created only when the file is written on this machine; elsewhere the
            // path belongs to the server.
            if (local && !QDir().mkpath(p.pasta))
                throw Exception(QStringLiteral("Não foi possível criar a pasta %1").arg(p.pasta));
            const QString arquivo = reservarNome(p, local);
            {
                // Stored before the copy starts, so the file name can be read while the backup
                // runs.
                std::lock_guard<std::mutex> l(t.d->mutex);
                t.d->arquivo = arquivo;
            }
            Fb::Copia copia{p.host, p.usuario, p.senha, p.banco, arquivo};
            // Called for the service's output lines; the lock is held just long enough to replace
            // the text that ultimaLinha() returns.
            Fb::copiarBanco(copia, [&t](const QString &linha) {
                std::lock_guard<std::mutex> l(t.d->mutex);
                t.d->ultimaLinha = linha;
            });
            marcar(t, TarefaBackUp::Estado::Concluida);
        } catch (const Exception &e) {
            marcar(t, TarefaBackUp::Estado::Falhou, kErroBackUp + e.message());
        } catch (const std::exception &e) {
            marcar(t, TarefaBackUp::Estado::Falhou, kErroBackUp + QString::fromLocal8Bit(e.what()));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_sinal;
    std::condition_variable m_ocioso; // the queue empty and nothing running
    bool m_executando = false;
    std::deque<Item> m_fila;
    bool m_parar = false;
    std::thread m_thread;
    QSet<QString> m_usados; // worker thread only
};

// Checks the disk alone and reserves nothing: two calls with the same moment give the same name
// until a file exists there.
QString FilaBackUp::nomeArquivo(const QString &pasta, const QDateTime &momento)
{
    const QString base = pasta + QStringLiteral("/BackUp_") + momento.toString(QStringLiteral("ddMMyyHHmmss"));
    QString nome = base + QStringLiteral(".fbk");
    for (int n = 1; QFileInfo::exists(nome); ++n)
        nome = base + QStringLiteral("_%1.fbk").arg(n);
    return nome;
}

bool FilaBackUp::arquivoNestaMaquina(const QString &host)
{
    const QString h = host.trimmed().toLower();
    return h.isEmpty() || h == QLatin1String("localhost") || h.startsWith(QLatin1String("127."))
        || h == QLatin1String("::1") || h == QLatin1String("[::1]") || h == QHostInfo::localHostName().toLower();
}

std::shared_ptr<const TarefaBackUp> FilaBackUp::enfileirar(
    const PedidoBackUp &pedido, std::function<void(const TarefaBackUp &)> aoTerminar)
{
    return TrabalhadorBackUp::instancia().enfileirar(pedido, std::move(aoTerminar));
}

void FilaBackUp::aguardar() { TrabalhadorBackUp::instancia().aguardar(); }

void FilaBackUp::encerrar() { TrabalhadorBackUp::instancia().parar(); }

QString FilaBackUp::pastaConfigurada()
{
    QString pasta;
    try {
        // The constructor throws when the settings file or a table is missing, which leaves the
        // folder empty and leads to the fallback below.
        TClasseConfigBackUp config;
        pasta = config.retornarLocalBackUp();
    } catch (const std::exception &) {
        // No backup settings on this machine: the installation's folder.
    }
    // Blanks are trimmed for the test only; a stored folder is returned as typed.
    return pasta.trimmed().isEmpty() ? AppPaths::file(QStringLiteral("backup")) : pasta;
}
