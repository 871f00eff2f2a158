#pragma once
#include "Database.h"
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

// Putting a backup in the place of the school database: what the restore
// program (mobrenta) does. The backup is restored into a new file beside the
// database, validated, and only then takes the database's name; the database
// it replaces keeps its rows under a dated name beside it. At every moment
// the database's name names a whole database: a failure, or the program
// killed half-way, leaves the database as it was.
namespace RestauracaoBanco {

// A backup file of the folder.
struct Copia
{
    QString arquivo;
    QDateTime momento; // when it was written
    qint64 tamanho = 0;
};

// The .fbk files of a folder, newest first.
QVector<Copia> copias(const QString &pasta);

// The size as a person reads it: "12,3 MB".
QString tamanhoLegivel(qint64 bytes);

// What the restore needs: the database as the connection row and the
// installation name it, the backup file, the program's schema version.
struct Pedido
{
    Database::Params banco;
    QString arquivo;
    int versaoPrograma = 0;
    QDateTime momento; // names the file the replaced database keeps
};

// The file the restore writes before it takes the database's name.
QString arquivoRestaurando(const QString &banco);

// Restores, validates and puts the backup in the database's place; returns
// the file that now holds the database it replaced. Throws Exception with
// what failed, in Portuguese; the database is then untouched. passo tells
// what is being done (and the restore's lines as they come).
QString restaurar(const Pedido &pedido, const std::function<void(const QString &passo)> &passo = {});

} // namespace RestauracaoBanco
