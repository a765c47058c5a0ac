#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QUrl>

class WebResourceCache;

namespace text_message_pane_impl {

// What the widgets of one message hold beyond its display record: the
// selected range and the downloaded picture bytes with their previews. It
// lives with the message, not with a widget, so that a widget shown for
// another message and bound back later keeps the selection and fetches and
// decodes nothing again.
class TextMessageViewState : public QObject
{
public:
    // A picture decoded for showing: scaled down to a bound, with the size
    // it has as received. A null image after the bytes failed to decode.
    struct Preview
    {
        QImage m_image;
        QSize m_originalSize;
        QSize m_bound;
    };

    explicit TextMessageViewState(QObject* parent = nullptr);

    // Document positions; the range may be empty.
    bool hasSelection() const { return m_hasSelection; }
    int selectionAnchor() const { return m_selectionAnchor; }
    int selectionPosition() const { return m_selectionPosition; }
    void setSelection(int anchor, int position);
    void clearSelection();

    // The message's cache, made on first use.
    WebResourceCache* webResourceCache();
    // The bytes of a URL whose download ended well; null otherwise.
    QByteArray resourceBytes(const QUrl& url) const;

    const Preview* preview(const QUrl& url) const;
    void setPreview(const QUrl& url, const Preview& preview);
    // Marks a decode of the URL as running; false when one runs already.
    bool startDecoding(const QUrl& url);
    void endDecoding(const QUrl& url) { m_decoding.remove(url); }

    // The whole picture of a URL decoded from its bytes, for copying,
    // saving and the image view; null without bytes.
    QImage fullImage(const QUrl& url) const;

private:
    bool m_hasSelection = false;
    int m_selectionAnchor = 0;
    int m_selectionPosition = 0;
    WebResourceCache* m_webResourceCache = nullptr;
    QHash<QUrl, Preview> m_previews;
    QSet<QUrl> m_decoding;
};

} // namespace text_message_pane_impl
