#pragma once

#include "spell_checker/SpellCheckerTokenizeResult.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <QStringList>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace spell_checker_impl {
class SpellCheckerImpl;
}

// The spell checker of one profile, the only entry to spell checking: the
// message editors of a profile share one, a child of the profile object
// named "SpellChecker". It follows the profile's spell-checker settings;
// while checking is off every word is correct. configured tells the editors
// to check their whole text again (settings changed, a dictionary loaded, a
// word added to the user dictionary).
class SpellChecker : public QObject
{
    Q_OBJECT
public:
    SpellChecker(Profile* profile, QObject* parent);

    bool isEnabled() const;
    // True for an empty word and while checking is off.
    bool isCorrect(const QString& word) const;
    // Ranked; empty for an empty word and while checking is off.
    QStringList suggestions(const QString& word) const;
    void addWordToUserDictionary(const QString& word);
    // Until the settings change.
    void ignoreWord(const QString& word);
    bool isCheckRepeatedWordsEnabled() const;
    // Equal words, letter case ignored, with only spaces (not a line break) between them.
    bool isRepeatedWord(const QString& firstWord, const QString& secondWord, const QString& textBetween) const;
    Profile* profile() const;

    // Words, links, e-mail addresses and separators of text, walked from the
    // token holding position.
    static SpellCheckerTokenizeResult tokenize(const QString& text, int position);
    static bool isWordSeparator(QChar c);
    // Words of this many UTF-16 units or more are judged wrong without being
    // looked up, and get no suggestions.
    static qsizetype maxWordLength();
    // The spelling page for the options widget of a profile; the caller adds it among its pages.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
    // Asks for the profile's options at the spelling page.
    static void showOptionsPage(Profile* profile);
    static void warmUp() { }

signals:
    void configured();

private:
    spell_checker_impl::SpellCheckerImpl* m_impl;
};
