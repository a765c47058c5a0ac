/*
 * Cuts link-free text into words and separators, one UTF-16 unit at a time, so that the tokens
 * adjoin and cover the text without gaps.
 */
#include "spell_checker/impl/WordSplitter.h"

namespace spell_checker_impl {

bool isWordSeparatorChar(QChar c)
{
    const char16_t u = c.unicode();
    // Tested first, since isPunct() is true for both and would cut "it's" in two.
    if (u == u'\'' || u == u'\u2019')
        return false;
    // U+FFFC belongs to the other symbols, which the switch below keeps in words, so it has to be
    // named here.
    if (u == u'\uFFFC' || u == u'-')
        return true;
    if (c.isPunct() || c.isSpace())
        return true;
    switch (c.category()) {
    case QChar::Symbol_Currency:
    case QChar::Symbol_Math:
    case QChar::Symbol_Modifier:
    case QChar::Other_Control:
        return true;
    default:
        return false;
    }
}

QList<SpellCheckerTextToken> splitWords(const QString& text, int offset)
{
    QList<SpellCheckerTextToken> tokens;
    const int length = int(text.size());
    int wordStart = 0;
    for (int i = 0; i < length; ++i) {
        if (!isWordSeparatorChar(text.at(i)))
            continue;
        // False between two neighbouring separators, so no empty word arises.
        if (wordStart < i) {
            tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeWord, text.mid(wordStart, i - wordStart),
                                                IndexRange(offset + wordStart, offset + i)));
        }
        tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeSeparator, text.mid(i, 1),
                                            IndexRange(offset + i, offset + i + 1)));
        wordStart = i + 1;
    }
    // The text may end within a word: "it's ok" at offset 10 gives a word 10 to 14, a separator 14
    // to 15 and this last word 15 to 17, ends excluded.
    if (wordStart < length) {
        tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeWord, text.mid(wordStart),
                                            IndexRange(offset + wordStart, offset + length)));
    }
    return tokens;
}

} // namespace spell_checker_impl
