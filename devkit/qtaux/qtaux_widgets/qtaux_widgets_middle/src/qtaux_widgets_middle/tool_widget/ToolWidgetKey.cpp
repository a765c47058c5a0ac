/*
 * Builds the identity by which open panes are found: a name, a profile name and a sub key. The
 * shorter constructors and those taking an object or numbers format their arguments into these
 * strings and delegate to the three-string constructor, where the name is checked. Equality and
 * hashing therefore need only the strings.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include "qtaux_core/prime/ToStringHelper.h"

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName)
    : ToolWidgetKey(toolWidgetName, QString(), QString())
{
}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName)
    : ToolWidgetKey(toolWidgetName, profileName, QString())
{
}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, const QString& subKey)
    : m_toolWidgetName(toolWidgetName)
    , m_profileName(profileName)
    , m_subKey(subKey)
{
    Q_ASSERT_X(!toolWidgetName.trimmed().isEmpty(), "ToolWidgetKey", "toolWidgetName is blank");
}

// The address is written in decimal: an object at address 4096 gives the profile name "[4096]" and
// an empty sub key.
ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const void* object)
    : ToolWidgetKey(toolWidgetName, QLatin1Char('[') + QString::number(quintptr(object)) + QLatin1Char(']'))
{
}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 n)
    : ToolWidgetKey(toolWidgetName, profileName, QLatin1Char('[') + QString::number(n) + QLatin1Char(']'))
{
}

// The dot keeps pairs apart: 3 and 12 give "[3.12]", while 31 and 2 give "[31.2]".
ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 a, qint64 b)
    : ToolWidgetKey(toolWidgetName, profileName,
                    QLatin1Char('[') + QString::number(a) + QLatin1Char('.') + QString::number(b) + QLatin1Char(']'))
{
}

QString ToolWidgetKey::toString() const
{
    ToStringHelper helper(QStringLiteral("ToolWidgetKey"));
    helper.add(QStringLiteral("m_toolWidgetName"), m_toolWidgetName);
    helper.add(QStringLiteral("m_profileName"), m_profileName);
    helper.add(QStringLiteral("m_subKey"), m_subKey);
    return helper.toString();
}

// The sum ignores order, so swapping profile name and sub key gives the same hash; equality still
// tells such keys apart.
size_t qHash(const ToolWidgetKey& key, size_t seed)
{
    return qHash(key.toolWidgetName(), seed) + qHash(key.profileName(), seed) + qHash(key.subKey(), seed);
}
