/*
 * Ties one engine session to the lifetime of one dictionary: the constructor opens it, loads both
 * lexicons and sets the options, the two queries convert words to and from the engine's text form,
 * and the destructor closes it. m_sessionId carries the outcome of the construction; while it is
 * -1, the queries answer without calling the engine.
 */
#include "spell_checker/impl/SsceDictionary.h"

#include "spell_checker/impl/ssce/SsceEngine.h"
#include "spell_checker/impl/ssce/SsceText.h"

#include <QDebug>

#include <memory>

namespace spell_checker_impl {

namespace ssce_dictionary_cpp {

    constexpr qint32 kReplacementSize = 81;
    // Counted in SsceChar units, with the terminators and the closing empty string included.
    constexpr qint32 kSuggestionBufferSize = 1620;
    constexpr qint16 kScoreCount = 20;
    constexpr qint16 kSuggestDepth = 50;

} // namespace ssce_dictionary_cpp

SsceDictionary::SsceDictionary(const DictionaryKey& key)
    : Dictionary(key)
{
    const qint16 sessionId = SSCE_OpenSession();
    if (sessionId < 0) {
        qCritical().noquote() << "SSCE_OpenSession() failed;" << ssceErrorText(sessionId);
        return;
    }
    const QString& textLexicon = key.info().additionalFilePathName();
    const qint16 textResult = SSCE_OpenLex(sessionId, textLexicon.toLocal8Bit().constData(), 0);
    // A text lexicon that fails to load only costs its words: the session goes on with the main
    // lexicon alone.
    if (textResult < 0)
        qWarning() << "Can't load text lexicon file:" << textLexicon << "; error:" << ssceErrorText(textResult);
    const QString& mainLexicon = key.info().dictFilePathName();
    const qint16 mainResult = SSCE_OpenLex(sessionId, mainLexicon.toLocal8Bit().constData(), 0);
    if (mainResult < 0) {
        qCritical() << "Can't load dict file:" << mainLexicon << "; error:" << ssceErrorText(mainResult);
        // m_sessionId is still -1 here, so the destructor will not close this id a second time; by
        // then the id may belong to another session, since the engine reuses freed ids.
        SSCE_CloseSession(sessionId);
        return;
    }
    m_sessionId = sessionId;
    // Exactly one of the typing and phonetic options is switched on.
    const bool phonetic = key.suggestPhonetic();
    const std::pair<quint32, quint32> options[] = {
        {kSsceOptionCaseSensitive, key.caseSensitive()},
        {0x20000, 0},
        {0x40000, 0},
        {0x80000, 1},
        {kSsceOptionSuggestTyping, phonetic ? 0 : 1},
        {kSsceOptionSuggestPhonetic, phonetic ? 1 : 0},
        {kSsceOptionSuggestSplitWords, key.suggestSplitWords()},
        {kSsceOptionSplitContractedWords, key.splitContractedWords()},
        {kSsceOptionSplitWords, key.splitWords()},
    };
    for (const auto& [option, value] : options)
        SSCE_SetOption(m_sessionId, option, value);
}

SsceDictionary::~SsceDictionary()
{
    if (m_sessionId != -1)
        SSCE_CloseSession(m_sessionId);
}

bool SsceDictionary::isCorrect(const QString& word)
{
    using namespace ssce_dictionary_cpp;
    if (m_sessionId == -1)
        return false;
    const auto text = toSsceText(word);
    SsceChar replacement[kReplacementSize];
    // Error codes are negative and kSsceMisspelled is 1, so a failed call counts as not correct,
    // just like an unknown word.
    return SSCE_CheckWord(m_sessionId, text.get(), replacement, kReplacementSize) == 0;
}

QStringList SsceDictionary::suggestions(const QString& word)
{
    using namespace ssce_dictionary_cpp;
    if (m_sessionId == -1)
        return {};
    const auto text = toSsceText(word);
    const auto buffer = std::make_unique<SsceChar[]>(kSuggestionBufferSize);
    qint16 scores[kScoreCount] = {};
    // On an error the buffer may hold nothing readable: no suggestions then.
    if (SSCE_Suggest(m_sessionId, text.get(), kSuggestDepth, buffer.get(), kSuggestionBufferSize, scores, kScoreCount) < 0)
        return {};
    return parseSsceSuggestions(buffer.get(), kSuggestionBufferSize);
}

} // namespace spell_checker_impl
