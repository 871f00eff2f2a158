#include "UClasse.Calcular.Juros.h"
#include "Divisao.Arredondada.h"
#include "Errors.h"
#include <cmath>
#include <limits>

namespace {

constexpr __int128 Escala = Money::Scale;

// num / den in units of 1/10000, rounded once to the nearest, ties to even.
Money razao(__int128 num, __int128 den)
{
    if (den == 0)
        throw Exception(QStringLiteral("Divisão por zero"));
    const __int128 q = DivisaoArredondada::quociente(num, den);
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw Exception(QStringLiteral("Valor fora do intervalo"));
    return Money::fromUnits(qint64(q));
}

} // namespace

std::shared_ptr<iCalcularJuros> TCalcularJuros::New() { return std::make_shared<TCalcularJuros>(); }

iCalcularJuros &TCalcularJuros::getPeriodo(int value)
{
    FPeriodo = value;
    return *this;
}

iCalcularJuros &TCalcularJuros::getJuros(Money value)
{
    FJuros = value;
    return *this;
}

iCalcularJuros &TCalcularJuros::getCapital(Money value)
{
    FCapital = value;
    return *this;
}

// In units: C + n × C × r / 100, where C and r carry four decimals each,
// so the interest term is over 100 × 10000.
Money TCalcularJuros::calcularJurosSimplesPorPeriodo()
{
    const __int128 c = FCapital.units();
    return razao(c * 100 * Escala + __int128(FPeriodo) * c * FJuros.units(), 100 * Escala);
}

Money TCalcularJuros::CalcularJuros()
{
    const __int128 c = FCapital.units();
    return razao(c * 100 * Escala + c * FJuros.units(), 100 * Escala);
}

Money TCalcularJuros::calcularJurosCompostos()
{
    const long double c = FCapital.toDouble();
    const long double i = FJuros.toDouble() / 100.0L;
    if (FPeriodo == 0)
        throw Exception(QStringLiteral("Divisão por zero"));
    // Without interest the instalments are the capital in equal parts.
    if (FJuros.isZero())
        return razao(FCapital.units(), FPeriodo);
    const long double parcela = c * i / (1.0L - std::pow(1.0L + i, -(long double)FPeriodo));
    const long double unidades = std::nearbyint(parcela * Escala); // ties to even
    if (!(std::fabs(unidades) < 9.2e18L))
        throw Exception(QStringLiteral("Valor fora do intervalo"));
    return Money::fromUnits(qint64(unidades));
}

Money TCalcularJuros::percentualDeDesconto(Money valor, Money percentualACalular)
{
    return razao(__int128(percentualACalular.units()) * 100 * Escala, valor.units());
}

Money TCalcularJuros::calcularDiferencaPercentual(Money MaiorValor, Money Menorvalor)
{
    return razao((__int128(MaiorValor.units()) - Menorvalor.units()) * 100 * Escala, Menorvalor.units());
}
