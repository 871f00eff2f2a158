#pragma once

class QComboBox;

// The payment methods a payment window offers (fees, sales, a prospect's
// preferred one), as registered in FORMAS_PAGAMENTOS.
namespace FormasPagamento {
// What the list shows chosen once filled: nothing, for the operator to pick
// one, or the newest method.
enum class Escolha { Nenhuma, Primeira };
// Replaces the list's items with the registered methods, newest first, and
// chooses as asked (nothing when there is no method).
void preencher(QComboBox *lista, Escolha escolha = Escolha::Nenhuma);
} // namespace FormasPagamento
