#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace network_core_impl {

// The receive buffer of an event stream: takes the body as it arrives, in
// pieces of any size, deletes its "<br>" tags and cuts off every complete
// "<script>...</script>" chunk. Each piece costs work in proportion to its
// own size: the search for the end of a chunk resumes where the last one
// stopped, and text once freed of its tags is not looked at again. A piece
// that completes its chunks without tags to delete is read where it lies;
// only an unfinished rest is copied. The calls are the same however the body
// is cut into pieces.
class ScriptChunkBuffer
{
public:
    // The most text of one unfinished chunk the buffer keeps. The largest
    // chunk a chat server sends, the company state of 100 000 operators, is
    // about 10 Mi characters; a peer that sends more without closing its
    // chunk is treated as broken.
    static constexpr qsizetype maxUnparsedChars = 32 * 1024 * 1024;
    // The room kept between chunks; more is given back when it is mostly empty.
    static constexpr qsizetype keptCapacityChars = 64 * 1024;

    // Appends a piece of the body and the calls of every chunk it completes
    // to calls. Returns false, and empties the buffer, when the unfinished
    // chunk has grown beyond maxUnparsedChars.
    bool append(QStringView piece, QStringList& calls);

    // How many characters wait for the end of their chunk.
    qsizetype unparsedSize() const { return m_text.size() + m_heldBack.size(); }
    // Those characters, "<br>" tags removed.
    QString unparsedText() const { return m_text + m_heldBack; }
    // How many characters the buffer has room for: a large chunk's room is
    // given back once the chunk is cut off, not kept for the whole stream.
    qsizetype heldCapacity() const { return m_text.capacity() + m_heldBack.capacity(); }
    void clear();

private:
    void appendWithoutBreakTags(QStringView piece);

    // Received text without its "<br>" tags, from the start of the first
    // chunk that is not complete yet.
    QString m_text;
    // The end of the last piece when it may be the start of a "<br>" that the
    // next piece completes.
    QString m_heldBack;
    // Where the search for the next "</script>" goes on.
    qsizetype m_searchFrom = 0;
};

} // namespace network_core_impl
