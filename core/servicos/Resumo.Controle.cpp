/*
 * Serialises work on a summary through a lock on its control table's single row. comControle()
 * locks the row, runs the caller's work and commits both together; executar() and primeira() are
 * the statement helpers that work uses inside the same transaction.
 */
#include "Resumo.Controle.h"
#include "Database.h"
#include "Errors.h"
#include <QDate>

void ResumoControle::executar(Fb::Transacao &t, const QString &sql, const QVariantHash &parametros)
{
    Fb::Comando c(t, sql, parametros);
    c.executar();
}

QVector<QVariant> ResumoControle::primeira(Fb::Transacao &t, const QString &sql, const QVariantHash &parametros)
{
    Fb::Comando c(t, sql, parametros);
    c.executar();
    QVector<QVariant> linha;
    // Callers rely on an empty vector to mean that no row was found.
    if (!c.proxima(linha))
        linha.clear();
    c.fechar();
    return linha;
}

namespace {

// The control row exists from the first fold on; two desks making it at
// once leave one row (the loser's insert fails and is let go).
void criarControle(const QString &tabela)
{
    try {
        Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
        // A table name can't be a bound parameter, so it is put into the text; pass only names
        // fixed in the program.
        ResumoControle::executar(t, QStringLiteral("INSERT INTO %1 (ID) SELECT 1 FROM RDB$DATABASE "
                                                   "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE ID = 1)")
                                        .arg(tabela));
        t.commit();
    } catch (const EDatabaseError &) {
        // Another desk made it meanwhile.
    }
}

} // namespace

bool ResumoControle::comControle(const QString &tabela, const std::function<void(Fb::Transacao &)> &trabalho)
{
    // The second pass is only for a control row that was missing on the first; a lock conflict is
    // not retried.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        Fb::Transacao t(Database::connection(), Fb::Modo::FotoEscrita);
        try {
            if (primeira(t, QStringLiteral("SELECT ID FROM %1 WHERE ID = 1 WITH LOCK").arg(tabela)).isEmpty()) {
                // The row is made in another transaction, which this snapshot would not see, so
                // the next pass starts a new one.
                t.rollback();
                criarControle(tabela);
                continue;
            }
            trabalho(t);
            t.commit();
            return true;
        } catch (const EDatabaseError &e) {
            // Also covers a conflict raised by the work or the commit; other database errors go on
            // to the caller.
            if (Fb::conflito(e))
                return false;
            throw;
        }
    }
    return false;
}

QDate ResumoControle::ultimaConferencia(const QString &tabela)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    const QVector<QVariant> l = primeira(t, QStringLiteral("SELECT CONFERIDO_EM FROM %1 WHERE ID = 1").arg(tabela));
    t.commit();
    // With no row, value(0) is an invalid QVariant and gives an invalid date, which differs from
    // any real day.
    return l.value(0).toDate();
}
