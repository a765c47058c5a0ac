/*
 * Holds the process-wide emoticon source as a replaceable pointer that falls back to a source
 * without emoticons.
 */
#include "chat_server_event_handler/impl/EmoticonTagSource.h"

namespace chat_server_event_handler_impl {

namespace {

class NoEmoticons : public EmoticonTagSource
{
public:
    QString smileImgTagPattern() const override { return QString(); }
    QString emoticonIdBySmileImgTag(const QString&) const override { return QString(); }
};

const EmoticonTagSource* noEmoticons()
{
    static const NoEmoticons source;
    return &source;
}

const EmoticonTagSource*& current()
{
    // Starting with the empty source keeps instance() from returning null before any setInstance
    // call.
    static const EmoticonTagSource* pSource = noEmoticons();
    return pSource;
}

} // namespace

const EmoticonTagSource* EmoticonTagSource::instance()
{
    return current();
}

void EmoticonTagSource::setInstance(const EmoticonTagSource* pSource)
{
    // Only the pointer is stored, so a replacement must stay alive until another source is set.
    current() = pSource ? pSource : noEmoticons();
}

} // namespace chat_server_event_handler_impl
