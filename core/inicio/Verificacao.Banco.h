#pragma once
#include "Database.h"
#include <QString>
#include <QStringList>

// A program killed or cut off by a power failure while it wrote leaves the
// embedded engine no chance to finish tidying the rows it was replacing, and
// the engine's validation then reports index errors (and, rarely, a row an
// index has lost). So each run leaves a marker in the installation's folder
// while it has the database open; a marker found at start whose process is
// gone means the last run did not end normally, and the database is checked
// and its indexes mended before anyone signs in.
namespace VerificacaoBanco {

// The marker's file in the installation's folder.
QString arquivoMarca();

// Writes the marker for this process and the database it opens.
void marcarEmUso(const QString &banco);
// Removes the marker (a normal end).
void desmarcar();
// True when the marker names this database and a process no longer running.
bool encerramentoIrregular(const QString &banco);

// What the engine's validation said: the tables and the indexes it found
// errors in, by name, each once. An index it warns about (a page a kill
// left linked from its neighbour but not from above) counts as one in
// error: while it stands, the engine gives back none of the pages the kill
// left unlinked.
struct Analise
{
    QStringList tabelas;
    QStringList indices;
    bool limpo() const { return tabelas.isEmpty() && indices.isEmpty(); }
};
Analise analisar(const QStringList &linhas);

// What a check did and left.
struct Resultado
{
    Analise inicial;
    QStringList reconstruidos; // indexes rebuilt
    QStringList naoReconstruidos; // indexes of a foreign key, or of a key one refers to: left as they were
    Analise final;
};
// Rebuilds each index named from its table on an attachment of its own
// (deactivated and activated again, each step committed). The index of a
// primary or unique key no foreign key refers to is rebuilt by dropping the
// key and adding it back, with the same names, in one transaction (a key
// the rows no longer satisfy is left as it was). The index of a foreign
// key, or of a key one refers to, goes to naoReconstruidos instead.
void reconstruir(const Database::Params &params, const QStringList &indices, QStringList &reconstruidos,
    QStringList &naoReconstruidos);

// Validates the database on an attachment of its own (nothing else of this
// program may have it open); errors left after a full read of the tables
// named are mended by rebuilding the indexes named, and it validates again.
// Throws EDatabaseError when the engine cannot be reached.
Resultado verificar(const Database::Params &params);

// The start-up step, after the connection is configured and before it is
// opened: when the last run ended irregularly on an embedded database, says
// so, checks and mends the database and tells what is left; then leaves this
// run's marker. Errors are reported, never thrown: the data is there and the
// program goes on.
void aoIniciar(const Database::Params &params);

} // namespace VerificacaoBanco
