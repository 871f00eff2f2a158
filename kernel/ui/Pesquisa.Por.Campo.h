#pragma once
// The search of a list by one of its fields: a choice of fields, each
// searching its own column, beside the box the user types in.
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLineEdit;
namespace Colunas {
class Tabela;
}

namespace PesquisaPorCampo {
// Each field's caption and the column it searches.
using Itens = QList<QPair<QString, QString>>;
// Adds the fields to the choice, each holding its column as its data.
void preencher(QComboBox *campos, const Itens &itens);
// The column the chosen field searches; empty when none is chosen.
QString coluna(const QComboBox *campos);
// The box takes what the chosen column of `tabela` holds, and anything when
// no field is chosen. Call again when the choice changes.
void limitar(const QComboBox *campos, QLineEdit *caixa, const Colunas::Tabela &tabela);
// `limitar` now and on every new choice; a field chosen puts the cursor in
// the box. `tabela` must outlive both controls.
void ligar(QComboBox *campos, QLineEdit *caixa, const Colunas::Tabela &tabela);
} // namespace PesquisaPorCampo
