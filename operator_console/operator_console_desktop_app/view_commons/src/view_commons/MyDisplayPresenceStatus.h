#pragma once

#include <QDebug>
#include <QMetaType>
#include <QString>

// The one word shown for the state of the own login, composed from the
// network's state and the operator's own presence.
class MyDisplayPresenceStatus
{
public:
    enum Value
    {
        Offline = 0,
        ChoosingServer = 1,
        Connecting = 2,
        Reconnecting = 3,
        Authenticating = 4,
        Online = 5,
        Away = 6
    };

    constexpr MyDisplayPresenceStatus(int value = Offline)
        : m_value(value)
    {
    }

    constexpr operator int() const { return m_value; }
    constexpr int value() const { return m_value; }

    // The fixed name; another value is logged and named by its number.
    QString name() const;
    // The translated text for the current display language; another value is
    // logged and shown as Offline.
    QString displayName() const;
    QString toString() const;

    // 0 to 6 give that value; another number is logged and gives Online.
    static MyDisplayPresenceStatus fromInt(int value);

    constexpr bool operator==(const MyDisplayPresenceStatus& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const MyDisplayPresenceStatus& other) const { return m_value != other.m_value; }
    constexpr bool operator<(const MyDisplayPresenceStatus& other) const { return m_value < other.m_value; }

private:
    int m_value;
};

inline QDebug operator<<(QDebug debug, const MyDisplayPresenceStatus& status)
{
    return debug << status.value();
}

Q_DECLARE_METATYPE(MyDisplayPresenceStatus)
