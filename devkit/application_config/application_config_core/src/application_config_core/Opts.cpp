/*
 * Stores options as text in a tree: each node has named values and named child nodes, and a slash
 * in a value's name leads into a child. The typed setters turn their value into text and pass it
 * to setString, while string lists get a child node of their own. The typed getters look the text
 * up again without creating nodes and fall back to a default when it is missing or cannot be read.
 */
#include "application_config_core/Opts.h"

#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/CsvUtil.h"
#include "qtaux_core/prime/Scalars.h"

#include <QDebug>
#include <QLocale>
#include <QMetaObject>
#include <QObject>

#include <type_traits>

namespace opts_cpp {

// Used with the C locale for both writing and reading, so month names do not depend on the user's
// language: 5 March 2024 becomes "05 Mar 2024".
const char* const kDateFormat = "dd MMM yyyy";

// Names the entry that holds a string list's length, next to the items "0", "1" and so on.
QString sizeName()
{
    return QStringLiteral("Size");
}

} // namespace opts_cpp

bool Opts::operator==(const Opts& other) const
{
    return m_values == other.m_values && m_children == other.m_children;
}

void Opts::clear()
{
    *this = Opts();
}

// Each call consumes one part of the path: "a/b/c" goes to child "a" as "b/c", then to its child
// "b" as "c", where the value is stored. Missing children are created on the way.
void Opts::setString(const QString& name, const QString& text)
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        m_values.insert(name, text);
        return;
    }
    m_children.findOrCreate(name.left(slash))->setString(name.mid(slash + 1), text);
}

QString Opts::getString(const QString& name, const QString& defaultValue) const
{
    QString text;
    return findValue(name, &text) ? text : defaultValue;
}

// Follows the same path as setString, but stops with false at the first missing child, so a lookup
// never changes the tree.
bool Opts::findValue(const QString& name, QString* text) const
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return m_values.find(name, *text);
    const Opts* next = m_children.find(name.left(slash));
    return next != nullptr && next->findValue(name.mid(slash + 1), text);
}

// Lets the number, bool, number list and rectangle getters accept text with surrounding blanks;
// getString and string list items keep theirs.
bool Opts::findStripped(const QString& name, QString* text) const
{
    if (!findValue(name, text))
        return false;
    *text = text->trimmed();
    return true;
}

void Opts::setBool(const QString& name, bool value)
{
    setString(name, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

bool Opts::getBool(const QString& name, bool defaultValue) const
{
    QString text;
    if (!findStripped(name, &text))
        return defaultValue;
    // Upper-casing after the trim makes " true " read as TRUE. Other spellings, such as "1" or
    // "yes", are logged and give the default.
    text = text.toUpper();
    if (text == QLatin1String("TRUE"))
        return true;
    if (text == QLatin1String("FALSE"))
        return false;
    qCritical() << "Invalid strValue:" << text << "; TRUE or FALSE expected.";
    return defaultValue;
}

// Shared by the numeric getters, which supply the conversion and the type name for the log. A
// missing option gives the default silently; text that the conversion refuses gives it with a log
// entry.
template <typename T, typename Convert>
T Opts::getNumber(const QString& name, T defaultValue, const char* typeName, Convert convert) const
{
    QString text;
    if (!findStripped(name, &text))
        return defaultValue;
    T value = defaultValue;
    if (convert(text, &value))
        return value;
    // An 8-bit default is logged as a number, not as a character.
    using Printed = std::conditional_t<sizeof(T) == 1, int, T>;
    qCritical() << "Cannot parse string" << text << "as " << typeName << " (found by name" << name
                << "); Default value will be returned:" << static_cast<Printed>(defaultValue) << ".";
    return defaultValue;
}

void Opts::setInt8(const QString& name, qint8 value)
{
    // The 8-bit value is promoted to int here, so 65 is stored as "65" and not as the character
    // "A".
    setString(name, QString::number(value));
}

qint8 Opts::getInt8(const QString& name, qint8 defaultValue) const
{
    return getNumber(name, defaultValue, "qint8", [](const QString& t, qint8* v) { return Scalars::toInt8(t, v); });
}

void Opts::setUInt8(const QString& name, quint8 value)
{
    setString(name, QString::number(value));
}

quint8 Opts::getUInt8(const QString& name, quint8 defaultValue) const
{
    return getNumber(name, defaultValue, "quint8", [](const QString& t, quint8* v) { return Scalars::toUInt8(t, v); });
}

void Opts::setInt16(const QString& name, qint16 value)
{
    setString(name, QString::number(value));
}

qint16 Opts::getInt16(const QString& name, qint16 defaultValue) const
{
    return getNumber(name, defaultValue, "qint16", [](const QString& t, qint16* v) { return Scalars::toInt16(t, v); });
}

void Opts::setUInt16(const QString& name, quint16 value)
{
    setString(name, QString::number(value));
}

quint16 Opts::getUInt16(const QString& name, quint16 defaultValue) const
{
    return getNumber(name, defaultValue, "quint16",
                     [](const QString& t, quint16* v) { return Scalars::toUInt16(t, v); });
}

void Opts::setInt32(const QString& name, qint32 value)
{
    setString(name, QString::number(value));
}

qint32 Opts::getInt32(const QString& name, qint32 defaultValue) const
{
    return getNumber(name, defaultValue, "qint32", [](const QString& t, qint32* v) { return Scalars::toInt32(t, v); });
}

void Opts::setUInt32(const QString& name, quint32 value)
{
    setString(name, QString::number(value));
}

quint32 Opts::getUInt32(const QString& name, quint32 defaultValue) const
{
    return getNumber(name, defaultValue, "quint32",
                     [](const QString& t, quint32* v) { return Scalars::toUInt32(t, v); });
}

void Opts::setInt64(const QString& name, qint64 value)
{
    setString(name, QString::number(value));
}

qint64 Opts::getInt64(const QString& name, qint64 defaultValue) const
{
    return getNumber(name, defaultValue, "qint64", [](const QString& t, qint64* v) { return Scalars::toInt64(t, v); });
}

void Opts::setUInt64(const QString& name, quint64 value)
{
    setString(name, QString::number(value));
}

quint64 Opts::getUInt64(const QString& name, quint64 defaultValue) const
{
    return getNumber(name, defaultValue, "quint64",
                     [](const QString& t, quint64* v) { return Scalars::toUInt64(t, v); });
}

// Going through setDouble limits the text to six significant digits, which hides the noise of
// widening: 0.1f is stored as "0.1".
void Opts::setFloat(const QString& name, float value)
{
    setDouble(name, static_cast<double>(value));
}

float Opts::getFloat(const QString& name, float defaultValue) const
{
    return getNumber(name, defaultValue, "float", [](const QString& t, float* v) { return Scalars::toFloat(t, v); });
}

void Opts::setDouble(const QString& name, double value)
{
    // Six significant digits are kept, with an exponent where that is shorter: 0.5 gives "0.5" and
    // 1234567 gives "1.23457e+06". A value with more digits therefore reads back rounded.
    setString(name, QString::number(value, 'g', 6));
}

double Opts::getDouble(const QString& name, double defaultValue) const
{
    return getNumber(name, defaultValue, "double", [](const QString& t, double* v) { return Scalars::toDouble(t, v); });
}

// Writes the list as a child node: "x" and "y" become Size = 2, 0 = "x" and 1 = "y". Separate
// entries let an item contain any character without a separator to escape.
void Opts::setStringList(const QString& name, const QStringList& value)
{
    Opts* list = child(name);
    // Removes the items of an earlier, longer list, which would otherwise stay in the node beyond
    // the new size.
    list->clear();
    list->setInt32(opts_cpp::sizeName(), static_cast<qint32>(value.size()));
    for (int i = 0; i < value.size(); ++i)
        list->setString(QString::number(i), value[i]);
}

QStringList Opts::getStringList(const QString& name, const QStringList& defaultValue) const
{
    const Opts* list = m_children.find(name);
    if (list == nullptr)
        return defaultValue;
    // -1 stands for a size that is missing or unreadable. A stored size of 0 is a real value and
    // gives an empty list, not the default.
    const qint32 size = list->getInt32(opts_cpp::sizeName(), -1);
    if (size == -1)
        return defaultValue;
    QStringList items;
    for (qint32 i = 0; i < size; ++i) {
        QString item;
        // One missing item rejects the whole list, so callers never receive a partial one.
        if (!list->findValue(QString::number(i), &item))
            return defaultValue;
        items.append(item);
    }
    return items;
}

// The list counterpart of getNumber: the whole list is one text value, parsed in a single step.
// The join function only serves to print the default in the log.
template <typename T, typename Parse, typename Join>
QList<T> Opts::getNumberList(const QString& name, const QList<T>& defaultValue, const char* typeName, Parse parse,
                             Join join) const
{
    QString text;
    if (!findStripped(name, &text))
        return defaultValue;
    QList<T> numbers;
    if (parse(text, &numbers))
        return numbers;
    qCritical() << "Cannot deserialize " << typeName << "list from string" << text << "(found by name" << name << ");"
                << "Default value will be returned:" << join(defaultValue) << ".";
    return defaultValue;
}

void Opts::setInt32List(const QString& name, const QList<int>& value)
{
    setString(name, CsvUtil::joinIntList(value));
}

QList<int> Opts::getInt32List(const QString& name, const QList<int>& defaultValue) const
{
    return getNumberList(
        name, defaultValue, "qint32", [](const QString& t, QList<int>* v) { return CsvUtil::parseIntList(t, v); },
        [](const QList<int>& v) { return CsvUtil::joinIntList(v); });
}

void Opts::setInt64List(const QString& name, const QList<qint64>& value)
{
    setString(name, CsvUtil::joinInt64List(value));
}

QList<qint64> Opts::getInt64List(const QString& name, const QList<qint64>& defaultValue) const
{
    return getNumberList(
        name, defaultValue, "qint64", [](const QString& t, QList<qint64>* v) { return CsvUtil::parseInt64List(t, v); },
        [](const QList<qint64>& v) { return CsvUtil::joinInt64List(v); });
}

// Stored as a list of four integers in the order x, y, width, height, which getRect relies on.
void Opts::setRect(const QString& name, const QRect& value)
{
    setInt32List(name, {value.x(), value.y(), value.width(), value.height()});
}

QRect Opts::getRect(const QString& name, const QRect& defaultValue) const
{
    QString text;
    QList<int> numbers;
    // Missing, unparsable and empty lists give the default without a log entry here; a parsed list
    // of another length than four is logged.
    if (!findStripped(name, &text) || !CsvUtil::parseIntList(text, &numbers) || numbers.isEmpty())
        return defaultValue;
    if (numbers.size() != 4) {
        qCritical() << "buffer.GetLength() != 4; buffer=" << qUtf8Printable(CsvUtil::joinIntList(numbers));
        return defaultValue;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void Opts::setDate(const QString& name, const QDate& value)
{
    // An invalid date is written as empty text, which getDate reads back as an invalid date.
    setString(name, value.isValid() ? QLocale::c().toString(value, QLatin1String(opts_cpp::kDateFormat)) : QString());
}

// Takes no default: a missing or unreadable option gives an invalid QDate, so callers test
// isValid().
QDate Opts::getDate(const QString& name) const
{
    return QLocale::c().toDate(getString(name, QString()), QLatin1String(opts_cpp::kDateFormat));
}

// Gives access to the node inside the tree, creating it if needed, so changes through the pointer
// take effect here. The getChild methods return a copy and create nothing.
Opts* Opts::child(const QString& name)
{
    return m_children.findOrCreate(name);
}

Opts Opts::getChild(const QString& name, const Opts& defaultValue) const
{
    const Opts* found = m_children.find(name);
    return found != nullptr ? *found : defaultValue;
}

Opts Opts::getChild(const QObject* classNameAsKey, const Opts& defaultValue) const
{
    OC_ASSERT(classNameAsKey != nullptr);
    // The meta-object gives the object's run-time class, so a derived class that declares Q_OBJECT
    // gets its own key even when it is passed as a base pointer.
    return getChild(QString::fromLatin1(classNameAsKey->metaObject()->className()), defaultValue);
}

QString Opts::toString() const
{
    return QStringLiteral("Opts[m_values={") + m_values.toString() + QStringLiteral(", m_children=")
        + m_children.toString() + QLatin1Char(']');
}

QJsonObject Opts::toJson() const
{
    QJsonObject json;
    for (const OptsValues::Pair& pair : m_values.pairs()) {
        // A value with a secret name is left out altogether, key included, so the output does not
        // show that it exists.
        if (!isSecretName(pair.first))
            json.insert(pair.first, pair.second);
    }
    m_children.toJson(&json);
    return json;
}

// Judges by the name alone, never by the value, and matches anywhere in it: "dbPassword" and
// "PASSWD_OLD" both count as secret.
bool Opts::isSecretName(const QString& name)
{
    return name.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("passwd"), Qt::CaseInsensitive);
}
