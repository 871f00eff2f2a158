#pragma once

class QLineEdit;
namespace Colunas {
struct Coluna;
}

// A search box takes no more than the column it searches holds: a text
// column's length, an integer column's digits, a date's or an amount's
// longest text (Colunas::caracteresPesquisa). Call again when the box is
// switched to another column.
namespace CaixaPesquisa {
void limitar(QLineEdit *caixa, const Colunas::Coluna &coluna);
// No column chosen (a text that names none): the box takes anything, and
// the search says what is missing.
void liberar(QLineEdit *caixa);
} // namespace CaixaPesquisa
