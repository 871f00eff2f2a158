#pragma once
#include "DataSet.h"
#include "Datas.h"
#include "Money.h"
#include <QLineEdit>

// The current row's values as a register's boxes show them: with no row
// (the dataset closed or empty) every text is empty, every number 0, every
// date none.
class LeituraLinha
{
public:
    // `seHouver`: a column the dataset lacks reads as empty (a list that
    // need not carry every column of the record).
    explicit LeituraLinha(DataSet &ds, bool seHouver = false)
        : m_ds(ds), m_linha(ds.active() && !ds.isEmpty()), m_seHouver(seHouver)
    { }
    bool linha() const { return m_linha; }
    // Whether a register's boxes show a row: the current one, or, while a
    // row is inserted or edited, the one typed so far (an empty list
    // included).
    static bool atualOuDigitada(DataSet &ds)
    {
        return ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    }
    QString texto(const QString &coluna) const
    {
        const Field *f = campo(coluna);
        return f ? f->asString() : QString();
    }
    int inteiro(const QString &coluna) const
    {
        const Field *f = campo(coluna);
        return f ? f->asInteger() : 0;
    }
    // The number as text; with no row, an empty box.
    QString numero(const QString &coluna) const { return m_linha ? QString::number(inteiro(coluna)) : QString(); }
    Money dinheiro(const QString &coluna) const
    {
        const Field *f = campo(coluna);
        return f ? f->asMoney() : Money();
    }
    QDate data(const QString &coluna) const
    {
        const Field *f = campo(coluna);
        return f ? f->asDate() : QDate();
    }
    // The date in its box; no date (or the old day zero) clears it.
    void mostrarData(QLineEdit *edit, const QString &coluna) const
    {
        const QDate d = data(coluna);
        if (ZeroDate::isNoDate(d))
            edit->clear();
        else
            edit->setText(Datas::paraTexto(d));
    }

private:
    const Field *campo(const QString &coluna) const
    {
        if (!m_linha)
            return nullptr;
        return m_seHouver ? m_ds.findField(coluna) : &m_ds.fieldByName(coluna);
    }

    DataSet &m_ds;
    bool m_linha;
    bool m_seHouver;
};
