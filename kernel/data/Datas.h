#pragma once
#include <QDate>
#include <QString>

// Dates as Brazilian users type and read them (day/month/year).
namespace Datas {
// "1/2/2024", "01/02/24", "01/02/2024"; an invalid QDate for anything else.
QDate deTexto(const QString &texto);
// "dd/MM/yyyy"; empty for a null or "no date" value.
QString paraTexto(const QDate &data);
} // namespace Datas
