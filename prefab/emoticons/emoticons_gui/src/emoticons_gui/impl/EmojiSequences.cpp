/*
 * Decides from the characters on both sides of an emoji whether it is complete or a fragment of a
 * longer sequence.
 */
#include "emoticons_gui/impl/EmojiSequences.h"

namespace emoticons_impl {

namespace emoji_sequences_cpp {

    constexpr char16_t zeroWidthJoiner = 0x200D;
    constexpr char16_t emojiPresentation = 0xFE0F;
    constexpr char16_t keycap = 0x20E3;

    bool continuesSequence(char32_t c)
    {
        const bool skinToneModifier = c >= 0x1F3FB && c <= 0x1F3FF;
        const bool tag = c >= 0xE0020 && c <= 0xE007F;
        return c == zeroWidthJoiner || c == keycap || skinToneModifier || tag;
    }

} // namespace emoji_sequences_cpp

bool standsAlone(QStringView text, qsizetype position, qsizetype length)
{
    using namespace emoji_sequences_cpp;
    if (position > 0 && text[position - 1] == QChar(zeroWidthJoiner)) {
        return false;
    }
    qsizetype next = position + length;
    // The selector is optional and only changes presentation, so the character after it decides.
    if (next < text.size() && text[next] == QChar(emojiPresentation)) {
        ++next;
    }
    if (next >= text.size()) {
        return true;
    }
    char32_t c = text[next].unicode();
    // Modifiers and tags lie above U+FFFF and must be joined before the range test: D83C DFFD
    // becomes 1F3FD, a skin tone, so the result is false.
    if (QChar::isHighSurrogate(c) && next + 1 < text.size() && text[next + 1].isLowSurrogate()) {
        c = QChar::surrogateToUcs4(text[next], text[next + 1]);
    }
    return !continuesSequence(c);
}

} // namespace emoticons_impl
