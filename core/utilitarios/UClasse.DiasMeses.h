#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Days and 30-day months between an earlier date (usually a due date) and
// a later one (usually today). Months here are spans of 30 days, not
// calendar months. Differences are taken on the wall clock, so a day is
// always 24 hours, summer time or not.
class TCalcularDiaMeses
{
public:
    // Whole 30-day spans; raises "A data data atual não pode ser menor que
    // a data inicial" when DataVenc is later than DataAtual.
    int DifDiasMeses(const QDateTime &DataVenc, const QDateTime &DataAtual) const;
    int DifDiasMeses(const QDate &DataVenc, const QDate &DataAtual) const;
    // The days as text ("31", "0,5"); the message above, returned, when
    // DataVenc is later than DataAtual.
    QString DifDias(const QDateTime &DataVenc, const QDateTime &DataAtual) const;
    QString DifDias(const QDate &DataVenc, const QDate &DataAtual) const;
    // The whole 30-day spans as text; the message when DataVenc is later.
    QString DiaEmMes(const QDateTime &DataVenc, const QDateTime &DataAtual) const;
    QString DiaEmMes(const QDate &DataVenc, const QDate &DataAtual) const;

    static const QString &mensagemDataInvalida();
};
