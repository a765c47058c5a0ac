#pragma once

#include <QColor>
#include <QList>

// Colour arithmetic outside Qt: composition of translucent colours,
// averages, inversion and a light-or-dark test.
class ColorUtil
{
public:
    // The top colour composed over the bottom one (source-over).
    static QColor blend(const QColor& bottom, const QColor& top);
    // The colours composed in order, the first at the bottom; an empty list
    // gives the invalid colour.
    static QColor blend(const QList<QColor>& colors);
    static QColor blend(const QColor* colors, qsizetype count);

    // The opaque mean of the 8-bit channels; the colours' alphas play no
    // part. An empty list gives the invalid colour.
    static QColor average(const QList<QColor>& colors);

    // Each channel becomes 255 minus its value; the alpha stays.
    static QColor inverted(const QColor& color);

    // Whether the colour's grey (full desaturation) is above 128.
    static bool isLight(const QColor& color);

    // Colour a turned in RGB space towards colour b by the fraction t
    // (0..1), scaled back into range; the alpha is a's.
    static QColor rotateTowards(const QColor& a, const QColor& b, double t);
};
