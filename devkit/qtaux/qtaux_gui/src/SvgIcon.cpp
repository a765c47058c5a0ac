/*
 * Holds an SVG document as bytes and draws it on demand, directly to an image or through an icon
 * engine. The factories store only data that parses, so a failed read or parse leaves the icon
 * null. Drawing goes through toImage(), which calls render() only when its per-thread store lacks
 * the size.
 */
#include "SvgIcon.h"

#include "DpiInfo.h"
#include "SvgIconEngine.h"
#include "misc/FileUtil.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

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
    // Loads into a temporary first, so a failure leaves the current drawing untouched.
    SvgIcon icon = fromFile(fileName);
    if (icon.isNull())
        return false;
    *this = icon;
    return true;
}

QImage SvgIcon::toImage(const QSize& pixelSize, Qt::AspectRatioMode mode) const
{
    // Parsing the document is most of the cost, and views draw the same
    // few icons at the same sizes again and again (a button's size hint
    // renders its icon): the drawings are kept per thread, a bounded number.
    thread_local QHash<QByteArray, QHash<quint64, QImage>> drawn;
    thread_local int drawnCount = 0;
    // Packs width, height and mode into one number: 32 × 16 with mode 1 gives (32 << 32) | (16 <<
    // 8) | 1.
    const quint64 sizeKey = (quint64(quint32(pixelSize.width())) << 32) | (quint64(quint16(pixelSize.height())) << 8)
                            | quint64(mode);
    auto ofData = drawn.find(m_data);
    if (ofData != drawn.end()) {
        const auto found = ofData->constFind(sizeKey);
        if (found != ofData->constEnd())
            return found.value();
    }
    const QImage image = render(pixelSize, mode);
    // The counter covers images of all documents, whereas drawn.size() would count documents only.
    // At 512 everything is dropped at once.
    if (drawnCount >= 512) {
        drawn.clear();
        drawnCount = 0;
    }
    // Looks the document up anew, because clear() would have invalidated ofData.
    drawn[m_data].insert(sizeKey, image);
    ++drawnCount;
    return image;
}

QImage SvgIcon::render(const QSize& pixelSize, Qt::AspectRatioMode mode) const
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; 0 makes it fully transparent.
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
    return image;
}

QImage SvgIcon::toImage(const QSizeF& logicalSize, const DpiInfo& dpi, Qt::AspectRatioMode mode) const
{
    const QSizeF scaled = dpi.scaled(logicalSize);
    const double ratio = dpi.devicePixelRatio();
    // A 16 wide icon at 144 DPI and ratio 2 becomes 24 logical and 48 real pixels.
    const QSize pixelSize(qRound(scaled.width() * ratio), qRound(scaled.height() * ratio));
    QImage image = toImage(pixelSize, mode);
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(m_data, palette));
}
