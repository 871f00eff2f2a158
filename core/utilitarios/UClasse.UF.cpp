/*
 * Holds the state codes in one list, filled by the constructor, and appends that list to a combo
 * box on request.
 */
#include "UClasse.UF.h"
#include <QComboBox>

// In the alphabetical order of the states' names, not of the codes.
TClasseUF::TClasseUF()
    : FUF{QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO")}
{ }

std::shared_ptr<iRetornarUF> TClasseUF::New() { return std::make_shared<TClasseUF>(); }

QString TClasseUF::retornarUF(const QString &) { return QString(); }

iRetornarUF &TClasseUF::preencherCombox(QComboBox *value)
{
    // value must point to an existing combo. A second call appends the same codes again, so a
    // combo being refilled has to be cleared first.
    value->addItems(FUF);
    return *this;
}
