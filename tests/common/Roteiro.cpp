// A Qt input plugin for tests that start the real program. Qt loads it with
// its own option "-plugin roteiro" from the "generic" folder beside the
// program; the program itself knows nothing of it. It reads commands from
// standard input, one a line, and plays each as a user would, waiting until
// its window can be reached (on screen, not behind another window's modal
// box):
//
//   digitar NOME TEXTO   click the edit NOME and type TEXTO
//   enter NOME           press Enter in NOME
//   clicar NOME          click NOME with the left button
//   menu NOME            click NOME with the right button (its pop-up menu)
//   escolher MENU TEXTO  click the entry TEXTO of the open pop-up menu MENU
//   botao TEXTO          click the button TEXTO of the box on top
//   esperar NOME [TEXTO] wait until NOME can be reached (the label showing TEXTO)
//   fechar NOME          close the window NOME as the title bar's close does
//
// Each command done prints "ok <command>" on standard output; one that finds
// nothing to act on in 60 s, or that it does not know, prints
// "falhou <command>" and the rest is not played.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QQueue>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

class Roteiro : public QObject
{
public:
    Roteiro()
    {
        m_entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_entrada, &QSocketNotifier::activated, this, &Roteiro::ler);
        m_relogio = new QTimer(this);
        m_relogio->setInterval(50);
        connect(m_relogio, &QTimer::timeout, this, &Roteiro::passo);
        m_relogio->start();
    }

private:
    void ler()
    {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            m_entrada->setEnabled(false);
            return;
        }
        m_pendente += QByteArray(buf, int(n));
        qsizetype fim;
        while ((fim = m_pendente.indexOf('\n')) >= 0) {
            const QString linha = QString::fromUtf8(m_pendente.left(fim)).trimmed();
            m_pendente.remove(0, fim + 1);
            if (!linha.isEmpty())
                m_comandos.enqueue(linha);
        }
    }

    // A widget the user can reach: on screen and not behind a modal window.
    static bool alcancavel(QWidget *w)
    {
        if (!w->isVisible() || !w->isEnabled())
            return false;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return true;
        for (QWidget *p = w; p; p = p->parentWidget())
            if (p == modal)
                return true;
        return qobject_cast<QMenu *>(w->window()) != nullptr; // a pop-up opened over the modal window
    }

    static QWidget *achar(const QString &nome)
    {
        const QWidgetList todos = QApplication::allWidgets();
        for (QWidget *w : todos)
            if (w->objectName() == nome && alcancavel(w))
                return w;
        return nullptr;
    }

    static QString semAtalho(QString texto) { return texto.remove(QLatin1Char('&')); }

    // The user's action for the command, or none while there is nothing to
    // act on yet. It runs from the event loop, so that a command that opens
    // a modal box leaves the next commands free to answer it.
    std::function<void()> acao(const QString &linha)
    {
        const QString verbo = linha.section(QLatin1Char(' '), 0, 0);
        const QString nome = linha.section(QLatin1Char(' '), 1, 1);
        const QString texto = linha.section(QLatin1Char(' '), 2);
        if (verbo == QLatin1String("botao")) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return {};
            const QString legenda = linha.section(QLatin1Char(' '), 1);
            for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
                if (semAtalho(b->text()) == legenda && alcancavel(b))
                    return [b = QPointer<QAbstractButton>(b)] {
                        if (b)
                            QTest::mouseClick(b, Qt::LeftButton);
                    };
            return {};
        }
        if (verbo == QLatin1String("escolher")) {
            auto *menu = qobject_cast<QMenu *>(achar(nome));
            if (!menu)
                return {};
            for (QAction *a : menu->actions())
                if (semAtalho(a->text()) == texto) {
                    const QPoint ponto = menu->actionGeometry(a).center();
                    return [menu = QPointer<QMenu>(menu), ponto] {
                        if (menu)
                            QTest::mouseClick(menu, Qt::LeftButton, {}, ponto);
                    };
                }
            return {};
        }
        QPointer<QWidget> w = achar(nome);
        if (!w)
            return {};
        if (verbo == QLatin1String("digitar"))
            return [w, texto] {
                if (!w)
                    return;
                QTest::mouseClick(w, Qt::LeftButton);
                QTest::keyClicks(w, texto);
            };
        if (verbo == QLatin1String("enter"))
            return [w] {
                if (w)
                    QTest::keyClick(w, Qt::Key_Return);
            };
        if (verbo == QLatin1String("clicar"))
            return [w] {
                if (w)
                    QTest::mouseClick(w, Qt::LeftButton);
            };
        if (verbo == QLatin1String("menu"))
            return [w] {
                if (!w)
                    return;
                const QPoint centro = w->rect().center();
                QContextMenuEvent e(QContextMenuEvent::Mouse, centro, w->mapToGlobal(centro));
                QCoreApplication::sendEvent(w, &e);
            };
        if (verbo == QLatin1String("esperar")) {
            auto *l = qobject_cast<QLabel *>(w.data());
            if (!texto.isEmpty() && (!l || l->text() != texto))
                return {};
            return [] {};
        }
        if (verbo == QLatin1String("fechar")) {
            if (!w->isWindow() || !w->windowHandle())
                return {};
            return [w] {
                if (!w || !w->windowHandle())
                    return;
                QCloseEvent e; // what the window system sends for the title bar's button
                QCoreApplication::sendEvent(w->windowHandle(), &e);
            };
        }
        return {};
    }

    void passo()
    {
        if (m_parado || m_comandos.isEmpty())
            return;
        if (!m_inicio.isValid())
            m_inicio.start();
        const QString linha = m_comandos.head();
        static const QStringList verbos{QStringLiteral("digitar"), QStringLiteral("enter"), QStringLiteral("clicar"),
            QStringLiteral("menu"), QStringLiteral("escolher"), QStringLiteral("botao"), QStringLiteral("esperar"),
            QStringLiteral("fechar")};
        const bool conhecido = verbos.contains(linha.section(QLatin1Char(' '), 0, 0));
        const std::function<void()> fazer = conhecido ? acao(linha) : std::function<void()>();
        if (!fazer) {
            if (!conhecido || m_inicio.elapsed() > 60000) {
                std::printf("falhou %s\n", qPrintable(linha));
                std::fflush(stdout);
                m_parado = true;
            }
            return;
        }
        m_comandos.dequeue();
        m_inicio.invalidate();
        std::printf("ok %s\n", qPrintable(linha));
        std::fflush(stdout);
        QTimer::singleShot(0, this, fazer);
    }

    QSocketNotifier *m_entrada;
    QTimer *m_relogio;
    QByteArray m_pendente;
    QQueue<QString> m_comandos;
    QElapsedTimer m_inicio;
    bool m_parado = false;
};

class RoteiroPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Roteiro.json")
public:
    QObject *create(const QString &, const QString &) override { return new Roteiro; }
};

} // namespace

#include "Roteiro.moc"
