// The dataset's rows and its position: fields defined by the source,
// opening and closing, rows fetched a page at a time as they are needed,
// moving through them and finding one; and the SQL dataset's cursor in the
// connection's read transaction (or a QtSql query on the local settings
// files), with the statements run on their own.
#include "DataSet.h"
#include "DataSet.Valores.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace ValoresBanco;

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

// A cursor of a lost attachment cannot go on.
QString textoReconectado()
{
    return QStringLiteral("ATENÇÃO! A conexão com o banco de dados foi refeita. Atualize a pesquisa para ver todos os "
                          "registros.");
}

} // namespace

void SqlDataSet::closeCursor() noexcept
{
    m_comando.reset();
    if (m_foto) {
        // Read only: a commit that fails loses nothing, and the transaction
        // rolls back as it goes.
        try {
            m_foto->commit();
        } catch (...) {
        }
        m_foto.reset();
    }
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
        Fb::Transacao *leitura;
        if (m_instantaneo) {
            m_geracao = Database::generation();
            m_foto = std::make_unique<Fb::Transacao>(Database::connection(), Fb::Modo::Foto);
            leitura = m_foto.get();
        } else {
            leitura = &Database::acquireRead(&m_geracao);
            m_readHeld = true;
        }
        try {
            m_comando = std::make_unique<Fb::Comando>(*leitura, sql, paraBanco(m_params));
            m_comando->executar();
        } catch (...) {
            closeCursor();
            throw;
        }
    });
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
