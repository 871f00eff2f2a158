#pragma once
#include "FieldType.h"
#include "Money.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class DataSet;

// One column of a dataset: its name and type, how grids show it, and the
// value in the dataset's current row.
class Field
{
public:
    Field(DataSet *owner, int index, QString name, FieldType type, int size);

    const QString &fieldName() const { return m_name; }
    FieldType dataType() const { return m_type; }
    int index() const { return m_index; }
    int size() const { return m_size; }

    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayLabel(const QString &label) { m_label = label; }
    int displayWidth() const { return m_width; }
    void setDisplayWidth(int chars) { m_width = chars; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Where a grid shows the field among the visible ones (lower first;
    // ties keep the dataset's order).
    int displayPosition() const { return m_position < 0 ? m_index : m_position; }
    void setDisplayPosition(int position) { m_position = position; }
    // The field's place among the grid's key columns, the ones its window
    // exists to show (0 first; -1: not a key column). A grid shows them
    // first, whole, in this order, and its other columns after them; the
    // dataset's own order, which an export follows, stays as it is.
    int displayKey() const { return m_key; }
    void setDisplayKey(int rank) { m_key = rank; }
    // Display formats: "R$ ###,##0.00" and "###,##0.00" for money, date
    // patterns with dd/mm/yyyy and hh:nn:ss. Empty uses the type's default.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format) { m_format = format; }

    // Value in the current row (the edit buffer while inserting or editing).
    QVariant value() const;
    void setValue(const QVariant &value);
    bool isNull() const;
    void clear();

    QString asString() const;
    void setAsString(const QString &value);
    int asInteger() const;
    void setAsInteger(int value);
    qint64 asLargeInt() const;
    double asFloat() const;
    Money asMoney() const;
    void setAsMoney(Money value);
    QDate asDate() const;
    void setAsDate(const QDate &value);
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime &value);
    QTime asTime() const;
    void setAsTime(const QTime &value);
    QByteArray asBytes() const;
    void setAsBytes(const QByteArray &value);

    // Text the grid shows for a value of this field.
    QString displayText(const QVariant &value) const;
    QString displayText() const { return displayText(value()); }

    // Converts a value to this field's storage type (null stays null).
    QVariant coerce(const QVariant &value) const;

private:
    friend class DataSet;
    DataSet *m_owner;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    QString m_label;
    int m_width = 0;
    bool m_visible = true;
    int m_position = -1;
    int m_key = -1;
    QString m_format;
};

// The zero date of the old system (30/12/1899) means "no date": it is read
// as a null date and never written.
namespace ZeroDate {
inline QDate value() { return QDate(1899, 12, 30); }
inline bool isNoDate(const QDate &d) { return !d.isValid() || d == value(); }
} // namespace ZeroDate

// Rows with a current position and browse/insert/edit states, in the manner
// of the old dataset components. Subclasses say where rows come from and
// where posted rows go.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    using Row = QVector<QVariant>;

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // Structure
    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int index) const { return *m_fields.at(size_t(index)); }
    Field *findField(const QString &name) const;
    Field &fieldByName(const QString &name) const; // throws when missing
    QStringList fieldNames() const;

    // Opening
    void open();
    void close();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Rows and position. recNo() is 1-based; 0 when empty.
    bool isEmpty();
    int recordCount(); // fetches every row
    int fetchedCount() const { return int(m_rows.size()); }
    bool allFetched() const { return m_allFetched; }
    void fetchMore(int rows);
    void fetchAll();
    // Rows the first read after opening brings: a screenful, unless the
    // dataset is opened only to be replaced at once (then one).
    int primeiraLeitura() const { return m_primeiraLeitura; }
    void setPrimeiraLeitura(int linhas) { m_primeiraLeitura = std::max(1, linhas); }
    // Position among the rows held. After last() on a result not read to its
    // end, the rows held are its last ones (read from the end, never every
    // row): recNo() counts from the first of them, and earlier rows are read
    // as they are needed (prior(), fetchEarlier()).
    int recNo() const { return m_current < 0 ? 0 : m_current + 1; }
    // Rows before the first one held remain to be read (see last()).
    bool hasEarlierRows() const { return m_fromEnd && m_earlierRows; }
    // Reads up to `rows` rows before the first one held; they come first.
    void fetchEarlier(int rows);
    void setRecNo(int recNo);
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool locate(const QString &fieldName, const QVariant &value, Qt::CaseSensitivity cs = Qt::CaseSensitive);
    // Value of a fetched row (grids).
    QVariant rowValue(int row, int column) const;
    // The current row's values (in edit states, the edit buffer).
    const Row &currentRow() const;
    // The current row as it was read, by column name: during an edit, the
    // values before the edit's changes. An operation that reads the row
    // again compares them to find another desk's change in between.
    QVariantHash valoresLidos() const;

    // Editing
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    void refresh();
    bool modified() const { return m_modified.contains(true); }

    // Order by field names: "NOME", "NOME:D", "NOME;ID:D"; empty keeps the
    // order the rows came in. Rows from the database are sorted there (the
    // dataset reopens ordered); rows held in memory are sorted here.
    void setIndexFieldNames(const QString &names);
    QString indexFieldNames() const { return m_indexFieldNames; }

signals:
    void structureChanged(); // fields defined or cleared
    void rowsReset(); // rows replaced or reordered
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();
    void rowsAboutToBePrepended(int count); // rows read before the first one held
    void rowsPrepended();
    void rowChanged(int row);
    void currentChanged(int row); // after a scroll (-1: none)
    void stateChanged();

protected:
    // Subclass hooks.
    virtual void doOpen() = 0; // define fields, start fetching
    virtual bool doFetch(int count, std::vector<Row> &out) = 0; // false: no more rows
    virtual void doClose() { }
    virtual void doInsert(const Row &row, const QVector<bool> &assigned) = 0;
    virtual void doUpdate(const Row &oldRow, const Row &newRow, const QVector<bool> &modified) = 0;
    virtual void doDelete(const Row &row) = 0;
    // Rows counted from the end of the result: `count` rows after skipping
    // the last `skip`, the last one first. It ends any cursor reading from
    // the start. False when the source cannot read from its end.
    virtual bool doFetchFromEnd(int skip, int count, std::vector<Row> &out)
    {
        (void)skip;
        (void)count;
        (void)out;
        return false;
    }

    void defineFields(const QVector<std::tuple<QString, FieldType, int>> &defs);
    void clearRows();
    // True when the rows' source sorts them by indexFieldNames() as it opens.
    virtual bool sortsAtSource() const { return false; }
    // A post or delete reached the source; undo puts the rows and state back
    // as they were before it, should the source's transaction roll back.
    virtual void written(std::function<void()> undo) { (void)undo; }

private:
    friend class Field;
    bool ensureFetched(int row);
    void applySort();
    void reopenKeepingPosition();
    // Holds the last rows of the result, read from its end; false when the
    // source cannot read so.
    bool readTail(int rows);
    // Back to reading from the start, every row fetched.
    void leaveTail();
    // Reads the result again from its start, a screenful fetched.
    void reopenFromStart();
    void setCurrent(int row);
    void requireBrowse();
    Row &writableRow();
    QVariant currentValue(int column) const;
    void setCurrentValue(int column, const QVariant &value);

    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex;
    std::vector<Row> m_rows;
    QSet<qint64> m_insertedKeys; // IDs posted while rows were still being fetched
    Row m_buffer; // insert/edit buffer
    QVector<bool> m_modified; // per field, in the buffer
    State m_state = State::Inactive;
    int m_current = -1;
    int m_editRow = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_allFetched = true;
    bool m_fromEnd = false; // the rows held are the result's last ones
    bool m_earlierRows = false; // (from the end) rows before them remain
    int m_readFromEnd = 0; // (from the end) rows read from the end so far
    int m_primeiraLeitura = 50;
    QString m_indexFieldNames;
};

namespace Fb {
class Comando;
class Transacao;
}
class QSqlQuery;

// Rows from an SQL select, fetched as they are needed. Posting writes the
// update table (by its ID column) with bound parameters. On the school
// database, the cursor reads in the connection's shared READ COMMITTED READ
// ONLY transaction (held only while rows remain to fetch), and post and
// delete write in the running Database::Transaction (refused outside one).
class SqlDataSet : public DataSet
{
    Q_OBJECT
public:
    explicit SqlDataSet(QObject *parent = nullptr);
    ~SqlDataSet() override;
    // A QtSql connection name (the local settings files); empty means the
    // calling thread's school-database connection.
    void setConnectionName(const QString &name) { m_connectionName = name; }
    void setSQL(const QString &sql);
    const QString &sql() const { return m_sql; }
    void clearParams() { m_params.clear(); }
    void setParam(const QString &name, const QVariant &value) { m_params.insert(name, value); }
    const QVariantHash &params() const { return m_params; }
    // Base table that post and delete write, with its key column ("ID").
    void setUpdateTable(const QString &table) { m_updateTable = table; }
    const QString &updateTable() const { return m_updateTable; }
    void setKeyField(const QString &name) { m_keyField = name; }
    // Each cursor reads in a snapshot transaction of its own instead of the
    // connection's read-committed one: the statement sees the database of
    // one moment whole. A read-committed statement reads each row as it was
    // committed when reached, so a sum over a summary and its deltas could
    // meet a fold that moved figures from one to the other halfway through.
    void setInstantaneo(bool instantaneo) { m_instantaneo = instantaneo; }

    // Runs a statement that returns no rows (update, delete) with bound
    // params: in the running operation's transaction, or in one of its own.
    static void execute(const QString &sql, const QVariantHash &params = {}, const QString &connectionName = {});
    // First column of the first row of a select, or a null QVariant.
    static QVariant scalar(const QString &sql, const QVariantHash &params = {}, const QString &connectionName = {});
    // The statement text with its ORDER BY set to the given index field
    // names (see setIndexFieldNames).
    static QString orderedSql(const QString &sql, const QString &indexFieldNames);
    // The same select in the opposite order (each ORDER BY term reversed,
    // its NULLS placement too); empty when the statement has no order of its
    // own to reverse or limits its rows (FIRST, SKIP, ROWS, FETCH, OFFSET) or
    // locks them.
    static QString reversedSql(const QString &sql);

protected:
    void doOpen() override;
    bool doFetch(int count, std::vector<Row> &out) override;
    void doClose() override;
    void doInsert(const Row &row, const QVector<bool> &assigned) override;
    void doUpdate(const Row &oldRow, const Row &newRow, const QVector<bool> &modified) override;
    void doDelete(const Row &row) override;
    bool sortsAtSource() const override { return m_connectionName.isEmpty(); }
    bool doFetchFromEnd(int skip, int count, std::vector<Row> &out) override;
    void written(std::function<void()> undo) override;

private:
    bool nativo() const { return m_connectionName.isEmpty(); }
    int keyIndex() const;
    QVariant toSql(int column, const QVariant &value) const;
    // Runs a write of this dataset's table in the running operation; the
    // rows it changed.
    qint64 write(const QString &sql, const QVariantHash &params);
    void closeCursor() noexcept;
    // Opens the cursor of `sql` in the connection's read transaction.
    void openCursor(const QString &sql);
    // Reads up to `count` rows of the open cursor; false at its end.
    bool readCursor(int count, std::vector<Row> &out);
    // A refused text value gets the field's label and its length.
    [[noreturn]] void rethrowWriteError(const class EDatabaseError &error, const Row &row);

    QString m_connectionName;
    QString m_sql;
    QVariantHash m_params;
    QString m_updateTable;
    QString m_keyField = QStringLiteral("ID");
    std::unique_ptr<QSqlQuery> m_query; // local settings files
    std::unique_ptr<Fb::Comando> m_comando; // school database
    bool m_readHeld = false;
    bool m_instantaneo = false;
    std::unique_ptr<Fb::Transacao> m_foto; // the cursor's own snapshot (setInstantaneo)
    int m_geracao = -1; // the attachment the cursor reads from
    QVector<FieldType> m_types;
};

// Rows held in memory only: lists edited before they are saved.
class MemDataSet : public DataSet
{
    Q_OBJECT
public:
    explicit MemDataSet(QObject *parent = nullptr);
    // Declare fields before open() (or createDataSet()).
    void addField(const QString &name, FieldType type, int size = 0);
    void createDataSet() { open(); }
    // Removes every row, keeping the fields.
    void emptyDataSet();

protected:
    void doOpen() override;
    bool doFetch(int, std::vector<Row> &) override { return false; }
    void doInsert(const Row &, const QVector<bool> &) override { }
    void doUpdate(const Row &, const Row &, const QVector<bool> &) override { }
    void doDelete(const Row &) override { }

private:
    QVector<std::tuple<QString, FieldType, int>> m_defs;
};
