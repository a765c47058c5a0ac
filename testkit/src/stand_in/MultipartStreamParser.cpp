/*
 * Works as a state machine over a buffer: take() appends the new bytes and calls step() until it
 * can't go on without more data. Each step consumes bytes from the front of the buffer, so a body
 * may be cut into pieces at any point. Content passes through feedContent() into a running hash,
 * and endPart() stores the digest when the next delimiter is found. After the closing delimiter or
 * a malformed one, further data is ignored.
 */
#include "stand_in/MultipartStreamParser.h"

QByteArray MultipartStreamParser::Part::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QByteArray MultipartStreamParser::Part::dispositionParameter(const QByteArray &parameter) const
{
    const QByteArray disposition = header("Content-Disposition");
    // The leading "; " keeps "name" from matching inside "filename". The value ends at the next
    // quote, and without one the parameter counts as absent.
    const QByteArray key = "; " + parameter + "=\"";
    const qsizetype start = disposition.indexOf(key);
    if (start < 0)
        return QByteArray();
    const qsizetype valueStart = start + key.size();
    const qsizetype end = disposition.indexOf('"', valueStart);
    return end < 0 ? QByteArray() : disposition.mid(valueStart, end - valueStart);
}

MultipartStreamParser::MultipartStreamParser(const QByteArray &boundary)
    : m_delimiter("--" + boundary)
{
}

QByteArray MultipartStreamParser::boundaryOf(const QByteArray &contentType)
{
    const QByteArray key = "boundary=";
    const qsizetype start = contentType.indexOf(key);
    if (start < 0)
        return QByteArray();
    // Cuts off later parameters before the quotes: from boundary="ab"; charset=x the first cut
    // leaves "ab" in quotes, the last one ab.
    QByteArray boundary = contentType.mid(start + key.size());
    const qsizetype semicolon = boundary.indexOf(';');
    if (semicolon >= 0)
        boundary.truncate(semicolon);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    return boundary;
}

void MultipartStreamParser::take(const QByteArray &data)
{
    if (m_state == State::Done || m_malformed)
        return;
    m_buffer += data;
    while (step()) {
    }
}

bool MultipartStreamParser::step()
{
    switch (m_state) {
    case State::Preamble: {
        const qsizetype at = m_buffer.indexOf(m_delimiter);
        if (at < 0) {
            // The delimiter may be split between two calls, so the end of the buffer stays and
            // only older preamble bytes are dropped.
            m_buffer = m_buffer.right(m_delimiter.size());
            return false;
        }
        m_buffer.remove(0, at + m_delimiter.size());
        m_state = State::AfterDelimiter;
        return true;
    }
    case State::AfterDelimiter:
        // Two bytes decide: "--" ends the body, a line break starts a part, anything else is
        // malformed.
        if (m_buffer.size() < 2)
            return false;
        if (m_buffer.startsWith("--")) {
            m_state = State::Done;
            m_buffer.clear();
            return false;
        }
        if (!m_buffer.startsWith("\r\n")) {
            m_malformed = true;
            return false;
        }
        m_buffer.remove(0, 2);
        m_parts.append(Part());
        // One hash object serves all parts in turn, so it must start afresh here.
        m_hash.reset();
        m_state = State::Headers;
        return true;
    case State::Headers: {
        qsizetype end = -1;
        qsizetype skip = 0;
        // A part without headers has its blank line at once, so there is no double line break to
        // search for.
        if (m_buffer.startsWith("\r\n")) {
            end = 0;
            skip = 2;
        } else {
            end = m_buffer.indexOf("\r\n\r\n");
            skip = 4;
        }
        if (end < 0)
            return false;
        // Splitting at '\n' leaves a '\r' that trimmed() removes. Lines without a name before the
        // colon are skipped, and further colons stay in the value.
        for (const QByteArray &line : m_buffer.left(end).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            if (colon > 0)
                m_parts.last().headers.append({trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed()});
        }
        m_buffer.remove(0, end + skip);
        m_state = State::Content;
        return true;
    }
    case State::Content: {
        // The line break before a delimiter belongs to the delimiter, so it must not reach the
        // size or the hash.
        const QByteArray closing = "\r\n" + m_delimiter;
        const qsizetype at = m_buffer.indexOf(closing);
        if (at < 0) {
            // Keep what could still be the start of the delimiter.
            const qsizetype safe = m_buffer.size() - (closing.size() - 1);
            // With boundary "xy" the closing text has 6 bytes, so 5 are held back: of 20 buffered
            // bytes 15 are fed.
            if (safe > 0) {
                feedContent(m_buffer.left(safe));
                m_buffer.remove(0, safe);
            }
            return false;
        }
        feedContent(m_buffer.left(at));
        m_buffer.remove(0, at + closing.size());
        endPart();
        m_state = State::AfterDelimiter;
        return true;
    }
    case State::Done:
        return false;
    }
    return false;
}

void MultipartStreamParser::feedContent(const QByteArray &data)
{
    Part &part = m_parts.last();
    part.size += data.size();
    m_hash.addData(data);
    // Size and hash cover every byte, but the kept copy stops at the limit: with 65000 bytes kept,
    // a piece of 1000 adds 536.
    if (part.content.size() < KeptContentBytes)
        part.content += data.left(KeptContentBytes - part.content.size());
}

void MultipartStreamParser::endPart()
{
    // Until this point sha256 is empty, which marks a part that was cut off.
    m_parts.last().sha256 = m_hash.result();
}
