/*
 * Keeps recent lines in a list whose summed sizes stay within kMaxBytes. Both append functions end
 * in push, which adds the line and drops the oldest ones; text joins what is left, making the
 * deferred lines on the way.
 */
#include "application_logger/impl/RecentLogBuffer.h"

namespace application_logger_impl {

namespace recent_log_buffer_cpp {

    const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

    // Cuts UTF-8 text to at most maxBytes without splitting a character.
    QByteArray utf8Prefix(const QByteArray& text, qsizetype maxBytes)
    {
        qsizetype end = qMin(maxBytes, text.size());
        if (end < text.size()) {
            // Steps back over continuation bytes: cutting C3 A4 at 1 would land on A4, so end
            // becomes 0 and the character goes entirely.
            while (end > 0 && (uchar(text.at(end)) & 0xc0) == 0x80)
                --end;
        }
        return text.left(end);
    }

} // namespace recent_log_buffer_cpp

void RecentLogBuffer::append(const LogEvent& event)
{
    using namespace recent_log_buffer_cpp;
    Line line;
    line.parts = event.textParts();
    const qsizetype size = LogEvent::textSize(line.parts);
    // A negative size or an over-long line goes the other way, where the text is made now and
    // measured.
    if (size >= 0 && size + kLineEnd.size() <= kMaxBytes) {
        line.size = size + kLineEnd.size();
        push(std::move(line));
        return;
    }
    appendText(LogEvent::makeText(line.parts) + kLineEnd);
}

void RecentLogBuffer::appendText(const QByteArray& line)
{
    using namespace recent_log_buffer_cpp;
    Line made;
    made.text = line;
    if (made.text.size() > kMaxBytes) {
        // An over-long line keeps its beginning instead of emptying the buffer.
        m_lines.clear();
        m_size = 0;
        made.text = utf8Prefix(made.text, kMaxBytes - kLineEnd.size()) + kLineEnd;
    }
    made.size = made.text.size();
    push(std::move(made));
}

void RecentLogBuffer::push(Line&& line)
{
    m_size += line.size;
    m_lines.append(std::move(line));
    // No pushed line is larger than kMaxBytes, so the loop ends with the new line still in the
    // list.
    while (m_size > kMaxBytes) {
        m_size -= m_lines.first().size;
        m_lines.removeFirst();
    }
}

QByteArray RecentLogBuffer::text(qsizetype maxBytes) const
{
    using namespace recent_log_buffer_cpp;
    const qsizetype wanted = maxBytes < 0 ? m_size : qMin(maxBytes, m_size);
    QByteArray text;
    text.reserve(wanted);
    // Only the lines that reach into the cut are made.
    for (const Line& line : m_lines) {
        if (text.size() >= wanted)
            break;
        if (line.text.isEmpty()) {
            text += LogEvent::makeText(line.parts);
            text += kLineEnd;
        } else {
            text += line.text;
        }
    }
    text.truncate(wanted);
    return text;
}

} // namespace application_logger_impl
