/*
 * Gives the system's local time, or the pinned moment while one is set, under a mutex.
 */
#include "Clock.h"
#include <QMutex>

namespace {
QMutex g_mutex;
QDateTime g_pinned;
} // namespace

QDateTime Clock::now()
{
    QMutexLocker lock(&g_mutex);
    return g_pinned.isValid() ? g_pinned : QDateTime::currentDateTime();
}

void Clock::pin(const QDateTime &moment)
{
    QMutexLocker lock(&g_mutex);
    g_pinned = moment;
}
