#include "Segundo.Plano.h"
#include "Aplicacao.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "UClasse.CapturarErro.h"
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Escrita
{
    QString origem;
    QString operacao;
    std::function<void()> executar;
    bool leitura = false; // dropped or cancelled at the program's end
};

// Times a write is run when another desk's change stands in its way.
constexpr int kTentativas = 3;

class Trabalhador
{
public:
    void enfileirar(Escrita escrita)
    {
        std::lock_guard lock(m_mutex);
        m_fila.push_back(std::move(escrita));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { laco(); });
        m_temTrabalho.notify_one();
    }

    void aguardar()
    {
        std::unique_lock lock(m_mutex);
        m_parado.wait(lock, [this] { return m_fila.empty() && !m_ocupado; });
    }

    void encerrar()
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                return;
            m_encerrar = true;
            // Reads not started are no one's any more; the one running is
            // stopped by the engine, so the end does not wait for a count
            // over years of rows.
            std::erase_if(m_fila, [](const Escrita &e) { return e.leitura; });
            if (m_lendo)
                Fb::cancelar(m_anexo);
        }
        m_temTrabalho.notify_one();
        m_thread.join();
        std::lock_guard lock(m_mutex);
        m_thread = std::thread();
        m_encerrar = false;
    }

private:
    void laco()
    {
        for (;;) {
            Escrita escrita;
            {
                std::unique_lock lock(m_mutex);
                m_temTrabalho.wait(lock, [this] { return m_encerrar || !m_fila.empty(); });
                if (m_fila.empty())
                    return; // asked to end, nothing left to write
                escrita = std::move(m_fila.front());
                m_fila.pop_front();
                m_ocupado = true;
            }
            executar(escrita, [this, &escrita](unsigned int anexo) {
                std::lock_guard lock(m_mutex);
                m_anexo = anexo;
                m_lendo = anexo && escrita.leitura;
                // Asked to end between taking the read and attaching.
                if (m_lendo && m_encerrar)
                    Fb::cancelar(anexo);
            });
            bool vazia;
            {
                std::lock_guard lock(m_mutex);
                vazia = m_fila.empty();
            }
            // An idle worker holds no attachment: the next write opens one
            // with the settings of that moment.
            if (vazia)
                Database::closeThreadConnection();
            {
                std::lock_guard lock(m_mutex);
                m_ocupado = false;
            }
            m_parado.notify_all();
        }
    }

    void executar(const Escrita &escrita, const std::function<void(unsigned int)> &anexado)
    {
        struct Desanexar
        {
            const std::function<void(unsigned int)> &f;
            ~Desanexar() { f(0); }
        } desanexar{anexado};
        for (int tentativa = 1;; ++tentativa) {
            try {
                Database::Transaction transacao;
                anexado(*Database::connection().handle());
                escrita.executar();
                transacao.commit();
                return;
            } catch (const EDatabaseError &e) {
                if (Fb::conflito(e) && tentativa < kTentativas)
                    continue;
                // A read cancelled because the program ends is no error.
                if (escrita.leitura && Fb::cancelada(e)) {
                    std::lock_guard lock(m_mutex);
                    if (m_encerrar)
                        return;
                }
                TException::instance().RegistrarErro(escrita.origem, escrita.operacao, e);
                return;
            } catch (const std::exception &e) {
                TException::instance().RegistrarErro(escrita.origem, escrita.operacao, e);
                return;
            } catch (...) {
                TException::instance().RegistrarErro(
                    escrita.origem, escrita.operacao, Exception(Aplicacao::textoErroInesperado()));
                return;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_temTrabalho;
    std::condition_variable m_parado;
    std::deque<Escrita> m_fila;
    bool m_ocupado = false;
    bool m_encerrar = false;
    bool m_lendo = false; // a read is running on m_anexo
    unsigned int m_anexo = 0; // the worker's attachment while it runs a task
    std::thread m_thread;
};

// Never destroyed: a worker still waiting when the process ends is simply
// let go (the program drains it first, see encerrar).
Trabalhador &trabalhador()
{
    static auto *t = new Trabalhador;
    return *t;
}

} // namespace

void SegundoPlano::enfileirar(const QString &origem, const QString &operacao, std::function<void()> escrita)
{
    // The error log is made here, on the caller's thread, never first by the
    // worker.
    TException::instance();
    trabalhador().enfileirar({origem, operacao, std::move(escrita)});
}

void SegundoPlano::lerAoFundo(const QString &origem, const QString &operacao, std::function<void()> leitura)
{
    TException::instance();
    trabalhador().enfileirar({origem, operacao, std::move(leitura), true});
}

void SegundoPlano::aguardar() { trabalhador().aguardar(); }

void SegundoPlano::encerrar() { trabalhador().encerrar(); }
