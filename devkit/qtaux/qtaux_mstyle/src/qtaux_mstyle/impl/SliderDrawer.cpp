/*
 * Paints a slider from back to front: track, filled part or tick marks, then the handle. Groove
 * and handle rectangles are asked of the proxy, so the painting follows the layout of the
 * installed style. The handle's centre divides the track into a filled part and a rest. Ticks and
 * fill exclude each other: a slider with ticks shows a plain track with marks over it.
 */
#include "qtaux_mstyle/impl/SliderDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/Assertion.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

SliderDrawer::SliderDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addComplexControl(QStyle::CC_Slider);
}

void SliderDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawComplexControl(control));
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return;
    const MPalette* palette = paletteOf(widget);
    const DpiInfo dpi = dpiOf(widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const bool enabled = slider->state & QStyle::State_Enabled;
    const bool dark = palette->isDark();
    const QRect groove = proxy()->subControlRect(control, option, QStyle::SC_SliderGroove, widget);
    const QRect handle = proxy()->subControlRect(control, option, QStyle::SC_SliderHandle, widget);
    // The distance the handle can travel: a groove 200 long with a handle 20 long leaves 180. The
    // tick spacing is computed from it.
    const int span = horizontal ? groove.width() - handle.width() : groove.height() - handle.height();

    QColor fillEdge(0x19, 0x7F, 0xF1);
    QColor fillMiddle(0x1B, 0x85, 0xFB);
    QColor trackEdge = dark ? QColor(255, 255, 255, 45) : QColor(0, 0, 0, 45);
    QColor trackMiddle = dark ? QColor(255, 255, 255, 30) : QColor(0, 0, 0, 30);
    // The fill colours are the same in both themes and pass false, while the track colours depend
    // on the theme and pass it on.
    if (!enabled) {
        fillEdge = HslFilter::disabledColor(fillEdge, false);
        fillMiddle = HslFilter::disabledColor(fillMiddle, false);
        trackEdge = HslFilter::disabledColor(trackEdge, dark);
        trackMiddle = HslFilter::disabledColor(trackMiddle, dark);
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The track is shortened by 2 at both ends along the bar. Half its thickness as radius gives
    // it round ends.
    const QRect track = horizontal ? groove.adjusted(2, 0, -2, 0) : groove.adjusted(0, 2, 0, -2);
    const qreal radius = (horizontal ? track.height() : track.width()) / 2.0;

    // Object mode takes the coordinates as fractions of the painted shape, so one definition fits
    // both the rest and the filled part, and the shading runs across the bar whatever their
    // lengths.
    auto gradient = [&](const QColor& edge, const QColor& middle) {
        QLinearGradient result = horizontal ? QLinearGradient(0.5, 0, 0.5, 1) : QLinearGradient(0, 0.5, 1, 0.5);
        result.setCoordinateMode(QGradient::ObjectMode);
        result.setColorAt(0, edge);
        result.setColorAt(0.5, middle);
        result.setColorAt(1, edge);
        return result;
    };
    painter->setPen(Qt::NoPen);
    const bool hasTicks = slider->tickPosition != QSlider::NoTicks;
    // At the minimum nothing is filled, and the rest keeps the whole track.
    const bool showsFill = !hasTicks && slider->sliderPosition != slider->minimum;
    QRectF rest = track;
    QRectF filled;
    if (showsFill) {
        QRectF first = track;
        QRectF second = track;
        if (horizontal) {
            // Both parts meet under the middle of the handle: a handle at 50 that is 20 wide cuts
            // the track at 60. The handle is painted later and lies over the seam.
            const qreal cut = handle.left() + handle.width() / 2.0;
            first.setRight(cut);
            second.setLeft(cut);
        } else {
            const qreal cut = handle.top() + handle.height() / 2.0;
            first.setBottom(cut);
            second.setTop(cut);
        }
        // Upside down (a plain vertical slider is): the minimum is at the end.
        const bool fromEnd = slider->upsideDown;
        filled = fromEnd ? second : first;
        rest = fromEnd ? first : second;
    }
    painter->setBrush(gradient(trackEdge, trackMiddle));
    painter->drawRoundedRect(rest, radius, radius);
    if (showsFill) {
        painter->setBrush(gradient(fillEdge, fillMiddle));
        painter->drawRoundedRect(filled, radius, radius);
    }

    if (hasTicks)
        drawTicks(slider, track, handle, span, trackEdge, dpi, painter, widget);

    QColor handleColor = Qt::white;
    // Disabled is tested first and wins over pressed. The pressed shade needs the handle to be the
    // sole active part, not just one of several.
    if (!enabled)
        handleColor = HslFilter::disabledColor(handleColor, false);
    else if (slider->activeSubControls == QStyle::SC_SliderHandle && (slider->state & QStyle::State_Sunken))
        handleColor = QColor(0xF0, 0xF0, 0xF0);
    const qreal handleRadius = (horizontal ? handle.width() : handle.height()) / 2.0;
    const qreal pixel = 1.0 / dpi.devicePixelRatio();
    // The translucent shape reaches one device pixel beyond the handle's own fill on each side,
    // which is 0.5 units at a ratio of 2.
    painter->setBrush(QColor(0, 0, 0, 32));
    painter->drawRoundedRect(handle, handleRadius, handleRadius);
    painter->setBrush(handleColor);
    painter->drawRoundedRect(QRectF(handle).adjusted(pixel, pixel, -pixel, -pixel), handleRadius, handleRadius);
    painter->restore();
}

// Draws the inner ticks at regular steps, then one at each end of the track. It changes the
// painter's pen and does not restore it.
void SliderDrawer::drawTicks(const QStyleOptionSlider* slider, const QRect& track, const QRect& handle, int span,
                             const QColor& color, const DpiInfo& dpi, QPainter* painter, const QWidget* widget)
{
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const int range = slider->maximum - slider->minimum;
    const int interval = slider->tickInterval;
    // These defaults hold when there is no interval or the range is at most 1: with a count of 1
    // the loop below draws nothing, and only the end ticks appear.
    int count = 1;
    qreal step = span;
    qreal startOffset = 0;
    if (interval > 0 && range > 1) {
        const qreal pixelsPerUnit = qreal(span) / range;
        // With a range of 100, an interval of 30 and a span of 200, a unit is 2 pixels, the count
        // 3 and the step 60. The remainder of 10 units is halved into an offset of 10, so the
        // inner ticks lie 70 and 130 after the start. An interval larger than the range gives a
        // count of 1 and no inner ticks.
        count = qMax(1, range / interval);
        step = pixelsPerUnit * interval;
        startOffset = pixelsPerUnit * (range % interval) / 2;
    }
    const bool mini = widget && widget->testAttribute(Qt::WA_MacMiniSize);
    const qreal penWidth = dpi.scaledX(mini ? 1.0 : 2.0);
    const qreal length = dpi.scaledX(mini ? 7.0 : 8.0);
    painter->setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // Centres the mark across the track. A length of 8 on a track 4 thick starts 2 before its edge
    // and sticks out equally on both sides.
    auto tick = [&](qreal along) {
        if (horizontal) {
            const int y1 = int(track.top() + (track.height() - length) / 2);
            painter->drawLine(int(along), y1, int(along), int(y1 + length));
        } else {
            const int x1 = int(track.left() + (track.width() - length) / 2);
            painter->drawLine(x1, int(along), int(x1 + length), int(along));
        }
    };
    // Steps count from half a handle inside the track, as the handle's centre does not travel to
    // the groove's very end.
    const qreal start = horizontal ? track.left() + handle.width() / 2.0 : track.top() + handle.height() / 2.0;
    for (int i = 1; i < count; ++i)
        tick(start + step * i + startOffset);
    const qreal trackStart = horizontal ? track.left() : track.top();
    const qreal trackLength = horizontal ? track.width() : track.height();
    // Moved inward by half the pen's width: a pen 2 wide covers the first two units of the track
    // instead of straddling its end.
    tick(trackStart + penWidth / 2);
    tick(trackStart + trackLength - penWidth / 2);
}

} // namespace mstyle_impl
