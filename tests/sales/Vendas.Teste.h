#pragma once
// What the sales tests share: reading rows back, the outcome of an action
// as the user read it, the cash desk opened for the day, and a modal window
// worked on while it shows.
#include "DataSet.h"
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

} // namespace TesteVendas
