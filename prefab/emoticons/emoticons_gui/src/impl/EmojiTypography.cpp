/*
 * Sizes the emoji font to go with a text font, and draws an emoji into a square transparent image
 * by trying pixel sizes until one fits.
 */
#include "impl/EmojiTypography.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>

namespace emoticons_impl {

QFont EmojiTypography::emojiFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    return font;
}

QFont EmojiTypography::emojiFontFor(const QFont& baseFont)
{
    QFont font = emojiFont();
    // A font sized in pixels reports a point size of -1, so the size is copied in whichever unit
    // the base font uses.
    if (baseFont.pointSizeF() > 0) {
        font.setPointSizeF(baseFont.pointSizeF());
    } else {
        font.setPixelSize(baseFont.pixelSize());
    }
    return font.resolve(baseFont);
}

QImage EmojiTypography::emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx)
{
    if (maxSideLengthInPx <= 1) {
        return QImage();
    }
    const QRectF square(0, 0, maxSideLengthInPx, maxSideLengthInPx);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    QFont font = emojiFont();
    // Counting down from the side length makes the first size that fits the largest one.
    for (int pixelSize = maxSideLengthInPx; pixelSize > 0; --pixelSize) {
        font.setPixelSize(pixelSize);
        const QRectF bounds = QFontMetricsF(font).boundingRect(square, flags, emoji);
        if (!square.contains(bounds)) {
            continue;
        }
        QImage image(maxSideLengthInPx, maxSideLengthInPx, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before painting.
        image.fill(0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.drawText(square, flags, emoji);
        return image;
    }
    qCritical() << "Failed to find emoji font size for maxSideLengthInPx =" << maxSideLengthInPx;
    return QImage();
}

} // namespace emoticons_impl
