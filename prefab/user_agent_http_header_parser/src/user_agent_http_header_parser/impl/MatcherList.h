/*
 * Keeps matchers in insertion order for the search by text, with a hash beside them for lookup by
 * name. Both refer to the same objects, which the destructor frees through the list. A failed
 * lookup of either kind gives a shared default-built matcher instead of a null pointer, so callers
 * can test isNull().
 */
#pragma once

#include "qtaux_core/prime/Assertion.h"

#include <QHash>
#include <QList>
#include <QString>

namespace user_agent_http_header_parser {

// An ordered list of matchers that owns them: the first that accepts a text
// wins. Names are unique.
template <typename MatcherType>
class MatcherList
{
public:
    MatcherList() = default;
    virtual ~MatcherList() { qDeleteAll(m_matchers); }

    MatcherList(const MatcherList&) = delete;
    MatcherList& operator=(const MatcherList&) = delete;

    void add(MatcherType* matcher)
    {
        // A second matcher of the same name would replace the first in the hash while the list
        // kept both.
        OC_ASSERT(!m_matcherHash.contains(matcher->name()));
        m_matchers.append(matcher);
        m_matcherHash.insert(matcher->name(), matcher);
    }

    const MatcherType* find(const QString& userAgent) const
    {
        for (const MatcherType* matcher : m_matchers) {
            if (matcher->matches(userAgent))
                return matcher;
        }
        return nullMatcher();
    }

    const MatcherType* findByName(const QString& name) const
    {
        return m_matcherHash.value(name, nullMatcher());
    }

    const QList<MatcherType*>& matchers() const { return m_matchers; }

    static const MatcherType* nullMatcher()
    {
        static const MatcherType matcher;
        return &matcher;
    }

private:
    QList<MatcherType*> m_matchers;
    QHash<QString, const MatcherType*> m_matcherHash;
};

} // namespace user_agent_http_header_parser
