#pragma once

#include "user_agent_http_header_parser/UserAgentInfo.h"
#include "user_agent_http_header_parser/impl/BotMatcherList.h"
#include "user_agent_http_header_parser/impl/BrowserMatcherList.h"
#include "user_agent_http_header_parser/impl/OsMatcherList.h"

namespace user_agent_http_header_parser {

// The process-wide parser: the three lists, built once.
class UserAgentParser
{
public:
    static const UserAgentParser* instance();

    UserAgentInfo parse(const QString& userAgent) const;

    const OsMatcherList& osMatchers() const { return m_osMatchers; }
    const BotMatcherList& botMatchers() const { return m_botMatchers; }
    const BrowserMatcherList& browserMatchers() const { return m_browserMatchers; }

    // The display text: the name alone when the version is empty, else
    // "name (version)".
    static QString displayText(const QString& name, const QString& version);
    // The name of a display text: everything from the first "(" to the last
    // ")" removed, then trimmed.
    static QString nameFromDisplayText(const QString& displayText);
    // The text that is parsed: the first maxParsedLength characters, a
    // surrogate pair kept whole, with every lone surrogate replaced by U+FFFD.
    static QString parsedText(const QString& userAgent);

private:
    UserAgentParser();

    OsMatcherList m_osMatchers;
    BotMatcherList m_botMatchers;
    BrowserMatcherList m_browserMatchers;
};

} // namespace user_agent_http_header_parser
