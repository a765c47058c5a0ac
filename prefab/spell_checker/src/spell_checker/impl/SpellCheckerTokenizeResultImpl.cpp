/*
 * Turns a text into the token list that a caller walks with hasNext() and next(). All the work
 * happens in the constructor: links and e-mail addresses become one token each, plain stretches go
 * through splitWords(), and the start of the walk is then picked from the given position.
 */
#include "spell_checker/impl/SpellCheckerTokenizeResultImpl.h"

#include "spell_checker/impl/WordSplitter.h"

#include "qtaux_core/href_tokenizer/HrefTokenizer.h"

#include <algorithm>

namespace spell_checker_impl {

SpellCheckerTokenizeResultImpl::SpellCheckerTokenizeResultImpl(const QString& text, int position)
    : m_text(text)
{
    HrefTokenizer tokenizer;
    // The link tokenizer's tokens come in text order and cover the text.
    for (const HrefToken& hrefToken : tokenizer.tokenize(text)) {
        const IndexRange range(hrefToken.startIndex(), hrefToken.endIndex());
        switch (hrefToken.type().value()) {
        case HrefTokenType::Url:
        case HrefTokenType::WwwUrl:
            m_tokens.append(SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeUrl, hrefToken.text(), range));
            break;
        case HrefTokenType::EmailAddress:
            m_tokens.append(
                SpellCheckerTextToken(SpellCheckerTextToken::TokenTypeEmailAddress, hrefToken.text(), range));
            break;
        case HrefTokenType::TextNormal:
            // The start index goes along as the offset, so that word ranges count from the start
            // of the whole text, as the link ranges do.
            m_tokens.append(splitWords(hrefToken.text(), hrefToken.startIndex()));
            break;
        }
    }
    if (m_tokens.isEmpty())
        return;
    // The last token that starts at or before the position; the first for a negative one.
    const qint64 start = qMax(position, 0);
    // With tokens starting at 0, 5 and 6, position 5 gives index 1 and position 3 gives index 0.
    const auto after = std::upper_bound(m_tokens.cbegin(), m_tokens.cend(), start,
                                        [](qint64 value, const SpellCheckerTextToken& token) { return value < token.charRange().startIndex(); });
    m_nextIndex = qMax<qsizetype>(after - m_tokens.cbegin() - 1, 0);
}

SpellCheckerTextToken SpellCheckerTokenizeResultImpl::next()
{
    // Past the end each call returns a default-built token and moves nothing.
    if (!hasNext())
        return SpellCheckerTextToken();
    return m_tokens.at(m_nextIndex++);
}

} // namespace spell_checker_impl
