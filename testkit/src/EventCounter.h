#pragma once

#include <QEvent>
#include <QMap>
#include <QObject>

// Counts the events of one type that each object it watches receives
// (install it as an event filter on them); it lets every event through.
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, QMap<QObject*, int>* counts)
        : m_type(type)
        , m_counts(counts)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++(*m_counts)[watched];
        return false;
    }

private:
    QEvent::Type m_type;
    QMap<QObject*, int>* m_counts;
};
