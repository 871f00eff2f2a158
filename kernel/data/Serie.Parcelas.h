#pragma once
// What every list of instalments does alike: a series written in one go,
// and the stored status of one instalment read under a lock.
#include "DataSet.h"
#include <QDate>
#include <QVariant>
#include <functional>

namespace SerieParcelas {
// Writes the k-th instalment (k from 1) of a series on the row appended for
// it, due on `vencimento`: its id, its columns.
using Linha = std::function<void(DataSet &ds, int k, const QDate &vencimento)>;

// Appends `quantidade` instalments to the list in one operation (the
// caller's when it runs in one): every instalment is kept, or none. Each
// falls due one calendar month after the one before, not after the first:
// a day a month lacks becomes that month's last day and stays so (31/01,
// 28/02, 28/03 ...); a first due date that is no date stays so. Undone rows
// would go back to being typed, and a series has no one to retype them: the
// list is left browsing. A failure is reported with `falha` before its
// reason and ends the action.
void gravar(
    SqlDataSet &lista, int quantidade, const QDate &primeiroVencimento, const Linha &linha, const QString &falha);

// The status the instalment `id` of `tabela` has in the database now, its
// row locked until the operation ends: a second desk acting on it waits,
// then finds it changed, so money is taken once. A desk holding the row
// (a conflict) is EConcorrencia; a row gone reads null.
QVariant situacaoTravada(const QString &tabela, const QVariant &id);
} // namespace SerieParcelas
