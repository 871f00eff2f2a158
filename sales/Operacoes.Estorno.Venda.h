#pragma once
// Reversing a sale: one function for the user's "Salvar" in "Estornar
// venda". The request is checked before anything opens; then the sale is
// re-read under a lock with its instalments, and the reversal row, the sale
// and every one of its instalments "Cancelada" and the event-log line are
// written in one operation, committed once: a failure anywhere keeps none
// of it, so a sale is never reversed twice nor left half reversed. A sale
// with an instalment paid in "Parcelas vendas" is refused until that
// payment is reversed there (a cash sale's own payment at the counter goes
// with it). No stock or cash moves.
#include "Money.h"
#include <QString>

namespace OperacoesVendas {

struct Estorno
{
    int venda = 0;
    QString motivo;
    Money valor;
    // As typed: a blank date (digits left empty) is today.
    QString data;
    QString hora;
    QString obs;
};

// A refusal (Recusa) or a failed write ends the action with its box shown
// after the operation ended and nothing kept.
void estornar(const Estorno &pedido);

// The event-log line of a reversal.
QString linhaLogEstorno(int venda);

} // namespace OperacoesVendas
