/*
 * Stores the selection, downloads, previews and running decodes of one message, the latter two
 * keyed by URL. It starts no decode for a preview itself: callers mark one with startDecoding(),
 * store the result and end it.
 */
#include "text_message_pane/impl/TextMessageViewState.h"

#include "text_message_pane/impl/PictureDecoder.h"

#include "web_resource_cache/WebResourceCache.h"

namespace text_message_pane_impl {

TextMessageViewState::TextMessageViewState(QObject* parent)
    : QObject(parent)
{
}

void TextMessageViewState::setSelection(int anchor, int position)
{
    // A flag of its own, as an empty range (anchor equal to position) counts as a selection too.
    m_hasSelection = true;
    m_selectionAnchor = anchor;
    m_selectionPosition = position;
}

void TextMessageViewState::clearSelection()
{
    m_hasSelection = false;
    m_selectionAnchor = 0;
    m_selectionPosition = 0;
}

WebResourceCache* TextMessageViewState::webResourceCache()
{
    if (!m_webResourceCache)
        m_webResourceCache = WebResourceCache::create(this);
    return m_webResourceCache;
}

QByteArray TextMessageViewState::resourceBytes(const QUrl& url) const
{
    // Asked only for URLs whose download has ended, so nothing starts here.
    return m_webResourceCache ? m_webResourceCache->resource(url, nullptr) : QByteArray();
}

const TextMessageViewState::Preview* TextMessageViewState::preview(const QUrl& url) const
{
    const auto found = m_previews.constFind(url);
    // Points into the hash, so it is valid only until the next setPreview().
    return found == m_previews.constEnd() ? nullptr : &found.value();
}

void TextMessageViewState::setPreview(const QUrl& url, const Preview& preview)
{
    m_previews.insert(url, preview);
}

bool TextMessageViewState::startDecoding(const QUrl& url)
{
    // Each true needs an endDecoding() later, or the URL is refused from then on.
    if (m_decoding.contains(url))
        return false;
    m_decoding.insert(url);
    return true;
}

QImage TextMessageViewState::fullImage(const QUrl& url) const
{
    const Preview* known = preview(url);
    if (!known || known->m_image.isNull())
        return QImage();
    // A preview that was not scaled down is already the whole picture; otherwise the bytes are
    // decoded again without a bound, before the call returns.
    if (known->m_image.size() == known->m_originalSize)
        return known->m_image;
    return PictureDecoder::decode(resourceBytes(url), QSize()).m_image;
}

} // namespace text_message_pane_impl
