/*
 * Collects script text that arrives in pieces of any size and delivers the calls of each chunk
 * once its close tag is there. Each piece first loses its "<br>" tags, even one split between two
 * pieces, and joins the stored text; complete chunks are then cut from the front. What remains
 * waits for the next piece, up to a size limit.
 */
#include "network_core/ScriptChunkBuffer.h"

#include "network_core/HttpChannelUtil.h"

#include <QDebug>

namespace network_core_impl {

namespace script_chunk_buffer_cpp {

constexpr QStringView kBreakTag = u"<br>";
constexpr QStringView kCloseTag = u"</script>";

// The length of the longest end of text that is the start of a "<br>"
// (shorter than the whole tag).
qsizetype breakTagPrefixAtEnd(QStringView text)
{
    for (qsizetype length = qMin<qsizetype>(kBreakTag.size() - 1, text.size()); length > 0; --length) {
        if (text.endsWith(kBreakTag.left(length)))
            return length;
    }
    return 0;
}

} // namespace script_chunk_buffer_cpp

using namespace script_chunk_buffer_cpp;

bool ScriptChunkBuffer::append(QStringView piece, QStringList& calls)
{
    appendWithoutBreakTags(piece);
    qsizetype consumed = 0;
    for (;;) {
        // m_searchFrom skips text that earlier pieces already searched; once a chunk was found,
        // the search goes on behind it.
        const qsizetype closeTag = m_text.indexOf(kCloseTag, qMax(m_searchFrom, consumed));
        if (closeTag < 0)
            break;
        const qsizetype end = closeTag + kCloseTag.size();
        HttpChannelUtil::extractJavaScriptCommands(m_text.mid(consumed, end - consumed), calls);
        // Chunks are only counted here and removed together after the loop, so the remaining text
        // moves once per piece.
        consumed = end;
    }
    if (consumed > 0)
        m_text.remove(0, consumed);
    // A close tag may begin in the last few characters and end in the next
    // piece.
    m_searchFrom = qMax<qsizetype>(0, m_text.size() - (kCloseTag.size() - 1));
    if (unparsedSize() > maxUnparsedChars) {
        qCritical() << "Unparsed script text exceeds" << maxUnparsedChars << "characters; dropped"
                    << unparsedSize() << "characters.";
        clear();
        return false;
    }
    return true;
}

void ScriptChunkBuffer::appendWithoutBreakTags(QStringView piece)
{
    QString joined;
    QStringView text = piece;
    if (!m_heldBack.isEmpty()) {
        // Text held back goes in front of the new piece: "<br" followed by ">" is dropped as a
        // whole tag, while "<br" followed by "x" stays as text.
        joined = m_heldBack + piece;
        text = joined;
        m_heldBack.clear();
    }
    // A single "<" at the end is held back too, though it may turn out to begin a close tag; it
    // then joins the text with the next piece.
    const qsizetype heldBack = breakTagPrefixAtEnd(text);
    const QStringView complete = text.left(text.size() - heldBack);
    qsizetype from = 0;
    for (;;) {
        const qsizetype tag = complete.indexOf(kBreakTag, from);
        if (tag < 0)
            break;
        m_text += complete.mid(from, tag - from);
        from = tag + kBreakTag.size();
    }
    m_text += complete.mid(from);
    m_heldBack = text.right(heldBack).toString();
}

void ScriptChunkBuffer::clear()
{
    m_text.clear();
    m_heldBack.clear();
    m_searchFrom = 0;
}

} // namespace network_core_impl
