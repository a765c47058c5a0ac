#pragma once

#include "network_events/NetworkEventType.h"

#include <QString>

// What the network tells its listeners. A plain value: a listener reads type()
// and then treats the object as the event class that type names (see the
// event classes beside this one); the events carry no other type information.
class NetworkEvent
{
public:
    explicit NetworkEvent(const NetworkEventType& type)
        : m_type(type)
    {
    }

    const NetworkEventType& type() const { return m_type; }

    // The type's name followed by "[..]"; the members are not shown.
    QString toString() const { return m_type.name() + QStringLiteral("[..]"); }

protected:
    NetworkEventType m_type;
};

// Reads an event as the class its type names; asserts that it is one.
template <typename Event>
const Event& networkEventCast(const NetworkEvent& event)
{
    Q_ASSERT(event.type() == NetworkEventType(Event::eventType));
    return static_cast<const Event&>(event);
}
