/*
 * Ignores its argument, so callers get null icons as well as empty texts.
 */
#include "user_agent/UserAgentInfo.h"

namespace user_agent_http_header_parser {

UserAgentInfo parse(const QString&)
{
    return UserAgentInfo();
}

} // namespace user_agent_http_header_parser
