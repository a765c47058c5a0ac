#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>

class QTextDocument;
class QTextFragment;
class WebResourceCache;

namespace text_message_pane_impl {

class TextMessageContentWidget;

// Supplies the pictures of a message body: for every image character whose
// name is a URL it registers the downloaded picture (decoded on the worker
// pool, scaled to the largest size it can be shown at), a placeholder while
// a file-transfer picture has no bytes, or a null image when the room's
// previews are off. Bytes and pictures are kept in the message's view state;
// a widget whose message went (its view state with it) supplies nothing
// until it is bound to another message.
class TextMessageContentWidgetResourcesWatcher : public QObject
{
public:
    explicit TextMessageContentWidgetResourcesWatcher(TextMessageContentWidget* widget);

    // Follows the widget to the message it was bound to.
    void rebind();

    // The image characters of the document in document order.
    static QList<QTextFragment> imageFragments(const QTextDocument* document);
    // The placeholder of a file-transfer picture, 245 x 140 at the widget's DPI.
    static QImage placeholderImage(const QWidget* widget);

private:
    void connectCache();
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void onWebResourceLoaded(const QUrl& url);
    void onPreviewSwitchChanged(qint64 roomId);
    void updateImages(const QList<QTextFragment>& fragments);
    void updateImagesOf(const QUrl& url);
    QImage imageFor(const QUrl& url);
    QImage pendingImage() const;
    void decode(const QUrl& url, const QByteArray& bytes);
    QSize previewBound() const;

    TextMessageContentWidget* m_widget;
    // The bound view state's cache; gone with that state.
    QPointer<WebResourceCache> m_cache;
    QMetaObject::Connection m_cacheConnection;
};

} // namespace text_message_pane_impl
