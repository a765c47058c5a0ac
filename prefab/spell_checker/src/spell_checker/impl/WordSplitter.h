#pragma once

#include "spell_checker/SpellCheckerTextToken.h"

#include <QChar>
#include <QList>
#include <QString>

namespace spell_checker_impl {

// Whether a UTF-16 unit ends a word: punctuation (but the apostrophes U+0027
// and U+2019), white space, currency, mathematical and modifier symbols,
// control characters and the object replacement character. Letters, digits,
// marks, format characters, surrogate halves and other symbols stay in words.
bool isWordSeparatorChar(QChar c);

// Word tokens and one separator token per separator character of a text
// without links, whose first character stands at offset in the whole text.
QList<SpellCheckerTextToken> splitWords(const QString& text, int offset);

} // namespace spell_checker_impl
