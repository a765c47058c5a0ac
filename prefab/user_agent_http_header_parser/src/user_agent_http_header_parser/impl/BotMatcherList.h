#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"
#include "user_agent_http_header_parser/impl/MatcherList.h"

namespace user_agent_http_header_parser {

// The robots, found by name: a token of the text (cut at white space, "/",
// "(" and ")") that equals a name, in any case.
class BotMatcherList : public MatcherList<BotMatcher>
{
public:
    BotMatcherList();

    const BotMatcher* find(const QString& userAgent) const;

private:
    // Bit n set: a robot name has n characters; other tokens need no lookup.
    quint64 m_nameLengths = 0;
};

} // namespace user_agent_http_header_parser
