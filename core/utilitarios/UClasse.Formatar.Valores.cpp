#include "UClasse.Formatar.Valores.h"
#include "Errors.h"
#include "Money.h"
#include <QLineEdit>

std::shared_ptr<iFormatarValores> TClasseFormatarValroesRS::New()
{
    return std::make_shared<TClasseFormatarValroesRS>();
}

QString TClasseFormatarValroesRS::limparValorRS(const QString &value)
{
    QString texto = value;
    texto.remove(QLatin1Char('R'));
    texto.remove(QLatin1Char('$'));
    return texto;
}

iFormatarValores &TClasseFormatarValroesRS::limparValorRS(QLineEdit *value)
{
    QString texto = value->text();
    texto.remove(QStringLiteral("R$"), Qt::CaseInsensitive);
    value->setText(texto.trimmed());
    return *this;
}

QString TClasseFormatarValroesRS::formatarValorRS(const QString &value)
{
    // The decimal separator is the comma, whatever the machine's locale; a
    // dot is neither a decimal nor an accepted thousands separator.
    bool ok = false;
    const Money valor = value.contains(QLatin1Char('.')) ? Money() : Money::fromString(value, &ok);
    if (!ok)
        throw Exception(QStringLiteral("ERRO! Informe um valor válido"));
    // "R$ #, ##0.00": "R$ " and the literal blank inside the digit pattern
    // come before the digits, which are grouped by thousands with "." and
    // rounded to two places with ",".
    const Money centavos = valor.roundedToCents();
    const bool negativo = centavos < Money(); // no sign on an amount that rounds to zero
    return (negativo ? QStringLiteral("-R$  ") : QStringLiteral("R$  "))
        + (negativo ? -centavos : centavos).toBrlNumber();
}

iFormatarValores &TClasseFormatarValroesRS::formatarValorRS(QLineEdit *value)
{
    value->setText(formatarValorRS(value->text()));
    return *this;
}
