/*
 * Collects a flat list of alternating names and values and joins it into one bracketed line. The
 * typed add overloads only turn their value into text and pass it to the QString overload, which
 * appends exactly one pair. toString relies on that pairing and leaves the list as it is.
 */
#include "qtaux_core/prime/ToStringHelper.h"

#include "qtaux_core/prime/Assertion.h"

namespace to_string_helper_cpp {
const QString toStringSuffix = QStringLiteral(".toString()");
} // namespace to_string_helper_cpp

ToStringHelper::ToStringHelper(const QString& className, const QString& baseDescription)
    : m_className(className)
{
    if (!baseDescription.isEmpty()) {
        // The empty name keeps the pair layout and makes toString print the base text without "=".
        // It also takes index 0, so with a base description a later m_isNull entry prints as an
        // ordinary pair.
        m_data.append(QString());
        m_data.append(stripClassWrapper(baseDescription));
    }
}

void ToStringHelper::add(const QString& name, const QString& value)
{
    using namespace to_string_helper_cpp;
    if (name.endsWith(toStringSuffix))
        m_data.append(name.left(name.size() - toStringSuffix.size()));
    else
        m_data.append(name);
    m_data.append(value);
}

void ToStringHelper::add(const QString& name, bool value)
{
    add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void ToStringHelper::add(const QString& name, qint32 value)
{
    add(name, QString::number(value));
}

void ToStringHelper::add(const QString& name, qint64 value)
{
    add(name, QString::number(value));
}

void ToStringHelper::add(const QString& name, double value)
{
    // Six significant digits: 1234567.0 becomes "1.23457e+06".
    add(name, QString::number(value, 'g', 6));
}

void ToStringHelper::add(const QString& name, const char* value)
{
    add(name, QString::fromUtf8(value));
}

void ToStringHelper::add(const QString& name, const QByteArray& value)
{
    add(name, QString::fromLatin1(value.toHex()));
}

void ToStringHelper::add(const QString& name, const QSize& value)
{
    add(name, QStringLiteral("QSize[%1x%2]").arg(value.width()).arg(value.height()));
}

void ToStringHelper::add(const QString& name, const QMap<QString, QString>& value)
{
    QString text;
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        // Each entry adds at least "=", so an empty text can only mean the first entry. QMap
        // iterates in key order, which keeps the output repeatable.
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += it.key() + QLatin1Char('=') + it.value();
    }
    add(name, QLatin1Char('{') + text + QLatin1Char('}'));
}

QString ToStringHelper::toString() const
{
    OC_ASSERT(m_data.size() % 2 == 0);
    qsizetype start = 0;
    if (m_data.size() >= 2
        && (m_data[0] == QLatin1String("m_isNull") || m_data[0] == QLatin1String("isNull()"))) {
        if (m_data[1] == QLatin1String("true"))
            return m_className + QStringLiteral("[Null]");
        // A false null flag says nothing useful, so its pair is skipped.
        start = 2;
    }
    QString text;
    for (qsizetype i = start; i < m_data.size(); i += 2) {
        // Tests the text, not the index, so an unnamed empty entry, as from the base "Base[]",
        // leaves no stray comma.
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        if (!m_data[i].isEmpty())
            text += m_data[i] + QLatin1Char('=');
        text += m_data[i + 1];
    }
    return m_className + QLatin1Char('[') + text + QLatin1Char(']');
}

QString ToStringHelper::stripClassWrapper(const QString& description)
{
    const qsizetype open = description.indexOf(QLatin1Char('['));
    // Cuts at the first "[" and the last "]", so inner brackets survive: "A[b=C[1]]" gives
    // "b=C[1]". A text that starts with "[" has no class name and stays whole.
    if (open >= 1 && description.endsWith(QLatin1Char(']')))
        return description.mid(open + 1, description.size() - open - 2);
    return description;
}
