#pragma once

#include "model_core/model_entities/DisplayEvent.h"

#include <QList>
#include <QObject>

class ModelEvent;

// The running list of warnings and notices for the operator, oldest first,
// capped at 1024 entries. It survives model resets.
class DisplayEventList : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxDisplayEvents = 1024;

    explicit DisplayEventList(QObject* parent);

    void addWarning(const QString& text) { addDisplayEvent(text, DisplayEventSeverity::Warn); }
    void addInfo(const QString& text) { addDisplayEvent(text, DisplayEventSeverity::Info); }
    void addDisplayEvent(const QString& text, DisplayEventSeverity severity);
    const QList<DisplayEvent>& displayEvents() const { return m_displayEvents; }
    DisplayEvent displayEventById(qint64 displayEventId) const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    QList<DisplayEvent> m_displayEvents;
};
