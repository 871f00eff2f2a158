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
// A mark lies between 0 and the highest mark (Limites::kNotaMaxima): the
// grade settings keep no scale of their own.
bool notaValida(double valor);
// "ERRO! O campo Nota aceita notas de 0 a 10.": the refusal of a mark
// outside that range, naming the field as its window does.
QString foraDaFaixa(const QString &campo);
} // namespace NumeroNotas
