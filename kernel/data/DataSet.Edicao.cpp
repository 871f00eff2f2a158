// Editing: the insert and edit buffer, posting and deleting with the undo
// that puts the rows back should the operation's transaction roll back; and
// the SQL dataset's writes of its update table, by key, refused when another
// desk changed the row in between.
#include "DataSet.h"
#include "DataSet.Valores.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

using namespace ValoresBanco;

// ---------------------------------------------------------------- DataSet

QVariant DataSet::currentValue(int column) const
{
    // While inserting or editing, currentRow() may be shorter than the field list, so a column
    // past its end reads as null instead of failing.
    const Row &row = currentRow();
    return column < row.size() ? row.at(column) : QVariant();
}

// Changes only the buffer; the stored row stays as it was until post(). The column is marked as
// modified without comparing values, so assigning the same value again still makes doUpdate write
// and check that column.
void DataSet::setCurrentValue(int column, const QVariant &value)
{
    if (m_state != State::Insert && m_state != State::Edit)
        throw Exception(QStringLiteral("A consulta não está em edição nem em inclusão"));
    m_buffer[column] = value;
    m_modified[column] = true;
}

// Starts from a buffer of nulls with nothing marked. m_current is left alone, which is what lets
// cancel() go back to the row that was current before.
void DataSet::append()
{
    requireBrowse();
    m_buffer = Row(fieldCount());
    m_modified = QVector<bool>(fieldCount(), false);
    m_editRow = -1;
    m_state = State::Insert;
    m_eof = true;
    emit stateChanged();
}

void DataSet::edit()
{
    // A second call during an edit or insert must not refill the buffer, or the values typed so
    // far would be lost.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    requireBrowse();
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw Exception(QStringLiteral("Não há registro para editar"));
    // The buffer is a copy: m_rows keeps the row as it was read, and post() hands both to doUpdate
    // so that it can compare old and new.
    m_buffer = m_rows[size_t(m_current)];
    m_modified = QVector<bool>(fieldCount(), false);
    m_editRow = m_current;
    m_state = State::Edit;
    emit stateChanged();
}

// Sends the buffer to the database first and touches m_rows only after that succeeds, then hands
// written() a closure that reverses the change in memory. In browse state it does nothing.
void DataSet::post()
{
    if (m_state == State::Insert) {
        doInsert(m_buffer, m_modified); // throws: stays in insert state
        // Copied here because m_buffer is cleared below, while the undo closure may need the typed
        // values much later.
        const Row buffer = m_buffer;
        const QVector<bool> modified = m_modified;
        // The new row joins the end of the rows fetched so far.
        if (!m_allFetched) {
            // Remembers the ID of a row posted before the list was read to its end; while one is
            // remembered, readTail() declines to read from the end. Without an ID field, or with a
            // null ID, nothing is recorded.
            if (const Field *key = findField(QStringLiteral("ID")); key && !m_buffer.at(key->index()).isNull())
                m_insertedKeys.insert(m_buffer.at(key->index()).toLongLong());
        }
        m_rows.push_back(m_buffer);
        // fetchEarlier() uses this count as the number of rows to skip from the end. With 50 rows
        // read and one posted it becomes 51, so the next page starts at row 52 of the reversed
        // statement.
        if (m_fromEnd)
            ++m_readFromEnd;
        m_state = State::Browse;
        m_buffer.clear();
        if (!m_indexFieldNames.isEmpty()) {
            // Sorting moves the new row away from the end, so a copy is kept to find it again by
            // value and make it current.
            const Row posted = m_rows.back();
            applySort();
            emit rowsReset();
            const auto it = std::find(m_rows.begin(), m_rows.end(), posted);
            setCurrent(int(it - m_rows.begin()));
        } else {
            emit rowsReset();
            setCurrent(int(m_rows.size()) - 1);
        }
        emit stateChanged();
        // The undo looks the row up by value, not by position, since a sort or a page of earlier
        // rows may have moved it by then.
        written([this, buffer, modified] {
            // Back to inserting, the typed values kept, the row gone.
            const auto it = std::find(m_rows.begin(), m_rows.end(), buffer);
            if (it != m_rows.end())
                m_rows.erase(it);
            m_buffer = buffer;
            m_modified = modified;
            m_editRow = -1;
            m_state = State::Insert;
            emit rowsReset();
            emit stateChanged();
        });
    } else if (m_state == State::Edit) {
        // An edit that changed nothing skips the database but still returns to browse. If doUpdate
        // throws, the state and the buffer are untouched and the user can go on editing.
        if (m_modified.contains(true))
            doUpdate(m_rows[size_t(m_editRow)], m_buffer, m_modified);
        const Row before = m_rows[size_t(m_editRow)];
        const Row buffer = m_buffer;
        const QVector<bool> modified = m_modified;
        const int row = m_editRow;
        // The row is replaced in place and this method does not sort again, so a changed sort
        // column leaves it where it was.
        m_rows[size_t(m_editRow)] = m_buffer;
        m_state = State::Browse;
        m_buffer.clear();
        emit rowChanged(m_editRow);
        setCurrent(m_editRow);
        emit stateChanged();
        written([this, before, buffer, modified, row] {
            // Back to editing the row as it was stored, the typed values kept.
            if (row < 0 || row >= int(m_rows.size()))
                return;
            m_rows[size_t(row)] = before;
            m_buffer = buffer;
            m_modified = modified;
            m_editRow = row;
            m_current = row;
            m_state = State::Edit;
            emit rowChanged(row);
            emit stateChanged();
        });
    }
}

void DataSet::cancel()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return;
    m_state = State::Browse;
    m_buffer.clear();
    m_modified.clear();
    // The old position may no longer exist. If the post of a fourth row is undone, three rows
    // remain while m_current is 3, past the end, so row 0 becomes current; an empty list gives -1.
    setCurrent(m_current >= 0 && m_current < int(m_rows.size()) ? m_current : (m_rows.empty() ? -1 : 0));
    emit stateChanged();
}

// During an insert there is nothing stored to delete, so the new row is just dropped. During an
// edit the typed values are discarded first and then the stored row is deleted.
void DataSet::deleteRecord()
{
    if (m_state == State::Insert || m_state == State::Edit) {
        if (m_state == State::Insert) {
            cancel();
            return;
        }
        cancel();
    }
    if (!active() || m_current < 0 || m_current >= int(m_rows.size()))
        throw Exception(QStringLiteral("Não há registro para excluir"));
    // The database goes first: if it refuses, the exception leaves the list as it was.
    doDelete(m_rows[size_t(m_current)]);
    const Row removed = m_rows[size_t(m_current)];
    const int at = m_current;
    m_rows.erase(m_rows.begin() + m_current);
    if (m_fromEnd)
        m_readFromEnd = std::max(0, m_readFromEnd - 1);
    emit rowsReset();
    // When the last row fetched was the one removed, the next one is read, if there is one, so
    // that it takes its place.
    if (m_current >= int(m_rows.size()))
        ensureFetched(m_current);
    if (m_rows.empty())
        fetchEarlier(std::max(m_primeiraLeitura, 50));
    // Deleting index 4 of 5 rows, with no more to fetch, leaves 4 rows and makes index 3 current.
    setCurrent(m_rows.empty() ? -1 : std::min(m_current, int(m_rows.size()) - 1));
    written([this, removed, at] {
        // The row comes back where it was.
        const int row = std::min(at, int(m_rows.size()));
        m_rows.insert(m_rows.begin() + row, removed);
        emit rowsReset();
        setCurrent(row);
    });
}

void DataSet::refresh()
{
    if (!active())
        return;
    requireBrowse();
    reopenKeepingPosition();
}

// ---------------------------------------------------------------- SqlDataSet

int SqlDataSet::keyIndex() const
{
    const Field *key = findField(m_keyField);
    if (!key)
        throw Exception(QStringLiteral("Campo '%1' não encontrado").arg(m_keyField));
    return key->index();
}

// Always throws, so its callers never go on after a failed write. On a truncation error it looks
// for the first text column whose value is too long and names it; the original error codes are
// kept for whoever catches it.
void SqlDataSet::rethrowWriteError(const EDatabaseError &error, const Row &row)
{
    if (error.hasCode(Fb::Codigo::string_truncation)) {
        for (int c = 0; c < fieldCount(); ++c) {
            const Field &f = field(c);
            if (f.dataType() != FieldType::String || f.size() <= 0 || row.value(c).isNull())
                continue;
            const QString texto = row.value(c).toString();
            // Counts code points, not QString's UTF-16 units: a character outside the basic plane
            // has size 2 in a QString but counts as 1 here.
            if (texto.toUcs4().size() > f.size())
                throw EDatabaseError(QStringLiteral("ERRO! O campo %1 aceita no máximo %2 caracteres.")
                                         .arg(f.displayLabel())
                                         .arg(f.size()),
                    error.codes());
        }
        throw EDatabaseError(QStringLiteral("ERRO! Um dos valores é maior do que o campo aceita."), error.codes());
    }
    throw error;
}

// Runs a statement and returns the rows it affected. A Qt driver may answer -1 when it cannot
// tell, so callers judge the count only when nativo() is true.
qint64 SqlDataSet::write(const QString &sql, const QVariantHash &params)
{
    if (!nativo()) {
        QSqlQuery q = prepared(QSqlDatabase::database(m_connectionName), sql, params);
        if (!q.exec())
            Database::raise(q.lastError());
        return q.numRowsAffected();
    }
    // A native write needs an operation already open on entry; without one it is refused before
    // any SQL is sent.
    if (!Database::currentWrite())
        throw Exception(QStringLiteral("ERRO! Gravação fora de uma operação: nada foi gravado."));
    try {
        return Database::executeCounting(sql, paraBanco(params));
    } catch (const EDatabaseError &e) {
        // Another desk's change, committed or still open, stands in the way.
        if (Fb::conflito(e))
            throw EConcorrencia();
        throw;
    }
}

void SqlDataSet::doInsert(const Row &row, const QVector<bool> &assigned)
{
    if (m_updateTable.isEmpty())
        throw Exception(QStringLiteral("Esta consulta não pode ser alterada"));
    QStringList columns, holders;
    QVariantHash params;
    for (int c = 0; c < fieldCount(); ++c) {
        // Null columns are left out of the statement, so the database gives them their defaults.
        // With columns 0 and 2 filled, the values list is ":p0, :p2".
        if (!assigned.value(c) || row.at(c).isNull())
            continue;
        columns << field(c).fieldName();
        holders << QStringLiteral(":p%1").arg(c);
        params.insert(QStringLiteral("p%1").arg(c), toSql(c, row.at(c)));
    }
    if (columns.isEmpty())
        throw Exception(QStringLiteral("ERRO! Não há dados informados para gravar."));
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(m_updateTable, columns.join(QStringLiteral(", ")), holders.join(QStringLiteral(", ")));
    try {
        write(sql, params);
    } catch (const EDatabaseError &e) {
        rethrowWriteError(e, row);
    }
}

// Writes only the modified columns, nulls included. Changing NOME, column 3, from one text to
// another with key ID gives "set NOME = :p3 where ID = :k and NOME = :o3" on a native connection.
void SqlDataSet::doUpdate(const Row &oldRow, const Row &newRow, const QVector<bool> &modified)
{
    if (m_updateTable.isEmpty())
        throw Exception(QStringLiteral("Esta consulta não pode ser alterada"));
    const int key = keyIndex();
    QStringList sets, conferir;
    QVariantHash params;
    for (int c = 0; c < fieldCount(); ++c) {
        if (!modified.value(c))
            continue;
        const QString nome = field(c).fieldName();
        sets << QStringLiteral("%1 = :p%2").arg(nome).arg(c);
        params.insert(QStringLiteral("p%1").arg(c), toSql(c, newRow.at(c)));
        if (!nativo())
            continue;
        // The row is written only if what it changes still holds what this
        // window read: another desk's change in between is never overwritten.
        const QVariant &antes = oldRow.at(c);
        const FieldType tipo = field(c).dataType();
        // In SQL a comparison with null is never true, so an old null needs its own "is null"
        // test; with "=" the update would match no row.
        if (!antes.isNull()) {
            conferir << QStringLiteral("%1 = :o%2").arg(nome).arg(c);
            params.insert(QStringLiteral("o%1").arg(c), toSql(c, antes));
        } else if (tipo == FieldType::Date || tipo == FieldType::DateTime) {
            // The old "no date" was read as no date.
            conferir << QStringLiteral("(%1 is null or cast(%1 as date) = '1899-12-30')").arg(nome);
        } else {
            conferir << QStringLiteral("%1 is null").arg(nome);
        }
    }
    if (sets.isEmpty())
        return;
    // The key's old value is used, so the row is still found when the key itself is among the
    // modified columns.
    params.insert(QStringLiteral("k"), oldRow.at(key));
    conferir.prepend(QStringLiteral("%1 = :k").arg(m_keyField));
    const QString sql =
        QStringLiteral("update %1 set %2 where %3")
            .arg(m_updateTable, sets.join(QStringLiteral(", ")), conferir.join(QStringLiteral(" and ")));
    qint64 linhas = 0;
    try {
        linhas = write(sql, params);
    } catch (const EDatabaseError &e) {
        rethrowWriteError(e, newRow);
    }
    // No row matched: it was deleted, or one of the compared columns no longer holds the value
    // read.
    if (nativo() && linhas == 0)
        throw EConcorrencia();
}

void SqlDataSet::doDelete(const Row &row)
{
    if (m_updateTable.isEmpty())
        throw Exception(QStringLiteral("Esta consulta não pode ser alterada"));
    // The row is matched by its key alone; its other columns are not compared.
    const qint64 linhas = write(QStringLiteral("delete from %1 where %2 = :k").arg(m_updateTable, m_keyField),
        {{QStringLiteral("k"), row.at(keyIndex())}});
    // The row was gone already: another desk deleted it.
    if (nativo() && linhas == 0)
        throw EConcorrencia();
}

void SqlDataSet::written(std::function<void()> undo)
{
    // Outside a native write operation no undo is registered and the change in memory stands. The
    // closures hold a bare this, so the QPointer check keeps them from running after the dataset
    // is destroyed.
    if (nativo() && Database::currentWrite())
        Database::Transaction::onRollback([self = QPointer<SqlDataSet>(this), undo = std::move(undo)] {
            if (self)
                undo();
        });
}
