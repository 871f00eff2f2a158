#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include <QLocale>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <algorithm>
#include <map>

// ---------------------------------------------------------------- Field

Field::Field(DataSet *owner, int index, QString name, FieldType type, int size)
    : m_owner(owner), m_index(index), m_name(std::move(name)), m_type(type), m_size(size)
{ }

QVariant Field::value() const { return m_owner->currentValue(m_index); }
void Field::setValue(const QVariant &value) { m_owner->setCurrentValue(m_index, coerce(value)); }
bool Field::isNull() const { return value().isNull(); }
void Field::clear() { m_owner->setCurrentValue(m_index, QVariant()); }

QVariant Field::coerce(const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo:
        if (v.metaType().id() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        if (v.canConvert<Money>() && v.metaType() == QMetaType::fromType<Money>())
            return v.value<Money>().toDecimalString();
        return v.toString();
    case FieldType::Integer: {
        bool ok = false;
        const int i = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toInt(&ok) : v.toInt(&ok);
        if (!ok)
            throw Exception(
                QStringLiteral("'%1' não é um número inteiro válido para o campo '%2'").arg(v.toString(), m_name));
        return i;
    }
    case FieldType::LargeInt: {
        bool ok = false;
        const qlonglong i = v.toLongLong(&ok);
        if (!ok)
            throw Exception(
                QStringLiteral("'%1' não é um número inteiro válido para o campo '%2'").arg(v.toString(), m_name));
        return i;
    }
    case FieldType::Float:
        return v.toDouble();
    case FieldType::Money: {
        if (v.metaType() == QMetaType::fromType<Money>())
            return v;
        if (v.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const Money m = Money::fromString(v.toString(), &ok);
            if (!ok)
                throw Exception(QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(v.toString(), m_name));
            return QVariant::fromValue(m);
        }
        if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
            return QVariant::fromValue(Money::fromInt(v.toLongLong()));
        return QVariant::fromValue(Money::fromDouble(v.toDouble()));
    }
    case FieldType::Date: {
        const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return ZeroDate::isNoDate(d) ? QVariant() : QVariant(d);
    }
    case FieldType::DateTime: {
        const QDateTime dt = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        return (!dt.isValid() || dt.date() == ZeroDate::value()) ? QVariant() : QVariant(dt);
    }
    case FieldType::Time: {
        const QTime t = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldType::Boolean:
        return v.toBool();
    case FieldType::Blob:
        return v.toByteArray();
    }
    return v;
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (m_type) {
    case FieldType::Money:
        return v.value<Money>().toDecimalString();
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case FieldType::Time:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

void Field::setAsString(const QString &value)
{
    switch (m_type) {
    case FieldType::Date: {
        if (value.trimmed().isEmpty()) {
            clear();
            return;
        }
        const QDate d = QDate::fromString(value.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw Exception(QStringLiteral("'%1' não é uma data válida").arg(value));
        setValue(d);
        return;
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Money:
        if (value.trimmed().isEmpty()) {
            clear();
            return;
        }
        setValue(value);
        return;
    default:
        setValue(value);
    }
}

int Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (m_type == FieldType::Money)
        return int(v.value<Money>().units() / Money::Scale);
    return v.toInt();
}
void Field::setAsInteger(int value) { setValue(value); }
qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    return v.isNull() ? 0 : v.toLongLong();
}
double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (m_type == FieldType::Money)
        return v.value<Money>().toDouble();
    return v.toDouble();
}
Money Field::asMoney() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    if (m_type == FieldType::Money)
        return v.value<Money>();
    return Money::fromString(v.toString());
}
void Field::setAsMoney(Money value) { setValue(QVariant::fromValue(value)); }
QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
void Field::setAsDate(const QDate &value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}
void Field::setAsDateTime(const QDateTime &value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }
QTime Field::asTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
}
void Field::setAsTime(const QTime &value) { setValue(value.isValid() ? QVariant(value) : QVariant()); }
QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}
void Field::setAsBytes(const QByteArray &value) { setValue(value.isNull() ? QVariant() : QVariant(value)); }

namespace {
// Old-style date patterns (dd/mm/yyyy hh:nn:ss) to Qt's.
QString qtDatePattern(QString format)
{
    format.replace(QStringLiteral("mm/"), QStringLiteral("MM/"));
    format.replace(QStringLiteral("/mm"), QStringLiteral("/MM"));
    format.replace(QStringLiteral("nn"), QStringLiteral("mm"));
    return format;
}
} // namespace

QString Field::displayText(const QVariant &v) const
{
    if (v.isNull())
        return {};
    switch (m_type) {
    case FieldType::Money: {
        const Money m = v.value<Money>();
        if (m_format.isEmpty() || m_format.contains(QStringLiteral("R$")))
            return m.toBrl();
        return m.toBrlNumber();
    }
    case FieldType::Date:
        return v.toDate().toString(m_format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtDatePattern(m_format));
    case FieldType::DateTime:
        return v.toDateTime().toString(
            m_format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : qtDatePattern(m_format));
    case FieldType::Time:
        return v.toTime().toString(m_format.isEmpty() ? QStringLiteral("hh:mm:ss") : qtDatePattern(m_format));
    case FieldType::Float: {
        // A mark or a rate reads the Brazilian way, "6,5", whatever the
        // machine's language; the shortest form keeps every digit stored.
        static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        return brasil.toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::Memo:
        return v.toString();
    default:
        return v.toString();
    }
}

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(QObject *parent) : QObject(parent) { }
DataSet::~DataSet() = default;

Field *DataSet::findField(const QString &name) const
{
    // Names are nearly always written as stored (upper case): look them up
    // as given before making an upper-case copy.
    auto it = m_fieldIndex.constFind(name);
    if (it == m_fieldIndex.constEnd())
        it = m_fieldIndex.constFind(name.toUpper());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields.at(size_t(*it)).get();
}

Field &DataSet::fieldByName(const QString &name) const
{
    Field *f = findField(name);
    if (!f)
        throw Exception(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return *f;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const auto &f : m_fields)
        names << f->fieldName();
    return names;
}

void DataSet::defineFields(const QVector<std::tuple<QString, FieldType, int>> &defs)
{
    // Keep display settings of fields that survive a reopen.
    std::map<QString, std::unique_ptr<Field>> old;
    for (auto &f : m_fields)
        old[f->fieldName()] = std::move(f);
    m_fields.clear();
    m_fieldIndex.clear();
    for (int i = 0; i < defs.size(); ++i) {
        const auto &[name, type, size] = defs.at(i);
        auto field = std::make_unique<Field>(this, i, name, type, size);
        if (auto it = old.find(name); it != old.end() && it->second->dataType() == type) {
            const Field &was = *it->second;
            field->setDisplayLabel(was.displayLabel() == name ? QString() : was.displayLabel());
            field->setDisplayWidth(was.displayWidth());
            field->setVisible(was.visible());
            field->setDisplayFormat(was.displayFormat());
            if (was.m_position >= 0)
                field->setDisplayPosition(was.m_position);
            field->setDisplayKey(was.m_key);
        }
        m_fieldIndex.insert(name.toUpper(), i);
        m_fields.push_back(std::move(field));
    }
    emit structureChanged();
}

void DataSet::clearRows()
{
    m_rows.clear();
    m_insertedKeys.clear();
    m_current = -1;
    m_eof = m_bof = true;
    m_fromEnd = m_earlierRows = false;
    m_readFromEnd = 0;
}

void DataSet::open()
{
    if (active())
        close();
    clearRows();
    m_allFetched = false;
    doOpen();
    m_state = State::Browse;
    m_buffer.clear();
    m_modified.clear();
    if (!m_indexFieldNames.isEmpty() && !sortsAtSource())
        applySort();
    else
        ensureFetched(0);
    emit rowsReset();
    setCurrent(m_rows.empty() ? -1 : 0);
    emit stateChanged();
}

void DataSet::close()
{
    if (!active())
        return;
    doClose();
    clearRows();
    m_allFetched = true;
    m_state = State::Inactive;
    m_eof = m_bof = true;
    emit rowsReset();
    emit stateChanged();
}

bool DataSet::ensureFetched(int row)
{
    while (int(m_rows.size()) <= row && !m_allFetched) {
        std::vector<Row> batch;
        // The first read brings a screenful; after that only the rows asked
        // for (a grid asks for its next screenful itself), so stepping through
        // rows never reads past the last one wanted.
        const int want = std::max(m_rows.empty() ? m_primeiraLeitura : 1, row + 1 - int(m_rows.size()));
        if (!doFetch(want, batch))
            m_allFetched = true;
        if (!m_insertedKeys.isEmpty()) {
            // Rows posted here while the result was still being fetched are
            // listed already; the cursor may return them again.
            const Field *key = findField(QStringLiteral("ID"));
            std::erase_if(
                batch, [&](const Row &r) { return key && m_insertedKeys.contains(r.at(key->index()).toLongLong()); });
        }
        if (!batch.empty()) {
            const int first = int(m_rows.size());
            emit rowsAboutToBeAppended(first, first + int(batch.size()) - 1);
            for (auto &r : batch)
                m_rows.push_back(std::move(r));
            emit rowsAppended();
        }
    }
    return row < int(m_rows.size());
}

void DataSet::fetchMore(int rows) { ensureFetched(int(m_rows.size()) + rows - 1); }
void DataSet::fetchAll()
{
    if (hasEarlierRows())
        leaveTail();
    while (!m_allFetched)
        ensureFetched(int(m_rows.size()) + 1000);
}

bool DataSet::readTail(int rows)
{
    // Rows posted while the first ones were being read may not be visible
    // to a new read yet: those lists are read to the end as before.
    std::vector<Row> batch;
    if (!m_insertedKeys.isEmpty() || !doFetchFromEnd(0, rows, batch))
        return false;
    m_rows.clear();
    m_rows.reserve(batch.size());
    for (auto it = batch.rbegin(); it != batch.rend(); ++it)
        m_rows.push_back(std::move(*it));
    m_current = -1;
    m_allFetched = true;
    m_fromEnd = true;
    m_readFromEnd = int(m_rows.size());
    m_earlierRows = int(batch.size()) >= rows;
    emit rowsReset();
    return true;
}

void DataSet::fetchEarlier(int rows)
{
    if (!hasEarlierRows() || rows <= 0)
        return;
    std::vector<Row> batch;
    if (!doFetchFromEnd(m_readFromEnd, rows, batch)) {
        leaveTail();
        return;
    }
    m_earlierRows = int(batch.size()) >= rows;
    m_readFromEnd += int(batch.size());
    if (batch.empty())
        return;
    const int n = int(batch.size());
    emit rowsAboutToBePrepended(n);
    std::vector<Row> rowsBefore;
    rowsBefore.reserve(batch.size() + m_rows.size());
    for (auto it = batch.rbegin(); it != batch.rend(); ++it)
        rowsBefore.push_back(std::move(*it));
    for (auto &r : m_rows)
        rowsBefore.push_back(std::move(r));
    m_rows = std::move(rowsBefore);
    if (m_current >= 0)
        m_current += n;
    if (m_editRow >= 0)
        m_editRow += n;
    emit rowsPrepended();
    if (m_current >= 0)
        emit currentChanged(m_current);
}

void DataSet::reopenFromStart()
{
    doClose();
    clearRows();
    m_allFetched = false;
    doOpen();
    ensureFetched(0);
    emit rowsReset();
}

void DataSet::leaveTail()
{
    const Field *oldKey = findField(QStringLiteral("ID"));
    const QVariant keyValue = (oldKey && m_current >= 0 && m_current < int(m_rows.size()))
        ? m_rows[size_t(m_current)][oldKey->index()]
        : QVariant();
    reopenFromStart();
    while (!m_allFetched)
        ensureFetched(int(m_rows.size()) + 1000);
    int row = -1;
    const Field *key = findField(QStringLiteral("ID")); // the reopen defined the fields anew
    if (key && !keyValue.isNull())
        for (int r = 0; r < int(m_rows.size()) && row < 0; ++r)
            if (m_rows[size_t(r)][key->index()] == keyValue)
                row = r;
    setCurrent(row >= 0 ? row : (m_rows.empty() ? -1 : 0));
}

bool DataSet::isEmpty()
{
    if (m_state == State::Insert)
        return false;
    return !ensureFetched(0);
}

int DataSet::recordCount()
{
    fetchAll();
    return int(m_rows.size());
}

void DataSet::setCurrent(int row)
{
    m_current = row;
    m_bof = row <= 0;
    m_eof = row < 0 || row >= int(m_rows.size());
    if (row < 0) {
        m_bof = m_eof = true;
    }
    emit currentChanged(row);
}

void DataSet::requireBrowse()
{
    if (!active())
        throw Exception(QStringLiteral("Operação impossível: a consulta está fechada"));
    if (m_state == State::Insert || m_state == State::Edit)
        post(); // the old components posted pending edits before moving
}

void DataSet::setRecNo(int recNo)
{
    requireBrowse();
    const int row = recNo - 1;
    if (row < 0 || !ensureFetched(row))
        return;
    m_current = row;
    m_eof = m_bof = false;
    emit currentChanged(row);
}

void DataSet::first()
{
    requireBrowse();
    if (hasEarlierRows())
        reopenFromStart();
    setCurrent(ensureFetched(0) ? 0 : -1);
    m_bof = true;
}

void DataSet::next()
{
    requireBrowse();
    if (m_current < 0) {
        m_eof = true;
        return;
    }
    if (ensureFetched(m_current + 1)) {
        m_current += 1;
        m_bof = false;
        m_eof = false;
        emit currentChanged(m_current);
    } else {
        m_eof = true;
    }
}

void DataSet::prior()
{
    requireBrowse();
    if (m_current == 0 && hasEarlierRows())
        fetchEarlier(std::max(m_primeiraLeitura, 50));
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    m_current -= 1;
    m_eof = false;
    m_bof = false;
    emit currentChanged(m_current);
}

void DataSet::last()
{
    requireBrowse();
    // The last screenful is read from the end of the result (the same
    // statement in reverse order), never by fetching every row before it.
    if (!m_allFetched && !readTail(std::max(m_primeiraLeitura, 50)))
        fetchAll();
    setCurrent(m_rows.empty() ? -1 : int(m_rows.size()) - 1);
    m_eof = true;
}

bool DataSet::locate(const QString &fieldName, const QVariant &value, Qt::CaseSensitivity cs)
{
    requireBrowse();
    const QVariant target = fieldByName(fieldName).coerce(value);
    auto procurar = [&] {
        // Looked up each time: a reopen defines the fields anew.
        const int coluna = fieldByName(fieldName).index();
        for (int row = 0; ensureFetched(row); ++row) {
            const QVariant &v = m_rows[size_t(row)][coluna];
            bool equal;
            if (target.metaType().id() == QMetaType::QString)
                equal = v.toString().compare(target.toString(), cs) == 0;
            else
                equal = v == target;
            if (equal) {
                m_current = row;
                m_eof = m_bof = false;
                emit currentChanged(row);
                return true;
            }
        }
        return false;
    };
    // Holding the last rows: a row among them is found there; another is
    // looked for from the start, and when it is nowhere the last rows are
    // read again, the position kept.
    if (procurar())
        return true;
    if (!hasEarlierRows())
        return false;
    const int held = int(m_rows.size());
    const int fromEnd = m_current >= 0 ? held - m_current : 1;
    reopenFromStart();
    if (procurar())
        return true;
    doClose();
    if (readTail(held))
        setCurrent(std::max(0, int(m_rows.size()) - fromEnd));
    else
        setCurrent(m_rows.empty() ? -1 : 0);
    return false;
}

QVariant DataSet::rowValue(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= fieldCount())
        return {};
    return m_rows[size_t(row)][column];
}

QVariantHash DataSet::valoresLidos() const
{
    QVariantHash valores;
    const bool editando = m_state == State::Edit && m_editRow >= 0 && size_t(m_editRow) < m_rows.size();
    if (!editando && (m_current < 0 || size_t(m_current) >= m_rows.size()))
        return valores;
    const Row &linha = editando ? m_rows[size_t(m_editRow)] : m_rows[size_t(m_current)];
    for (int i = 0; i < fieldCount() && i < linha.size(); ++i)
        valores.insert(field(i).fieldName(), linha.at(i));
    return valores;
}

const DataSet::Row &DataSet::currentRow() const
{
    static const Row empty;
    if (m_state == State::Insert || m_state == State::Edit)
        return m_buffer;
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return empty;
    return m_rows[size_t(m_current)];
}

QVariant DataSet::currentValue(int column) const
{
    const Row &row = currentRow();
    return column < row.size() ? row.at(column) : QVariant();
}

void DataSet::setCurrentValue(int column, const QVariant &value)
{
    if (m_state != State::Insert && m_state != State::Edit)
        throw Exception(QStringLiteral("A consulta não está em edição nem em inclusão"));
    m_buffer[column] = value;
    m_modified[column] = true;
}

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
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    requireBrowse();
    if (m_current < 0 || m_current >= int(m_rows.size()))
        throw Exception(QStringLiteral("Não há registro para editar"));
    m_buffer = m_rows[size_t(m_current)];
    m_modified = QVector<bool>(fieldCount(), false);
    m_editRow = m_current;
    m_state = State::Edit;
    emit stateChanged();
}

void DataSet::post()
{
    if (m_state == State::Insert) {
        doInsert(m_buffer, m_modified); // throws: stays in insert state
        const Row buffer = m_buffer;
        const QVector<bool> modified = m_modified;
        // The new row joins the end of the rows fetched so far.
        if (!m_allFetched) {
            if (const Field *key = findField(QStringLiteral("ID")); key && !m_buffer.at(key->index()).isNull())
                m_insertedKeys.insert(m_buffer.at(key->index()).toLongLong());
        }
        m_rows.push_back(m_buffer);
        if (m_fromEnd)
            ++m_readFromEnd;
        m_state = State::Browse;
        m_buffer.clear();
        if (!m_indexFieldNames.isEmpty()) {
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
        if (m_modified.contains(true))
            doUpdate(m_rows[size_t(m_editRow)], m_buffer, m_modified);
        const Row before = m_rows[size_t(m_editRow)];
        const Row buffer = m_buffer;
        const QVector<bool> modified = m_modified;
        const int row = m_editRow;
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
    setCurrent(m_current >= 0 && m_current < int(m_rows.size()) ? m_current : (m_rows.empty() ? -1 : 0));
    emit stateChanged();
}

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
    doDelete(m_rows[size_t(m_current)]);
    const Row removed = m_rows[size_t(m_current)];
    const int at = m_current;
    m_rows.erase(m_rows.begin() + m_current);
    if (m_fromEnd)
        m_readFromEnd = std::max(0, m_readFromEnd - 1);
    emit rowsReset();
    if (m_current >= int(m_rows.size()))
        ensureFetched(m_current);
    if (m_rows.empty())
        fetchEarlier(std::max(m_primeiraLeitura, 50));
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

void DataSet::reopenKeepingPosition()
{
    // Fields are defined anew by the reopen: keep the key's value, not the field.
    const Field *oldKey = findField(QStringLiteral("ID"));
    const QVariant keyValue = (oldKey && m_current >= 0 && m_current < int(m_rows.size()))
        ? m_rows[size_t(m_current)][oldKey->index()]
        : QVariant();
    const int oldRow = m_current;
    // The row is looked for among as many rows as had been fetched, never
    // the whole table.
    const int oldFetched = std::max(int(m_rows.size()), 50);
    if (m_fromEnd) {
        // Holding the last rows: as many last rows are read again.
        const int fromEnd = oldRow >= 0 ? int(m_rows.size()) - oldRow : 1;
        doClose();
        if (readTail(oldFetched)) {
            int row = -1;
            const Field *key = findField(QStringLiteral("ID"));
            if (key && keyValue.isValid() && !keyValue.isNull())
                for (int r = 0; r < int(m_rows.size()) && row < 0; ++r)
                    if (m_rows[size_t(r)][key->index()] == keyValue)
                        row = r;
            if (row < 0 && !m_rows.empty())
                row = std::max(0, int(m_rows.size()) - fromEnd);
            setCurrent(row);
            return;
        }
    }
    doClose();
    clearRows();
    m_allFetched = false;
    doOpen();
    if (!m_indexFieldNames.isEmpty() && !sortsAtSource())
        applySort();
    else
        ensureFetched(0);
    emit rowsReset();
    int row = -1;
    const Field *key = findField(QStringLiteral("ID"));
    if (key && keyValue.isValid() && !keyValue.isNull()) {
        for (int r = 0; r < oldFetched && ensureFetched(r); ++r)
            if (m_rows[size_t(r)][key->index()] == keyValue) {
                row = r;
                break;
            }
    } else if (oldRow >= 0) {
        ensureFetched(oldRow);
        row = std::min(oldRow, int(m_rows.size()) - 1);
    }
    setCurrent(row >= 0 ? row : (m_rows.empty() ? -1 : 0));
}

void DataSet::setIndexFieldNames(const QString &names)
{
    m_indexFieldNames = names;
    if (!active())
        return;
    requireBrowse();
    if (sortsAtSource()) {
        // The source sorts: reopen ordered, on the first row.
        doClose();
        clearRows();
        m_allFetched = false;
        doOpen();
        ensureFetched(0);
        emit rowsReset();
        setCurrent(m_rows.empty() ? -1 : 0);
        return;
    }
    const Row current = (m_current >= 0 && m_current < int(m_rows.size())) ? m_rows[size_t(m_current)] : Row();
    applySort();
    emit rowsReset();
    int row = m_rows.empty() ? -1 : 0;
    if (!current.isEmpty()) {
        const auto it = std::find(m_rows.begin(), m_rows.end(), current);
        if (it != m_rows.end())
            row = int(it - m_rows.begin());
    }
    setCurrent(row);
}

namespace {
int compareValues(const QVariant &a, const QVariant &b, FieldType type)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    switch (type) {
    case FieldType::Integer:
    case FieldType::LargeInt: {
        const auto x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y);
    }
    case FieldType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y);
    }
    case FieldType::Money: {
        const Money x = a.value<Money>(), y = b.value<Money>();
        return x < y ? -1 : (x > y);
    }
    case FieldType::Date: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y);
    }
    case FieldType::DateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y);
    }
    case FieldType::Time: {
        const QTime x = a.toTime(), y = b.toTime();
        return x < y ? -1 : (x > y);
    }
    default:
        return QString::localeAwareCompare(a.toString(), b.toString());
    }
}
} // namespace

void DataSet::applySort()
{
    if (m_indexFieldNames.isEmpty() || sortsAtSource())
        return;
    struct Key
    {
        int column;
        FieldType type;
        bool descending;
    };
    QVector<Key> keys;
    for (QString part : m_indexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool descending = false;
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            descending = part.mid(colon + 1).contains(QLatin1Char('D'), Qt::CaseInsensitive);
            part = part.left(colon);
        }
        const Field &f = fieldByName(part);
        keys.push_back({f.index(), f.dataType(), descending});
    }
    fetchAll();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
        for (const Key &k : keys) {
            const int c = compareValues(a.at(k.column), b.at(k.column), k.type);
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

// ---------------------------------------------------------------- SqlDataSet

SqlDataSet::SqlDataSet(QObject *parent) : DataSet(parent) { }

SqlDataSet::~SqlDataSet() { closeCursor(); }

void SqlDataSet::setSQL(const QString &sql)
{
    m_sql = sql;
    // The base table of a plain "select ... from TABLE" is the update table.
    static const QRegularExpression fromTable(
        QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$]*)"), QRegularExpression::CaseInsensitiveOption);
    const auto match = fromTable.match(sql);
    m_updateTable = match.hasMatch() ? match.captured(1).toUpper() : QString();
}

namespace {

FieldType fieldTypeOf(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
        return f.precision() > 0 ? FieldType::Money : FieldType::Integer;
    case QMetaType::LongLong:
        return f.precision() > 0 ? FieldType::Money : FieldType::LargeInt;
    case QMetaType::Double:
        return f.precision() > 0 ? FieldType::Money : FieldType::Float;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

// Values as the database takes them: money exactly, "no date" as NULL.
QVariant paraBanco(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDecimalString();
    if (value.metaType().id() == QMetaType::QDate && ZeroDate::isNoDate(value.toDate()))
        return QVariant(QMetaType::fromType<QDate>());
    return value;
}

QVariantHash paraBanco(const QVariantHash &params)
{
    QVariantHash out;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        out.insert(it.key(), paraBanco(it.value()));
    return out;
}

void bindAll(QSqlQuery &q, const QVariantHash &params)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), paraBanco(it.value()));
}

QSqlQuery prepared(QSqlDatabase db, const QString &sql, const QVariantHash &params)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        Database::raise(q.lastError());
    bindAll(q, params);
    return q;
}

// A cursor of a lost attachment cannot go on.
QString textoReconectado()
{
    return QStringLiteral("ATENÇÃO! A conexão com o banco de dados foi refeita. Atualize a pesquisa para ver todos os "
                          "registros.");
}

const QString &identificador(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(name).hasMatch())
        throw Exception(QStringLiteral("ERRO! Nome inválido: %1").arg(name));
    return name;
}

} // namespace

QString SqlDataSet::orderedSql(const QString &sql, const QString &indexFieldNames)
{
    QStringList termos;
    for (QString part : indexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool descending = false;
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            descending = part.mid(colon + 1).contains(QLatin1Char('D'), Qt::CaseInsensitive);
            part = part.left(colon).trimmed();
        }
        termos << identificador(part).toUpper() + (descending ? QStringLiteral(" desc") : QString());
    }
    if (termos.isEmpty())
        return sql;
    const QString ordem = QStringLiteral(" order by ") + termos.join(QStringLiteral(", "));
    // The program's own plain selects of one table take the order in place
    // of theirs, so the engine can use the table's indexes; anything else
    // (joins, limits, unions) is ordered as a whole, its rows unchanged.
    static const QRegularExpression simples(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+[A-Za-z_][A-Za-z0-9_$]*"
                       "(\\s+where\\s+[^()']*?)?(\\s+order\\s+by\\s+[A-Za-z0-9_$,\\s]+)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = simples.match(sql);
    if (m.hasMatch()) {
        QString base = sql;
        if (m.capturedStart(2) >= 0)
            base.truncate(m.capturedStart(2));
        return base.trimmed() + ordem;
    }
    return QStringLiteral("select * from (") + sql + QStringLiteral(")") + ordem;
}

QString SqlDataSet::reversedSql(const QString &sql)
{
    // The statement's words and commas outside quotes, comments and
    // parentheses: the outer select's own clauses.
    struct Palavra
    {
        qsizetype inicio;
        qsizetype fim;
        QString texto;
    };
    QList<Palavra> palavras;
    QList<qsizetype> virgulas;
    QString semComentarios = sql; // the same text, comments blanked out
    const qsizetype n = sql.size();
    int nivel = 0;
    auto identificadorChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote stays inside the text.
            qsizetype j = i + 1;
            while (j < n && !(sql.at(j) == c && (j + 1 >= n || sql.at(j + 1) != c)))
                j += sql.at(j) == c ? 2 : 1;
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype ate = fim < 0 ? n : fim + 1;
            semComentarios.replace(i, ate - i, QString(ate - i, QLatin1Char(' ')));
            i = ate;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            semComentarios.replace(i, ate - i, QString(ate - i, QLatin1Char(' ')));
            i = ate;
        } else if (c == QLatin1Char('(')) {
            ++nivel;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --nivel;
            ++i;
        } else if (identificadorChar(c)) {
            qsizetype j = i;
            while (j < n && identificadorChar(sql.at(j)))
                ++j;
            if (nivel == 0)
                palavras.push_back({i, j, sql.mid(i, j - i).toUpper()});
            i = j;
        } else {
            if (nivel == 0 && c == QLatin1Char(','))
                virgulas.push_back(i);
            ++i;
        }
    }
    if (palavras.isEmpty() || palavras.first().texto != QLatin1String("SELECT"))
        return {};
    // A limit counts its rows from the start: reversed, it would take others.
    for (int k = 1; k < std::min<int>(3, int(palavras.size())); ++k)
        if (palavras.at(k).texto == QLatin1String("FIRST") || palavras.at(k).texto == QLatin1String("SKIP"))
            return {};
    int ordem = -1;
    for (int k = int(palavras.size()) - 2; k >= 0 && ordem < 0; --k)
        if (palavras.at(k).texto == QLatin1String("ORDER") && palavras.at(k + 1).texto == QLatin1String("BY"))
            ordem = k;
    if (ordem < 0)
        return {};
    static const QSet<QString> depois{QStringLiteral("ROWS"), QStringLiteral("FETCH"), QStringLiteral("OFFSET"),
        QStringLiteral("FOR"), QStringLiteral("WITH"), QStringLiteral("PLAN"), QStringLiteral("UNION")};
    for (int k = ordem + 2; k < int(palavras.size()); ++k)
        if (depois.contains(palavras.at(k).texto))
            return {};
    const qsizetype inicio = palavras.at(ordem + 1).fim;
    QStringList termos;
    qsizetype de = inicio;
    for (qsizetype v : virgulas)
        if (v > inicio) {
            termos << semComentarios.mid(de, v - de);
            de = v + 1;
        }
    termos << semComentarios.mid(de);
    static const QRegularExpression nulos(
        QStringLiteral("\\s+nulls\\s+(first|last)\\s*;*\\s*$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sentido(
        QStringLiteral("\\s+(asc|ascending|desc|descending)\\s*;*\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList invertidos;
    for (QString termo : termos) {
        termo = termo.trimmed();
        while (termo.endsWith(QLatin1Char(';')))
            termo.chop(1);
        QString nulosInvertidos;
        if (const auto m = nulos.match(termo); m.hasMatch()) {
            nulosInvertidos = m.captured(1).compare(QLatin1String("first"), Qt::CaseInsensitive) == 0
                ? QStringLiteral(" nulls last")
                : QStringLiteral(" nulls first");
            termo.truncate(m.capturedStart());
        }
        bool descendente = false;
        if (const auto m = sentido.match(termo); m.hasMatch()) {
            descendente = m.captured(1).startsWith(QLatin1String("desc"), Qt::CaseInsensitive);
            termo.truncate(m.capturedStart());
        }
        termo = termo.trimmed();
        if (termo.isEmpty())
            return {};
        // Without NULLS, nulls come first ascending and last descending: the
        // reversed order puts them at the other end, as it should.
        invertidos << termo + (descendente ? QString() : QStringLiteral(" desc")) + nulosInvertidos;
    }
    return semComentarios.left(inicio) + QLatin1Char(' ') + invertidos.join(QStringLiteral(", "));
}

void SqlDataSet::closeCursor() noexcept
{
    m_comando.reset();
    if (m_readHeld) {
        m_readHeld = false;
        Database::releaseRead(m_geracao);
    }
}

void SqlDataSet::doOpen()
{
    m_types.clear();
    QVector<std::tuple<QString, FieldType, int>> defs;
    if (!nativo()) {
        m_query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connectionName));
        m_query->setForwardOnly(true);
        m_query->setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!m_query->prepare(m_sql))
            Database::raise(m_query->lastError());
        bindAll(*m_query, m_params);
        if (!m_query->exec())
            Database::raise(m_query->lastError());
        const QSqlRecord rec = m_query->record();
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField f = rec.field(i);
            FieldType type = fieldTypeOf(f);
            // BLOB SUB_TYPE TEXT arrives as bytes; a text blob is a memo.
            if (type == FieldType::Blob && f.typeID() % 2 == 1 && f.length() == 8 && f.precision() == 1)
                type = FieldType::Memo;
            defs.push_back({f.name().toUpper(), type, f.length()});
            m_types.push_back(type);
        }
        defineFields(defs);
        return;
    }
    openCursor(indexFieldNames().isEmpty() ? m_sql : orderedSql(m_sql, indexFieldNames()));
    for (const Fb::Coluna &c : m_comando->colunas()) {
        defs.push_back({c.nome, c.tipo, c.tamanho});
        m_types.push_back(c.tipo);
    }
    defineFields(defs);
}

void SqlDataSet::openCursor(const QString &sql)
{
    Database::retrying([&] {
        closeCursor();
        Fb::Transacao &leitura = Database::acquireRead(&m_geracao);
        m_readHeld = true;
        try {
            m_comando = std::make_unique<Fb::Comando>(leitura, sql, paraBanco(m_params));
            m_comando->executar();
        } catch (...) {
            closeCursor();
            throw;
        }
    });
}

bool SqlDataSet::doFetchFromEnd(int skip, int count, std::vector<Row> &out)
{
    if (!nativo() || count <= 0 || m_types.isEmpty())
        return false;
    const QString inverso =
        reversedSql(indexFieldNames().isEmpty() ? m_sql : orderedSql(m_sql, indexFieldNames()));
    if (inverso.isEmpty())
        return false;
    // One page of the reversed statement, read whole: its cursor and the
    // read it holds end here.
    openCursor(inverso + QStringLiteral(" rows %1 to %2").arg(qint64(skip) + 1).arg(qint64(skip) + count));
    readCursor(count, out);
    closeCursor();
    return true;
}

bool SqlDataSet::doFetch(int count, std::vector<Row> &out)
{
    const int columns = int(m_types.size());
    if (!nativo()) {
        if (!m_query || !m_query->isActive())
            return false;
        for (int n = 0; n < count; ++n) {
            if (!m_query->next()) {
                if (m_query->lastError().isValid())
                    Database::raise(m_query->lastError());
                m_query->finish();
                return false;
            }
            Row row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = field(c).coerce(m_query->value(c));
            out.push_back(std::move(row));
        }
        return true;
    }
    return readCursor(count, out);
}

bool SqlDataSet::readCursor(int count, std::vector<Row> &out)
{
    const int columns = int(m_types.size());
    if (!m_comando)
        return false;
    if (m_geracao != Database::generation()) {
        // The attachment this cursor read from was lost and replaced.
        closeCursor();
        throw Exception(textoReconectado());
    }
    for (int n = 0; n < count; ++n) {
        Row row;
        bool more;
        try {
            more = m_comando->proxima(row);
        } catch (const EDatabaseError &e) {
            closeCursor();
            if (Fb::conexaoPerdida(e))
                throw Exception(textoReconectado());
            throw;
        } catch (...) {
            closeCursor();
            throw;
        }
        if (!more) {
            // Every row is here: the read transaction is not needed any more.
            closeCursor();
            return false;
        }
        // The client library hands each column over in its field's own type;
        // only the old "no date" needs reading as no date.
        for (int c = 0; c < columns; ++c) {
            const FieldType t = m_types.at(c);
            if ((t == FieldType::Date || t == FieldType::DateTime) && !row.at(c).isNull())
                row[c] = field(c).coerce(row.at(c));
        }
        out.push_back(std::move(row));
    }
    return true;
}

void SqlDataSet::doClose()
{
    m_query.reset();
    closeCursor();
}

int SqlDataSet::keyIndex() const
{
    const Field *key = findField(m_keyField);
    if (!key)
        throw Exception(QStringLiteral("Campo '%1' não encontrado").arg(m_keyField));
    return key->index();
}

QVariant SqlDataSet::toSql(int column, const QVariant &value) const
{
    if (value.isNull()) {
        switch (field(column).dataType()) {
        case FieldType::Integer:
            return QVariant(QMetaType::fromType<int>());
        case FieldType::LargeInt:
            return QVariant(QMetaType::fromType<qlonglong>());
        case FieldType::Date:
            return QVariant(QMetaType::fromType<QDate>());
        case FieldType::DateTime:
            return QVariant(QMetaType::fromType<QDateTime>());
        case FieldType::Time:
            return QVariant(QMetaType::fromType<QTime>());
        case FieldType::Blob:
            return QVariant(QMetaType::fromType<QByteArray>());
        default:
            return QVariant(QMetaType::fromType<QString>());
        }
    }
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDecimalString();
    return value;
}

void SqlDataSet::rethrowWriteError(const EDatabaseError &error, const Row &row)
{
    if (error.hasCode(Fb::Codigo::string_truncation)) {
        for (int c = 0; c < fieldCount(); ++c) {
            const Field &f = field(c);
            if (f.dataType() != FieldType::String || f.size() <= 0 || row.value(c).isNull())
                continue;
            const QString texto = row.value(c).toString();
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

qint64 SqlDataSet::write(const QString &sql, const QVariantHash &params)
{
    if (!nativo()) {
        QSqlQuery q = prepared(QSqlDatabase::database(m_connectionName), sql, params);
        if (!q.exec())
            Database::raise(q.lastError());
        return q.numRowsAffected();
    }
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
    if (nativo() && linhas == 0)
        throw EConcorrencia();
}

void SqlDataSet::doDelete(const Row &row)
{
    if (m_updateTable.isEmpty())
        throw Exception(QStringLiteral("Esta consulta não pode ser alterada"));
    const qint64 linhas = write(QStringLiteral("delete from %1 where %2 = :k").arg(m_updateTable, m_keyField),
        {{QStringLiteral("k"), row.at(keyIndex())}});
    // The row was gone already: another desk deleted it.
    if (nativo() && linhas == 0)
        throw EConcorrencia();
}

void SqlDataSet::written(std::function<void()> undo)
{
    if (nativo() && Database::currentWrite())
        Database::Transaction::onRollback([self = QPointer<SqlDataSet>(this), undo = std::move(undo)] {
            if (self)
                undo();
        });
}

void SqlDataSet::execute(const QString &sql, const QVariantHash &params, const QString &connectionName)
{
    if (connectionName.isEmpty()) {
        Database::execute(sql, paraBanco(params));
        return;
    }
    QSqlQuery q = prepared(QSqlDatabase::database(connectionName), sql, params);
    if (!q.exec())
        Database::raise(q.lastError());
}

QVariant SqlDataSet::scalar(const QString &sql, const QVariantHash &params, const QString &connectionName)
{
    if (connectionName.isEmpty())
        return Database::scalar(sql, paraBanco(params));
    QSqlQuery q = prepared(QSqlDatabase::database(connectionName), sql, params);
    q.setForwardOnly(true);
    if (!q.exec())
        Database::raise(q.lastError());
    if (!q.next())
        return {};
    return q.value(0);
}

// ---------------------------------------------------------------- MemDataSet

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
