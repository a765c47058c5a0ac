/*
 * Builds the keys under which loaded dictionaries are shared, and compares and hashes them. The
 * hash of the info is computed at construction and reused at each lookup, which is sound because a
 * key has no setters.
 */
#include "spell_checker/impl/DictionaryKey.h"

#include "spell_checker/impl/SpellCheckerConfig.h"

namespace spell_checker_impl {

// Relies on m_info being declared before m_infoHash: members are initialized in that order, so the
// info exists when it is hashed.
DictionaryKey::DictionaryKey()
    : m_infoHash(qHash(m_info))
{
}

DictionaryKey::DictionaryKey(const DictionaryInfo& info, bool caseSensitive, bool suggestPhonetic,
                             bool splitContractedWords, bool splitWords, bool suggestSplitWords)
    : m_info(info)
    , m_caseSensitive(caseSensitive)
    , m_suggestPhonetic(suggestPhonetic)
    , m_splitContractedWords(splitContractedWords)
    , m_splitWords(splitWords)
    , m_suggestSplitWords(suggestSplitWords)
    , m_infoHash(qHash(info))
{
}

// Two profiles that differ only in splitWords get equal keys for a Hunspell dictionary and share
// it, but different keys for an SSCE one.
DictionaryKey::DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config)
    : DictionaryKey(info, config.caseSensitive(),
                    info.type() != DictionaryInfo::TypeHunspell && config.suggestPhonetic(),
                    info.type() != DictionaryInfo::TypeHunspell && config.splitContractedWords(),
                    info.type() != DictionaryInfo::TypeHunspell && config.splitWords(),
                    info.type() != DictionaryInfo::TypeHunspell && config.suggestSplitWords())
{
}

bool DictionaryKey::operator==(const DictionaryKey& other) const
{
    // The flags come first because they are cheaper to compare than the strings in the info.
    return m_caseSensitive == other.m_caseSensitive && m_suggestPhonetic == other.m_suggestPhonetic
        && m_splitContractedWords == other.m_splitContractedWords && m_splitWords == other.m_splitWords
        && m_suggestSplitWords == other.m_suggestSplitWords && m_info == other.m_info;
}

size_t qHash(const DictionaryKey& key, size_t seed)
{
    // The seed is folded in here; the stored info hash was taken with seed 0.
    return ::qHash(key.infoHash(), seed) + ::qHash(key.caseSensitive(), seed)
        + ::qHash(key.suggestPhonetic(), seed) + ::qHash(key.splitContractedWords(), seed)
        + ::qHash(key.splitWords(), seed) + ::qHash(key.suggestSplitWords(), seed);
}

} // namespace spell_checker_impl
