#pragma once
#include "Money.h"
#include <QDate>
#include <QString>

// An instalment's PIX payment code, from the fee settings (the key, the late
// interest and fine) and the company data (its name and city), both read
// once when this is made: a booklet or a run of reminders reads them once.
// With no key set there is no code (an empty text), as the booklet has
// always gone without PIX then.
class TPixMensalidade
{
public:
    TPixMensalidade();

    bool ativo() const { return !m_chave.isEmpty(); }
    const QString &chave() const { return m_chave; }

    // The instalment's code for the amount asked (the booklet: its value as
    // due). Empty without a key; an invalid key, or a company without name
    // or city, is refused in Portuguese (Exception).
    QString codigo(int parcela, Money valor) const;

    // What the instalment costs if paid today: its value plus the interest
    // and fine of the late-charge rule, as the payment window figures them.
    Money valorHoje(Money valorParcela, const QDate &vencimento, const QString &situacao) const;
    QString codigoHoje(int parcela, Money valorParcela, const QDate &vencimento, const QString &situacao) const;
    // The same, reading the instalment's row (refused when there is none).
    QString codigoHoje(int parcela) const;

private:
    QString m_chave;
    QString m_nome;
    QString m_cidade;
    double m_juros = 0;
    Money m_multa;
};
