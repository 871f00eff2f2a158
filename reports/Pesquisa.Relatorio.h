#pragma once
// The search of a report window by one of its fields: an editable list of
// the fields' captions, each standing for the column it searches. A typed
// text that is none of them is kept, never added, and names no column.
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLineEdit;
namespace Colunas {
class Vista;
}

namespace PesquisaRelatorio {
// Each field's caption and the column it searches.
using Campos = QList<QPair<QString, QString>>;
// The captions in `lista`, made editable (nothing typed is added), with
// `escolhido` chosen; none when there are no fields.
void preencher(QComboBox *lista, const Campos &campos, int escolhido);
// The item the list shows, by its exact text; -1 for a text that is none.
int item(const QComboBox *lista);
// The column of the field the list shows; empty when it shows none.
QString coluna(const QComboBox *lista, const Campos &campos);
// The box takes what that column of `vista` holds, and anything when the
// list shows no field or `vista` has no such column (or is null).
void limitar(const QComboBox *lista, QLineEdit *caixa, const Campos &campos, const Colunas::Vista *vista);
} // namespace PesquisaRelatorio
