#pragma once
// The ceilings every operation holds its counts and quantities to. They are
// far above what a school ever types and far below what the columns hold:
// a request beyond them is a slip of the keyboard (or a hostile value), and
// refusing it with the field's name beats a series that takes minutes to
// write or a stock that overflows its INTEGER column at the next sale.
#include <QString>

namespace Limites {

// The longest series of instalments anything may create at once (a sale,
// an enrolment, a purchase order, instalments added later): thirty years of
// monthly payments.
inline constexpr int kMaximoParcelas = 360;

// The most units one movement may carry (a sale line, a stock entry or
// exit, a purchase-order line, an enrolment's material) and the most a
// product's stock may hold, either way. A million keeps the sum of any
// number of real movements inside a 32-bit INTEGER.
inline constexpr int kMaximoQuantidade = 1'000'000;

// The highest mark: the grade settings hold only the pass mark and how a
// period's marks are combined, so marks lie between 0 and 10.
inline constexpr double kNotaMaxima = 10.0;

// "ERRO! O campo <campo> aceita no máximo 360 parcelas." and the like: the
// refusal of a count beyond its ceiling, naming the field as its window does.
QString acimaDoMaximo(const QString &campo, qint64 maximo, const QString &unidade);

// A count as the user reads it, thousands grouped: "1.000.000".
QString numero(qint64 n);

} // namespace Limites
