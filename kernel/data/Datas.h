#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

// Dates as Brazilian users type and read them (day/month/year).
namespace Datas {
// "1/2/2024", "01/02/24", "01/02/2024"; an invalid QDate for anything else
// (a year of one or three digits included).
QDate deTexto(const QString &texto);
// "dd/MM/yyyy"; empty for a null or "no date" value.
QString paraTexto(const QDate &data);
// A time typed as hours:minutes or hours:minutes:seconds ("9:05", "09:05:30");
// an invalid QTime for anything else.
QTime horaDeTexto(const QString &texto);
// A date within ten years of today (the clock's), either way: a due date, a
// lesson or a make-up beyond that is a typing slip ("2999" for "2025"), not
// a date the school means. An invalid date is not plausible either.
bool plausivel(const QDate &data);
// The months' names, January first, as the screens and reports show them.
const QStringList &meses();
} // namespace Datas
