#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace qtaux_widgets_base_impl {

// Text images and emoji formats for the widget set until the look's
// typography and image utilities are available; the same contracts, so the
// callers switch over by name.
class LookStandIn
{
public:
    // The text drawn in the colour with the font scaled by the ratio; the top
    // tenth of the text's bounding box is cut off; the image carries the ratio.
    static QImage textToImage(const QString& text, const QFont& font, const QColor& color, double devicePixelRatio);

    // One format range per run of surrogate code units of the layout's text,
    // each with an emoji font sized for the layout's font.
    static QList<QTextLayout::FormatRange> emojiFormatRanges(const QTextLayout& layout);

private:
    static QFont emojiFontFor(const QFont& baseFont);
};

} // namespace qtaux_widgets_base_impl
