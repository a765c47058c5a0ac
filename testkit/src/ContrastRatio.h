#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast of colours as the accessibility guidelines measure it: the ratio
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances of the lighter and the
// darker colour, from 1 (same) to 21 (black on white). Text wants 4.5 or more.
namespace contrast_ratio {

inline double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double relativeLuminance(const QColor& color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// A translucent colour laid over an opaque background.
inline QColor over(const QColor& foreground, const QColor& background)
{
    const double a = foreground.alphaF();
    return QColor::fromRgbF(float(foreground.redF() * a + background.redF() * (1 - a)),
                            float(foreground.greenF() * a + background.greenF() * (1 - a)),
                            float(foreground.blueF() * a + background.blueF() * (1 - a)));
}

// The foreground is laid over the background first when it is translucent.
inline double ratio(const QColor& foreground, const QColor& background)
{
    const double a = relativeLuminance(over(foreground, background));
    const double b = relativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The strongest contrast any pixel of the area has against the background:
// what a drawn figure (a glyph, a thin icon) reaches at its core, once its
// antialiased edges are left aside.
inline double strongestInArea(const QImage& image, const QRect& area, const QColor& background)
{
    double strongest = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ratio(image.pixelColor(x, y), background));
    }
    return strongest;
}

} // namespace contrast_ratio
