/*
 * Writes and reads one line of comma-separated fields and builds the integer lists on top of it.
 * joinLine() quotes just the fields that parseLine() would otherwise misread, so the two must
 * change together. parseLine() is a scanner over single characters whose state is whether a field
 * has begun and whether it is quoted. The list parsers split with parseLine() first and then
 * convert field by field.
 */
#include "qtaux_core/prime/CsvUtil.h"

#include "qtaux_core/prime/Scalars.h"

namespace csv_util_cpp {

bool needsQuotes(const QString& field)
{
    // parseLine() skips white space before a field and trims an unquoted one at its comma, so such
    // a field needs quotes to keep its blanks.
    if (field.trimmed() != field)
        return true;
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// Needs no quoting, since digits, letters and a minus sign never call for it.
template <typename Int>
QString joinNumbers(const QList<Int>& values, int base)
{
    QStringList fields;
    fields.reserve(values.size());
    for (const Int value : values)
        fields.append(QString::number(value, base));
    return fields.join(QLatin1Char(','));
}

// The converter is a parameter because each integer width has its own function in Scalars; one
// failing field rejects the whole line.
template <typename Int, typename Convert>
bool parseNumbers(const QString& line, QList<Int>* values, int base, Convert convert)
{
    QStringList fields;
    if (!CsvUtil::parseLine(line, &fields))
        return false;
    // Collected apart from the output, so a bad field halfway leaves the caller's list unchanged.
    QList<Int> parsed;
    parsed.reserve(fields.size());
    for (const QString& field : fields) {
        Int value = 0;
        if (!convert(field, &value, base))
            return false;
        parsed.append(value);
    }
    *values = parsed;
    return true;
}

} // namespace csv_util_cpp

QString CsvUtil::joinLine(const QStringList& fields)
{
    using namespace csv_util_cpp;
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        QString field = fields[i];
        if (needsQuotes(field)) {
            // Doubling comes before the outer quotes are added, or those would be doubled too: a"b
            // becomes "a""b".
            field.replace(QLatin1Char('"'), QLatin1String("\"\""));
            line += QLatin1Char('"') + field + QLatin1Char('"');
        } else {
            line += field;
        }
    }
    return line;
}

bool CsvUtil::parseLine(const QString& line, QStringList* fields)
{
    // Filled locally and handed over only at the end, so the early failures leave the caller's
    // fields alone.
    QStringList result;
    QString buffer;
    bool isInsideTheField = false;
    bool quoted = false;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        if (c.isSpace()) {
            // Inside a field white space is kept, even in an unquoted one: "a b, c" gives "a b"
            // and "c".
            if (isInsideTheField)
                buffer += c;
            ++i;
        } else if (c == QLatin1Char(',')) {
            // In a quoted field a comma is text; elsewhere it ends the field, and two commas in a
            // row give an empty field.
            if (isInsideTheField && quoted) {
                buffer += c;
            } else {
                result.append(buffer.trimmed());
                buffer.clear();
                isInsideTheField = false;
            }
            ++i;
        } else if (c == QLatin1Char('"')) {
            if (!isInsideTheField) {
                isInsideTheField = true;
                quoted = true;
                buffer.clear();
                ++i;
                continue;
            }
            if (!quoted)
                return false;
            // What follows the quote decides its meaning: another quote is an escaped one, a comma
            // or the end of the line closes the field, and anything else is malformed. In "a""b"
            // the second quote sees the third, so one quote is added and both are passed over.
            qsizetype next = i + 1;
            while (next < n && line[next].isSpace())
                ++next;
            if (next == n) {
                i = n; // the quoted field stays open and is added below
            } else if (line[next] == QLatin1Char('"')) {
                buffer += QLatin1Char('"');
                i = next + 1;
            } else if (line[next] == QLatin1Char(',')) {
                // Not trimmed, unlike an unquoted field: blanks inside quotes belong to the value.
                // The comma is consumed here as well, so it does not add another field.
                result.append(buffer);
                buffer.clear();
                isInsideTheField = false;
                quoted = false;
                i = next + 1;
            } else {
                return false;
            }
        } else {
            if (isInsideTheField) {
                buffer += c;
            } else {
                buffer = c;
                isInsideTheField = true;
            }
            ++i;
        }
    }
    // The last field has no comma after it and is added here. For "a," the buffer is empty but a
    // field came before, so the result is "a" and an empty field; a blank line adds nothing.
    if (!result.isEmpty() || !buffer.isEmpty())
        result.append(buffer);
    *fields = result;
    return true;
}

QString CsvUtil::joinIntList(const QList<qint32>& values, int base)
{
    using namespace csv_util_cpp;
    return joinNumbers(values, base);
}

QString CsvUtil::joinInt64List(const QList<qint64>& values, int base)
{
    using namespace csv_util_cpp;
    return joinNumbers(values, base);
}

bool CsvUtil::parseIntList(const QString& line, QList<qint32>* values, int base)
{
    using namespace csv_util_cpp;
    // The typed lambda fixes the width, so the 32-bit conversion decides which numbers are
    // accepted.
    return parseNumbers(line, values, base, [](QStringView field, qint32* value, int fieldBase) {
        return Scalars::toInt32(field, value, fieldBase);
    });
}

bool CsvUtil::parseInt64List(const QString& line, QList<qint64>* values, int base)
{
    using namespace csv_util_cpp;
    return parseNumbers(line, values, base, [](QStringView field, qint64* value, int fieldBase) {
        return Scalars::toInt64(field, value, fieldBase);
    });
}
