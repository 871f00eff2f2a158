#pragma once
#include <QAbstractTableModel>
#include <QPointer>
#include "DataSet.h"

class DataSet;
class QAbstractItemView;

// A table model over a dataset: visible fields as columns with their display
// labels, display texts as cells, rows fetched as the view scrolls.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(DataSet *dataSet, QObject *parent = nullptr);
    void setDataSet(DataSet *dataSet);
    DataSet *dataSet() const { return m_ds; }

    // Index of the dataset field shown in a model column.
    int fieldIndex(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Keeps the dataset's current row and the view's selection in step,
    // whichever dataset the model shows, now or later. Ctrl+End and the
    // scroll bar dragged to its end read the last rows directly (last());
    // Ctrl+Home goes back to the first; moving up past the first row held
    // reads the rows before it.
    static void bindSelection(QAbstractItemView *view, GridModel *model);

signals:
    // The shown dataset moved to another row (-1: none).
    void currentRowChanged(int row);

private:
    void rebuildColumns();

    QPointer<DataSet> m_ds;
    QVector<int> m_columns;
    QVector<QMetaObject::Connection> m_connections;
};
