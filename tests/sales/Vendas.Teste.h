#pragma once
// What the sales tests share: reading rows back, the outcome of an action
// as the user read it, the cash desk opened for the day, and a modal window
// worked on while it shows.
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Money.h"
#include "TestSupport.h"
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

namespace TesteVendas {

inline Money R(const char *v) { return Money::fromString(QString::fromLatin1(v)); }
inline QVariant valor(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p); }
inline int contar(const QString &sql, const QVariantHash &p = {}) { return valor(sql, p).toInt(); }

using TestDatabase::linhas;

// What an action ended with: empty when it went through, else the text the
// user read (a box, or the error that reaches the handler).
inline QString desfecho(ScriptedDialogs &dialogs, const std::function<void()> &acao)
{
    dialogs.clear();
    try {
        acao();
        return {};
    } catch (const EAbort &) {
        return dialogs.lastText();
    } catch (const Exception &e) {
        return e.message();
    }
}

// The day's cash desk, opened at 8:00 with nothing in it.
inline void abrirCaixa(const QDate &dia)
{
    ScriptedDialogs abertura; // the opening's own notice
    TFactory::New()->controleCaixa()->iniciarCaixa(dia, QTime(8, 0), Money(), Money(), {});
}

// Runs `acao` on the next modal window of type T once it shows (and sets
// `visto`, when given); the window is closed afterwards if the action left
// it open.
template <class T> void aoMostrar(std::function<void(T *)> acao, bool *visto = nullptr)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, acao, visto] {
        auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!janela)
            return;
        timer->stop();
        timer->deleteLater();
        if (visto)
            *visto = true;
        QPointer<T> vigia(janela);
        acao(janela);
        if (vigia)
            vigia->close();
    });
    timer->start();
}

// The boxes of desks working at the same moment, each on a thread of its
// own, kept apart by thread; a question is answered no.
class CaixasDasMesas : public Dialogs
{
public:
    CaixasDasMesas() { Dialogs::install(this); }
    ~CaixasDasMesas() override { Dialogs::install(nullptr); }
    void message(Kind, const QString &, const QString &text) override { anotar(text); }
    bool question(const QString &, const QString &text) override
    {
        anotar(text);
        return false;
    }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QStringList de(std::thread::id mesa)
    {
        std::lock_guard g(m_mutex);
        const auto t = m_textos.find(mesa);
        return t == m_textos.end() ? QStringList() : t->second;
    }

private:
    void anotar(const QString &text)
    {
        std::lock_guard g(m_mutex);
        m_textos[std::this_thread::get_id()] << text;
    }
    std::mutex m_mutex;
    std::map<std::thread::id, QStringList> m_textos;
};

// What a desk does in a race: before the start (reading its
// list), then its action.
struct Mesa
{
    std::function<void()> preparar;
    std::function<void()> agir;
};

// Two desks' actions started at the same moment, each on a thread with a
// connection of its own; what each desk read: its boxes, then the text of an
// error that ended its action.
inline std::pair<QStringList, QStringList> duasMesas(const Mesa &primeira, const Mesa &segunda)
{
    CaixasDasMesas caixas;
    std::latch largada(2);
    QStringList erros[2];
    auto mesa = [&](const Mesa &m, QStringList &erro) {
        Database::ThreadConnection conexao;
        try {
            if (m.preparar)
                m.preparar();
            largada.arrive_and_wait();
            m.agir();
        } catch (const EAbort &) {
        } catch (const Exception &e) {
            erro << e.message();
        }
    };
    std::thread um(mesa, std::cref(primeira), std::ref(erros[0]));
    std::thread dois(mesa, std::cref(segunda), std::ref(erros[1]));
    const std::thread::id idUm = um.get_id(), idDois = dois.get_id();
    um.join();
    dois.join();
    return {caixas.de(idUm) + erros[0], caixas.de(idDois) + erros[1]};
}
inline std::pair<QStringList, QStringList> duasMesas(
    const std::function<void()> &primeira, const std::function<void()> &segunda)
{
    return duasMesas(Mesa{{}, primeira}, Mesa{{}, segunda});
}

} // namespace TesteVendas
