#include "Tela.h"
#include <QGuiApplication>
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

void Tela::encaixar(QWidget *janela, const QSize &desejado)
{
    const QRect area = areaDisponivel(janela);
    if (!janela || area.isEmpty())
        return;
    const QMargins m = moldura(janela);
    const QSize cabe = area.size().shrunkBy(m);
    janela->resize(desejado.boundedTo(cabe).expandedTo(QSize(1, 1)));
    // move() places the frame: centre the framed window in the area.
    const QSize comMoldura = janela->size().grownBy(m);
    janela->move(area.x() + std::max(0, (area.width() - comMoldura.width()) / 2),
        area.y() + std::max(0, (area.height() - comMoldura.height()) / 2));
}
