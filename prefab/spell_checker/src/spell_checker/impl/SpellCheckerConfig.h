#pragma once

#include "application_config_core/ConfigSectionBase.h"

#include <QString>
#include <QStringList>

namespace spell_checker_impl {

// The spell checker's settings of one profile: whether it checks at all, how
// words are treated before they reach the dictionaries, the options the
// dictionaries get, how many suggestions to offer and which dictionaries
// (by name) to use. Stored under "spellchecker"; an empty dictionary list is
// stored as "NOTSELECTED", any other as one CSV line.
class SpellCheckerConfig : public ConfigSectionBase<SpellCheckerConfig>
{
public:
    SpellCheckerConfig();

    static const QString& staticClassName();
    // The default values, made on first use.
    static const SpellCheckerConfig& defaults() { return getDefault(); }

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    // Every member, the dictionary lists name by name.
    bool operator==(const SpellCheckerConfig& other) const = default;

    bool disableSpellChecker() const { return m_bDisableSpellChecker; }
    void setDisableSpellChecker(bool value) { m_bDisableSpellChecker = value; }
    bool caseSensitive() const { return m_bCaseSensitive; }
    void setCaseSensitive(bool value) { m_bCaseSensitive = value; }
    bool splitHyphenatedWords() const { return m_bSplitHyphenatedWords; }
    void setSplitHyphenatedWords(bool value) { m_bSplitHyphenatedWords = value; }
    bool stripPossessives() const { return m_bStripPossessives; }
    void setStripPossessives(bool value) { m_bStripPossessives = value; }
    bool checkRepeatedWords() const { return m_bCheckRepeatedWords; }
    void setCheckRepeatedWords(bool value) { m_bCheckRepeatedWords = value; }
    bool ignoreAllCapsWord() const { return m_bIgnoreAllCapsWord; }
    void setIgnoreAllCapsWord(bool value) { m_bIgnoreAllCapsWord = value; }
    bool ignoreCappedWord() const { return m_bIgnoreCappedWord; }
    void setIgnoreCappedWord(bool value) { m_bIgnoreCappedWord = value; }
    bool ignoreMixedCase() const { return m_bIgnoreMixedCase; }
    void setIgnoreMixedCase(bool value) { m_bIgnoreMixedCase = value; }
    bool ignoreMixedDigits() const { return m_bIgnoreMixedDigits; }
    void setIgnoreMixedDigits(bool value) { m_bIgnoreMixedDigits = value; }
    bool suggestPhonetic() const { return m_bSuggestPhonetic; }
    void setSuggestPhonetic(bool value) { m_bSuggestPhonetic = value; }
    bool suggestSplitWords() const { return m_bSuggestSplitWords; }
    void setSuggestSplitWords(bool value) { m_bSuggestSplitWords = value; }
    bool splitContractedWords() const { return m_bSplitContractedWords; }
    void setSplitContractedWords(bool value) { m_bSplitContractedWords = value; }
    bool splitWords() const { return m_bSplitWords; }
    void setSplitWords(bool value) { m_bSplitWords = value; }
    const QStringList& dictionaries() const { return m_dictionaries; }
    void setDictionaries(const QStringList& dictionaries) { m_dictionaries = dictionaries; }
    qint32 maxSuggestCount() const { return m_maxSuggestCount; }
    void setMaxSuggestCount(qint32 value) { m_maxSuggestCount = value; }

private:
    static QStringList readDictionaries(const QString& text);
    static QString writeDictionaries(const QStringList& dictionaries);

    // Set by fromOpts in the constructor.
    bool m_bDisableSpellChecker = false;
    bool m_bCaseSensitive = false;
    bool m_bSplitHyphenatedWords = false;
    bool m_bStripPossessives = false;
    bool m_bCheckRepeatedWords = false;
    bool m_bIgnoreAllCapsWord = false;
    bool m_bIgnoreCappedWord = false;
    bool m_bIgnoreMixedCase = false;
    bool m_bIgnoreMixedDigits = false;
    bool m_bSuggestPhonetic = false;
    bool m_bSuggestSplitWords = false;
    bool m_bSplitContractedWords = false;
    bool m_bSplitWords = false;
    QStringList m_dictionaries;
    qint32 m_maxSuggestCount = 0;
};

} // namespace spell_checker_impl
