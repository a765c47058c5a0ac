#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"
#include "user_agent_http_header_parser/impl/MatcherList.h"

namespace user_agent_http_header_parser {

// The browsers in priority order: the special matchers, then the plain
// entries. The Mozilla tokens are removed before the choice.
class BrowserMatcherList : public MatcherList<BrowserMatcher>
{
public:
    BrowserMatcherList();

    const BrowserMatcher* find(const QString& userAgent) const;
};

} // namespace user_agent_http_header_parser
