/*
 * Installs itself as an event filter on the watched object, emits the chosen event types as a
 * signal and returns the receiver's answer to Qt as the filter result.
 */
#include "qtaux_core/prime/EventWatcher.h"

EventWatcher::EventWatcher(QObject* watched, const QSet<QEvent::Type>& eventTypes, QObject* parent)
    : QObject(parent)
    , m_watched(watched)
    , m_eventTypes(eventTypes)
{
    m_watched->installEventFilter(this);
}

bool EventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    Q_ASSERT(m_watched == watched);
    if (!m_eventTypes.contains(event->type()))
        return false;
    // Without a receiver this stays false and the event goes on to the object.
    bool isStopBeingHandled = false;
    emit eventReceived(event, &isStopBeingHandled);
    return isStopBeingHandled;
}
