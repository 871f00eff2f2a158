// The memory table: rows held here only, lists edited before they are saved.
#include "DataSet.h"

MemDataSet::MemDataSet(QObject *parent) : DataSet(parent) { }

void MemDataSet::addField(const QString &name, FieldType type, int size)
{
    m_defs.push_back({name.toUpper(), type, size});
}

void MemDataSet::doOpen() { defineFields(m_defs); }

void MemDataSet::emptyDataSet()
{
    if (!active())
        return;
    cancel();
    clearRows();
    emit rowsReset();
    emit currentChanged(-1);
}
