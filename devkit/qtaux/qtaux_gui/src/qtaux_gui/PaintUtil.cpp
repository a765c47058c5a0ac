#include "qtaux_gui/PaintUtil.h"

#include "qtaux_gui/FontUtil.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

void PaintUtil::drawFrameEdges(const QColor& color, Qt::Edges edges, QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setViewTransformEnabled(false);
    QPaintDevice* device = painter->device();
    const qreal width = 1.0 / device->devicePixelRatioF();
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const qreal half = width / 2;
    QRectF viewport(painter->viewport());
    if (device->devType() == QInternal::Image) // an image's viewport is in device pixels
        viewport = QRectF(viewport.topLeft() * width, viewport.size() * width);
    const QRectF area = viewport.adjusted(half, half, -half, -half);
    if (edges.testFlag(Qt::TopEdge))
        painter->drawLine(area.topLeft(), area.topRight());
    if (edges.testFlag(Qt::LeftEdge))
        painter->drawLine(area.topLeft(), area.bottomLeft());
    if (edges.testFlag(Qt::RightEdge))
        painter->drawLine(area.topRight(), area.bottomRight());
    if (edges.testFlag(Qt::BottomEdge))
        painter->drawLine(area.bottomLeft(), area.bottomRight());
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
