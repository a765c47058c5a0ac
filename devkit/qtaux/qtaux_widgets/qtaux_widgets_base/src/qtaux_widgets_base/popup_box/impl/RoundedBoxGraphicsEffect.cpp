/*
 * Renders the widget into an off-screen image, trims its corners with a cached mask, strokes the
 * border and copies the visible part to the real painter. Subclasses vary the look through the
 * virtual getters, which draw reads. The image is kept between draws and replaced when the pixel
 * size or DPI changes; the mask is dropped only on a DPI change. Radius and border width therefore
 * have to stay constant for a given DPI.
 */
#include "qtaux_widgets_base/popup_box/impl/RoundedBoxGraphicsEffect.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include <cmath>

RoundedBoxGraphicsEffect::RoundedBoxGraphicsEffect(QWidget* widget)
    : QGraphicsEffect(widget)
    , m_widget(widget)
{
    widget->setGraphicsEffect(this);
}

double RoundedBoxGraphicsEffect::cornerRadius() const
{
    return 10;
}

QColor RoundedBoxGraphicsEffect::borderColor() const
{
    return QColor();
}

double RoundedBoxGraphicsEffect::borderWidth() const
{
    return 0;
}

QColor RoundedBoxGraphicsEffect::backgroundColor() const
{
    return QColor(0, 0, 0, 0);
}

void RoundedBoxGraphicsEffect::renderWidget(QPainter* painter, const QRegion& region)
{
    // render places the region's top-left corner at the given offset, so passing that same corner
    // keeps widget coordinates unchanged. The flags omit the window background, which draw has
    // already filled in.
    m_widget->render(painter, region.boundingRect().topLeft(), region,
                     QWidget::DrawChildren | QWidget::IgnoreMask);
}

// Clips the widget's rectangle by each ancestor up to the window, all in widget coordinates. A
// widget 200 high at y -30 in a parent 100 high sees that parent at y 30, so only rows 30 to 129
// remain.
QRegion RoundedBoxGraphicsEffect::visibleRegion() const
{
    QRect visible = m_widget->rect();
    if (!m_widget->isWindow()) {
        for (QWidget* ancestor = m_widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            visible &= QRect(ancestor->mapTo(m_widget->window(), QPoint(0, 0)) - m_widget->mapTo(m_widget->window(), QPoint(0, 0)),
                             ancestor->size());
            if (ancestor->isWindow())
                break;
        }
    }
    return QRegion(visible);
}

void RoundedBoxGraphicsEffect::buildCornerMask(double radius, double border, double ratio)
{
    // Room for both corners plus a 64 wide middle that can be tiled to any widget size. Radius 10
    // gives a side of 84, or 168 pixels at ratio 2.
    const double side = 2 * radius + 64;
    const int pixels = int(std::ceil(side * ratio));
    m_cornerMask = QPixmap(pixels, pixels);
    m_cornerMask.setDevicePixelRatio(ratio);
    m_cornerMask.fill(Qt::transparent);
    QPainter painter(&m_cornerMask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Inset by half the border, so the mask edge runs along the centre of the stroke drawn later
    // and the stroke covers it.
    const QRectF rect = QRectF(0, 0, side, side).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter.drawRoundedRect(rect, radius, radius);
}

void RoundedBoxGraphicsEffect::draw(QPainter* painter)
{
    const DpiInfo dpiInfo(m_widget);
    if (!(dpiInfo == m_dpiInfo)) {
        m_dpiInfo = dpiInfo;
        m_workImage = QImage();
        m_cornerMask = QPixmap();
    }
    const double ratio = dpiInfo.devicePixelRatio();
    const QSize pixelSize(int(std::ceil(m_widget->width() * ratio)), int(std::ceil(m_widget->height() * ratio)));
    if (m_workImage.size() != pixelSize)
        m_workImage = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A newly created image starts with ratio 1; with the real ratio set, the painter below can
    // work in widget coordinates.
    m_workImage.setDevicePixelRatio(ratio);

    const double radius = dpiInfo.scaledX(cornerRadius());
    // The width is given in device pixels, so 1.5 becomes 0.75 logical units at ratio 2 and looks
    // equally thin on every screen.
    const double border = borderWidth() / ratio;
    if (m_cornerMask.isNull())
        buildCornerMask(radius, border, ratio);

    const QRegion region = visibleRegion();
    if (region.isEmpty() || m_workImage.isNull())
        return;
    {
        QPainter work(&m_workImage);
        work.setRenderHint(QPainter::Antialiasing);
        work.setClipRegion(region);
        // Source replaces the pixels, alpha included. Blending a transparent background instead
        // would leave the previous frame in the reused image.
        work.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor background = backgroundColor().isValid() ? backgroundColor() : QColor(Qt::transparent);
        for (const QRect& rect : region)
            work.fillRect(rect, background);
        work.setCompositionMode(QPainter::CompositionMode_SourceOver);
        renderWidget(&work, region);

        // Keeps what is already drawn only where the mask is opaque, which cuts the corners off
        // background and children together.
        work.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // The corner pieces span the whole curve plus one unit, so just straight edges get tiled.
        // Radius 10 gives 11, which is 22 mask pixels at ratio 2.
        const int n = int(std::ceil(radius)) + 1;
        const int maskMargin = int(std::lround(n * ratio));
        qDrawBorderPixmap(&work, m_widget->rect(), QMargins(n, n, n, n), m_cornerMask,
                          QRect(QPoint(0, 0), m_cornerMask.size()), QMargins(maskMargin, maskMargin, maskMargin, maskMargin),
                          QTileRules(Qt::RepeatTile));

        if (std::abs(borderWidth()) > 1e-12) {
            work.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const QColor color = borderColor();
            work.setPen(color.isValid() ? QPen(color, border) : QPen(Qt::NoPen));
            work.setBrush(Qt::NoBrush);
            // A stroke is centred on its path; the half-width inset keeps all of it inside the
            // widget.
            const QRectF rect = QRectF(m_widget->rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
            work.drawRoundedRect(rect, radius, radius);
        }
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect& rect : region) {
        // Source rectangles are in image pixels, targets in widget units: at ratio 2, a part at
        // (10, 20) sized 30 by 40 is read from (20, 40) sized 60 by 80.
        const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
        painter->drawImage(QRectF(rect), m_workImage, source);
    }
    painter->restore();
}
