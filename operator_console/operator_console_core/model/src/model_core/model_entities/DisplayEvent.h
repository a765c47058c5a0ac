#pragma once

#include "model_core/model_entities/DisplayEventSeverity.h"

#include <QString>

// One entry of the display-event list. Each event made from a text takes the
// next number of one process-wide counter (the first is 1) and the current
// time; the null event has id 0 and takes no number.
class DisplayEvent
{
public:
    DisplayEvent() = default;
    DisplayEvent(const QString& text, DisplayEventSeverity severity);

    bool isNull() const { return m_isNull; }
    qint64 displayEventId() const { return m_displayEventId; }
    const QString& text() const { return m_text; }
    DisplayEventSeverity severity() const { return m_severity; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }

    QString toString() const;

private:
    bool m_isNull = true;
    qint64 m_displayEventId = 0;
    QString m_text;
    DisplayEventSeverity m_severity = DisplayEventSeverity::Warn;
    qint64 m_createdUtcMillis = 0;
};
