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

    // What text() is made of, cheap to keep (the strings are shared): made
    // into text later, the parts give the line that text() gives now.
    struct TextParts
    {
        // A part's UTF-8 size not counted yet.
        static constexpr qsizetype kUncounted = -2;

        QString secondText; // the local time's "hh:mm:ss:"
        QString method;
        QString message;
        qint64 timestamp = 0;
        int line = 0;
        LogSeverity severity;
        // What textSize() counts for the method and the message where it is
        // known already (-1: only making the text tells).
        qsizetype methodSize = kUncounted;
        qsizetype messageSize = kUncounted;
    };
    TextParts textParts() const;
    static QByteArray makeText(const TextParts& parts);
    // The size of makeText(parts) without making it; -1 where only making it
    // tells (a line break, a "[pre]" marker, a broken surrogate pair).
    static qsizetype textSize(const TextParts& parts);
    // How many texts makeText() has made in this process.
    static quint64 madeTextCount();

    static QString shortMethodNameFromSignature(const QString& signature);
    static QString severityStyle(LogSeverity severity);

private:
    static QString secondTextOf(qint64 timestamp);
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
    // Counted as parts of the text line when the event was made from a
    // message (TextParts::kUncounted otherwise).
    qsizetype m_shortMethodNameSize = TextParts::kUncounted;
    qsizetype m_messageSize = TextParts::kUncounted;
    mutable QByteArray m_text;
    mutable QString m_html;
};

Q_DECLARE_METATYPE(LogEvent)
