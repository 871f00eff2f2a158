#pragma once
#include "Money.h"
#include <QDate>
#include <QString>

// What an instalment owes at payment for being late, as every window that
// takes a fee applies it.
struct EncargosAtraso
{
    bool atrasada = false;
    int periodos = 0; // whole 30-day periods charged, at least 1 when late
    Money juros;
    Money multa;
    Money valorAPagar; // capital + interest + fine; the capital alone when not late
};

// The school's late-charge rule: an open instalment ("Nao") due before today
// pays simple interest on its amount for every whole 30-day period late (at
// least one) plus the fixed fine. The rate is the settings' floating-point
// percentage; the amount with interest is worked out from it exactly and
// rounded once, to four decimals, halves to even. The fine is added as it
// stands, whatever the amount and the delay.
class TCalcularEncargosAtraso
{
public:
    // The settings as read when the window was shown.
    TCalcularEncargosAtraso(double jurosAtraso, Money multaAtraso);

    // As of today.
    EncargosAtraso calcular(Money capital, const QDate &vencimento, const QString &situacao) const;
    EncargosAtraso calcular(Money capital, const QDate &vencimento, const QString &situacao, const QDate &hoje) const;

    // Capital plus n periods of simple interest at the rate, rounded once.
    static Money capitalComJuros(Money capital, int periodos, double taxa);

private:
    double m_juros;
    Money m_multa;
};
