/*
 * Scans every pixel of an image for one exact colour and reports the match count and bounding
 * rectangle as JSON.
 */
#include "automation_hook/impl/ColorSpot.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace automation_hook_impl {

QJsonObject colorSpot(const QImage &image, const QColor &color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Both sides get a full alpha byte, so only red, green and blue decide a match.
    const QRgb wanted = color.rgb() | 0xff000000u;
    qsizetype count = 0;
    QRect around;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((line[x] | 0xff000000u) != wanted)
                continue;
            ++count;
            // A null rectangle united with a pixel becomes that pixel; without matches it stays 0
            // by 0.
            around |= QRect(x, y, 1, 1);
        }
    }
    return {{"count", count},
            {"x", around.x()},
            {"y", around.y()},
            {"width", around.width()},
            {"height", around.height()},
            {"imageWidth", pixels.width()},
            {"imageHeight", pixels.height()}};
}

} // namespace automation_hook_impl
