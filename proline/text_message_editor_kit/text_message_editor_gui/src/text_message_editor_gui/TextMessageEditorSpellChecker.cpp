/*
 * Supplies the parts of the spell checker that do not depend on the host: the token type and a
 * tokenAt built on the host's tokenize.
 */
#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"

TextMessageEditorSpellChecker::Token::Token(TokenType type, const QString& text, int position)
    : isNull(false)
    , type(type)
    , text(text)
    , position(position)
{
}

QString TextMessageEditorSpellChecker::Token::toString() const
{
    if (isNull) {
        return QStringLiteral("Token[Null]");
    }
    return QStringLiteral("Token[type=%1, text=%2, position=%3]").arg(int(type)).arg(text).arg(position);
}

TextMessageEditorSpellChecker::TextMessageEditorSpellChecker(QObject* parent)
    : QObject(parent)
{
}

TextMessageEditorSpellChecker::Token TextMessageEditorSpellChecker::tokenAt(const QString& text, int position)
{
    const QList<Token> tokens = tokenize(text);
    for (const Token& token : tokens) {
        // If "ab cd" is split into "ab", " " and "cd", position 2 is the end of "ab" and the start
        // of the space, and "ab" is returned.
        if (token.position <= position && position <= token.endPosition()) {
            return token;
        }
    }
    return Token();
}
