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
    // Whole reais. More than the type holds is refused (Exception), never
    // wrapped.
    static constexpr Money fromInt(qint64 reais)
    {
        qint64 units = 0;
        if (__builtin_mul_overflow(reais, Scale, &units))
            foraDoLimite();
        return fromUnits(units);
    }
    // Rounds to the nearest 1/10000, halves to even (as the old currency type
    // did). A value the type cannot hold (beyond about 922 trillion, infinite,
    // not a number) is refused instead of wrapped: false in *ok and zero, or,
    // without ok, an Exception.
    static Money fromDouble(double value, bool *ok = nullptr);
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

    // The arithmetic refuses a result the type cannot hold (Exception)
    // instead of wrapping it into a wrong amount of the other sign.
    constexpr Money operator-() const { return Money() - *this; }
    constexpr Money operator+(Money o) const
    {
        qint64 r = 0;
        if (__builtin_add_overflow(m_units, o.m_units, &r))
            foraDoLimite();
        return fromUnits(r);
    }
    constexpr Money operator-(Money o) const
    {
        qint64 r = 0;
        if (__builtin_sub_overflow(m_units, o.m_units, &r))
            foraDoLimite();
        return fromUnits(r);
    }
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(qint64 n) const
    {
        qint64 r = 0;
        if (__builtin_mul_overflow(m_units, n, &r))
            foraDoLimite();
        return fromUnits(r);
    }
    // Product of two amounts (a price times a rate), rounded to four places, halves to even.
    Money operator*(Money o) const;
    // Quotient rounded to four places, halves to even; division by zero throws.
    Money operator/(Money o) const;
    Money operator/(qint64 n) const;

    constexpr auto operator<=>(const Money &) const = default;

    // The refusal of a result beyond the type: "ERRO! O valor informado
    // está fora do limite aceito." (an Exception).
    [[noreturn]] static void foraDoLimite();

private:
    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
