#pragma once
#include <QString>

class GridModel;
class QFontMetrics;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// Controls made the same way in every window.
namespace Controles {
// A named button that Enter never presses (windows search on Enter).
QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto);
// An edit for a masked value, the kernel's own box where there is one: a
// date box (TEditData) for "00/00/0000", a phone box (TEditTelefone) for
// "(00)0000-0000" (kept blank as a landline) or "(00)00000-0000" (kept
// blank as a mobile); any other mask on a plain edit.
QLineEdit *mascarado(QWidget *pai, const QString &mascara);
// Each time the grid's model is filled, its columns take the width their
// field asks for, in characters of the grid's font; the others fit what
// they usually hold (money, dates and codes by their shape, text by its
// contents), never narrower than their caption. Rows are one line high
// without wrapping, a grid wider than its window scrolls sideways, and
// the key columns (code, name, status) come first.
void larguras(QTableView *grade, GridModel *modelo);
// A text's width in a cell of that font, margins included.
int larguraTexto(const QFontMetrics &letra, const QString &texto);
} // namespace Controles
