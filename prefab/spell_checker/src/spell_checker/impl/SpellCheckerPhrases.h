#pragma once

#include <QString>

namespace spell_checker_impl {

// The texts of the spelling options page, and of the notice that the user
// dictionary could not be saved, in the display language.
class SpellCheckerPhrases
{
public:
    static const QString& spelling();
    static const QString& disableInstantSpellingCheck();
    static const QString& languages();
    static const QString& chooseLanguages();
    static const QString& generalOptions();
    static const QString& caseSensitive();
    static const QString& splitHyphenatedWords();
    static const QString& stripPossessives();
    static const QString& checkRepeatedWords();
    static const QString& ignoreUpperCaseWords();
    static const QString& ignoreCapitalizedWords();
    static const QString& ignoreMixedCase();
    static const QString& ignoreMixedDigits();
    static const QString& suggestOptions();
    static const QString& suggestSplitWords();
    static const QString& maxWordsInSuggestionList();
    static const QString& languageDependentOptions();
    static const QString& splitContractedWords();
    static const QString& splitWords();
    static const QString& suggestPhonetic();
    // %1: the user dictionary's file.
    static const QString& userDictionaryNotSaved();
};

} // namespace spell_checker_impl
