/*
 * Measures the time between two dates, in whole 30-day months as a number or text, or in days as
 * text. The public methods come in QDateTime and QDate pairs that go through the templates meses,
 * diasTexto and mesesTexto; these pick the matching dias overload, and both of those end in the
 * four-argument one. When DataVenc is the later one, dias comes back empty, which meses turns into
 * an exception and the two text templates into a returned message.
 */
#include "UClasse.DiasMeses.h"
#include "Errors.h"
#include <cmath>
#include <optional>

namespace {

// DataAtual − DataVenc in days, fractions included, on the wall clock;
// empty when DataVenc is the later one.
std::optional<double> dias(const QDate &dataVenc, const QTime &horaVenc, const QDate &dataAtual, const QTime &horaAtual)
{
    // msecsTo is negative when the second clock time is the earlier one, and then takes back part
    // of the last day: from the 10th at 18:00 to the 11th at 06:00 is 1 − 0.5 = 0.5 days.
    const double d = double(dataVenc.daysTo(dataAtual)) + horaVenc.msecsTo(horaAtual) / 86400000.0;
    if (d < 0)
        return std::nullopt;
    return d;
}

std::optional<double> dias(const QDateTime &venc, const QDateTime &atual)
{
    return dias(venc.date(), venc.time(), atual.date(), atual.time());
}

// Plain dates count from midnight to midnight, even on a day whose
// midnight summer time skipped.
std::optional<double> dias(const QDate &venc, const QDate &atual)
{
    return dias(venc, QTime(0, 0), atual, QTime(0, 0));
}

template <typename T> int meses(const T &venc, const T &atual)
{
    const std::optional<double> d = dias(venc, atual);
    if (!d)
        throw Exception(TCalcularDiaMeses::mensagemDataInvalida());
    // d is not negative here, so the cast rounds down: 29 days give 0, 59 give 1 and 60 give 2.
    return int(*d / 30);
}

template <typename T> QString diasTexto(const T &venc, const T &atual)
{
    const std::optional<double> d = dias(venc, atual);
    if (!d)
        return TCalcularDiaMeses::mensagemDataInvalida();
    // Shortest decimal text, decimal comma.
    return QString::number(*d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

template <typename T> QString mesesTexto(const T &venc, const T &atual)
{
    const std::optional<double> d = dias(venc, atual);
    if (!d)
        return TCalcularDiaMeses::mensagemDataInvalida();
    return QString::number(int(*d / 30));
}

} // namespace

const QString &TCalcularDiaMeses::mensagemDataInvalida()
{
    static const QString texto = QStringLiteral("A data data atual não pode ser menor que a data inicial");
    return texto;
}

int TCalcularDiaMeses::DifDiasMeses(const QDateTime &DataVenc, const QDateTime &DataAtual) const
{
    return meses(DataVenc, DataAtual);
}

int TCalcularDiaMeses::DifDiasMeses(const QDate &DataVenc, const QDate &DataAtual) const
{
    return meses(DataVenc, DataAtual);
}

QString TCalcularDiaMeses::DifDias(const QDateTime &DataVenc, const QDateTime &DataAtual) const
{
    return diasTexto(DataVenc, DataAtual);
}

QString TCalcularDiaMeses::DifDias(const QDate &DataVenc, const QDate &DataAtual) const
{
    return diasTexto(DataVenc, DataAtual);
}

QString TCalcularDiaMeses::DiaEmMes(const QDateTime &DataVenc, const QDateTime &DataAtual) const
{
    return mesesTexto(DataVenc, DataAtual);
}

QString TCalcularDiaMeses::DiaEmMes(const QDate &DataVenc, const QDate &DataAtual) const
{
    return mesesTexto(DataVenc, DataAtual);
}
