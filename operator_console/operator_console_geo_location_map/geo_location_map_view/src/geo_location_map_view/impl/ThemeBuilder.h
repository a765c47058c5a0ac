#pragma once

#include "geo_location_map_view/impl/Theme.h"

#include <QPainter>

class MPalette;

namespace geo_location_map_view_impl {

// Renders every mark image once for a palette: the on-site dot, the three
// chat marks, the new-visitor pin and the 40 frames of the navigation
// ripple. Dots are green and ripples red on a dark palette, the other way
// round on a light one.
class ThemeBuilder
{
public:
    static constexpr int kNavigationFrameCount = 40;

    explicit ThemeBuilder(const MPalette* palette);

    // Clamped to 2 to 64.
    void setDotSize(int dotSize);
    int dotSize() const { return m_dotSize; }

    Theme build() const;

    // The opacity of ripple frame i, fading from 1 to nearly 0.
    static float navigationFrameOpacity(int frameIndex);

private:
    QImage chattingMark(const char* fillColor) const;
    QImage newVisitorMark() const;
    QImage onSiteDot() const;
    QList<QImage> navigationFrames() const;

    const MPalette* m_palette;
    int m_dotSize = 12;
    QPainter::RenderHint m_renderHint = QPainter::Antialiasing;
};

} // namespace geo_location_map_view_impl
