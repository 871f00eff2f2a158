#pragma once
#include "Money.h"
#include <QList>

// A total split into a series of instalments that adds up to it to the
// cent: each the total over the count in whole cents, the cents left over
// on the last one (empty below one instalment). Fees and sales split the
// same way.
namespace DivisaoParcelas {
QList<Money> emCentavos(Money total, int quantidade);
} // namespace DivisaoParcelas
