/*
 * Draws emoticon pictures and caches them. A request looks in the image cache first; on a miss the
 * picture comes from the emoji font or from an SVG renderer, which has a cache of its own, and is
 * then stored. A change of source empties the image cache but keeps the SVG renderers, since these
 * do not depend on the source.
 */
#include "emoticons_gui/impl/EmoticonRendererImpl.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/impl/EmoticonImagePath.h"
#include "emoticons_gui/impl/EmoticonConfig.h"
#include "emoticons_gui/impl/EmoticonsSource.h"
#include "qtaux_gui/Typography.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace emoticons_impl {

EmoticonRendererImpl::EmoticonRendererImpl()
{
    connect(EmoticonConfig::instance(), &EmoticonConfig::emoticonsSourceChanged, this,
            &EmoticonRendererImpl::onEmoticonsSourceChanged);
}

EmoticonRendererImpl::~EmoticonRendererImpl()
{
    QWriteLocker locker(&m_svgRenderersLock);
    m_svgRenderers.clear();
}

QImage EmoticonRendererImpl::render(const Emoticon* emoticon, int size)
{
    if (size <= 0) {
        return QImage();
    }
    // The key holds the emoticon and the size but not the source, which is why a source change has
    // to clear the cache.
    const QString key = emoticon->id() + QLatin1Char('#') + QString::number(size);
    {
        QReadLocker locker(&m_imagesLock);
        const auto cached = m_images.constFind(key);
        if (cached != m_images.constEnd()) {
            return cached.value();
        }
    }
    // Drawn with no image lock held, so other threads can still read the cache. Two threads may
    // both miss and draw the same picture; the later insert then replaces the earlier one.
    const QImage image = renderImage(emoticon, size);
    // Failures are not cached, so the next request tries again.
    if (image.isNull()) {
        return image;
    }
    QWriteLocker locker(&m_imagesLock);
    m_images.insert(key, image);
    return image;
}

QImage EmoticonRendererImpl::renderImage(const Emoticon* emoticon, int size)
{
    if (EmoticonConfig::instance()->emoticonsSource() == EmoticonsSource::EmojiFont) {
        return Typography::emojiFromEmojiFont(emoticon->codePoints(), size);
    }
    const std::shared_ptr<QSvgRenderer> renderer = svgRenderer(emoticon);
    if (!renderer) {
        return QImage();
    }
    QImage image(imageSize(renderer->defaultSize(), size), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return image;
    }
    // A new QImage has undefined contents; zero makes it fully transparent before the SVG is drawn
    // over it.
    image.fill(0);
    QPainter painter(&image);
    renderer->render(&painter);
    painter.end();
    return image;
}

QSize EmoticonRendererImpl::imageSize(const QSize& defaultSize, int size)
{
    if (defaultSize.height() <= 0) {
        return QSize(size, size);
    }
    // Multiplying before dividing keeps the integer ratio: a 36x48 default at size 20 gives 20 *
    // 36 / 48 = 15, so 15x20, while 36 / 48 first would give 0.
    return QSize(size * defaultSize.width() / defaultSize.height(), size);
}

std::shared_ptr<QSvgRenderer> EmoticonRendererImpl::svgRenderer(const Emoticon* emoticon)
{
    {
        QReadLocker locker(&m_svgRenderersLock);
        const auto cached = m_svgRenderers.constFind(emoticon);
        if (cached != m_svgRenderers.constEnd()) {
            return cached.value();
        }
    }
    // Loaded under the write lock, so a file is loaded once.
    QWriteLocker locker(&m_svgRenderersLock);
    // Looked up again because another thread may have loaded it between the release of the read
    // lock and the taking of the write lock.
    const auto cached = m_svgRenderers.constFind(emoticon);
    if (cached != m_svgRenderers.constEnd()) {
        return cached.value();
    }
    std::shared_ptr<QSvgRenderer> renderer = createRendererFromFile(emoticonImagePath(emoticon));
    if (renderer) {
        m_svgRenderers.insert(emoticon, renderer);
    }
    return renderer;
}

std::shared_ptr<QSvgRenderer> EmoticonRendererImpl::createRendererFromFile(const QString& fileName)
{
    if (QFile::exists(fileName)) {
        auto renderer = std::make_shared<QSvgRenderer>(fileName);
        if (renderer->isValid()) {
            return renderer;
        }
    }
    qCritical() << "Failed to create valid SVG renderer from file:" << fileName;
    return nullptr;
}

void EmoticonRendererImpl::onEmoticonsSourceChanged()
{
    QWriteLocker locker(&m_imagesLock);
    m_images.clear();
}

int EmoticonRendererImpl::cachedImageCount() const
{
    QReadLocker locker(&m_imagesLock);
    return int(m_images.size());
}

int EmoticonRendererImpl::cachedRendererCount() const
{
    QReadLocker locker(&m_svgRenderersLock);
    return int(m_svgRenderers.size());
}

} // namespace emoticons_impl
