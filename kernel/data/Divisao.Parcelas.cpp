/*
 * Splits an amount by counting in whole cents, so that no fraction of a cent appears in an
 * instalment.
 */
#include "Divisao.Parcelas.h"

QList<Money> DivisaoParcelas::emCentavos(Money total, int quantidade)
{
    if (quantidade < 1)
        return {};
    const qint64 centavo = Money::Scale / 100;
    const qint64 centavos = total.roundedToCents().units() / centavo;
    const qint64 parte = centavos / quantidade;
    QList<Money> serie(quantidade, Money::fromUnits(parte * centavo));
    // The last one is the total less the others: 100.00 in 3 is 10000 - 3333 * 2 = 3334 cents,
    // after two of 33.33.
    serie.last() = Money::fromUnits((centavos - parte * (quantidade - 1)) * centavo);
    return serie;
}
