#pragma once

#include "application_logger/LogSeverity.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One logged message with its context, and its text and HTML renderings.
// The renderings are cached inside the value on first use.
class LogEvent
{
public:
    LogEvent() = default;
    LogEvent(LogSeverity severity, const QString& category, const QString& file,
             const QString& function, int line, int version, const QString& message,
             qint64 timestamp);

    static LogEvent fromMessage(QtMsgType type, const QMessageLogContext& context,
                                const QString& text);

    bool isNull() const { return m_isNull; }
    LogSeverity severity() const { return m_severity; }
    const QString& category() const { return m_category; }
    const QString& file() const { return m_file; }
    const QString& function() const { return m_function; }
    int line() const { return m_line; }
    int version() const { return m_version; }
    const QString& message() const { return m_message; }
    qint64 timestamp() const { return m_timestamp; }

    const QString& shortMethodName() const;
    // The UTF-8 text line; each line break inside the message continues on
    // an indented line, so that one event is always one entry of a log.
    const QByteArray& text() const;
    const QString& html() const;

    static QString shortMethodNameFromSignature(const QString& signature);
    static QString severityStyle(LogSeverity severity);

private:
    QString timeText() const;
    QString htmlMessage() const;

    bool m_isNull = true;
    LogSeverity m_severity;
    QString m_category;
    QString m_file;
    QString m_function;
    int m_line = 0;
    int m_version = 0;
    QString m_message;
    qint64 m_timestamp = 0;
    mutable QString m_shortMethodName;
    mutable QByteArray m_text;
    mutable QString m_html;
};

Q_DECLARE_METATYPE(LogEvent)
