#pragma once
// An instalment's PIX payment code (see Pix.Codigo.h for the code itself),
// as the windows of every subsystem ask for it: the fees and cash subsystem
// builds it from its settings and registers it with Servicos
// (Servicos::criar<iPixMensalidade>()).
#include "Money.h"
#include <QDate>
#include <QString>

// Made from the fee settings (the key, the late interest and fine) and the
// company data (its name and city), read once when made: a booklet or a
// run of reminders reads them once. With no key set there is no code (an
// empty text), as the booklet has always gone without PIX then.
class iPixMensalidade
{
public:
    virtual ~iPixMensalidade() = default;

    // A key is set.
    virtual bool ativo() const = 0;
    virtual QString chave() const = 0;

    // The instalment's code for the amount asked (the booklet: its value as
    // due). Empty without a key; an invalid key, or a company without name
    // or city, is refused in Portuguese (Exception).
    virtual QString codigo(int parcela, Money valor) const = 0;

    // What the instalment costs if paid today: its value plus the interest
    // and fine of the late-charge rule, as the payment window figures them.
    virtual Money valorHoje(Money valorParcela, const QDate &vencimento, const QString &situacao) const = 0;
    // The code for that amount.
    virtual QString codigoHoje(int parcela, Money valorParcela, const QDate &vencimento, const QString &situacao) const = 0;
    // The same, reading the instalment's row (refused when there is none).
    virtual QString codigoHoje(int parcela) const = 0;
};
