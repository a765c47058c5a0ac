#pragma once

#include "spell_checker/SpellCheckerTextToken.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

// What a tokenize result holds: the text, its tokens in text order (together
// covering the text, so their start positions ascend) and the walk's position.
class SpellCheckerTokenizeResultImpl
{
public:
    SpellCheckerTokenizeResultImpl(const QString& text, int position);

    bool hasNext() const { return m_nextIndex < m_tokens.size(); }
    SpellCheckerTextToken next();

private:
    QString m_text;
    QList<SpellCheckerTextToken> m_tokens;
    qsizetype m_nextIndex = 0;
};

} // namespace spell_checker_impl
