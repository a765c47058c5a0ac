#pragma once

#include <QMetaType>
#include <QColor>
#include <QImage>
#include <QRgb>

// Changes colours and images pixel by pixel: an optional tint that replaces
// every pixel's colour and keeps its alpha (the shape), then a hue turn in
// degrees, then lightness and saturation changes in percent, all in integer
// steps on 8-bit channels. A default-constructed filter is null and changes
// nothing; a filter made from values always runs every step.
class HslFilter
{
public:
    HslFilter() = default;
    // hue is limited to -180..180 and saturation and lightness to -100..100
    // when the filter runs; an invalid tint means no tint.
    HslFilter(int hue, int saturation, int lightness, const QColor& color = QColor());

    bool isNull() const { return m_isNull; }
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    int lightness() const { return m_lightness; }
    const QColor& color() const { return m_color; }

    // The pixel operation on one 0xAARRGGBB value, in place.
    void apply(QRgb* pixel) const;
    QColor apply(const QColor& color) const;
    void apply(QColor* color) const;
    // A non-null filter returns a Format_ARGB32 copy with the source's device
    // pixel ratio; a null filter returns the image unchanged.
    QImage apply(const QImage& image) const;
    void apply(QImage* image) const;

    // The grey look of a disabled control in a light or dark palette.
    static QColor disabledColor(const QColor& color, bool isDarkPalette);
    static QImage disabledImage(const QImage& image, bool isDarkPalette);

    quint32 hash() const;

    friend bool operator==(const HslFilter& a, const HslFilter& b);
    friend bool operator!=(const HslFilter& a, const HslFilter& b) { return !(a == b); }

private:
    static HslFilter disabledDesaturation(bool isDarkPalette);
    static HslFilter disabledLightness(bool isDarkPalette);

    bool m_isNull = true;
    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
    QColor m_color;
};

inline size_t qHash(const HslFilter& filter, size_t seed = 0)
{
    return filter.hash() ^ seed;
}

Q_DECLARE_METATYPE(HslFilter)
