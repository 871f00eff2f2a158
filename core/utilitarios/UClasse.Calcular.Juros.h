#pragma once
#include "Money.h"
#include <memory>

// A capital, a rate in percent and a number of periods, and the amounts
// computed from them. Results are exact to four decimal places, the last
// rounded to the nearest, ties to even; no rounding to centavos here.
class iCalcularJuros
{
public:
    virtual ~iCalcularJuros() = default;
    // Capital plus n periods of simple interest: C + n × C × rate / 100.
    virtual Money calcularJurosSimplesPorPeriodo() = 0;
    // The constant instalment of a loan of the capital (Price table):
    // C × i / (1 − (1 + i)^−n).
    virtual Money calcularJurosCompostos() = 0;
    // Capital plus one period's interest: C + C × rate / 100.
    virtual Money CalcularJuros() = 0;
    virtual iCalcularJuros &getPeriodo(int value) = 0;
    virtual iCalcularJuros &getJuros(Money value) = 0; // rate in percent
    virtual iCalcularJuros &getCapital(Money value) = 0;
    // percentualACalular as a percentage of valor.
    virtual Money percentualDeDesconto(Money valor, Money percentualACalular) = 0;
    // How many percent MaiorValor lies above Menorvalor.
    virtual Money calcularDiferencaPercentual(Money MaiorValor, Money Menorvalor) = 0;
};

class TCalcularJuros final : public iCalcularJuros
{
public:
    static std::shared_ptr<iCalcularJuros> New();
    Money calcularJurosSimplesPorPeriodo() override;
    Money calcularJurosCompostos() override;
    Money CalcularJuros() override;
    iCalcularJuros &getPeriodo(int value) override;
    iCalcularJuros &getJuros(Money value) override;
    iCalcularJuros &getCapital(Money value) override;
    Money percentualDeDesconto(Money valor, Money percentualACalular) override;
    Money calcularDiferencaPercentual(Money MaiorValor, Money Menorvalor) override;

private:
    int FPeriodo = 0;
    Money FJuros;
    Money FCapital;
};
