#include "Money.h"
#include "Divisao.Arredondada.h"
#include "Errors.h"
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Rounds num/den to the nearest integer, halves to even; a quotient beyond
// the type is refused.
qint64 divRoundHalfEven(__int128 num, __int128 den)
{
    const __int128 q = DivisaoArredondada::quociente(num, den);
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        Money::foraDoLimite();
    return qint64(q);
}

QString groupThousands(qint64 whole)
{
    QString digits = QString::number(whole);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return digits;
}

} // namespace

void Money::foraDoLimite() { throw Exception(QStringLiteral("ERRO! O valor informado está fora do limite aceito.")); }

Money Money::fromDouble(double value, bool *ok)
{
    // nearbyint uses the default rounding mode: to nearest, halves to even.
    const double scaled = std::nearbyint(value * double(Scale));
    // 2^63 is exactly representable; anything at or beyond it (and NaN,
    // which fails every comparison) would wrap in the conversion.
    constexpr double limite = 9223372036854775808.0;
    const bool cabe = scaled > -limite && scaled < limite;
    if (ok)
        *ok = cabe;
    if (!cabe) {
        if (!ok)
            foraDoLimite();
        return {};
    }
    return fromUnits(qint64(scaled));
}

Money Money::fromString(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    if (ok)
        *ok = false;
    if (t.isEmpty())
        return {};
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        // Exponent form: the driver handed over a double's shortest text.
        // Rounding it back to four places is exact far beyond any amount a
        // school handles (up to about 10^11).
        bool good = false;
        const double d = t.toDouble(&good);
        // Out of the type's range: refused rather than wrapped.
        if (!good || !(std::fabs(d) < double(std::numeric_limits<qint64>::max() / Scale)))
            return {};
        if (ok)
            *ok = true;
        return fromDouble(d);
    }
    bool negative = false;
    int pos = 0;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        pos = 1;
    } else if (t.startsWith(QLatin1Char('+'))) {
        pos = 1;
    }
    __int128 whole = 0;
    qint64 frac = 0;
    int fracDigits = 0;
    bool seenDot = false, anyDigit = false;
    int roundDigit = -1;
    bool sticky = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t.at(pos);
        if (c == QLatin1Char('.')) {
            if (seenDot)
                return {};
            seenDot = true;
            continue;
        }
        if (!c.isDigit())
            return {};
        anyDigit = true;
        const int d = c.digitValue();
        if (!seenDot) {
            whole = whole * 10 + d;
            // More whole units than the type holds: refused rather than wrapped.
            if (whole > std::numeric_limits<qint64>::max() / Scale)
                return {};
        } else if (fracDigits < 4) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (roundDigit < 0) {
            roundDigit = d;
        } else if (d != 0) {
            sticky = true;
        }
    }
    if (!anyDigit)
        return {};
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    __int128 units = whole * Scale + frac;
    // Digits beyond the fourth place: halves to even, like fromDouble.
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || (units % 2 != 0))))
        ++units;
    if (units > std::numeric_limits<qint64>::max())
        return {};
    if (ok)
        *ok = true;
    return fromUnits(qint64(negative ? -units : units));
}

QString Money::toDecimalString() const
{
    const qint64 a = m_units < 0 ? -m_units : m_units;
    return QStringLiteral("%1%2.%3")
        .arg(m_units < 0 ? QStringLiteral("-") : QString())
        .arg(a / Scale)
        .arg(a % Scale, 4, 10, QLatin1Char('0'));
}

Money Money::roundedToCents() const
{
    const qint64 a = m_units < 0 ? -m_units : m_units;
    const qint64 cents = (a + 50) / 100;
    return fromUnits((m_units < 0 ? -cents : cents) * 100);
}

QString Money::toBrlNumber() const
{
    const qint64 cents = roundedToCents().units() / 100;
    const qint64 a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(groupThousands(a / 100))
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Money::toBrl() const
{
    const qint64 cents = roundedToCents().units() / 100;
    const QString number = Money::fromUnits((cents < 0 ? -cents : cents) * 100).toBrlNumber();
    return (cents < 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + number;
}

Money Money::operator*(Money o) const { return fromUnits(divRoundHalfEven(__int128(m_units) * o.m_units, Scale)); }

Money Money::operator/(Money o) const
{
    if (o.m_units == 0)
        throw Exception(QStringLiteral("Divisão por zero"));
    return fromUnits(divRoundHalfEven(__int128(m_units) * Scale, o.m_units));
}

Money Money::operator/(qint64 n) const
{
    if (n == 0)
        throw Exception(QStringLiteral("Divisão por zero"));
    return fromUnits(divRoundHalfEven(m_units, n));
}
