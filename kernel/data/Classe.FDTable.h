#pragma once
#include <QString>
#include <memory>

class GridModel;
class QComboBox;
class iQueryFireDac;

// Fills pick lists with one column of a table, or binds a grid to a whole
// table, for windows that offer a choice without an entity of their own.
// Usual order: getTabela, getCampo, getComponenteParaPopular; or getTabela,
// preencherDataSet.
class iRWTable
{
public:
    virtual ~iRWTable() = default;
    // Empty: error box and a silent abort.
    virtual iRWTable &getTabela(const QString &aValue) = 0;
    virtual iRWTable &getCampo(const QString &aValue) = 0;
    // Adds the column's value of every row, newest row first, to the combo's
    // items (which are not cleared first).
    virtual iRWTable &getComponenteParaPopular(QComboBox *aValue) = 0;
    virtual iRWTable &getComponenteParaPopular(QComboBox *aValue1, QComboBox *aValue2) = 0;
    // Opens the table newest first and binds the grid to it; the rows stay
    // live while this reader is held.
    virtual iRWTable &preencherDataSet(GridModel *aValue) = 0;
    // Opens the table like preencherDataSet, without binding anything.
    virtual iRWTable &retonarUF() = 0;
};

class TClasseFDTable final : public iRWTable
{
public:
    TClasseFDTable();
    ~TClasseFDTable() override;
    static std::shared_ptr<iRWTable> New();

    iRWTable &getTabela(const QString &aValue) override;
    iRWTable &getCampo(const QString &aValue) override;
    iRWTable &getComponenteParaPopular(QComboBox *aValue) override;
    iRWTable &getComponenteParaPopular(QComboBox *aValue1, QComboBox *aValue2) override;
    iRWTable &preencherDataSet(GridModel *aValue) override;
    iRWTable &retonarUF() override;

private:
    void popular(const QList<QComboBox *> &combos);

    std::shared_ptr<iQueryFireDac> FTable;
    QString FCampoTabela;
    QString FTabela;
};
