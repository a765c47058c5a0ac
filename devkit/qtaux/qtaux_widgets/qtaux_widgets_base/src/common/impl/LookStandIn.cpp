/*
 * Draws text into a transparent image for a device pixel ratio, and finds the stretches of a
 * layout's text that need an emoji font. The ranges come from one pass over the UTF-16 code units.
 * They share one format, built at the first run found, so text without surrogates costs no font.
 */
#include "LookStandIn.h"

#include "FontUtil.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextCharFormat>

#include <cmath>

namespace qtaux_widgets_base_impl {

QImage LookStandIn::textToImage(const QString& text, const QFont& font, const QColor& color, double devicePixelRatio)
{
    QFont scaledFont(font);
    FontUtil::scaleFontSize(devicePixelRatio, &scaledFont);
    QRect box = QFontMetrics(scaledFont).boundingRect(text);
    // A box 20 high loses its top 2 rows; the new top also sets the drawing origin below.
    box.setTop(box.top() + qRound(box.height() * 0.1));
    if (box.isEmpty())
        return QImage();
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(scaledFont);
        painter.setPen(color);
        // The box is relative to the baseline origin, so the negated corner moves it to the
        // image's corner.
        painter.drawText(QPoint(-box.left(), -box.top()), text);
    }
    // Set after painting: a ratio set earlier would make the painter scale the already scaled font
    // again.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QFont LookStandIn::emojiFontFor(const QFont& baseFont)
{
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setHintingPreference(QFont::PreferNoHinting);
    const double points = FontUtil::fontSizePointF(baseFont);
    if (points > 0)
        emoji.setPointSizeF(points);
    // Attributes not set above come from the base font, including the size when points is not
    // positive.
    return emoji.resolve(baseFont);
}

QList<QTextLayout::FormatRange> LookStandIn::emojiFormatRanges(const QTextLayout& layout)
{
    QList<QTextLayout::FormatRange> ranges;
    const QString text = layout.text();
    QTextCharFormat format;
    bool isFormatMade = false;
    int start = -1;
    // The extra step at text.size() closes a run that reaches the end. For one letter and one
    // surrogate pair, i = 3 yields start 1 and length 2.
    for (int i = 0; i <= text.size(); ++i) {
        const bool isSurrogate = i < text.size() && text.at(i).category() == QChar::Other_Surrogate;
        if (isSurrogate && start < 0)
            start = i;
        if (!isSurrogate && start >= 0) {
            if (!isFormatMade) {
                format.setFont(emojiFontFor(layout.font()), QTextCharFormat::FontPropertiesAll);
                isFormatMade = true;
            }
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = i - start;
            range.format = format;
            ranges.append(range);
            start = -1;
        }
    }
    return ranges;
}

} // namespace qtaux_widgets_base_impl
