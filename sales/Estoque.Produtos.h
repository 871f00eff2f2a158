#pragma once
#include <QString>

// The stock of a product (QUANTIDADE_ATUAL of PRODUTOS), moved by entries,
// exits and sales.
namespace EstoqueProdutos {
// Adds the quantity (a negative one takes it off) in one relative update,
// inside the running operation: two desks moving one product lose no unit,
// and no value read earlier is written back. There is no lower bound; a
// product that no longer exists changes nothing. A failure is told, after
// the operation has ended, with the prefix and the reason, and ends the
// action silently (the operation keeps nothing).
void somar(int idProduto, int quantidade, const QString &prefixoFalha);
} // namespace EstoqueProdutos
