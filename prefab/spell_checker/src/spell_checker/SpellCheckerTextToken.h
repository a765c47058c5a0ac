#pragma once

#include "qtaux_core/prime/IndexRange.h"

#include <QString>

// One token of a text cut for spell checking: a word, a web address, an
// e-mail address or one separator character, with its UTF-16 range in the
// whole text.
class SpellCheckerTextToken
{
public:
    enum TokenType : int
    {
        TokenTypeWord = 0,
        TokenTypeUrl = 1,
        TokenTypeEmailAddress = 2,
        TokenTypeSeparator = 3,
    };

    // The null token.
    SpellCheckerTextToken() = default;
    // The null token, with a critical log line, when the text's length is not the range's.
    SpellCheckerTextToken(TokenType tokenType, const QString& data, const IndexRange& charRange);

    bool isNull() const { return m_isNull; }
    TokenType tokenType() const { return m_tokenType; }
    const QString& data() const { return m_data; }
    const IndexRange& charRange() const { return m_charRange; }

    QString toString() const;

    bool operator==(const SpellCheckerTextToken& other) const = default;

private:
    bool m_isNull = true;
    TokenType m_tokenType = TokenTypeWord;
    QString m_data;
    IndexRange m_charRange;
};
