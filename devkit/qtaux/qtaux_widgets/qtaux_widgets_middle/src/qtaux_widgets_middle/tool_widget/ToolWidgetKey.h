#pragma once

#include <QHashFunctions>
#include <QString>

// The identity of a tool widget: its kind, the profile it belongs to and a
// sub key that tells several panes of one kind apart. Asking for a tool
// widget whose key is open raises that one instead of making a second.
class ToolWidgetKey
{
public:
    // The null key: it never finds an open tool widget.
    ToolWidgetKey() = default;
    explicit ToolWidgetKey(const QString& toolWidgetName);
    ToolWidgetKey(const QString& toolWidgetName, const QString& profileName);
    ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, const QString& subKey);
    // One pane per object: the profile name is "[<address>]".
    ToolWidgetKey(const QString& toolWidgetName, const void* object);
    ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 n);
    ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 a, qint64 b);

    const QString& toolWidgetName() const { return m_toolWidgetName; }
    const QString& profileName() const { return m_profileName; }
    const QString& subKey() const { return m_subKey; }
    bool isNull() const { return m_toolWidgetName.isNull() && m_profileName.isNull() && m_subKey.isNull(); }

    QString toString() const;

    friend bool operator==(const ToolWidgetKey& a, const ToolWidgetKey& b)
    {
        return a.m_toolWidgetName == b.m_toolWidgetName && a.m_profileName == b.m_profileName
            && a.m_subKey == b.m_subKey;
    }
    friend bool operator!=(const ToolWidgetKey& a, const ToolWidgetKey& b) { return !(a == b); }

private:
    QString m_toolWidgetName;
    QString m_profileName;
    QString m_subKey;
};

size_t qHash(const ToolWidgetKey& key, size_t seed = 0);
