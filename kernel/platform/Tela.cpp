#include "Tela.h"
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QRect Tela::areaDisponivel(const QWidget *janela)
{
    QScreen *tela = janela ? janela->screen() : nullptr;
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

QMargins Tela::moldura(const QWidget *janela)
{
    if (!janela || (janela->windowFlags() & Qt::FramelessWindowHint))
        return {};
    const QMargins informada = janela->windowHandle() ? janela->windowHandle()->frameMargins() : QMargins();
    if (!informada.isNull())
        return informada;
    // Before the window manager frames the window its size is unknown.
    return QMargins(4, 32, 4, 4);
}

namespace {
// The window a new window is centred on: its parent's, else the program's
// main window while it is shown.
const QWidget *ancora(const QWidget *janela)
{
    if (const QWidget *pai = janela->parentWidget())
        return pai->window();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != janela && qobject_cast<const QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

// The top-left corner of a framed window of that size, centred on `centro`
// and kept inside the area.
QPoint dentro(const QRect &area, const QSize &comMoldura, const QPoint &centro)
{
    const int x = centro.x() - comMoldura.width() / 2;
    const int y = centro.y() - comMoldura.height() / 2;
    return QPoint(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - comMoldura.width())),
        std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - comMoldura.height())));
}
} // namespace

void Tela::encaixar(QWidget *janela, const QSize &desejado)
{
    const QRect area = areaDisponivel(janela);
    if (!janela || area.isEmpty())
        return;
    const QMargins m = moldura(janela);
    const QSize cabe = area.size().shrunkBy(m);
    janela->resize(desejado.boundedTo(cabe).expandedTo(QSize(1, 1)));
    // move() places the frame: the framed window is centred and kept inside.
    const QWidget *sobre = ancora(janela);
    const QPoint centro = sobre ? sobre->frameGeometry().center() : area.center();
    janela->move(dentro(area, janela->size().grownBy(m), centro));
}

void Tela::manterNaArea(QWidget *janela)
{
    const QRect area = areaDisponivel(janela);
    if (!janela || area.isEmpty() || !janela->isVisible())
        return;
    const QRect quadro = janela->frameGeometry();
    if (area.contains(quadro))
        return;
    janela->move(dentro(area, quadro.size(), quadro.center()));
}
