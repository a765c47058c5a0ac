/*
 * Mixes, averages, inverts and classifies colours through static functions that keep no state.
 * Blending and turning work on fractional channels, while averaging and inversion use the 8-bit
 * values. The list forms of blend() end in the two-colour form, applied from the bottom up.
 */
#include "qtaux_gui/ColorUtil.h"

#include "qtaux_gui/HslFilter.h"

#include <QMatrix4x4>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>

QColor ColorUtil::blend(const QColor& bottom, const QColor& top)
{
    const double topAlpha = top.alphaF();
    // Past these two shortcuts the top alpha is above 0, so the division by the combined alpha
    // below cannot be by zero.
    if (topAlpha == 0)
        return bottom;
    if (topAlpha == 1)
        return top;
    const double bottomAlpha = bottom.alphaF();
    // The bottom colour counts only as far as the top lets it through. Half-transparent red over
    // half-transparent blue: weight 0.25, alpha 0.75, red 0.67, blue 0.33.
    const double bottomWeight = bottomAlpha * (1 - topAlpha);
    const double alpha = topAlpha + bottomWeight;
    auto channel = [&](double topValue, double bottomValue) {
        return float((topValue * topAlpha + bottomValue * bottomWeight) / alpha);
    };
    return QColor::fromRgbF(channel(top.redF(), bottom.redF()),
                            channel(top.greenF(), bottom.greenF()),
                            channel(top.blueF(), bottom.blueF()),
                            float(alpha));
}

QColor ColorUtil::blend(const QList<QColor>& colors)
{
    return blend(colors.constData(), colors.size());
}

QColor ColorUtil::blend(const QColor* colors, qsizetype count)
{
    if (count <= 0)
        return QColor();
    QColor result = colors[0];
    for (qsizetype i = 1; i < count; ++i)
        result = blend(result, colors[i]);
    return result;
}

QColor ColorUtil::average(const QList<QColor>& colors)
{
    if (colors.isEmpty())
        return QColor();
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (const QColor& color : colors) {
        red += color.red();
        green += color.green();
        blue += color.blue();
    }
    const qint64 count = colors.size();
    // Integer division drops the fraction: 255 and 0 average to 127.
    return QColor(int(red / count), int(green / count), int(blue / count), 255);
}

QColor ColorUtil::inverted(const QColor& color)
{
    if (!color.isValid())
        return QColor();
    auto invert = [](int value) { return std::clamp(255 - value, 0, 255); };
    return QColor(invert(color.red()), invert(color.green()), invert(color.blue()), color.alpha());
}

bool ColorUtil::isLight(const QColor& color)
{
    // Exactly 128 counts as dark.
    return HslFilter(0, -100, 0).apply(color).red() > 128;
}

QColor ColorUtil::rotateTowards(const QColor& a, const QColor& b, double t)
{
    QVector3D from(float(a.redF()), float(a.greenF()), float(a.blueF()));
    const QVector3D to(float(b.redF()), float(b.greenF()), float(b.blueF()));
    const QVector3D fromUnit = from.normalized();
    const QVector3D toUnit = to.normalized();
    t = std::clamp(t, 0.0, 1.0);
    // Rounding can push the dot product of two unit vectors past 1.
    const double cosine = std::clamp(double(QVector3D::dotProduct(fromUnit, toUnit)), -1.0, 1.0);
    // QMatrix4x4::rotate() expects degrees, acos() returns radians.
    const double angle = std::acos(cosine) * 180.0 / std::numbers::pi;
    QMatrix4x4 rotation;
    // The cross product is the axis perpendicular to both colours, so the turn follows the
    // shortest way. Red towards green with t = 0.5 turns 45 of 90 degrees and gives about (0.71,
    // 0.71, 0), that is 180, 180, 0.
    rotation.rotate(float(t * angle), QVector3D::crossProduct(fromUnit, toUnit));
    QVector3D turned = rotation.map(from);
    // Scale down so that no channel exceeds 1. Only positive components
    // count: a turn can leave a tiny negative one (float rounding), whose
    // reciprocal would flip the sign of the whole colour.
    float factor = 1;
    for (int i = 0; i < 3; ++i) {
        if (turned[i] > 0)
            factor = std::min(factor, 1 / turned[i]);
    }
    // One common factor keeps the proportions of the channels, and so the hue. White turned fully
    // to red reaches about 1.73 and is scaled by 0.58.
    turned *= factor;
    auto channel = [](float value) { return std::clamp(int(value * 255), 0, 255); };
    return QColor(channel(turned.x()), channel(turned.y()), channel(turned.z()), a.alpha());
}
