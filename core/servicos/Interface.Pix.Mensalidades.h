#pragma once
// An instalment's PIX payment code as the fee subsystem makes it (the key of
// the fee settings, the company's name and city, the late-charge rule), for
// the windows of other subsystems that offer it: the overdue-fee reports and
// their reminders. The fees and cash subsystem provides it
// (Servicos::criar<iPixMensalidades>()); each object reads the settings once
// when it is made, so a run of reminders reads them once.
#include "Money.h"
#include <QDate>
#include <QString>

class iPixMensalidades
{
public:
    virtual ~iPixMensalidades() = default;
    // A PIX key is set: codes are offered.
    virtual bool ativo() const = 0;
    // What the instalment costs if paid today: its value plus the interest
    // and fine, the figures the payment window shows.
    virtual Money valorHoje(Money valorParcela, const QDate &vencimento, const QString &situacao) const = 0;
    // The instalment's code for the amount; empty without a key; a company
    // without name or city is refused in Portuguese (Exception).
    virtual QString codigo(int parcela, Money valor) const = 0;
};
