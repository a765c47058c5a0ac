/*
 * Appends entries to a capped list, drops the oldest beyond the cap, and reports additions and
 * removals in one event.
 */
#include "model_core/DisplayEventList.h"

#include "model_core/model_events/ConsoleModelEvents.h"

DisplayEventList::DisplayEventList(QObject* parent)
    : QObject(parent)
{
}

void DisplayEventList::addDisplayEvent(const QString& text, DisplayEventSeverity severity)
{
    const DisplayEvent displayEvent(text, severity);
    m_displayEvents.append(displayEvent);
    QList<qint64> removedIds;
    // With 1024 entries held, one more makes 1025, so the first is taken off and its id kept for
    // the event.
    while (m_displayEvents.size() > kMaxDisplayEvents) {
        removedIds.append(m_displayEvents.takeFirst().displayEventId());
    }
    emit modelEvent(DisplayEventListUpdatedModelEvent({displayEvent.displayEventId()}, removedIds));
}

// An id already dropped by the cap yields a default-constructed DisplayEvent.
DisplayEvent DisplayEventList::displayEventById(qint64 displayEventId) const
{
    for (const DisplayEvent& displayEvent : m_displayEvents) {
        if (displayEvent.displayEventId() == displayEventId) {
            return displayEvent;
        }
    }
    return DisplayEvent();
}
