#pragma once
#include <QString>

class GridModel;
class QPushButton;
class QTableView;
class QWidget;

// Controls made the same way in every window.
namespace Controles {
// A named button that Enter never presses (windows search on Enter).
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto);
// Each time the grid's model is filled, its columns take the width their
// field asks for, in characters of the grid's font; the others fit their
// contents.
void larguras(QTableView *grade, GridModel *modelo);
} // namespace Controles
