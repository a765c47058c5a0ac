/*
 * Keeps the image resources of a message document up to date. When the contents change, bytes
 * arrive, a decode ends or the room's preview switch flips, the image characters concerned go
 * through updateImages(), which registers what imageFor() returns for each URL. imageFor() answers
 * at once with what is at hand and starts a decode when there are bytes but no preview; the
 * finished decode stores its picture in the view state and returns through updateImagesOf(). Only
 * the decoding runs on the pool. The widget needs a view state at construction and at rebind(), as
 * connectCache() reads the cache from it.
 */
#include "text_message_pane/impl/TextMessageContentWidgetResourcesWatcher.h"

#include "text_message_pane/impl/PictureDecoder.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageViewState.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_core/prime/BackgroundPriority.h"
#include "web_resource_cache/WebResourceCache.h"
#include "view_context/RoomToImagePreviewRelations.h"
#include "view_context/ViewContext.h"

#include <QFutureWatcher>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtMath>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initTextMessagePaneResources()
{
    // Resources linked in from a static library do not register themselves; there the icon's path
    // would not be found without this call.
    Q_INIT_RESOURCE(text_message_pane);
}

namespace text_message_pane_impl {

namespace resources_watcher_cpp {

    const SvgIcon& placeholderIcon()
    {
        // Loaded on the first call and kept; the resource has to be registered before load() opens
        // its path.
        static const SvgIcon icon = [] {
            initTextMessagePaneResources();
            SvgIcon loaded;
            loaded.load(QStringLiteral(":/text_message_pane/") + QStringLiteral("image-preview.svg"));
            return loaded;
        }();
        return icon;
    }

    // The pictures are decoded on threads of their own that give way to the GUI
    // thread: twenty large pictures at once would otherwise take every core.
    QThreadPool* decodingPool()
    {
        static QThreadPool pool;
        return &pool;
    }

    PictureDecoder::Result decodeInBackground(const QByteArray& bytes, const QSize& bound)
    {
        // Set on each run, because the pool may hand any run to a newly started thread.
        BackgroundPriority::lowerCurrentThread();
        return PictureDecoder::decode(bytes, bound);
    }

} // namespace resources_watcher_cpp

TextMessageContentWidgetResourcesWatcher::TextMessageContentWidgetResourcesWatcher(TextMessageContentWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    connectCache();
    // Made once: the slots read room and data from the widget when they run, so rebind() renews
    // only the cache connection.
    connect(widget->viewContext(), &ViewContext::roomToImagePreviewRelationsChanged, this,
            &TextMessageContentWidgetResourcesWatcher::onPreviewSwitchChanged);
    connect(widget->document(), &QTextDocument::contentsChange, this,
            &TextMessageContentWidgetResourcesWatcher::onContentsChange);
}

void TextMessageContentWidgetResourcesWatcher::rebind()
{
    connectCache();
}

void TextMessageContentWidgetResourcesWatcher::connectCache()
{
    // Otherwise loads in the previous message's cache would go on triggering updates here. On the
    // first call the connection is still empty and nothing is disconnected.
    disconnect(m_cacheConnection);
    m_cache = m_widget->viewState()->webResourceCache();
    m_cacheConnection = connect(m_cache, &WebResourceCache::webResourceLoaded, this,
                                [this](const QUrl& url) { onWebResourceLoaded(url); });
}

QList<QTextFragment> TextMessageContentWidgetResourcesWatcher::imageFragments(const QTextDocument* document)
{
    QList<QTextFragment> fragments;
    // An empty document still counts one character, its final paragraph separator.
    if (document->characterCount() <= 1)
        return fragments;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            // Neighbouring characters of equal format share a fragment, so a picture repeated
            // without a gap comes out as one entry.
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                fragments.append(fragment);
        }
    }
    return fragments;
}

QImage TextMessageContentWidgetResourcesWatcher::placeholderImage(const QWidget* widget)
{
    // Drawn once per size: every pending picture of every message shows it.
    static QHash<QSize, QImage> drawn;
    const QSize size = DpiInfo(widget).scaled(QSize(245, 140));
    auto found = drawn.find(size);
    if (found == drawn.end())
        found = drawn.insert(size, resources_watcher_cpp::placeholderIcon().toImage(size, Qt::IgnoreAspectRatio));
    return found.value();
}

void TextMessageContentWidgetResourcesWatcher::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    const QList<QTextFragment> fragments = imageFragments(m_widget->document());
    if (fragments.isEmpty())
        return;
    // Both ends count. With 5 characters added at 10 the range is 10 to 15, and a picture at 9 is
    // refreshed too, since its fragment ends at 10.
    const int end = position + qMax(charsRemoved, charsAdded);
    const auto inRange = [position, end](int at) { return at >= position && at <= end; };
    QList<QTextFragment> changed;
    for (const QTextFragment& fragment : fragments) {
        if (inRange(fragment.position()) || inRange(fragment.position() + fragment.length()))
            changed.append(fragment);
    }
    updateImages(changed);
}

void TextMessageContentWidgetResourcesWatcher::updateImagesOf(const QUrl& url)
{
    QList<QTextFragment> matching;
    for (const QTextFragment& fragment : imageFragments(m_widget->document())) {
        // Parsed as in updateImages(), so the name compares equal to the URL the picture was
        // requested under.
        const QUrl name(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
        if (name.isValid() && name == url)
            matching.append(fragment);
    }
    updateImages(matching);
}

void TextMessageContentWidgetResourcesWatcher::onWebResourceLoaded(const QUrl& url)
{
    updateImagesOf(url);
}

void TextMessageContentWidgetResourcesWatcher::onPreviewSwitchChanged(qint64 roomId)
{
    if (!m_widget->data().m_hasFileTransferLinks || roomId != m_widget->roomId())
        return;
    updateImages(imageFragments(m_widget->document()));
}

void TextMessageContentWidgetResourcesWatcher::updateImages(const QList<QTextFragment>& fragments)
{
    // A widget left bound to a deleted message has neither state nor cache.
    if (fragments.isEmpty() || m_cache.isNull() || m_widget->viewState() == nullptr)
        return;
    QTextDocument* document = m_widget->document();
    for (const QTextFragment& fragment : fragments) {
        const QUrl url(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
        if (!url.isValid())
            continue;
        // A later image under the same URL replaces the earlier one, which is how a placeholder
        // gives way to the picture.
        document->addResource(QTextDocument::ImageResource, url, imageFor(url));
    }
    m_widget->updateLayout();
}

QImage TextMessageContentWidgetResourcesWatcher::pendingImage() const
{
    return m_widget->data().m_hasFileTransferLinks ? placeholderImage(m_widget) : QImage();
}

QImage TextMessageContentWidgetResourcesWatcher::imageFor(const QUrl& url)
{
    // Checked first, so that with previews off the cache is not even asked for the bytes.
    if (!m_widget->viewContext()->roomToImagePreviewRelations()->get(m_widget->roomId()))
        return QImage();
    const QByteArray bytes = m_cache->resource(url, this);
    if (bytes.isNull())
        return pendingImage();
    if (const TextMessageViewState::Preview* preview = m_widget->viewState()->preview(url))
        return preview->m_image;
    // The caller gets the pending image for now; the end of the decode leads back here, where the
    // preview is then found.
    decode(url, bytes);
    return pendingImage();
}

QSize TextMessageContentWidgetResourcesWatcher::previewBound() const
{
    const QScreen* screen = m_widget->screen();
    const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    const qreal ratio = m_widget->devicePixelRatioF();
    // Full width and half the height of the screen in device pixels: 1920 x 1080 at ratio 1.5
    // gives 2880 x 810. Rounded up, so a fractional ratio loses no pixel.
    return QSize(qCeil(screenSize.width() * ratio), qCeil(screenSize.height() * ratio / 2));
}

void TextMessageContentWidgetResourcesWatcher::decode(const QUrl& url, const QByteArray& bytes)
{
    TextMessageViewState* state = m_widget->viewState();
    if (!state->startDecoding(url))
        return;
    const QSize bound = previewBound();
    // The result goes into the message's state even when this widget shows
    // another message by then; the picture is put in only while it does not.
    auto* futureWatcher = new QFutureWatcher<PictureDecoder::Result>(state);
    // Connected before the slot below, and slots run in the order of connection: the preview must
    // be stored before updateImagesOf() looks for it. deleteLater() leaves the watcher alive for
    // that second slot. With the state as parent and context, nothing runs here once the state is
    // gone.
    connect(futureWatcher, &QFutureWatcherBase::finished, state, [state, futureWatcher, url, bound] {
        const PictureDecoder::Result result = futureWatcher->result();
        futureWatcher->deleteLater();
        state->endDecoding(url);
        state->setPreview(url, {result.m_image, result.m_originalSize, bound});
    });
    const QPointer<TextMessageViewState> guard(state);
    connect(futureWatcher, &QFutureWatcherBase::finished, this, [this, guard, url] {
        if (guard && m_widget->viewState() == guard)
            updateImagesOf(url);
    });
    // Started after both connections, so that a quick decode cannot finish unheard. The worker
    // holds its own shared copy of the bytes and touches neither widget nor state.
    futureWatcher->setFuture(QtConcurrent::run(resources_watcher_cpp::decodingPool(),
                                               &resources_watcher_cpp::decodeInBackground, bytes, bound));
}

} // namespace text_message_pane_impl
