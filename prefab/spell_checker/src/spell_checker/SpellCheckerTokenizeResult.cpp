/*
 * Forwards a token walk to an implementation object on the heap, which keeps that class out of the
 * public header. A default-built or moved-from result has no implementation, so copying, hasNext
 * and next test for null first.
 */
#include "spell_checker/SpellCheckerTokenizeResult.h"

#include "spell_checker/impl/SpellCheckerTokenizeResultImpl.h"

using spell_checker_impl::SpellCheckerTokenizeResultImpl;

SpellCheckerTokenizeResult::SpellCheckerTokenizeResult() = default;

SpellCheckerTokenizeResult::SpellCheckerTokenizeResult(const QString& text, int position)
    : m_impl(std::make_unique<SpellCheckerTokenizeResultImpl>(text, position))
{
}

SpellCheckerTokenizeResult::SpellCheckerTokenizeResult(const SpellCheckerTokenizeResult& other)
    : m_impl(other.m_impl ? std::make_unique<SpellCheckerTokenizeResultImpl>(*other.m_impl) : nullptr)
{
}

SpellCheckerTokenizeResult& SpellCheckerTokenizeResult::operator=(const SpellCheckerTokenizeResult& other)
{
    // The test only saves a needless copy: the new implementation is complete before the old one
    // is released.
    if (this != &other)
        m_impl = other.m_impl ? std::make_unique<SpellCheckerTokenizeResultImpl>(*other.m_impl) : nullptr;
    return *this;
}

// Defaulted here and not in the header because deleting through the unique_ptr needs the complete
// implementation type.
SpellCheckerTokenizeResult::SpellCheckerTokenizeResult(SpellCheckerTokenizeResult&& other) noexcept = default;
SpellCheckerTokenizeResult& SpellCheckerTokenizeResult::operator=(SpellCheckerTokenizeResult&& other) noexcept = default;
SpellCheckerTokenizeResult::~SpellCheckerTokenizeResult() = default;

bool SpellCheckerTokenizeResult::hasNext() const
{
    return m_impl && m_impl->hasNext();
}

SpellCheckerTextToken SpellCheckerTokenizeResult::next()
{
    return m_impl ? m_impl->next() : SpellCheckerTextToken();
}
