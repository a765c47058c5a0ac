#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace emoticons_impl {

// The emoji font services emoticon drawing needs of the look, in plain Qt,
// until the look's typography is part of the program: the emoji font sized
// for a text font, and an emoji drawn into a square image.
class EmojiTypography
{
public:
    // The emoji font at the base font's size; the base font fills in what
    // the emoji font leaves unset.
    static QFont emojiFontFor(const QFont& baseFont);
    // A transparent square of the side length with the emoji drawn in the
    // emoji font, centred horizontally and at the bottom, at the largest
    // pixel size that fits; null for a side of 1 or less or when no size fits.
    static QImage emojiFromEmojiFont(const QString& emoji, int maxSideLengthInPx);

private:
    static QFont emojiFont();
};

} // namespace emoticons_impl
