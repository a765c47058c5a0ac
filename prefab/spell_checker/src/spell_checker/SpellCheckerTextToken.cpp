/*
 * Builds tokens that are either complete or null, and renders them as text for logs.
 */
#include "spell_checker/SpellCheckerTextToken.h"

#include <QDebug>

namespace spell_checker_text_token_cpp {

QString tokenTypeName(SpellCheckerTextToken::TokenType tokenType)
{
    switch (tokenType) {
    case SpellCheckerTextToken::TokenTypeWord:
        return QStringLiteral("TokenTypeWord");
    case SpellCheckerTextToken::TokenTypeUrl:
        return QStringLiteral("TokenTypeUrl");
    case SpellCheckerTextToken::TokenTypeEmailAddress:
        return QStringLiteral("TokenTypeEmailAddress");
    case SpellCheckerTextToken::TokenTypeSeparator:
        return QStringLiteral("TokenTypeSeparator");
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    qCritical() << "Must never enter here.";
    return QStringLiteral("Unknown");
}

} // namespace spell_checker_text_token_cpp

SpellCheckerTextToken::SpellCheckerTextToken(TokenType tokenType, const QString& data, const IndexRange& charRange)
{
    // Text of 4 units with a range of 3 returns here before any member is set, so callers must
    // check isNull().
    if (data.length() != charRange.length()) {
        qCritical() << "data.length() != charRange.length()";
        return;
    }
    m_isNull = false;
    m_tokenType = tokenType;
    m_data = data;
    m_charRange = charRange;
}

QString SpellCheckerTextToken::toString() const
{
    if (m_isNull)
        return QStringLiteral("SpellCheckerTextToken[Null]");
    // The three strings go in through one arg() call, so a "%3" inside the token's text is not
    // replaced.
    return QStringLiteral("SpellCheckerTextToken[m_tokenType=%1, m_data=%2, m_charRange=%3]")
        .arg(spell_checker_text_token_cpp::tokenTypeName(m_tokenType), m_data, m_charRange.toString());
}
