/*
 * Stamps each new display event with a number and the creation time, and formats events for logs.
 */
#include "model_core/model_entities/DisplayEvent.h"

#include "qtaux_core/time/WallClock.h"

namespace display_event_cpp {

qint64 s_nextDisplayEventId = 1;

} // namespace display_event_cpp

// The post-increment gives the first event id 1. Copying an event keeps its id and time, since
// only this constructor draws a number.
DisplayEvent::DisplayEvent(const QString& text, DisplayEventSeverity severity)
    : m_isNull(false)
    , m_displayEventId(display_event_cpp::s_nextDisplayEventId++)
    , m_text(text)
    , m_severity(severity)
    , m_createdUtcMillis(WallClock::nowMillis())
{
}

QString DisplayEvent::toString() const
{
    if (m_isNull) {
        return QStringLiteral("DisplayEvent[Null]");
    }
    return QStringLiteral("DisplayEvent[m_displayEventId=%1, m_text=%2, m_severity=%3, m_createdUtcMillis=%4]")
        .arg(QString::number(m_displayEventId), m_text, m_severity.toString(), QString::number(m_createdUtcMillis));
}
