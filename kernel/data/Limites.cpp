/*
 * Words the refusal of a count beyond its ceiling, its digits grouped in threes.
 */
#include "Limites.h"

QString Limites::numero(qint64 n)
{
    QString digitos = QString::number(n < 0 ? -n : n);
    // Right to left, so pending positions stay valid: 1000000 gets points at 4, then 1.
    for (auto i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

QString Limites::acimaDoMaximo(const QString &campo, qint64 maximo, const QString &unidade)
{
    return QStringLiteral("ERRO! O campo %1 aceita no máximo %2 %3.").arg(campo, numero(maximo), unidade);
}
