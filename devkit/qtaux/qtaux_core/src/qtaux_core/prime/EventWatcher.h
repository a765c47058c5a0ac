#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

// Reports chosen events of one object through a signal; a receiver may stop
// an event before the object sees it.
class EventWatcher : public QObject
{
    Q_OBJECT

public:
    EventWatcher(QObject* watched, const QSet<QEvent::Type>& eventTypes, QObject* parent);

signals:
    // Emitted synchronously; set *isStopBeingHandled to true to filter the event out.
    void eventReceived(QEvent* event, bool* isStopBeingHandled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* m_watched;
    QSet<QEvent::Type> m_eventTypes;
};
