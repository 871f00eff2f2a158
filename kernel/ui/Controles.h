#pragma once
#include <QString>

class QPushButton;
class QWidget;

// Controls made the same way in every window.
namespace Controles {
// A named button that Enter never presses (windows search on Enter).
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto);
} // namespace Controles
