/*
 * Adapts the application's spell checker to the interface the message editor works with. Word
 * checks, suggestions and dictionary changes go to one checker per profile, found or made at
 * construction, while splitting text into tokens and testing for separators need no checker
 * object. The checker's configured() signal is passed on, so the editor learns of changes made
 * elsewhere.
 */
#include "input_pane/impl/TextMessageEditorSpellCheckerImpl.h"

#include "spell_checker/SpellChecker.h"
#include "application_config_core/Profile.h"

namespace input_pane_impl {

namespace text_message_editor_spell_checker_impl_cpp {

    // The same name serves the lookup and the naming of a new checker; if the two differed, each
    // adapter would make a checker of its own.
    const QString& sharedSpellCheckerName()
    {
        static const QString name = QStringLiteral("SpellChecker");
        return name;
    }

    // Returns the profile's checker, making it on the first call. The profile is its parent and so
    // its owner; the adapters only borrow it and must not delete it.
    SpellChecker* sharedSpellChecker(Profile* profile)
    {
        // Only direct children count, so a checker of that name deeper in the profile's object
        // tree is not picked up.
        if (auto* existing = profile->findChild<SpellChecker*>(sharedSpellCheckerName(), Qt::FindDirectChildrenOnly))
            return existing;
        auto* spellChecker = new SpellChecker(profile, profile);
        spellChecker->setObjectName(sharedSpellCheckerName());
        return spellChecker;
    }

    TextMessageEditorSpellChecker::TokenType editorTokenType(SpellCheckerTextToken::TokenType type)
    {
        switch (type) {
        case SpellCheckerTextToken::TokenTypeWord:
            return TextMessageEditorSpellChecker::Word;
        case SpellCheckerTextToken::TokenTypeUrl:
            return TextMessageEditorSpellChecker::Url;
        case SpellCheckerTextToken::TokenTypeEmailAddress:
            return TextMessageEditorSpellChecker::EmailAddress;
        // Token types the editor has no counterpart for are treated as separators.
        default:
            return TextMessageEditorSpellChecker::Separator;
        }
    }

} // namespace text_message_editor_spell_checker_impl_cpp

TextMessageEditorSpellCheckerImpl::TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent)
    : TextMessageEditorSpellChecker(parent)
    , m_profile(profile)
    , m_spellChecker(text_message_editor_spell_checker_impl_cpp::sharedSpellChecker(profile))
{
    // Signal to signal: the adapter emits its own configured() whenever the shared checker does.
    connect(m_spellChecker, &SpellChecker::configured, this, &TextMessageEditorSpellChecker::configured);
}

bool TextMessageEditorSpellCheckerImpl::isEnabled()
{
    return m_spellChecker->isEnabled();
}

bool TextMessageEditorSpellCheckerImpl::isCorrect(const QString& word)
{
    return m_spellChecker->isCorrect(word);
}

qsizetype TextMessageEditorSpellCheckerImpl::maxWordLength()
{
    return SpellChecker::maxWordLength();
}

QStringList TextMessageEditorSpellCheckerImpl::suggestions(const QString& word)
{
    return m_spellChecker->suggestions(word);
}

void TextMessageEditorSpellCheckerImpl::addWordToUserDictionary(const QString& word)
{
    m_spellChecker->addWordToUserDictionary(word);
}

// Drains the checker's result into a list in the order it delivers the tokens. Each token keeps
// its start index, counted from the beginning of the text as the scan starts at 0, which lets the
// editor find the word again.
QList<TextMessageEditorSpellChecker::Token> TextMessageEditorSpellCheckerImpl::tokenize(const QString& text)
{
    using text_message_editor_spell_checker_impl_cpp::editorTokenType;
    QList<Token> tokens;
    SpellCheckerTokenizeResult result = SpellChecker::tokenize(text, 0);
    while (result.hasNext()) {
        const SpellCheckerTextToken token = result.next();
        tokens.append(Token(editorTokenType(token.tokenType()), token.data(), int(token.charRange().startIndex())));
    }
    return tokens;
}

void TextMessageEditorSpellCheckerImpl::showOptions()
{
    // The one use of the kept profile: the options page is opened for the profile, not through the
    // checker object.
    SpellChecker::showOptionsPage(m_profile);
}

// The word goes to the shared checker, so ignoring it is not confined to this editor.
void TextMessageEditorSpellCheckerImpl::ignoreWord(const QString& word)
{
    m_spellChecker->ignoreWord(word);
}

bool TextMessageEditorSpellCheckerImpl::isWordSeparator(QChar character)
{
    return SpellChecker::isWordSeparator(character);
}

} // namespace input_pane_impl
