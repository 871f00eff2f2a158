#pragma once
#include "Firebird.h"
#include <QString>
#include <QVariantHash>
#include <QVector>
#include <functional>

// What the summaries the database keeps (the instalments', the enrolments')
// share: each has a control table of one row (ID 1) that its fold and its
// daily check hold, so only one desk does either at a time.
namespace ResumoControle {

struct Conferencia
{
    bool feita = false; // false: another desk held the summary, nothing was done
    qint64 divergencias = 0; // groups whose figures differed from the rows
};

// Runs one statement that returns no rows.
void executar(Fb::Transacao &t, const QString &sql, const QVariantHash &parametros = {});

// The first row of a select (empty when none).
QVector<QVariant> primeira(Fb::Transacao &t, const QString &sql, const QVariantHash &parametros = {});

// Runs work over a summary in a snapshot no-wait transaction holding the
// row of `tabela` (the summary's control table, made on first use): false
// when another desk holds it (or changed it since this transaction began),
// and nothing was done.
bool comControle(const QString &tabela, const std::function<void(Fb::Transacao &)> &trabalho);

// The day of the summary's last check (invalid when never).
QDate ultimaConferencia(const QString &tabela);

} // namespace ResumoControle
