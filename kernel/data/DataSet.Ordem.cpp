// The order of the rows and reading from the end: the last rows of a result
// read with its statement reversed (never every row before them), earlier
// rows read as they are needed, a reopen that keeps the position, and the
// order by field names, given to the source's ORDER BY or sorted in memory.
#include "DataSet.h"
#include "Errors.h"
#include <QRegularExpression>
#include <algorithm>

// ---------------------------------------------------------------- DataSet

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

namespace {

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
    auto identificadorChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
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
    // The statement's own plan walks its index in the order written: the
    // engine refuses it for the reversed order, so the reversed statement
    // leaves the choice to the engine. A plan of an earlier member of a
    // union is that member's and stays.
    QString antesDaOrdem = semComentarios.left(inicio);
    for (int k = ordem - 1; k > 0; --k) {
        if (palavras.at(k).texto == QLatin1String("UNION"))
            break;
        if (palavras.at(k).texto == QLatin1String("PLAN")) {
            const qsizetype ordemInicio = palavras.at(ordem).inicio;
            antesDaOrdem = semComentarios.left(palavras.at(k).inicio)
                + semComentarios.mid(ordemInicio, inicio - ordemInicio);
            break;
        }
    }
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
    return antesDaOrdem + QLatin1Char(' ') + invertidos.join(QStringLiteral(", "));
}

bool SqlDataSet::doFetchFromEnd(int skip, int count, std::vector<Row> &out)
{
    if (!nativo() || count <= 0 || m_types.isEmpty())
        return false;
    const QString inverso = reversedSql(indexFieldNames().isEmpty() ? m_sql : orderedSql(m_sql, indexFieldNames()));
    if (inverso.isEmpty())
        return false;
    // One page of the reversed statement, read whole: its cursor and the
    // read it holds end here.
    openCursor(inverso + QStringLiteral(" rows %1 to %2").arg(qint64(skip) + 1).arg(qint64(skip) + count));
    readCursor(count, out);
    closeCursor();
    return true;
}
