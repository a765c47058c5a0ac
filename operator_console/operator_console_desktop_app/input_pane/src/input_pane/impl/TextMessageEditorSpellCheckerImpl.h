#pragma once

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"

class Profile;
class SpellChecker;

namespace input_pane_impl {

// The message editor's spell checking over the profile's one shared
// SpellChecker (made on first use as the profile's child "SpellChecker").
class TextMessageEditorSpellCheckerImpl : public TextMessageEditorSpellChecker
{
public:
    TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent);

    bool isEnabled() override;
    bool isCorrect(const QString& word) override;
    qsizetype maxWordLength() override;
    QStringList suggestions(const QString& word) override;
    // The shared SpellChecker then announces configured(), and every editor
    // of the profile checks its text again.
    void addWordToUserDictionary(const QString& word) override;
    QList<Token> tokenize(const QString& text) override;
    void showOptions() override;
    void ignoreWord(const QString& word) override;
    bool isWordSeparator(QChar character) override;

    SpellChecker* spellChecker() const { return m_spellChecker; }

private:
    Profile* m_profile;
    SpellChecker* m_spellChecker;
};

} // namespace input_pane_impl
