#pragma once
// The instalments of a sale after the counter: adding instalments to a sale
// ("Adicionar parcelas"). The request is checked before anything opens; the
// new rows are written in one operation, numbered on from the sale's rows
// as they stand inside it.
#include "Limites.h"
#include "Money.h"
#include <QDate>
#include <QString>

namespace OperacoesVendas {

struct Adicao
{
    int venda = 0;
    // As typed: digits only, from 1 to maximoParcelasAdicionadas().
    QString quantidade;
    Money valorParcela;
    QDate vencimento;
    QString obs;
};

// More instalments than this at once is no sensible request (the ceiling of
// every series); it is refused like an empty quantity.
constexpr int maximoParcelasAdicionadas() { return Limites::kMaximoParcelas; }

// `quantidade` new "A receber" rows, the first due on `vencimento`, the
// others a month apart. A refusal (Recusa) or a failed write ends the action
// with its box shown after the operation ended and nothing kept.
void adicionarParcelas(const Adicao &pedido);

} // namespace OperacoesVendas
