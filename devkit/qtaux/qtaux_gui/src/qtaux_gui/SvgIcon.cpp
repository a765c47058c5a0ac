/*
 * Turns SVG bytes into images and icons. Loading keeps the bytes only after a trial parse
 * succeeds. Both toImage() overloads end in the one for pixel sizes, which asks a process-wide,
 * mutex-guarded cache before it parses and draws. toIcon() goes past that cache and hands the
 * bytes to an engine that renders for itself.
 */
#include "qtaux_gui/SvgIcon.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIconEngine.h"
#include "qtaux_core/misc/FileUtil.h"

#include <QCache>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

namespace svg_icon_cpp {

// One drawing rendered at one pixel size.
struct RenderKey
{
    QByteArray data;
    QSize size;
    int mode;

    bool operator==(const RenderKey& other) const = default;
};

size_t qHash(const RenderKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.data, key.size.width(), key.size.height(), key.mode);
}

// The drawings rendered lately, so that the many buttons showing one icon
// parse and draw it once; bounded by the images' size. Any thread.
class RenderedImages
{
public:
    static RenderedImages& instance()
    {
        static RenderedImages images;
        return images;
    }

    bool find(const RenderKey& key, QImage* image)
    {
        // Even a lookup changes the QCache, since object() marks the entry as recently used. The
        // image is copied out under the lock because a later insert may delete the cached one.
        const QMutexLocker locker(&m_mutex);
        const QImage* found = m_images.object(key);
        if (found == nullptr)
            return false;
        *image = *found;
        return true;
    }

    void insert(const RenderKey& key, const QImage& image)
    {
        const QMutexLocker locker(&m_mutex);
        // The cost is in kilobytes, at least 1: 64 x 64 pixels of 4 bytes are 16384 bytes, so 16
        // of the 8192 allowed. The cache owns the new image.
        m_images.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }

private:
    // Kilobytes of image data kept.
    static constexpr int kMaxKilobytes = 8 * 1024;

    QMutex m_mutex;
    QCache<RenderKey, QImage> m_images{kMaxKilobytes};
};

} // namespace svg_icon_cpp

SvgIcon SvgIcon::fromData(const QByteArray& data)
{
    SvgIcon icon;
    const QSvgRenderer renderer(data);
    if (renderer.isValid())
        icon.m_data = data;
    else
        qCritical() << "Invaid svg data";
    return icon;
}

SvgIcon SvgIcon::fromFile(const QString& fileName)
{
    QByteArray data;
    if (!FileUtil::readAll(fileName, &data)) {
        qCritical() << "Cannot read svg file:" << fileName;
        return SvgIcon();
    }
    return fromData(data);
}

bool SvgIcon::load(const QString& fileName)
{
    SvgIcon icon = fromFile(fileName);
    if (icon.isNull())
        return false;
    *this = icon;
    return true;
}

QImage SvgIcon::toImage(const QSize& pixelSize, Qt::AspectRatioMode mode) const
{
    using svg_icon_cpp::RenderedImages;
    const svg_icon_cpp::RenderKey key{m_data, pixelSize, int(mode)};
    QImage image;
    if (RenderedImages::instance().find(key, &image))
        return image;
    image = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QSvgRenderer renderer(m_data);
    if (!renderer.isValid()) {
        qCritical() << "Cannot render svg. Blank QImage will be returned.";
        return image;
    }
    if (image.isNull())
        return image;
    QPainter painter(&image);
    renderer.setAspectRatioMode(mode);
    renderer.render(&painter);
    painter.end();
    // Only finished drawings are stored; the early returns above leave the cache as it was.
    RenderedImages::instance().insert(key, image);
    return image;
}

QImage SvgIcon::toImage(const QSizeF& logicalSize, const DpiInfo& dpi, Qt::AspectRatioMode mode) const
{
    const QSizeF scaled = dpi.scaled(logicalSize);
    const double ratio = dpi.devicePixelRatio();
    // A scaled size of 20 x 20 at ratio 1.5 gives 30 x 30 pixels.
    const QSize pixelSize(qRound(scaled.width() * ratio), qRound(scaled.height() * ratio));
    QImage image = toImage(pixelSize, mode);
    // Setting the ratio detaches this copy, so the cached image keeps ratio 1.
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    return QIcon(new SvgIconEngine(m_data, palette));
}
