#include "GridModel.h"
#include "DataSet.h"
#include "Sinais.h"
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

DataSet *navegavel(GridModel *model)
{
    DataSet *ds = model ? model->dataSet() : nullptr;
    return ds && ds->active() && ds->state() == DataSet::State::Browse ? ds : nullptr;
}

// The rows before the first one held, read as the view moves up to it; the
// row that was on top stays there.
void lerAnteriores(QAbstractItemView *view, GridModel *model)
{
    DataSet *ds = navegavel(model);
    if (!ds || !ds->hasEarlierRows())
        return;
    const int antes = model->rowCount();
    ds->fetchEarlier(100);
    const int lidas = model->rowCount() - antes;
    if (lidas > 0)
        view->scrollTo(model->index(lidas, std::max(0, view->currentIndex().column())),
            QAbstractItemView::PositionAtTop);
}

// Ctrl+End reads the last rows (not every row before them), Ctrl+Home goes
// back to the first, Up and Page Up on the first row held read the ones
// before it; the view then moves as usual.
class TeclasDaGrade : public QObject
{
public:
    TeclasDaGrade(QAbstractItemView *view, GridModel *model) : QObject(view), m_view(view), m_model(model) { }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        Sinais::executar(m_view, [&] {
            DataSet *ds = navegavel(m_model);
            if (!ds)
                return;
            if (ctrl && k->key() == Qt::Key_End && !ds->allFetched())
                ds->last();
            else if (ctrl && k->key() == Qt::Key_Home && ds->hasEarlierRows())
                ds->first();
            else if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp) && m_view->currentIndex().row() <= 0)
                lerAnteriores(m_view, m_model);
        });
        return false;
    }

private:
    QAbstractItemView *m_view;
    QPointer<GridModel> m_model; // a window may drop its model before its grid
};

} // namespace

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
        m_connections << conectar(m_ds.data(), &DataSet::rowsAboutToBePrepended, this,
            [this](int count) { beginInsertRows({}, 0, count - 1); });
        m_connections << conectar(m_ds.data(), &DataSet::rowsPrepended, this, [this] { endInsertRows(); });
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
    view->installEventFilter(new TeclasDaGrade(view, model));
    // The scroll bar dragged to its end reads the last rows; moved to its
    // top over the last rows, the ones before them. After the bar's own
    // move, so the view is not reset under it.
    QScrollBar *barra = view->verticalScrollBar();
    conectar(barra, &QScrollBar::actionTriggered, view, [view, model = QPointer<GridModel>(model), barra] {
        DataSet *ds = navegavel(model);
        if (!ds)
            return;
        if (barra->isSliderDown() && barra->sliderPosition() >= barra->maximum() && !ds->allFetched())
            QTimer::singleShot(0, view, Sinais::guardar(view, [model] {
                if (DataSet *d = navegavel(model); d && !d->allFetched())
                    d->last();
            }));
        else if (barra->sliderPosition() <= barra->minimum() && ds->hasEarlierRows())
            QTimer::singleShot(0, view, Sinais::guardar(view, [view, model] { lerAnteriores(view, model); }));
    });
    // A dataset that moves (search, sort, save, delete) moves the view's
    // selection, even one the model is given after this call.
    conectar(model, &GridModel::currentRowChanged, view, [view, model](int row) {
        if (row < 0 || row >= model->rowCount())
            return;
        if (view->currentIndex().row() != row)
            view->setCurrentIndex(model->index(row, std::max(0, view->currentIndex().column())));
    });
}
