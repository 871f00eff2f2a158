#pragma once
// What the model register and the document generation show alike: the
// search over the models' descriptions, the models' grid and the rich-text
// panel of the document, whose tag button lists the tags.
#include <QString>

class GridModel;
class QLineEdit;
class QTableView;
class QWidget;
class TPainelTextoRico;

namespace ListaModelosDocumento {
// "edtPesquisa": its hint is also its accessible name; no longer than a
// model's description.
QLineEdit *pesquisa(QWidget *pai, const QString &dica);
// "DBGrid1", the model's current row following the grid's selection.
QTableView *grade(QWidget *pai, GridModel *modelo);
// After each filling: the columns' widths, the description first.
void ajustar(QTableView *grade, GridModel *modelo);
// The document's panel: its editor is read as "Documento"; its tag button
// opens "Tags do contrato" over `janela`.
TPainelTextoRico *painel(QWidget *pai, QWidget *janela);
} // namespace ListaModelosDocumento
