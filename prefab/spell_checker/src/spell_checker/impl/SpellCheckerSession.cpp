/*
 * Judges words and proposes corrections for one set of settings. The constructor turns the
 * selected languages into dictionary keys, and each lookup fetches the dictionary for a key from
 * the shared DictionaryPool. isCorrect goes through the ignored words, the user dictionary and the
 * optional rules, where the first one that decides ends the search, and asks the dictionaries
 * last. suggestions starts with the same judgement, so a word accepted there gets no proposals.
 */
#include "spell_checker/impl/SpellCheckerSession.h"

#include "spell_checker/impl/DictionariesFolder.h"
#include "spell_checker/impl/Dictionary.h"
#include "spell_checker/impl/DictionaryPool.h"
#include "spell_checker/impl/SuggestionRanking.h"

#include <algorithm>

namespace spell_checker_impl {

namespace spell_checker_session_cpp {

    // Suggestions further from the word than this are dropped.
    constexpr int kMaxSuggestionDistance = 3;

    // An optional sign, then decimal digits, within 64 bits.
    bool isWholeNumber(const QString& word)
    {
        const qsizetype signLength = word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (word.size() == signLength)
            return false;
        // toLongLong alone would also accept spaces around the number. "-12" passes, a lone "+"
        // has already failed above, and 9223372036854775808 has only digits but is one too large
        // to fit.
        const bool digitsOnly = std::all_of(word.cbegin() + signLength, word.cend(),
                                            [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        bool fits = false;
        word.toLongLong(&fits, 10);
        return digitsOnly && fits;
    }

    bool isArabicLetter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
    }

    // Arabic letters have no case, so isLower alone would let an Arabic word pass as capitals.
    // Digits do not count against a word: "A4" passes.
    bool isAllCaps(const QString& word)
    {
        return std::none_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLower() || isArabicLetter(c); });
    }

} // namespace spell_checker_session_cpp

SpellCheckerSession::SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    m_ignoredWords.insert(QStringLiteral("-"));
    // A selected language without an available dictionary gets no key.
    for (const DictionaryInfo& info : DictionariesFolder::availableDictionaries()) {
        if (m_config.dictionaries().contains(info.name()))
            m_dictionaryKeys.append(DictionaryKey(info, m_config));
    }
    connect(DictionaryPool::instance(), &DictionaryPool::changed, this, &SpellCheckerSession::configured);
}

SpellCheckerSession::~SpellCheckerSession()
{
    // This clears the whole shared pool, so an old session has to be deleted before the next one
    // is created, as SpellCheckerImpl::configure does.
    DictionaryPool::instance()->clear();
}

bool SpellCheckerSession::isCorrect(const QString& word) const
{
    using namespace spell_checker_session_cpp;
    if (word.isEmpty() || m_ignoredWords.contains(word) || m_userDictionary.contains(word))
        return true;
    // Without this, stripping the ending from a lone apostrophe would send an empty word to the
    // dictionaries.
    if (word == QLatin1String("'") || isWholeNumber(word))
        return true;
    if (m_config.splitHyphenatedWords()) {
        // Only words of three or more parts; the split alone never makes a word correct.
        const QStringList parts = word.split(QLatin1Char('-'));
        // The parts contain no hyphen, so the recursion goes one level deep.
        if (parts.size() >= 3 && (!isCorrect(parts.at(0)) || !isCorrect(parts.at(1))))
            return false;
    }
    if (m_config.ignoreMixedDigits() && std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); }))
        return true;
    if (m_config.ignoreCappedWord() && word.at(0).isUpper())
        return true;
    if (m_config.ignoreMixedCase() && isIgnoredByMixedCase(word))
        return true;
    if (m_config.ignoreAllCapsWord() && isAllCaps(word))
        return true;
    if (m_config.stripPossessives()) {
        // "dog's" is looked up as "dog", and "dogs'" as "dogs".
        if (word.endsWith(QLatin1String("'s")))
            return isCorrectInDictionaries(word.chopped(2));
        if (word.endsWith(QLatin1Char('\'')))
            return isCorrectInDictionaries(word.chopped(1));
    }
    return isCorrectInDictionaries(word);
}

QStringList SpellCheckerSession::suggestions(const QString& word) const
{
    if (isCorrect(word))
        return {};
    QString stripped = word;
    if (m_config.stripPossessives()) {
        // In this order both endings can go: "dog's'" loses the apostrophe first, then the "'s".
        if (stripped.endsWith(QLatin1Char('\'')))
            stripped.chop(1);
        if (stripped.endsWith(QLatin1String("'s")))
            stripped.chop(2);
    }
    QList<QStringList> suggestionLists;
    for (const DictionaryKey& key : m_dictionaryKeys)
        suggestionLists.append(DictionaryPool::instance()->dictionary(key)->suggestions(stripped));
    QStringList ranked = rankSuggestions(word, suggestionLists, m_config.maxSuggestCount(),
                                         spell_checker_session_cpp::kMaxSuggestionDistance);
    // Two dictionaries can propose the same word; its first, better ranked place is kept.
    ranked.removeDuplicates();
    return ranked;
}

// The result tells whether the word was new, not whether it was saved. Saving is reported by
// userDictionaryWritten, on success too, which lets SpellCheckerImpl tell of a later failure
// again.
bool SpellCheckerSession::addWordToUserDictionary(const QString& word)
{
    if (m_userDictionary.contains(word)) {
        m_userDictionary.addWord(word);
        return false;
    }
    const bool written = m_userDictionary.addWord(word);
    emit userDictionaryWritten(written, UserDictionary::dictFilePathName());
    return true;
}

void SpellCheckerSession::ignoreWord(const QString& word)
{
    m_ignoredWords.insert(word);
}

bool SpellCheckerSession::isCorrectInDictionaries(const QString& word) const
{
    // One dictionary that knows the word is enough; with no keys the answer is false.
    return std::any_of(m_dictionaryKeys.cbegin(), m_dictionaryKeys.cend(),
                       [&word](const DictionaryKey& key) { return DictionaryPool::instance()->dictionary(key)->isCorrect(word); });
}

bool SpellCheckerSession::isIgnoredByMixedCase(const QString& word) const
{
    // Lower-case letters (and apostrophes) against any other character but
    // the first one and its repeats: "McDonald", "iPhone", not "MaMa".
    const QChar first = word.at(0);
    int lowerCount = 0;
    int otherCount = 0;
    for (const QChar c : word) {
        if (c.isLower() || c == QLatin1Char('\''))
            ++lowerCount;
        else if (c != first)
            ++otherCount;
    }
    // "PrintScreen" counts 9 and 1 and is ignored; "PCs" counts 1 and 1 and is not.
    return lowerCount >= 2 && otherCount >= 1;
}

} // namespace spell_checker_impl
