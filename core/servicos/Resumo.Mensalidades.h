#pragma once
#include "Money.h"
#include "Resumo.Controle.h"
#include <QDate>
#include <QString>
#include <optional>

// The instalments' counts and sums read from the summaries the database
// keeps (MENS_RESUMO and its deltas, see db/05-financeiro.sql), instead of
// from the rows: the figures of a period cost the same at one year of fees
// as at twenty. The summary holds, per date and state, how many instalments
// there are and the sums of VALOR_PARCELA and VALOR_PAGO, once by due date
// and once by payment date; anything filtered otherwise (a name, a course)
// is summed on the rows by its reader.
//
// A trigger adds delta rows in the writer's transaction; the background
// worker folds them into the summary (dobrar). A reading sums the summary
// and the deltas not folded yet in one snapshot, so it is exact at any
// moment, folded or not.
namespace ResumoMensalidades {

enum class Data {
    Vencimento, // DATA_VENCIMENTO
    Pagamento // DATA_PAGAMENTO
};

struct Total
{
    qint64 quantidade = 0;
    Money parcelas; // sum of VALOR_PARCELA
    Money pagos; // sum of VALOR_PAGO
    bool operator==(const Total &) const = default;
};

// The instalments whose date is between `de` and `ate` (both included; an
// invalid date leaves that end open, both invalid take every instalment,
// also those without the date) and whose SITUACAO equals `situacao` (none:
// any state). Runs on the calling thread's connection, in a snapshot
// transaction of its own: inside an operation it does not see that
// operation's own uncommitted changes.
Total somar(Data data, const QDate &de, const QDate &ate, const std::optional<QString> &situacao);

// Moves the deltas into the summary, in a transaction of its own. Only one
// desk folds at a time: when another is folding (or checking) now, this one
// does nothing and returns false.
bool dobrar();

using Conferencia = ResumoControle::Conferencia;
// The check: the summary recomputed from the rows and compared; when any
// group differs, the summary is rebuilt from the rows and the error log
// says so. Records `hoje` as the day of the last check.
Conferencia conferir(const QDate &hoje);
// The day of the last check (invalid when never).
QDate ultimaConferencia();

// The background worker's share (they return at once): a fold; the check,
// unless one was already done on `hoje` by any desk.
void dobrarAoFundo();
void conferirAoFundoSeDevido(const QDate &hoje);

} // namespace ResumoMensalidades
