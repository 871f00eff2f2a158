/*
 * Converts between decimal text and double, checking the text's shape before its value.
 */
#include "Numero.Decimal.h"
#include <QRegularExpression>

namespace Decimal {

bool ler(const QString &texto, double *valor)
{
    static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

// Fifteen digits hide binary noise: 0.1 + 0.2 reads "0,3".
QString texto(double valor) { return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace Decimal
