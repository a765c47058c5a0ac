#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The view shown in the centre of a main window: 0 "Chats", 1 "Team",
// 2 "Visitors", 3 "Location", 4 "Events".
class CurrentViewIndex
{
public:
    enum Value
    {
        Chats = 0,
        Team = 1,
        Visitors = 2,
        Location = 3,
        Events = 4
    };

    constexpr CurrentViewIndex(int value = Chats)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }
    // The fixed name of the value; another value is logged and named by its number.
    QString name() const;
    QString toString() const;

    // The five values in ascending order.
    static const QList<CurrentViewIndex>& values();

    constexpr bool operator==(const CurrentViewIndex& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const CurrentViewIndex& other) const { return m_value != other.m_value; }

private:
    int m_value;
};

Q_DECLARE_METATYPE(CurrentViewIndex)
