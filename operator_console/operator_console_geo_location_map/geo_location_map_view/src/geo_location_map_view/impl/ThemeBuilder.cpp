/*
 * Draws the images of a theme: the SVG marks from the resource files, the visitor dot and the
 * ripple frames with QPainter. Dot and ripple colours follow the palette at the moment of build(),
 * so a palette or dot size change takes effect only in a newly built theme. The builder keeps just
 * a pointer to the palette, which must outlive it.
 */
#include "geo_location_map_view/impl/ThemeBuilder.h"

#include "geo_location_map_view/impl/GeoMapViewResources.h"

#include "qtaux_gui/MPalette.h"

#include <QColor>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace geo_location_map_view_impl {

namespace theme_builder_cpp {

    constexpr QSize kChatMarkSize(40, 40);
    constexpr QSize kNewVisitorMarkSize(40, 60);

    QImage transparentImage(const QSize& size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A QImage of a given size starts with undefined pixels; 0 makes them fully transparent.
        image.fill(0);
        return image;
    }

    // The whole document stretched over a transparent image of that size.
    QImage renderSvg(const QByteArray& svg, const QSize& size)
    {
        QImage image = transparentImage(size);
        // Data that is no valid SVG, such as that of an unread file, draws nothing and leaves the
        // mark transparent but not null.
        QSvgRenderer renderer(svg);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        return image;
    }

} // namespace theme_builder_cpp

ThemeBuilder::ThemeBuilder(const MPalette* palette)
    : m_palette(palette)
{
}

void ThemeBuilder::setDotSize(int dotSize)
{
    // 0 becomes 2 and 100 becomes 64. The lower limit keeps the ellipse in onSiteDot(), which is 2
    // smaller than the dot, from getting a negative size.
    m_dotSize = std::clamp(dotSize, 2, 64);
}

Theme ThemeBuilder::build() const
{
    Theme theme;
    theme.m_isNull = false;
    theme.m_navigationFrames = navigationFrames();
    theme.m_newVisitorMark = newVisitorMark();
    theme.m_regularMark = chattingMark("#406060");
    theme.m_otherOperatorsChatMark = chattingMark("#ff8000");
    theme.m_currentChatMark = chattingMark("#00ff00");
    theme.m_onSiteDot = onSiteDot();
    return theme;
}

float ThemeBuilder::navigationFrameOpacity(int frameIndex)
{
    // c falls from 1 at frame 0 to 1 / kNavigationFrameCount at the last frame. Frame 0 gives
    // ln(2) * 1.8, about 1.25, cut to 1; halfway, ln(1.5) * 1.8 is about 0.73. The ripple thus
    // stays opaque for roughly the first quarter and then fades.
    const float c = 1.0f - static_cast<float>(frameIndex) / static_cast<float>(kNavigationFrameCount);
    const float opacity = std::log(1.0f + c) * 1.8f;
    return static_cast<float>(std::clamp(static_cast<double>(opacity), 0.0, 1.0));
}

QImage ThemeBuilder::chattingMark(const char* fillColor) const
{
    using namespace theme_builder_cpp;
    // The drawing's paths have no fill of their own: each gets a style that
    // sets the colour ahead of its other attributes.
    QByteArray svg = GeoMapViewResources::instance().chattingMarkSvg;
    const QByteArray replacement = QByteArray("<path style=\"fill:") + fillColor + ";\" ";
    // Edits a copy, so the shared resource keeps its uncoloured text for the next colour. The
    // search text ends in a space: a path tag followed directly by a line break is not coloured.
    svg.replace("<path ", replacement);
    return renderSvg(svg, kChatMarkSize);
}

QImage ThemeBuilder::newVisitorMark() const
{
    using namespace theme_builder_cpp;
    return renderSvg(GeoMapViewResources::instance().newVisitorMarkSvg, kNewVisitorMarkSize);
}

QImage ThemeBuilder::onSiteDot() const
{
    using namespace theme_builder_cpp;
    const bool dark = m_palette->isDark();
    QImage image = transparentImage(QSize(m_dotSize, m_dotSize));
    QPainter painter(&image);
    painter.setRenderHint(m_renderHint);
    painter.setPen(QPen(QColor(dark ? "#008000" : "#800000"), 1));
    painter.setBrush(QColor(dark ? "#00ff00" : "#ff0000"));
    // Leaves a margin of one pixel for the outline: a dot size of 10 gives an 8 by 8 ellipse at
    // (1, 1).
    painter.drawEllipse(QRect(1, 1, m_dotSize - 2, m_dotSize - 2));
    return image;
}

QList<QImage> ThemeBuilder::navigationFrames() const
{
    using namespace theme_builder_cpp;
    const bool dark = m_palette->isDark();
    // The reverse of the dot's colours: red on a dark palette, green on a light one.
    const QPen pen(QColor(dark ? "#800000" : "#008000"), 1);
    const QBrush brush(QColor(dark ? "#ff0000" : "#00ff00"));
    // Every frame has the size of the largest circle, so the ripple stays centred on its point
    // while it grows. The radius runs from 1 to kNavigationFrameCount, where the circle's
    // rectangle fills the image from (0, 0).
    const int side = 2 * kNavigationFrameCount;
    const int centre = kNavigationFrameCount;
    QList<QImage> frames;
    frames.reserve(kNavigationFrameCount);
    for (int i = 0; i < kNavigationFrameCount; ++i) {
        QImage frame = transparentImage(QSize(side, side));
        QPainter painter(&frame);
        painter.setOpacity(navigationFrameOpacity(i));
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setRenderHint(m_renderHint);
        const int radius = i + 1;
        painter.drawEllipse(QRect(centre - radius, centre - radius, 2 * radius, 2 * radius));
        // Ends the painting before the append, since copying a QImage that is still being painted
        // on duplicates its pixels instead of sharing them.
        painter.end();
        frames.append(frame);
    }
    return frames;
}

} // namespace geo_location_map_view_impl
