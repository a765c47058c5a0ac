#pragma once

#include "spell_checker/impl/DictionaryInfo.h"

namespace spell_checker_impl {

class SpellCheckerConfig;

// Identifies one loaded dictionary: the installed dictionary and the engine
// options that shape it. Hunspell reads only the case flag, so its keys
// carry the four other flags as false.
class DictionaryKey
{
public:
    DictionaryKey();
    DictionaryKey(const DictionaryInfo& info, bool caseSensitive, bool suggestPhonetic, bool splitContractedWords,
                  bool splitWords, bool suggestSplitWords);
    // The key of an installed dictionary under a profile's settings.
    DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config);

    const DictionaryInfo& info() const { return m_info; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool suggestPhonetic() const { return m_suggestPhonetic; }
    bool splitContractedWords() const { return m_splitContractedWords; }
    bool splitWords() const { return m_splitWords; }
    bool suggestSplitWords() const { return m_suggestSplitWords; }
    size_t infoHash() const { return m_infoHash; }

    bool operator==(const DictionaryKey& other) const;

private:
    DictionaryInfo m_info;
    bool m_caseSensitive = false;
    bool m_suggestPhonetic = false;
    bool m_splitContractedWords = false;
    bool m_splitWords = false;
    bool m_suggestSplitWords = false;
    // The info's hash, taken once: a key is looked up for every checked word.
    size_t m_infoHash = 0;
};

size_t qHash(const DictionaryKey& key, size_t seed = 0);

} // namespace spell_checker_impl
