#pragma once
#include <QString>

// Real numbers as the school types and reads them: a decimal comma (a point
// is taken too), no thousands grouping.
namespace Decimal {
// "1,5", "1.5", ",5", "+2", " 3 "; false for anything else ("1.000,5", "",
// "abc") and `valor` left as it was.
bool ler(const QString &texto, double *valor);
// Up to fifteen significant digits, with a decimal comma ("1,5", "2").
QString texto(double valor);
} // namespace Decimal
