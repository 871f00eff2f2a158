/*
 * Turns typed day/month/year dates and clock times into Qt values and back, and judges whether a
 * date is near enough to today to be meant. Parsing checks the shape of the text itself and leaves
 * impossible days or hours to QDate and QTime, so a caller tests the result with isValid().
 */
#include "Datas.h"
#include "Clock.h"
#include "DataSet.h"
#include <QStringList>

QDate Datas::deTexto(const QString &texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char('/'));
    if (partes.size() != 3)
        return {};
    bool okD = false, okM = false, okA = false;
    const int dia = partes.at(0).trimmed().toInt(&okD);
    const int mes = partes.at(1).trimmed().toInt(&okM);
    int ano = partes.at(2).trimmed().toInt(&okA);
    // The typed characters are counted, not the value, so "024" is refused although it reads as
    // 24.
    const int digitosAno = int(partes.at(2).trimmed().size());
    // A year of one or three digits ("1/1/1") is a slip, not a date.
    if (!okD || !okM || !okA || (digitosAno != 2 && digitosAno != 4))
        return {};
    if (digitosAno == 2)
        ano += ano < 50 ? 2000 : 1900; // two-digit years: 00-49 are this century
    // "31/02/2024" passes the checks above and comes out here as an invalid date.
    return QDate(ano, mes, dia);
}

QString Datas::paraTexto(const QDate &data)
{
    return ZeroDate::isNoDate(data) ? QString() : data.toString(QStringLiteral("dd/MM/yyyy"));
}

QTime Datas::horaDeTexto(const QString &texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char(':'));
    if (partes.size() < 2 || partes.size() > 3)
        return {};
    // Seconds that were not typed stay 0, so "9:05" gives 09:05:00.
    int valores[3] = {0, 0, 0};
    for (int i = 0; i < partes.size(); ++i) {
        bool ok = false;
        valores[i] = partes.at(i).trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    return QTime(valores[0], valores[1], valores[2]);
}

bool Datas::plausivel(const QDate &data)
{
    const QDate hoje = Clock::today();
    return data.isValid() && data >= hoje.addYears(-10) && data <= hoje.addYears(10);
}

const QStringList &Datas::meses()
{
    // Built on the first call and shared afterwards; month m is at index m - 1.
    static const QStringList nomes{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
        QStringLiteral("Dezembro")};
    return nomes;
}
