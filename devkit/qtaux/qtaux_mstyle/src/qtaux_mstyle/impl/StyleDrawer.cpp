/*
 * Base of the element drawers and home of their shared helpers. The three default paint methods
 * only assert, so a drawer must override the method for each kind of element it adds to its duty.
 */
#include "qtaux_mstyle/impl/StyleDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QWidget>

namespace mstyle_impl {

StyleDrawer::StyleDrawer(QStyle* baseStyle)
    : m_baseStyle(baseStyle)
{
}

StyleDrawer::~StyleDrawer() = default;

void StyleDrawer::drawComplexControl(QStyle::ComplexControl, const QStyleOptionComplex*, QPainter*,
                                     const QWidget*) const
{
    OC_ASSERT(false);
}

void StyleDrawer::drawControl(QStyle::ControlElement, const QStyleOption*, QPainter*, const QWidget*) const
{
    OC_ASSERT(false);
}

void StyleDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const
{
    OC_ASSERT(false);
}

const QStyle* StyleDrawer::proxy() const
{
    // Asked anew on each call, so a proxy set after construction is followed. Without one, the
    // wrapped style itself comes back.
    return m_baseStyle->proxy();
}

MPalette* StyleDrawer::paletteOf(const QWidget* widget)
{
    return MPalette::fromObject(widget);
}

DpiInfo StyleDrawer::dpiOf(const QWidget* widget)
{
    return widget ? DpiInfo(widget) : DpiInfo();
}

QImage StyleDrawer::tintedImage(const SvgIcon& icon, const QSize& pixelSize, double devicePixelRatio,
                                const QColor& color)
{
    QImage image = icon.toImage(pixelSize, Qt::IgnoreAspectRatio);
    // A drawing that cannot be rendered comes back as a null image, which callers must expect.
    if (image.isNull())
        return image;
    HslFilter(0, 0, 0, color).apply(&image);
    // Size is given in device pixels: 32 pixels at a ratio of 2 paint as 16 units.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QColor StyleDrawer::baseFill(const MPalette* palette, bool enabled)
{
    // An enabled control in an inactive window still uses the Active group.
    return palette->qPalette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

void StyleDrawer::setViewport(QPainter* painter, const QRect& rect)
{
    const QPaintDevice* device = painter->device();
    if (device->devType() != QInternal::Image) {
        painter->setViewport(rect);
        return;
    }
    // An image's viewport is in device pixels.
    const qreal ratio = device->devicePixelRatioF();
    // At a ratio of 2, a rectangle at (10, 5) sized 20 by 10 becomes (20, 10) sized 40 by 20.
    painter->setViewport(QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toRect());
}

} // namespace mstyle_impl
