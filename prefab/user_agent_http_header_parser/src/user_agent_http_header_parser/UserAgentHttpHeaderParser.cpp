/*
 * Forwards the module's public functions to the one shared UserAgentParser, whose first use builds
 * it; warmUp moves that cost to a worker thread ahead of time.
 */
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include "user_agent_http_header_parser/impl/IconProvider.h"
#include "user_agent_http_header_parser/impl/UserAgentParser.h"

#include <QThreadPool>

namespace user_agent_http_header_parser {

UserAgentInfo parse(const QString& userAgent)
{
    return UserAgentParser::instance()->parse(userAgent);
}

void warmUp()
{
    // Set before the task is queued, so the build on the worker thread already finds the DPI in
    // place.
    IconProvider::setScreenDpi(IconProvider::primaryScreenDpi());
    QThreadPool::globalInstance()->start([] { UserAgentParser::instance(); }, 0);
}

QString browserIconPathByName(const QString& displayText)
{
    const UserAgentParser* parser = UserAgentParser::instance();
    return parser->browserMatchers().findByName(UserAgentParser::nameFromDisplayText(displayText))->iconPath();
}

QString osIconPathByName(const QString& displayText)
{
    const UserAgentParser* parser = UserAgentParser::instance();
    return parser->osMatchers().findByName(UserAgentParser::nameFromDisplayText(displayText))->iconPath();
}

} // namespace user_agent_http_header_parser
