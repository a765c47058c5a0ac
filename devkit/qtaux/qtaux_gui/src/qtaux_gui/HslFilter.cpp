/*
 * Recolours single pixels, colours and whole images with one pixel routine. The order of its steps
 * is fixed: tint, hue, lightness, then saturation, each working on the channels the previous one
 * left. The colour and image overloads unpack their argument into 0xAARRGGBB values and call that
 * routine. The disabled look chains two filters, one that removes colour and compresses the range,
 * and one that shifts the lightness back a little.
 */
#include "qtaux_gui/HslFilter.h"

#include <QHashFunctions>

#include <algorithm>

HslFilter::HslFilter(int hue, int saturation, int lightness, const QColor& color)
    : m_isNull(false)
    , m_hue(hue)
    , m_saturation(saturation)
    , m_lightness(lightness)
    , m_color(color)
{
}

void HslFilter::apply(QRgb* pixel) const
{
    if (m_isNull)
        return;

    int a = qAlpha(*pixel);
    int r = qRed(*pixel);
    int g = qGreen(*pixel);
    int b = qBlue(*pixel);

    if (m_color.isValid()) {
        a = a * m_color.alpha() / 256;
        r = m_color.red();
        g = m_color.green();
        b = m_color.blue();
    }

    // A grey has no hue, and QColor reports -1 for it, so the turn is left out when all channels
    // are equal.
    if (std::min({r, g, b}) < std::max({r, g, b})) {
        QColor hsv = QColor::fromRgb(r, g, b);
        float h = 0;
        float s = 0;
        float v = 0;
        hsv.getHsvF(&h, &s, &v);
        // The limit keeps the turn within half a circle, so one correction by 1 is enough: 350
        // degrees turned by 30 gives 1.056, which wraps to 0.056, or 20 degrees.
        const double turn = std::clamp(m_hue, -180, 180) / 360.0;
        h = float(h + turn);
        if (h < 0)
            h += 1.0f;
        else if (h > 1.0f)
            h -= 1.0f;
        hsv.setHsvF(h, s, v, 1.0f);
        r = hsv.red();
        g = hsv.green();
        b = hsv.blue();
    }

    // Darkening takes a share of the channel, lightening a share of its distance to 255, so the
    // channels stay in range. At -20 a channel of 200 falls to 160; at 20 it rises by 55 * 20 /
    // 100 = 11 to 211.
    const int lightness = std::clamp(m_lightness, -100, 100);
    if (lightness < 0) {
        r += r * lightness / 100;
        g += g * lightness / 100;
        b += b * lightness / 100;
    } else if (lightness > 0) {
        r += (255 - r) * lightness / 100;
        g += (255 - g) * lightness / 100;
        b += (255 - b) * lightness / 100;
    }

    // The extremes are taken after the lightness step, because the spreading below compares the
    // current channels with them.
    const int min = std::min({r, g, b});
    const int max = std::max({r, g, b});
    const int saturation = std::clamp(m_saturation, -100, 100);
    if (saturation < 0) {
        // Each channel moves towards the mean; at -100 all three land on it and the pixel is grey.
        const int mean = (r + g + b) / 3;
        r += (r - mean) * saturation / 100;
        g += (g - mean) * saturation / 100;
        b += (b - mean) * saturation / 100;
    } else if (saturation > 0 && min < max) {
        // The smaller of the two margins limits the step, so neither end leaves 0..255. Channels
        // 50, 100 and 200 at 50 percent have margins 50 and 55, giving d = 25 and the result 25,
        // 100, 225.
        const int d = std::min(min, 255 - max) * saturation / 100;
        // The smallest channel moves down by d and the largest up by d.
        auto spread = [min, max](int* channel, int step) {
            if (*channel == min)
                *channel -= step;
            if (*channel == max)
                *channel += step;
        };
        int* pairFirst = nullptr;
        int* pairSecond = nullptr;
        int* single = nullptr;
        if (r == g) {
            pairFirst = &r, pairSecond = &g, single = &b;
        } else if (g == b) {
            pairFirst = &g, pairSecond = &b, single = &r;
        } else if (b == r) {
            pairFirst = &b, pairSecond = &r, single = &g;
        }
        if (pairFirst) {
            // A pair of equal channels moves by half the step, together.
            spread(pairFirst, d / 2);
            *pairSecond = *pairFirst;
            spread(single, d);
        } else {
            // With three different channels the middle one matches neither extreme and stays as it
            // is.
            spread(&r, d);
            spread(&g, d);
            spread(&b, d);
        }
    }

    *pixel = qRgba(r, g, b, a);
}

QColor HslFilter::apply(const QColor& color) const
{
    // The colour passes through 8-bit RGB even for a null filter, so finer channel values or
    // another colour model are not kept.
    QRgb pixel = color.rgba();
    apply(&pixel);
    return QColor::fromRgba(pixel);
}

void HslFilter::apply(QColor* color) const
{
    QRgb pixel = color->rgba();
    apply(&pixel);
    color->setRgba(pixel);
}

QImage HslFilter::apply(const QImage& image) const
{
    if (m_isNull)
        return image;
    // The pixel routine needs plain channels, not ones premultiplied with alpha. Writing through
    // scanLine() detaches the copy, so the source image keeps its pixels even if it had this
    // format already.
    QImage result = image.convertToFormat(QImage::Format_ARGB32, Qt::AutoColor);
    result.setDevicePixelRatio(image.devicePixelRatio());
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            apply(line + x);
    }
    return result;
}

void HslFilter::apply(QImage* image) const
{
    *image = apply(*image);
}

HslFilter HslFilter::disabledDesaturation(bool isDarkPalette)
{
    return HslFilter(0, -100, isDarkPalette ? -60 : 60);
}

HslFilter HslFilter::disabledLightness(bool isDarkPalette)
{
    return HslFilter(0, 0, isDarkPalette ? 20 : -20);
}

QColor HslFilter::disabledColor(const QColor& color, bool isDarkPalette)
{
    QColor result = color;
    // In a light palette black ends at 123 and white at 204; in a dark one they end at 51 and 132.
    disabledDesaturation(isDarkPalette).apply(&result);
    disabledLightness(isDarkPalette).apply(&result);
    return result;
}

QImage HslFilter::disabledImage(const QImage& image, bool isDarkPalette)
{
    QImage result = disabledDesaturation(isDarkPalette).apply(image);
    disabledLightness(isDarkPalette).apply(&result);
    return result;
}

quint32 HslFilter::hash() const
{
    if (m_isNull)
        return 0;
    // The tint's alpha is not hashed, so tints that differ only there collide and are told apart
    // by operator==.
    const int values[] = {m_hue, m_saturation, m_lightness, int(m_color.rgb())};
    return quint32(qHashRange(std::begin(values), std::end(values), 0));
}

bool operator==(const HslFilter& a, const HslFilter& b)
{
    // A filter made from zeros is not equal to a null one, although their numbers match.
    return a.m_isNull == b.m_isNull && a.m_hue == b.m_hue && a.m_saturation == b.m_saturation
        && a.m_lightness == b.m_lightness && a.m_color == b.m_color;
}
