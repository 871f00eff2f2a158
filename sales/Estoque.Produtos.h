#pragma once
#include <QString>
#include <optional>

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

// A product's row as it stands, locked until the running operation ends.
struct Travado
{
    QString nome;
    int quantidade = 0;
    // "Vender sem estoque ?": anything but "Nao" lets the stock go below zero.
    bool venderSemEstoque = false;
};
// Locks the product's row inside the running operation and reads it: a
// second desk taking the same product waits, then reads what this one
// left. A desk that waited for another's change and met it committed reads
// again. Nothing when no product has the id; another desk holding the row
// past the wait is told as a change made on another computer.
std::optional<Travado> travar(int idProduto);

// The same lock, taking `quantidade` units off in the statement that locks
// the row (one statement per product of a sale, not a read and then a
// write): a product that may be sold below its stock keeps its stock
// untouched (the sale only holds its row). What is returned is the row as it
// stood before the units were taken, for the caller's check; a refusal then
// rolls the operation back with the units.
std::optional<Travado> travarRetirando(int idProduto, int quantidade);

// The refusal of a quantity beyond what is left.
QString insuficiente(const QString &produto, int restam);

// Takes `quantidade` units of the product out of its stock, in the running
// operation, after locking its row and reading it again: a product that may
// not be sold below its stock and has fewer units left is refused
// (insuficiente, the operation keeps nothing); one that may is taken below
// zero. An unknown product changes nothing.
void retirar(int idProduto, int quantidade, const QString &prefixoFalha);
} // namespace EstoqueProdutos
