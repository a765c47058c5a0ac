#pragma once

#include "user_agent_http_header_parser/impl/Matcher.h"
#include "user_agent_http_header_parser/impl/MatcherList.h"

namespace user_agent_http_header_parser {

// The operating systems in priority order: the special matchers, then the
// generic entries, Windows NT and plain Linux last.
class OsMatcherList : public MatcherList<OsMatcher>
{
public:
    OsMatcherList();

    using MatcherList<OsMatcher>::add;
    void add(const QString& name, const QString& pattern, const QString& excludePattern, const QString& fixedVersion);
};

} // namespace user_agent_http_header_parser
