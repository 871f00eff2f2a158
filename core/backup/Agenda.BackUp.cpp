#include "Agenda.BackUp.h"
#include <algorithm>

namespace {
// Whole seconds: the schedule's resolution.
QDateTime segundo(const QDateTime &m)
{
    QDateTime s = m;
    s.setTime(QTime(m.time().hour(), m.time().minute(), m.time().second()));
    return s;
}
} // namespace

void AgendaBackUp::carregar(const QStringList &horarios, const QDateTime &momento)
{
    m_horarios.clear();
    for (const QString &texto : horarios) {
        const QTime t = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm:ss"));
        if (t.isValid() && !m_horarios.contains(t))
            m_horarios << t;
    }
    std::sort(m_horarios.begin(), m_horarios.end());
    m_anterior = segundo(momento);
    m_feitos.clear();
}

QList<QTime> AgendaBackUp::tick(const QDateTime &agora)
{
    const QDateTime atual = segundo(agora);
    QList<QTime> devidos;
    if (!m_anterior.isValid() || atual <= m_anterior) {
        // The first tick, or a clock that stood still or went back: nothing
        // passed since the last one.
        m_anterior = atual;
        return devidos;
    }
    // Every day the interval touches (two across midnight; a long sleep of
    // the machine may give more, and only the latest day counts then).
    const QDate primeiro = std::max(m_anterior.date(), atual.date().addDays(-1));
    for (QDate dia = primeiro; dia <= atual.date(); dia = dia.addDays(1)) {
        for (const QTime &t : m_horarios) {
            QDateTime momento = atual;
            momento.setDate(dia);
            momento.setTime(t);
            if (momento > m_anterior && momento <= atual && !m_feitos.contains(momento)) {
                m_feitos.insert(momento);
                if (!devidos.contains(t))
                    devidos << t;
            }
        }
    }
    m_anterior = atual;
    return devidos;
}
