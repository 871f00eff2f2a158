/*
 * Looks up one enrolment's package with the id bound as a query parameter, and copies the code and
 * name out of the row before closing the query.
 */
#include "Pacote.Matricula.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QLineEdit>

int Pedagogia::pacoteDaMatricula(int matricula, QLineEdit *nome)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select ID_PACOTE, PACOTE from MATRICULA where ID = :id"));
    ds.setParam(QStringLiteral("id"), matricula);
    ds.open();
    const bool achou = !ds.isEmpty();
    const int pacote = achou ? ds.fieldByName(Tab::MATRICULA::ID_PACOTE).asInteger() : 0;
    if (nome)
        nome->setText(achou ? ds.fieldByName(Tab::MATRICULA::PACOTE).asString() : QString());
    ds.close();
    return pacote;
}
