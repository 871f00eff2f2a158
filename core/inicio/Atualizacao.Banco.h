#pragma once
#include "Database.h"
#include <QString>
#include <QVector>
#include <functional>

namespace Fb {
class Anexo;
}

// The school database's schema version, and the bringing of an installed
// database up to this program's at start, before sign-in.
//
// A database records its version in VERSAO_BANCO (one row per step applied;
// the highest ID is the version). The program's version is the number of
// the last upgrade step it ships (db/upgrade/NNNN-*.sql beside it). A
// database made before versions were recorded has no VERSAO_BANCO: it is
// recognised by its tables and brought to the program's schema by comparing
// catalogues (Esquema::convergir), with every row kept.
namespace AtualizacaoBanco {

// The version this program's schema is at.
int versaoDoPrograma();

// The version the attached database records: 0 when it records none.
int versaoDoBanco(Fb::Anexo &anexo);

// An upgrade step: db/upgrade/NNNN-what.sql.
struct Etapa
{
    int numero = 0;
    QString arquivo;
};
// The steps of a folder, in order; a name that is not NNNN-*.sql is no step.
QVector<Etapa> etapas(const QString &pasta);

// The other attachments to the database (the workstations that have it
// open), each as "address (program)" or what the server tells of it.
QStringList outrasConexoes(Fb::Anexo &anexo);

// Brings the attached database from the version it records to versaoAlvo:
// the steps after its version, each in one transaction with its version
// row, or, for a database with no version, the comparison with the
// reference schema (the script pastaEsquema/esquema.sql, built into a
// scratch database) and the version row. Throws Exception with the step and
// the engine's reason; the database is then at the last step that
// committed.
void atualizar(Fb::Anexo &anexo, const Database::Params &params, const QString &pastaEsquema, int versaoAlvo,
    const std::function<void(const QString &passo)> &passo = {});

// The start-up check, with its messages, on an attachment of its own: EmDia
// or Atualizado when the program may go on (the database is at the
// program's version, or was brought to it after a backup). A newer database, one open on other workstations while it needs
// upgrading, a failed backup or a failed step: the reason in Portuguese,
// nothing changed but what the message says, Recusado. pastaBackup empty:
// the backup settings' folder.
enum class Resultado { EmDia, Atualizado, Recusado };
Resultado conferir(const Database::Params &params, const QString &pastaEsquema, int versaoPrograma,
    const QString &pastaBackup = {});

} // namespace AtualizacaoBanco
