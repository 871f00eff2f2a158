#pragma once
#include <QString>

// Marks, pass marks and divisors are typed and shown in the program's
// Brazilian number format, whatever the machine's locale: a decimal comma
// and no thousands separator, so "7.5" is no number rather than 75.
namespace NumeroNotas {
// The typed number (blanks around it ignored); false when it is none.
bool ler(const QString &texto, double *valor);
// The number as the user types it ("7,5", "0").
QString texto(double valor);
} // namespace NumeroNotas
