#include "qtaux_gui/PaintUtil.h"

#include "qtaux_gui/FontUtil.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

void PaintUtil::drawFrameEdges(const QColor& color, Qt::Edges edges, QPainter* painter)
{
    // Each edge is one device pixel wide, filled as a rectangle: a stroked
    // line of the same pixels goes through the outline rasteriser, which
    // splits a long edge into spans for the GUI thread pool (some 14 us an
    // edge set, against 1 us filled).
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setViewTransformEnabled(false);
    QPaintDevice* device = painter->device();
    const qreal width = 1.0 / device->devicePixelRatioF();
    QRectF viewport(painter->viewport());
    if (device->devType() == QInternal::Image) // an image's viewport is in device pixels
        viewport = QRectF(viewport.topLeft() * width, viewport.size() * width);
    // An edge as long as it is wide is no line at all: nothing is drawn.
    const bool across = viewport.width() > width;
    const bool down = viewport.height() > width;
    if (across && edges.testFlag(Qt::TopEdge))
        painter->fillRect(QRectF(viewport.left(), viewport.top(), viewport.width(), width), color);
    if (down && edges.testFlag(Qt::LeftEdge))
        painter->fillRect(QRectF(viewport.left(), viewport.top(), width, viewport.height()), color);
    if (down && edges.testFlag(Qt::RightEdge))
        painter->fillRect(QRectF(viewport.right() - width, viewport.top(), width, viewport.height()), color);
    if (across && edges.testFlag(Qt::BottomEdge))
        painter->fillRect(QRectF(viewport.left(), viewport.bottom() - width, viewport.width(), width), color);
    painter->restore();
}

void PaintUtil::drawFrame(const QColor& color, QPainter* painter)
{
    drawFrameEdges(color, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, painter);
}

void PaintUtil::drawTextFittingRect(const QRect& rect, int flags, const QString& text, QPainter* painter)
{
    if (rect.width() < 10 || rect.height() < 10)
        return;
    QFont font = painter->font();
    const qreal dpi = QFontMetricsF(font, painter->device()).fontDpi();
    qreal size = FontUtil::pixelSizeToPointSize(rect.height() + 8, dpi);
    font.setPointSizeF(size);
    auto measure = [&] { return QFontMetricsF(font, painter->device()).boundingRect(QRectF(rect), flags, text); };
    const QRectF first = measure();
    const qreal k = std::max({first.width() / rect.width(), first.height() / rect.height(), qreal(1)});
    size /= k;
    font.setPointSizeF(size);
    for (int round = 0; round < 10; ++round) {
        const QRectF measured = measure();
        if (measured.width() <= rect.width() && measured.height() <= rect.height())
            break;
        size -= 0.5;
        if (size <= 0)
            break;
        font.setPointSizeF(size);
    }
    const QFont previous = painter->font();
    painter->setFont(font);
    painter->drawText(rect, flags, text);
    painter->setFont(previous);
    // The sizes tried stay in the thread's font cache, which lets go of
    // unused ones by itself: emptying it would make every font in use be
    // matched again at its next drawing.
}

void PaintUtil::drawImageCentered(const QImage& image, QPainter* painter)
{
    const QSizeF imageSize = QSizeF(image.size()) / image.devicePixelRatio();
    QPaintDevice* device = painter->device();
    QSizeF deviceSize(device->width(), device->height());
    if (device->devType() == QInternal::Image)
        deviceSize /= device->devicePixelRatioF();
    const qreal x = std::round((deviceSize.width() - imageSize.width()) / 2);
    const qreal y = std::round((deviceSize.height() - imageSize.height()) / 2);
    painter->drawImage(QPointF(x, y), image);
}

void PaintUtil::drawImageCentered(const QImage& image, QPaintDevice* device)
{
    QPainter painter(device);
    drawImageCentered(image, &painter);
}
