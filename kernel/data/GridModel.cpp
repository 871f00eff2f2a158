#include "GridModel.h"
#include "DataSet.h"
#include "Sinais.h"
#include <QAbstractItemView>
#include <algorithm>
#include <QItemSelectionModel>

GridModel::GridModel(DataSet *dataSet, QObject *parent) : QAbstractTableModel(parent) { setDataSet(dataSet); }

void GridModel::setDataSet(DataSet *dataSet)
{
    beginResetModel();
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_ds = dataSet;
    rebuildColumns();
    if (m_ds) {
        auto reset = [this] {
            beginResetModel();
            rebuildColumns();
            endResetModel();
        };
        m_connections << conectar(m_ds.data(), &DataSet::structureChanged, this, reset);
        m_connections << conectar(m_ds.data(), &DataSet::rowsReset, this, reset);
        m_connections << conectar(m_ds.data(), &DataSet::rowsAboutToBeAppended, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
        m_connections << conectar(m_ds.data(), &DataSet::rowsAppended, this, [this] { endInsertRows(); });
        m_connections << conectar(m_ds.data(), &DataSet::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
        m_connections << conectar(
            m_ds.data(), &DataSet::currentChanged, this, [this](int row) { emit currentRowChanged(row); });
    }
    endResetModel();
}

void GridModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_ds)
        return;
    for (int i = 0; i < m_ds->fieldCount(); ++i)
        if (m_ds->field(i).visible())
            m_columns << i;
    std::stable_sort(m_columns.begin(), m_columns.end(),
        [this](int a, int b) { return m_ds->field(a).displayPosition() < m_ds->field(b).displayPosition(); });
}

int GridModel::fieldIndex(int column) const { return m_columns.value(column, -1); }

int GridModel::rowCount(const QModelIndex &parent) const
{
    return (parent.isValid() || !m_ds || !m_ds->active()) ? 0 : m_ds->fetchedCount();
}

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!m_ds || !index.isValid())
        return {};
    const int f = fieldIndex(index.column());
    if (f < 0)
        return {};
    const Field &field = m_ds->field(f);
    if (role == Qt::DisplayRole)
        return field.displayText(m_ds->rowValue(index.row(), f));
    if (role == Qt::TextAlignmentRole) {
        switch (field.dataType()) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Money:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_ds)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int f = fieldIndex(section);
    return f < 0 ? QVariant() : QVariant(m_ds->field(f).displayLabel());
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_ds && m_ds->active() && !m_ds->allFetched();
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    // The view asks for rows from its own frames (scrolling, layout): a
    // failed fetch is reported here and the grid keeps the rows it has.
    Sinais::executar(this, [this, &parent] {
        if (canFetchMore(parent))
            m_ds->fetchMore(100);
    });
}

void GridModel::bindSelection(QAbstractItemView *view, GridModel *model)
{
    view->setModel(model);
    auto follow = [view, model] {
        DataSet *ds = model->dataSet();
        if (!ds)
            return;
        const QModelIndex idx = view->currentIndex();
        if (idx.isValid() && ds->state() == DataSet::State::Browse && ds->recNo() != idx.row() + 1)
            ds->setRecNo(idx.row() + 1);
    };
    conectar(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view, follow);
    // A dataset that moves (search, sort, save, delete) moves the view's
    // selection, even one the model is given after this call.
    conectar(model, &GridModel::currentRowChanged, view, [view, model](int row) {
        if (row < 0 || row >= model->rowCount())
            return;
        if (view->currentIndex().row() != row)
            view->setCurrentIndex(model->index(row, std::max(0, view->currentIndex().column())));
    });
}
