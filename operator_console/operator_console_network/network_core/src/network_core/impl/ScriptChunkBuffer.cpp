#include "network_core/impl/ScriptChunkBuffer.h"

#include "network_core/impl/HttpChannelUtil.h"

#include <QDebug>
#include <QtAlgorithms>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace network_core_impl {

namespace script_chunk_buffer_cpp {

    constexpr QStringView kBreakTag = u"<br>";
    constexpr QStringView kCloseTag = u"</script>";

    // Where c is in text at or after from, or -1. A body holds long stretches
    // without tags: eight code units are looked at together where the processor
    // allows.
    qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from)
    {
        const char16_t* units = text.utf16();
        const qsizetype size = text.size();
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi16(short(c));
        for (; from + 8 <= size; from += 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + from));
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted));
            if (mask != 0)
                return from + qCountTrailingZeroBits(uint(mask)) / 2;
        }
#endif
        for (; from < size; ++from) {
            if (units[from] == c)
                return from;
        }
        return -1;
    }

    // Where tag begins in text at or after from, or -1. The search runs for the
    // tag's first character, which is rare in a body, and compares from there.
    qsizetype indexOfTag(QStringView text, QStringView tag, qsizetype from)
    {
        for (;;) {
            from = indexOfChar(text, tag.front().unicode(), from);
            if (from < 0 || text.mid(from).startsWith(tag))
                return from;
            ++from;
        }
    }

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

bool ScriptChunkBuffer::append(QStringView piece, QStringList& calls)
{
    using namespace script_chunk_buffer_cpp;
    if (m_text.isEmpty() && m_heldBack.isEmpty() && indexOfTag(piece, kBreakTag, 0) < 0) {
        // The usual piece: nothing waits before it and it holds no tag to
        // delete, so its complete chunks are cut off where they lie and only
        // the unfinished rest is copied.
        qsizetype consumed = 0;
        for (;;) {
            const qsizetype closeTag = indexOfTag(piece, kCloseTag, consumed);
            if (closeTag < 0)
                break;
            const qsizetype end = closeTag + kCloseTag.size();
            HttpChannelUtil::extractJavaScriptCommands(piece.mid(consumed, end - consumed), calls);
            consumed = end;
        }
        piece = piece.mid(consumed);
        if (piece.isEmpty())
            return true;
    }
    appendWithoutBreakTags(piece);
    qsizetype consumed = 0;
    for (;;) {
        const qsizetype closeTag = indexOfTag(m_text, kCloseTag, qMax(m_searchFrom, consumed));
        if (closeTag < 0)
            break;
        const qsizetype end = closeTag + kCloseTag.size();
        HttpChannelUtil::extractJavaScriptCommands(QStringView(m_text).mid(consumed, end - consumed), calls);
        consumed = end;
    }
    if (consumed > 0) {
        m_text.remove(0, consumed);
        // The login's console state and the visitor list come as chunks of
        // megabytes; their room would otherwise stay with the stream.
        if (m_text.capacity() > keptCapacityChars && m_text.size() < m_text.capacity() / 4)
            m_text.squeeze();
    }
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
    using namespace script_chunk_buffer_cpp;
    QString joined;
    QStringView text = piece;
    if (!m_heldBack.isEmpty()) {
        joined = m_heldBack;
        joined += piece;
        text = joined;
        m_heldBack.clear();
    }
    const qsizetype heldBack = breakTagPrefixAtEnd(text);
    const QStringView complete = text.left(text.size() - heldBack);
    qsizetype from = 0;
    for (;;) {
        const qsizetype tag = indexOfTag(complete, kBreakTag, from);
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
