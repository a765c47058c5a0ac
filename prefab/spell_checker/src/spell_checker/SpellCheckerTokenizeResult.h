#pragma once

#include "spell_checker/SpellCheckerTextToken.h"

#include <QString>

#include <memory>

namespace spell_checker_impl {
class SpellCheckerTokenizeResultImpl;
}

// The tokens of one text, walked in text order from the token that holds a
// given position. A value: copies walk on their own.
class SpellCheckerTokenizeResult
{
public:
    // A result without tokens.
    SpellCheckerTokenizeResult();
    // Tokenizes text and starts the walk at the token holding position
    // (a negative position counts as 0, one past the end as the last token).
    SpellCheckerTokenizeResult(const QString& text, int position);
    SpellCheckerTokenizeResult(const SpellCheckerTokenizeResult& other);
    SpellCheckerTokenizeResult& operator=(const SpellCheckerTokenizeResult& other);
    SpellCheckerTokenizeResult(SpellCheckerTokenizeResult&& other) noexcept;
    SpellCheckerTokenizeResult& operator=(SpellCheckerTokenizeResult&& other) noexcept;
    ~SpellCheckerTokenizeResult();

    bool hasNext() const;
    // The next token, or the null token at the end.
    SpellCheckerTextToken next();

private:
    std::unique_ptr<spell_checker_impl::SpellCheckerTokenizeResultImpl> m_impl;
};
