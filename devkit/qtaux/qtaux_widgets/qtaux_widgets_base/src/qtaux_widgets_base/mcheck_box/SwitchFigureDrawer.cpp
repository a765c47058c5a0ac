/*
 * Renders each switch figure into a fresh transparent image from the size, pixel ratio, palette
 * and states set beforehand. Every image method starts with makeImage, scales the painter from
 * design units to the requested size, picks its colours and draws. Colours for the disabled state
 * mostly pass through applyDisabledFilter, which leaves them unchanged when the figure is enabled.
 * The toggle switch takes its look from the switch position, the other figures from the checked
 * flag.
 */
#include "qtaux_widgets_base/mcheck_box/SwitchFigureDrawer.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QPainter>
#include <QPolygonF>

namespace switch_figure_drawer_cpp {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor middleGrey(128, 128, 128);

QPen pen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

} // namespace switch_figure_drawer_cpp

namespace sfd = switch_figure_drawer_cpp;

SwitchFigureDrawer::SwitchFigureDrawer()
    : m_palette(MPalette::defaultPalette())
{
}

QImage SwitchFigureDrawer::makeImage() const
{
    // The image holds device pixels: a size of 16 at a ratio of 1.5 gives 24. Setting the ratio on
    // the image lets the drawing code go on in logical units.
    QImage image(qRound(m_size.width() * m_devicePixelRatio), qRound(m_size.height() * m_devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_devicePixelRatio);
    // A new QImage has undefined contents, so it is cleared to transparent before painting.
    image.fill(0);
    return image;
}

void SwitchFigureDrawer::applyDisabledFilter(QColor* color) const
{
    if (m_isEnabled)
        return;
    const bool isDark = m_palette->isDark();
    // Changes the colour in place, with amounts that depend on whether the palette is dark.
    HslFilter(0, isDark ? -50 : -20, isDark ? -50 : 50).apply(color);
}

QColor SwitchFigureDrawer::plainFill() const
{
    return m_palette->isDark() ? sfd::black : sfd::white;
}

QColor SwitchFigureDrawer::frameGrey() const
{
    return m_palette->isDark() ? QColor(180, 180, 180) : QColor(117, 117, 117);
}

void SwitchFigureDrawer::drawEllipse(QPainter* painter, const QPointF& center, double rx, double ry)
{
    // Turns centre and radii into the bounding rectangle Qt wants: centre (8, 8) with radii 7.5
    // gives a 15 by 15 square at (0.5, 0.5). A pen one unit wide then reaches exactly the edges of
    // the 16-unit grid.
    painter->drawEllipse(QRectF(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry));
}

QColor SwitchFigureDrawer::interpolateColor(const QColor& from, const QColor& to, double t)
{
    // From 128 to 255 at t = 0.5 the step of 63.5 becomes 63, giving 191. t has to stay within 0
    // to 1, or a channel may leave the range QColor accepts.
    auto channel = [t](int a, int b) { return a + int(t * (b - a)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

QImage SwitchFigureDrawer::radioButtonImage() const
{
    QImage image = makeImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in a 16 by 16 grid, whatever the requested size.
    painter.scale(m_size.width() / 16.0, m_size.height() / 16.0);
    QColor fill = m_isChecked ? m_palette->accent() : plainFill();
    QColor ring = m_isChecked ? m_palette->accent() : sfd::middleGrey;
    QColor dot = sfd::white;
    applyDisabledFilter(&fill);
    applyDisabledFilter(&ring);
    applyDisabledFilter(&dot);
    painter.setBrush(fill);
    painter.setPen(sfd::pen(ring, 1, Qt::SquareCap, Qt::BevelJoin));
    drawEllipse(&painter, QPointF(8, 8), 7.5, 7.5);
    if (m_isChecked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        // The dot is 8 units across, half the width of the grid.
        drawEllipse(&painter, QPointF(8, 8), 4, 4);
    }
    return image;
}

QImage SwitchFigureDrawer::checkBoxImage() const
{
    QImage image = makeImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_size.width() / 16.0, m_size.height() / 16.0);
    QColor fill;
    QColor frame;
    // Disabled is tested first, so a disabled box has the same grey fill checked or not, and only
    // the tick tells the two apart.
    if (!m_isEnabled) {
        fill = ColorUtil::average({m_palette->gray4(), m_palette->gray5()});
        frame = frameGrey();
        applyDisabledFilter(&frame);
    } else if (m_isChecked) {
        fill = m_palette->accent();
        frame = m_palette->accent();
    } else {
        fill = plainFill();
        frame = frameGrey();
    }
    painter.setBrush(fill);
    painter.setPen(sfd::pen(frame, 1, Qt::SquareCap, Qt::RoundJoin));
    // The half-unit inset keeps the one-unit outline inside the grid instead of cutting it at the
    // edge.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2, Qt::AbsoluteSize);
    if (m_isChecked) {
        // A disabled tick takes the already filtered frame colour rather than white.
        painter.setPen(sfd::pen(m_isEnabled ? sfd::white : frame, 2, Qt::RoundCap, Qt::RoundJoin));
        // The tick runs from its upper right end down to the corner and back up to the short left
        // end.
        const QPointF tick[] = {QPointF(13, 5), QPointF(6.5, 11.5), QPointF(3.5, 8.5)};
        painter.drawPolyline(tick, 3);
    }
    return image;
}

QImage SwitchFigureDrawer::rotarySwitchImage() const
{
    QImage image = makeImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_size.width() / 16.0, m_size.height() / 16.0);
    QColor fill = m_isChecked ? m_palette->accent() : plainFill();
    QColor frame = m_isChecked ? m_palette->accent() : sfd::middleGrey;
    applyDisabledFilter(&fill);
    applyDisabledFilter(&frame);
    painter.setBrush(fill);
    painter.setPen(sfd::pen(frame, 1, Qt::SquareCap, Qt::MiterJoin));
    // Checked is a right triangle with its square corner at the lower right; unchecked points to
    // the right with its tip at (11, 8).
    const QPolygonF triangle = m_isChecked ? QPolygonF({QPointF(4, 12), QPointF(12, 4), QPointF(12, 12)})
                                           : QPolygonF({QPointF(5, 14), QPointF(5, 2), QPointF(11, 8)});
    painter.drawPolygon(triangle, Qt::OddEvenFill);
    return image;
}

QImage SwitchFigureDrawer::toggleSwitchImage() const
{
    QImage image = makeImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid is twice as wide here, so a requested size of 2:1 keeps the units square.
    painter.scale(m_size.width() / 32.0, m_size.height() / 16.0);
    // The checked flag plays no part: the position moves the knob and blends the colours, so
    // frames in the middle of an animation can be drawn.
    const double t = m_switchPosition;
    QColor trackFill = interpolateColor(sfd::middleGrey, m_palette->accent(), t);
    QColor trackFrame = interpolateColor(sfd::middleGrey, m_palette->accent(), t);
    QColor knobFill = plainFill();
    QColor knobFrame = interpolateColor(sfd::middleGrey, m_palette->accent(), t);
    applyDisabledFilter(&trackFill);
    applyDisabledFilter(&trackFrame);
    applyDisabledFilter(&knobFill);
    applyDisabledFilter(&knobFrame);
    painter.setBrush(trackFill);
    painter.setPen(sfd::pen(trackFrame, 1, Qt::SquareCap, Qt::BevelJoin));
    // The radius is half the track's height of 11, which makes the ends semicircles.
    painter.drawRoundedRect(QRectF(0.5, 2.5, 31, 11), 5.5, 5.5, Qt::AbsoluteSize);
    painter.setBrush(knobFill);
    painter.setPen(sfd::pen(knobFrame, 1, Qt::SquareCap, Qt::BevelJoin));
    // The knob's centre runs from x = 8 at position 0 through 16 at 0.5 to 24 at 1, which keeps
    // its outline within the 32 units.
    drawEllipse(&painter, QPointF(8 + 16 * t, 8), 7.5, 7.5);
    return image;
}

QImage SwitchFigureDrawer::upDownSwitchImage() const
{
    QImage image = makeImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = m_palette->isDark() ? sfd::white : sfd::black;
    applyDisabledFilter(&color);
    // The 18 by 10 design is fitted without distortion: in a 17 by 17 size it becomes 17 by about
    // 9.4.
    const QSizeF fitted = QSizeF(18, 10).scaled(QSizeF(m_size), Qt::KeepAspectRatio);
    QTransform transform;
    // The translation is set before the scale, so the centring offset counts in logical pixels,
    // not in design units. In the 17 by 17 case it is 0 across and about 3.8 down.
    transform.translate((m_size.width() - fitted.width()) / 2, (m_size.height() - fitted.height()) / 2);
    transform.scale(fitted.width() / 18, fitted.height() / 10);
    painter.setTransform(transform);
    painter.setPen(sfd::pen(color, 1, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF up[] = {QPointF(4, 8), QPointF(9, 2), QPointF(14, 8)};
    const QPointF down[] = {QPointF(4, 2), QPointF(9, 8), QPointF(14, 2)};
    // y grows downwards, so the line with its middle point at y = 2 points up; it stands for
    // unchecked.
    painter.drawPolyline(m_isChecked ? down : up, 3);
    return image;
}
