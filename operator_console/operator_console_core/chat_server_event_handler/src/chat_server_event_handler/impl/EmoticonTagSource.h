#pragma once

#include <QString>

namespace chat_server_event_handler_impl {

// What message decoding needs of the emoticon table: the pattern of an
// emoticon image tag and the id of the emoticon a tag shows. Until the
// emoticon table is part of the program the process-wide source knows no
// emoticons, and tags stay as received.
class EmoticonTagSource
{
public:
    virtual ~EmoticonTagSource() = default;

    // Regular-expression pattern of an emoticon image tag; empty when no
    // emoticons are known.
    virtual QString smileImgTagPattern() const = 0;

    // The id of the emoticon that the image tag shows; empty when the tag
    // names no known emoticon.
    virtual QString emoticonIdBySmileImgTag(const QString& imgTag) const = 0;

    // The process-wide source (never null).
    static const EmoticonTagSource* instance();
    // Replaces the process-wide source (null restores the empty one); the
    // caller keeps ownership.
    static void setInstance(const EmoticonTagSource* pSource);
};

} // namespace chat_server_event_handler_impl
