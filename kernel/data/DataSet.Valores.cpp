// A field's values: converting what is set or read to the field's own type,
// the typed getters and setters, and the text a grid shows; and the values as
// the database takes them, shared by the dataset's reading and writing.
#include "DataSet.h"
#include "DataSet.Valores.h"
#include "Database.h"
#include "Errors.h"
#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QRegularExpression>

// ---------------------------------------------------------------- Field

Field::Field(DataSet *owner, int index, QString name, FieldType type, int size)
    : m_owner(owner), m_index(index), m_name(std::move(name)), m_type(type), m_size(size)
{ }

// The field keeps no value of its own. Reads and writes go through the owning dataset by column
// index, so the result follows whichever row is current.
QVariant Field::value() const { return m_owner->currentValue(m_index); }
// Conversion runs first, so a value that coerce refuses throws before the dataset is touched.
void Field::setValue(const QVariant &value) { m_owner->setCurrentValue(m_index, coerce(value)); }
bool Field::isNull() const { return value().isNull(); }
void Field::clear() { m_owner->setCurrentValue(m_index, QVariant()); }

// The single conversion to the field's type, used by setValue, by the QtSql fetch and by locate
// for its search value. Stored and searched values therefore compare in the same type. A null of
// any type comes back as a plain invalid QVariant, which drops the null's type; toSql puts it back
// from the column.
QVariant Field::coerce(const QVariant &v) const
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (m_type) {
    case FieldType::String:
    case FieldType::Memo:
        if (v.metaType().id() == QMetaType::QByteArray)
            return QString::fromUtf8(v.toByteArray());
        // canConvert alone would accept other types that can turn into Money, so the exact type is
        // checked as well.
        if (v.canConvert<Money>() && v.metaType() == QMetaType::fromType<Money>())
            return v.value<Money>().toDecimalString();
        return v.toString();
    case FieldType::Integer: {
        bool ok = false;
        // Text is trimmed and must then be a whole number: " 42 " gives 42, while "4x" or an empty
        // string leaves ok false and throws.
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
        // Already exact, so it is kept as is and not passed through text or double.
        if (v.metaType() == QMetaType::fromType<Money>())
            return v;
        if (v.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const Money m = Money::fromString(v.toString(), &ok);
            if (!ok)
                throw Exception(
                    QStringLiteral("'%1' não é um valor válido para o campo '%2'").arg(v.toString(), m_name));
            return QVariant::fromValue(m);
        }
        // Integers have their own path because a double holds whole numbers exactly only up to
        // 2^53; a larger qlonglong would lose digits there.
        if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
            return QVariant::fromValue(Money::fromInt(v.toLongLong()));
        return QVariant::fromValue(Money::fromDouble(v.toDouble()));
    }
    case FieldType::Date: {
        // A date field given a date and time keeps the day and drops the time.
        const QDate d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        // The old "no date" marker becomes null here, so the getters return an empty result for it
        // through their null checks.
        return ZeroDate::isNoDate(d) ? QVariant() : QVariant(d);
    }
    case FieldType::DateTime: {
        // A bare date becomes midnight, or the first valid moment of a day on which the clocks
        // skip midnight.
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
    // Reached only by a type that no case above names; the value passes unchanged.
    return v;
}

// Uses fixed formats and ignores the display format, unlike displayText. For dates it writes the
// same dd/MM/yyyy that setAsString reads back.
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
        // Parsed here because QVariant would read text as an ISO date, yyyy-MM-dd. An impossible
        // day such as 31/02/2024 is refused, not moved to a nearby date.
        const QDate d = QDate::fromString(value.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw Exception(QStringLiteral("'%1' não é uma data válida").arg(value));
        setValue(d);
        return;
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Money:
        // Blank text means null for these types. Passed on to coerce, an empty string would fail
        // the integer conversion and throw instead of clearing the field.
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
    // Units are divided by the scale and the fraction is cut towards zero, not rounded: an amount
    // of 2.90 gives 2 and -2.90 gives -2.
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
    // Other types go through their text form, so a float of 12.5 is read as "12.5".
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
// An invalid date is turned into an explicit null: in Qt 6 a QVariant holding an invalid QDate
// does not itself report isNull. The date-time, time and bytes setters do the same for their
// types.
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
    // No null check is needed, since a null variant converts to an empty array. Text is encoded as
    // UTF-8, matching how coerce decodes bytes for text fields.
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
    // In Qt "MM" is the month and "mm" the minutes, so a month is recognised by the slash beside
    // it. "dd/mm/yyyy hh:nn:ss" becomes "dd/MM/yyyy hh:nn:ss" here, and the "nn" step below then
    // gives "dd/MM/yyyy hh:mm:ss".
    format.replace(QStringLiteral("mm/"), QStringLiteral("MM/"));
    // Covers a month at the end of the pattern, as in "yyyy/mm", which has no slash after it.
    format.replace(QStringLiteral("/mm"), QStringLiteral("/MM"));
    format.replace(QStringLiteral("nn"), QStringLiteral("mm"));
    return format;
}
} // namespace

// Takes the value as an argument instead of calling value(), so the text of any row can be made
// without moving the dataset.
QString Field::displayText(const QVariant &v) const
{
    if (v.isNull())
        return {};
    switch (m_type) {
    case FieldType::Money: {
        const Money m = v.value<Money>();
        // The money format only chooses between two renderings, by being empty or containing "R$";
        // the rest of its pattern is not applied.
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
        // The 'f' format avoids exponents, and the locale adds its thousands separator: 1234.5
        // reads "1.234,5".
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

// ---------------------------------------------------------------- Database values

namespace ValoresBanco {

// Used for QtSql columns only; the native cursor reports its own types. A positive precision means
// the column has decimals, so an Int with precision 2 is Money, while one with precision 0, or a
// negative value for unknown, is Integer. A text blob comes out as Blob here and doOpen changes it
// to Memo.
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
    // Sent as decimal text, so the amount never passes through a binary floating-point value.
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDecimalString();
    // The null keeps the QDate type, so the driver still knows what kind of parameter it is
    // binding.
    if (value.metaType().id() == QMetaType::QDate && ZeroDate::isNoDate(value.toDate()))
        return QVariant(QMetaType::fromType<QDate>());
    return value;
}

// Builds a converted copy with the keys unchanged, without a colon, which is the form handed to
// the native statements.
QVariantHash paraBanco(const QVariantHash &params)
{
    QVariantHash out;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        out.insert(it.key(), paraBanco(it.value()));
    return out;
}

// The query must already be prepared. Keys are given bare, so "ID" binds to ":ID", and raw values
// are fine because each is converted here.
void bindAll(QSqlQuery &q, const QVariantHash &params)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), paraBanco(it.value()));
}

// Returns the statement bound but not executed: the caller runs exec() and checks its error, and
// can still set options such as forward-only first.
QSqlQuery prepared(QSqlDatabase db, const QString &sql, const QVariantHash &params)
{
    QSqlQuery q(db);
    // Asks the driver to return high-precision numbers as strings, so they are not rounded to
    // double on reading.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        Database::raise(q.lastError());
    bindAll(q, params);
    return q;
}

} // namespace ValoresBanco

QVariant SqlDataSet::toSql(int column, const QVariant &value) const
{
    if (value.isNull()) {
        // Field values lose their type when null, so the column's type decides which typed null to
        // bind. The default sends a text null, which also suits Money because its amounts are
        // bound as text.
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
