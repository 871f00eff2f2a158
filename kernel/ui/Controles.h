#pragma once
#include <QString>
#include <QStringList>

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
// "Exportar Excel", for beside a window's "Exportar" button: a click runs
// that button's own export inside a Cadastro::ExportarPlanilha named after
// the window, so the .xlsx holds the rows and columns the CSV would. The
// caller places it.
QPushButton *exportarPlanilha(QPushButton *exportar, const QString &nome);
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
// the key columns come first, none cut (as wide as their column asks, or
// as their caption and what they hold; giving back what they ask beyond
// that when they would not fit the grid): the grid's own list (chaves
// below), else the
// fields' (Field::displayKey, from the view that labels them), else code,
// name and status. Only the header's order changes: the model's columns,
// and so what an export writes, keep the dataset's order.
void larguras(QTableView *grade, GridModel *modelo);
// A read-only grid (TFormModeloBase::criarGrade) showing the model, its
// columns sized as larguras does, the model's current row following the
// grid's selection, and the filter watching its clicks.
QTableView *grade(QWidget *pai, const QString &nome, GridModel *modelo, QObject *filtro);
// The grid's key columns, by field name, in the order it shows them first:
// identity (code, name), then the figures and dates its window exists to
// show. They take the place of the fields' own; applied at once when the
// grid already has rows, and at each filling after.
void chaves(QTableView *grade, const QStringList &colunas);
// The field names of the grid's key columns as it shows them (see
// larguras), in order.
QStringList chaves(const QTableView *grade);
// Whether the grid's key columns are stated (its own list or its fields'),
// rather than taken as code, name and status.
bool chavesDeclaradas(const QTableView *grade);
// The width of that many characters of the font, as a column given a width
// in characters takes it (room for as many capital letters).
int larguraCaracteres(const QFontMetrics &letra, int caracteres);
// A text's width in a cell of that font, margins included.
int larguraTexto(const QFontMetrics &letra, const QString &texto);
// Gives every control of the window that takes the keyboard and has no
// accessible name the name a screen reader should say: the text of the
// label that points at it (its buddy) or that stands beside it in the same
// layout row, else its caption, its placeholder, its tool tip, or the title
// of the box or tab it leads (a list: the one it lies in; a tab bar: its
// tabs). A button that shows only an icon takes
// its tool tip. Names already given are kept. Tabs whose bar is hidden
// (switched by the window's buttons) take no keyboard stop.
void nomear(QWidget *janela);
// The name a screen reader says for the control: the one given (by nomear
// or by hand), else a button's caption or a label's text; empty when it has
// none.
QString nomeAcessivel(QWidget *controle);
} // namespace Controles
