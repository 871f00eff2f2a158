#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

// Windows fit the screen they open on: no window is larger than the
// screen's available area (taskbars and panels left out), frame included.
namespace Tela {
// The room a window may take on its screen, frame included.
QRect areaDisponivel(const QWidget *janela);
// The window's frame as the platform reports it, or a usual title bar and
// border while the window manager has not told it yet.
QMargins moldura(const QWidget *janela);
// Gives a top-level window the wanted size, capped to the available area,
// and centres it on the window it belongs to (its parent's, else the
// program's main window), or on the area when there is none; the frame
// stays inside the area either way.
void encaixar(QWidget *janela, const QSize &desejado);
// Moves a shown window back inside the available area when its frame lies
// partly outside (a window manager that placed it on its own, or a frame
// taller than was guessed before it was shown).
void manterNaArea(QWidget *janela);
} // namespace Tela
