#pragma once

#include "application_logger/LogEvent.h"

#include <QByteArray>
#include <QList>

namespace application_logger_impl {

// The most recent log lines within a bound of UTF-8 bytes. A line is kept as
// the parts of its event and made into text when the buffer is read; its
// size is counted as the text it makes. A copy is cheap and reads apart from
// the original.
class RecentLogBuffer
{
public:
    static constexpr qsizetype kMaxBytes = 1048576;

    void append(const LogEvent& event);
    // A line already made, with its CR LF.
    void appendText(const QByteArray& line);
    // The lines, each ending in CR LF, cut to their first maxBytes (negative:
    // all; a character may be cut).
    QByteArray text(qsizetype maxBytes) const;
    qsizetype size() const { return m_size; }

private:
    struct Line
    {
        LogEvent::TextParts parts;
        // The whole line with its CR LF where it was made at once (its parts
        // are then not kept).
        QByteArray text;
        qsizetype size = 0;
    };

    void push(Line&& line);

    QList<Line> m_lines;
    qsizetype m_size = 0;
};

} // namespace application_logger_impl
