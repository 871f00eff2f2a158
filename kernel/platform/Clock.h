#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

// The one source of "now". Tests pin it to a fixed moment.
namespace Clock {
QDateTime now();
inline QDate today() { return now().date(); }
inline QTime time() { return now().time(); }
// Pins the clock to a moment (an invalid QDateTime releases it again).
void pin(const QDateTime &moment);
} // namespace Clock
