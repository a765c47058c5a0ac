#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

class LogEvent;

// Wildcard patterns, one per line of a filter text, matched against the
// start of an event's short method name.
class LogEventFilter
{
public:
    explicit LogEventFilter(const QString& filterConfig = QString());

    bool accepts(const LogEvent& event) const;
    bool acceptsName(const QString& shortMethodName) const;

    int patternCount() const { return int(m_patterns.size()); }

private:
    QList<QRegularExpression> m_patterns;
};
