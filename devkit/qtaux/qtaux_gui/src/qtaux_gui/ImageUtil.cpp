/*
 * Renders text into images and trims, masks, pads, crops, encodes and decodes them. New canvases
 * are cleared and premultiplied, and trimming works only on that format because it takes a zero
 * pixel for an undrawn one. A line of text goes from a per-thread cache lookup to an enlarged
 * outline fill, then through the trimming to the final scaling. Rounded corners and margins are
 * worked out in raw pixels, so the device pixel ratio is set to 1 while painting and restored
 * afterwards.
 */
#include "qtaux_gui/ImageUtil.h"

#include "qtaux_gui/FontUtil.h"

#include <QBuffer>
#include <QCache>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <algorithm>

QImage ImageUtil::transparentImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill the unpainted parts would show
    // garbage.
    image.fill(0);
    return image;
}

QImage ImageUtil::textToImage(const QString& text, const QFont& font, const QColor& color, double devicePixelRatio)
{
    QFont scaledFont = font;
    FontUtil::scaleFontSize(devicePixelRatio, &scaledFont);
    QRect bounds = QFontMetrics(scaledFont).boundingRect(text);
    // Moving the top edge keeps the bottom where it is: top -16 and height 20 become top -14 and
    // height 18.
    bounds.setTop(bounds.top() + qRound(bounds.height() * 0.1));
    if (bounds.isEmpty())
        return QImage();
    QImage image = transparentImage(bounds.size());
    {
        QPainter painter(&image);
        painter.setFont(scaledFont);
        painter.setPen(color);
        // drawText takes the baseline origin, so this offset puts the corner of the cut bounds at
        // pixel (0, 0); with a top of -14 the baseline lands on row 14.
        painter.drawText(QPoint(-bounds.left(), -bounds.top()), text);
    }
    // Set only after painting: the font is already enlarged by the ratio, and a painter on an
    // image with a ratio would scale the drawing a second time.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QImage ImageUtil::textToTrimmedImage(const QString& text, const QFont& font, const QColor& color)
{
    return trimmed(textToImage(text, font, color, 1.0));
}

namespace image_util_cpp {

// The lines drawn last on this thread, by text, font, colour and height, up
// to 1 MiB of pixels: counts on badges and tags come back again and again,
// and each drawing costs a few hundred microseconds.
QCache<QString, QImage>& textLineCache()
{
    // Costs are counted in KiB, see the insert in textLineToImage. Being thread-local, the cache
    // needs no lock.
    thread_local QCache<QString, QImage> cache(1024);
    return cache;
}

} // namespace image_util_cpp

QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight)
{
    using namespace image_util_cpp;
    if (imageHeight < 0) {
        qWarning() << "Wrong imageHeight:" << imageHeight;
        return QImage();
    }
    if (imageHeight == 0)
        return QImage();
    // The text comes last because it may itself contain the line break that separates the parts.
    const QString key = font.key() + QLatin1Char('\n') + QString::number(quint64(color.rgba64()), 16) + QLatin1Char('\n')
        + QString::number(imageHeight) + QLatin1Char('\n') + text;
    // The cache owns the object, so a QImage sharing its pixels is handed out by value and stays
    // valid after an eviction.
    if (const QImage* drawn = textLineCache().object(key))
        return *drawn;
    const QImage image = drawTextLine(text, font, color, imageHeight);
    // The cost is at least 1, so small and null results count too: 200 × 20 pixels of 4 bytes are
    // 16000 bytes, cost 15. insert() takes ownership and deletes an object dearer than the whole
    // cache at once, so the local image is returned, not the inserted one.
    textLineCache().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

QImage ImageUtil::drawTextLine(const QString& text, const QFont& font, const QColor& color, int imageHeight)
{
    // The text's outline at the font's own size, cut as textToImage cuts its
    // box, is filled four times larger than wanted and scaled down. An
    // outline needs neither a font engine of the large size nor its glyph
    // cache, so the thread's font cache keeps what it holds and no font is
    // matched again for the next drawing. The outline and the cut are moved
    // to the large image's pixels before the fill: filling through a scaling
    // painter costs several times more.
    QRectF box = QFontMetricsF(font).boundingRect(text);
    box.setTop(box.top() + box.height() * 0.1);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Only the part of the outline below the cut top decides the scale, so that the visible ink
    // fills the height.
    const QRectF ink = path.boundingRect().intersected(box);
    if (ink.isEmpty())
        return QImage();
    // For ink 12 units high and a wanted height of 24 the scale is 96 / 12 = 8, and the large
    // image is 98 pixels high. The two extra pixels leave a border of one on each side for
    // antialiased edges.
    const double scale = 4.0 * imageHeight / ink.height();
    QImage large = transparentImage(QSize(qCeil(ink.width() * scale) + 2, 4 * imageHeight + 2));
    // The last call applies first to a point: the ink's corner moves to the origin, is scaled,
    // then shifted past the border.
    const QTransform toLarge = QTransform::fromTranslate(1, 1).scale(scale, scale).translate(-ink.left(), -ink.top());
    {
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        // The path still holds what lies above the cut, so the clip has to remove it. The painter
        // has no transform, hence the mapped rectangle.
        painter.setClipRect(toLarge.mapRect(box));
        painter.fillPath(toLarge.map(path), color);
    }
    const QImage image = trimmed(large);
    // Nothing is left when, for example, the colour is fully transparent.
    if (image.isNull())
        return image;
    return image.scaledToHeight(imageHeight, Qt::SmoothTransformation);
}

// An image in any format other than ARGB32 premultiplied gives null here, since contentRect
// reports it as empty; convert it first.
QImage ImageUtil::trimmed(const QImage& image)
{
    const QRect rect = contentRect(image);
    return rect.isEmpty() ? QImage() : image.copy(rect);
}

// Closes in from the top, left, bottom and right in turn, each scan skipping what the earlier ones
// found blank.
QRect ImageUtil::contentRect(const QImage& image)
{
    // The pixels are read as 32-bit words below, and in the premultiplied format a fully
    // transparent pixel is exactly 0.
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return QRect();
    const int width = image.width();
    const int height = image.height();
    auto pixel = [&](int x, int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y))[x]; };
    auto rowHolds = [&](int y, int fromX) {
        for (int x = fromX; x < width; ++x) {
            if (pixel(x, y) != 0)
                return true;
        }
        return false;
    };
    auto columnHolds = [&](int x, int fromY, int toY) {
        for (int y = fromY; y <= toY; ++y) {
            if (pixel(x, y) != 0)
                return true;
        }
        return false;
    };
    int top = 0;
    while (top < height && !rowHolds(top, 0))
        ++top;
    // This return also protects the next loop, which has no bound of its own: it ends because row
    // top holds a non-zero pixel.
    if (top == height)
        return QRect();
    int left = 0;
    while (!columnHolds(left, top, height - 1))
        ++left;
    int bottom = height - 1;
    while (bottom > top && !rowHolds(bottom, left))
        --bottom;
    int right = width - 1;
    while (right > left && !columnHolds(right, top, bottom))
        --right;
    // Both corners are inclusive: left 2 and right 5 give a width of 4.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage ImageUtil::withRoundedCorners(const QImage& image, double radius)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return QImage();
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = image.devicePixelRatio();
    // With a ratio of 1 the painter's units are pixels, so the radius counts in pixels too.
    result.setDevicePixelRatio(1);
    QImage mask = transparentImage(result.size());
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // A radius beyond half the shorter side is cut down: 50 on a 100 × 40 image becomes 20.
        const double bounded = std::clamp(radius, 0.0, std::min(result.width(), result.height()) / 2.0);
        painter.drawRoundedRect(QRectF(0, 0, result.width(), result.height()), bounded, bounded);
    }
    {
        QPainter painter(&result);
        // DestinationIn keeps the image's own colours and multiplies them by the mask's alpha, so
        // the corners turn clear and the curve stays smooth.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(result.rect(), mask);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

QImage ImageUtil::withOpacity(const QImage& image, double opacity)
{
    QImage result = transparentImage(image.size());
    // Set before painting so that both images share one ratio and pixels map one to one; otherwise
    // an image of ratio 2 would cover only a quarter of the result.
    result.setDevicePixelRatio(image.devicePixelRatio());
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(QPoint(0, 0), image);
    return result;
}

QImage ImageUtil::withMargins(const QImage& image, const QMargins& margins)
{
    // Margins are in pixels of the image, whatever its device pixel ratio.
    QImage source = image;
    // With its ratio left in place the source would be drawn smaller than its pixel size. Only
    // this copy changes, not the caller's image.
    source.setDevicePixelRatio(1);
    QImage result = transparentImage(image.size().grownBy(margins));
    {
        QPainter painter(&result);
        painter.drawImage(QPoint(margins.left(), margins.top()), source);
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage ImageUtil::withMargins(const QImage& image, int margin)
{
    return withMargins(image, QMargins(margin, margin, margin, margin));
}

QList<QImage> ImageUtil::splitImage(const QImage& image, int rows, int columns)
{
    QList<QImage> tiles;
    if (rows < 1 || columns < 1)
        return tiles;
    // Integer division: 100 pixels in 3 columns give tiles of 33 starting at 0, 33 and 66.
    const int tileWidth = image.width() / columns;
    const int tileHeight = image.height() / rows;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            tiles.append(image.copy(tileWidth * j, tileHeight * i, tileWidth, tileHeight));
    }
    return tiles;
}

QImage ImageUtil::croppedToAspectRatio(const QImage& image, double aspectRatio)
{
    const int width = image.width();
    const int height = image.height();
    // The ratios are doubles, so they are compared with a tolerance; a match returns the image
    // uncropped.
    if (width <= 0 || height <= 0 || qFuzzyCompare(double(width) / height, aspectRatio))
        return image;
    // A wider ratio keeps the full width and cuts top and bottom equally: 200 × 100 at ratio 4
    // becomes 200 × 50 from y = 25. A narrower one cuts the sides: at ratio 1 it becomes 100 × 100
    // from x = 50.
    if (aspectRatio > double(width) / height) {
        const int newHeight = qRound(width / aspectRatio);
        return image.copy(0, (height - newHeight) / 2, width, newHeight);
    }
    const int newWidth = qRound(height * aspectRatio);
    return image.copy((width - newWidth) / 2, 0, newWidth, height);
}

// Fills the size completely without distortion by cropping around the centre first: 300 × 100 for
// 50 × 50 takes the middle 100 × 100 and halves it.
QImage ImageUtil::croppedAndScaled(const QImage& image, const QSize& size)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1 || size.width() < 1 || size.height() < 1)
        return QImage();
    if (image.size() == size)
        return image;
    const double wanted = double(size.width()) / size.height();
    const double own = double(image.width()) / image.height();
    QRect crop = image.rect();
    if (wanted > own) {
        const int newHeight = qRound(image.width() / wanted);
        crop = QRect(0, qRound((image.height() - newHeight) / 2.0), image.width(), newHeight);
    } else if (wanted < own) {
        const int newWidth = qRound(image.height() * wanted);
        crop = QRect(qRound((image.width() - newWidth) / 2.0), 0, newWidth, image.height());
    }
    // The crop is rounded to whole pixels, so its ratio can be slightly off; ignoring it
    // guarantees exactly the requested size.
    return image.copy(crop).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray ImageUtil::toPngData(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png")) {
        qCritical() << "QImage::save failed";
        return QByteArray();
    }
    return data;
}

QImage ImageUtil::loadImage(QIODevice* device, const QByteArray& format)
{
    QImageReader reader(device, format);
    // Must precede read(), which applies the stored orientation while reading. A failed read gives
    // a null image and logs nothing here.
    reader.setAutoTransform(true);
    return reader.read();
}

QImage ImageUtil::loadImage(const QString& fileName, const QByteArray& format)
{
    // Left closed on purpose: QImageReader opens a closed device for reading itself.
    QFile file(fileName);
    return loadImage(&file, format);
}

QImage ImageUtil::loadImageFromData(const QByteArray& data, const QByteArray& format)
{
    QBuffer buffer;
    // QBuffer accepts new data only while closed, so this comes before the reader opens it.
    buffer.setData(data);
    return loadImage(&buffer, format);
}
