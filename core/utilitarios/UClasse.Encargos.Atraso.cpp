#include "UClasse.Encargos.Atraso.h"
#include "Clock.h"
#include "Divisao.Arredondada.h"
#include "Errors.h"
#include "UClasse.DiasMeses.h"
#include <cmath>
#include <limits>

TCalcularEncargosAtraso::TCalcularEncargosAtraso(double jurosAtraso, Money multaAtraso)
    : m_juros(jurosAtraso), m_multa(multaAtraso)
{ }

EncargosAtraso TCalcularEncargosAtraso::calcular(Money capital, const QDate &vencimento, const QString &situacao) const
{
    return calcular(capital, vencimento, situacao, Clock::today());
}

EncargosAtraso TCalcularEncargosAtraso::calcular(
    Money capital, const QDate &vencimento, const QString &situacao, const QDate &hoje) const
{
    EncargosAtraso e;
    e.valorAPagar = capital;
    // Only an open instalment is charged: paid ones and those of a cancelled
    // or locked enrolment ("CANCELADA") are not.
    if (situacao != QLatin1String("Nao") || !vencimento.isValid() || vencimento >= hoje)
        return e;
    e.atrasada = true;
    e.periodos = std::max(1, TCalcularDiaMeses().DifDiasMeses(vencimento, hoje));
    const Money total = capitalComJuros(capital, e.periodos, m_juros);
    e.juros = total - capital;
    e.multa = m_multa;
    e.valorAPagar = total + m_multa;
    return e;
}

Money TCalcularEncargosAtraso::capitalComJuros(Money capital, int periodos, double taxa)
{
    if (!std::isfinite(taxa))
        throw Exception(QStringLiteral("ERRO! A taxa de juros por atraso não é um número válido."));
    // Far beyond any amount or rate a school meets, and within what the
    // whole-number arithmetic below holds.
    if (std::fabs(double(capital.units())) * std::max(periodos, 1) >= 1e21 || std::fabs(taxa) >= 1e15)
        throw Exception(QStringLiteral("Valor fora do intervalo"));
    // The rate is exactly m × 2^e; C + n × C × m × 2^e / 100 is then a ratio
    // of whole numbers (in units of 1/10000), divided once.
    int e = 0;
    const double fracao = std::frexp(taxa, &e);
    __int128 m = __int128(std::ldexp(fracao, 53));
    e -= 53;
    while (m != 0 && m % 2 == 0) {
        m /= 2;
        ++e;
    }
    __int128 num = __int128(capital.units()) * periodos * m;
    __int128 den = 100;
    constexpr int kLimite = 100; // keeps the denominator within 128 bits
    if (e >= 0) {
        num <<= e;
    } else if (-e > kLimite) {
        num >>= (-e - kLimite); // a rate below 2^-47 % adds nothing a unit could show
        den <<= kLimite;
    } else {
        den <<= -e;
    }
    const __int128 total = __int128(capital.units()) + DivisaoArredondada::quociente(num, den);
    if (total > std::numeric_limits<qint64>::max() || total < std::numeric_limits<qint64>::min())
        throw Exception(QStringLiteral("Valor fora do intervalo"));
    return Money::fromUnits(qint64(total));
}
