/*
 * Reads a whole table through one query object and hands its rows to combo boxes or a grid. The
 * setters only store the table and column names, so they must come before the calls that open the
 * query.
 */
#include "Classe.FDTable.h"
#include "Recusa.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include <QComboBox>

TClasseFDTable::TClasseFDTable() : FTable(TclasseQuery::New()) { }
TClasseFDTable::~TClasseFDTable() = default;

std::shared_ptr<iRWTable> TClasseFDTable::New() { return std::make_shared<TClasseFDTable>(); }

iRWTable &TClasseFDTable::getTabela(const QString &aValue)
{
    if (aValue.isEmpty()) {
        Recusa::erro(QStringLiteral("Você precisa informar qual tabela deseja abrir."));
    }
    FTabela = aValue;
    return *this;
}

iRWTable &TClasseFDTable::getCampo(const QString &aValue)
{
    FCampoTabela = aValue;
    return *this;
}

void TClasseFDTable::popular(const QList<QComboBox *> &combos)
{
    FTable->openQuery(FTabela);
    SqlDataSet &ds = FTable->TQuery();
    // The field is looked up once; reading it inside the loop follows the current row.
    const Field &campo = ds.fieldByName(FCampoTabela);
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString valor = campo.asString();
        for (QComboBox *combo : combos)
            combo->addItem(valor);
    }
}

iRWTable &TClasseFDTable::getComponenteParaPopular(QComboBox *aValue)
{
    popular({aValue});
    return *this;
}

iRWTable &TClasseFDTable::getComponenteParaPopular(QComboBox *aValue1, QComboBox *aValue2)
{
    popular({aValue1, aValue2});
    return *this;
}

iRWTable &TClasseFDTable::preencherDataSet(GridModel *aValue)
{
    FTable->openQuery(FTabela);
    // The grid receives a pointer to this reader's own dataset, so filling a combo through the
    // same reader reopens and moves the rows the grid shows.
    aValue->setDataSet(&FTable->TQuery());
    return *this;
}

iRWTable &TClasseFDTable::retonarUF()
{
    FTable->openQuery(FTabela);
    return *this;
}
