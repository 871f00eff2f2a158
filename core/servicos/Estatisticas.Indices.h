#pragma once
#include <QString>
#include <QStringList>

// The indexes' statistics (their selectivity, which the optimizer weighs
// plans by) kept current. A database that grew from empty never has them
// computed: the engine computes them only when an index is made. The work
// reads whole indexes, so it runs on the background worker (its thread and
// its attachment, see Segundo.Plano.h), never on the caller's thread, and
// each run that computed anything writes one line to the error log beside
// the program.
namespace EstatisticasIndices {

// Hands a check over and returns at once: a table whose rows grew by more
// than a fifth since its statistics were last computed (or that has rows and
// never had them) gets every index of its own computed again. A table's
// size at that time is read from its unique index, whose selectivity is one
// over its rows.
void conferir();
// Hands over computing every index of every table again (after the daily
// backup) and returns at once.
void recalcularTodas();

// The work itself, on the calling thread's attachment, inside the running
// operation's transaction: the tables whose indexes it computed, each as
// "TABELA (n linhas)". The functions above hand it to the worker.
QStringList executar(bool todas);

} // namespace EstatisticasIndices
