#pragma once
// What every list of instalments does alike: a series written in one go,
// the stored status of one instalment read under a lock, and one action on
// an instalment run as one operation.
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Recusa.h"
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

// Never thrown: an action whose rows are not compared with the list.
struct SemConferencia
{
};

// Runs `corpo` as one operation (joining the caller's): returns once it
// committed, `sucesso` (when not empty) said after the commit. `Alterada`
// thrown by the body (the row is no longer as the list read it) is refused
// with the warning `alterada`; any other failure is told by `relatar`. Both
// are said once the operation has ended and end the action.
template <class Alterada>
void operar(const std::function<void()> &corpo, const QString &sucesso, const QString &alterada,
    const std::function<void(const Exception &)> &relatar)
{
    try {
        Database::Transaction operacao;
        corpo();
        if (!sucesso.isEmpty())
            Database::Transaction::afterCommit([sucesso] { Msg::plain(sucesso); });
        operacao.commit();
    } catch (const Alterada &) {
        Recusa::aviso(alterada);
    } catch (const Exception &e) {
        relatar(e);
        Abort();
    }
}

// The same, a failure reported with `falha` before its reason.
template <class Alterada>
void operar(const std::function<void()> &corpo, const QString &sucesso, const QString &alterada, const QString &falha)
{
    operar<Alterada>(corpo, sucesso, alterada, [&falha](const Exception &e) { Cadastro::relatarFalha(falha, e); });
}

// An action that compares nothing: a write of the values held.
inline void operar(const std::function<void()> &corpo, const QString &sucesso, const QString &falha)
{
    operar<SemConferencia>(corpo, sucesso, QString(), falha);
}
} // namespace SerieParcelas
