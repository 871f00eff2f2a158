#pragma once
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>

// Fixed-point money with four decimals (the database's NUMERIC(18,4)).
// Never a double on the way in or out of the database.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units)
    {
        Money m;
        m.m_units = units;
        return m;
    }
    static constexpr Money fromInt(qint64 reais) { return fromUnits(reais * Scale); }
    // Rounds to the nearest 1/10000, halves to even (as the old currency type did).
    static Money fromDouble(double value);
    // Parses "1234.5", "-0.0001", "1234,56" (one decimal separator, no
    // thousands separators) and the exponent forms a driver may hand over.
    // Returns false in *ok on text that is not a number.
    static Money fromString(const QString &text, bool *ok = nullptr);

    constexpr qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }
    // "1234.5678", trailing zeros kept to four places: the form bound to SQL.
    QString toDecimalString() const;
    // Brazilian display: "R$ 1.234,56" (rounded half away from zero to cents).
    QString toBrl() const;
    // "1.234,56" without the symbol.
    QString toBrlNumber() const;

    // Rounded to whole cents, half away from zero.
    Money roundedToCents() const;
    bool isZero() const { return m_units == 0; }

    constexpr Money operator-() const { return fromUnits(-m_units); }
    constexpr Money operator+(Money o) const { return fromUnits(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return fromUnits(m_units - o.m_units); }
    Money &operator+=(Money o)
    {
        m_units += o.m_units;
        return *this;
    }
    Money &operator-=(Money o)
    {
        m_units -= o.m_units;
        return *this;
    }
    constexpr Money operator*(qint64 n) const { return fromUnits(m_units * n); }
    // Product of two amounts (a price times a rate), rounded to four places, halves to even.
    Money operator*(Money o) const;
    // Quotient rounded to four places, halves to even; division by zero throws.
    Money operator/(Money o) const;
    Money operator/(qint64 n) const;

    constexpr auto operator<=>(const Money &) const = default;

private:
    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
