#pragma once
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTime>

// The daily backup times as the main window's one-second clock sees them.
// A time runs once a day, on the first tick at or after it whose previous
// tick came before it: a busy second does not skip it, a time already past
// when the schedule was read waits for the next day, and a time written in
// two rows runs once. Texts that are not a time ("HH:mm:ss") are ignored.
class AgendaBackUp
{
public:
    // The schedule read at the given moment (times up to it have passed).
    void carregar(const QStringList &horarios, const QDateTime &momento);
    // The times due at this tick, in order; each only once.
    QList<QTime> tick(const QDateTime &agora);
    const QList<QTime> &horarios() const { return m_horarios; }

private:
    QList<QTime> m_horarios;
    QDateTime m_anterior;
    QSet<QDateTime> m_feitos; // the moments already run, against a clock set back
};
