#pragma once
#include "Resumo.Controle.h"
#include <QDate>

// The enrolments counted by month, kept by the database (MATR_RESUMO and its
// deltas, see db/10-relatorios.sql) for the four month views: how many
// enrolments each month took in (by DATA_MATRICULA), and how many were
// finalised, cancelled and locked in it. A trigger on each of the four
// tables adds delta rows in the writer's transaction, so two desks enrolling
// in the same month never touch the same row; the background worker folds
// them into the summary. A view sums the summary and the deltas not folded
// yet: read in one snapshot, it is exact folded or not.
namespace ResumoMatriculas {

// Moves the deltas into the summary, in a transaction of its own. Only one
// desk folds at a time: when another is folding (or checking) now, this one
// does nothing and returns false.
bool dobrar();

// The check: the summary recomputed from the rows and compared; when any
// month differs, the summary is rebuilt from the rows and the error log says
// so. Records `hoje` as the day of the last check.
ResumoControle::Conferencia conferir(const QDate &hoje);
// The day of the last check (invalid when never).
QDate ultimaConferencia();

// The background worker's share (they return at once): a fold; the check,
// unless one was already done on `hoje` by any desk.
void dobrarAoFundo();
void conferirAoFundoSeDevido(const QDate &hoje);

} // namespace ResumoMatriculas
