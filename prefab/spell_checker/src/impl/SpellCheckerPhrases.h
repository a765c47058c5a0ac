/*
 * Declares one static getter per text, so callers need no object and hold no state. Each getter
 * returns its own QString.
 */
#pragma once

#include <QString>

namespace spell_checker_impl {

// The texts of the spelling options page in the display language.
class SpellCheckerPhrases
{
public:
    // A caller that keeps the returned string keeps that language; to follow a change of display
    // language it has to call the getter again.
    static QString spelling();
    static QString disableInstantSpellingCheck();
    static QString languages();
    static QString chooseLanguages();
    static QString generalOptions();
    static QString caseSensitive();
    static QString splitHyphenatedWords();
    static QString stripPossessives();
    static QString checkRepeatedWords();
    static QString ignoreUpperCaseWords();
    static QString ignoreCapitalizedWords();
    static QString ignoreMixedCase();
    static QString ignoreMixedDigits();
    static QString suggestOptions();
    static QString suggestSplitWords();
    static QString maxWordsInSuggestionList();
    static QString languageDependentOptions();
    static QString splitContractedWords();
    static QString splitWords();
    static QString suggestPhonetic();
};

} // namespace spell_checker_impl
