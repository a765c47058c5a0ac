#include "user_agent_http_header_parser/impl/BotMatcherList.h"

#include <QStringList>

namespace user_agent_http_header_parser {

namespace bot_matcher_list_cpp {

    // The characters of "[\s\/\(\)]": white space as the expression engine sees
    // it without Unicode properties, "/", "(" and ")".
    bool isBotTokenSeparator(QChar c)
    {
        switch (c.unicode()) {
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case '/':
        case '(':
        case ')':
            return true;
        default:
            return false;
        }
    }

    // No robot name is longer; a longer token is no robot.
    constexpr qsizetype longestBotName = 63;

} // namespace bot_matcher_list_cpp

BotMatcherList::BotMatcherList()
{
    using namespace bot_matcher_list_cpp;
    const QStringList names{
        "googlebot", "mediapartners-google", "btbot", "cosmos", "g2crawler",
        "hl_ftien_spider", "huanyu", "htdig", "hubspot", "iaskspider",
        "ia_archiver", "iccrawler", "ichiro", "lmspider", "lwp-trivial",
        "mabontland", "magpie-crawler", "mlbot", "mogimogi", "msnbot",
        "mxbot", "nicebot", "noxtrumbot", "obot", "oegp",
        "omgilibot", "polybot", "semanticdiscovery", "suggybot", "updated",
        "voyager", "webcollage", "wf84", "yacy", "zspider",
        "heartrails"};
    for (const QString& name : names) {
        OC_ASSERT(name.size() <= longestBotName);
        m_nameLengths |= quint64(1) << name.size();
        add(new BotMatcher(name));
    }
}

const BotMatcher* BotMatcherList::find(const QString& userAgent) const
{
    using namespace bot_matcher_list_cpp;
    // Splitting by hand cuts where the separator expression would, without
    // building it on every call.
    qsizetype start = 0;
    const qsizetype length = userAgent.size();
    for (qsizetype i = 0; i <= length; ++i) {
        if (i < length && !isBotTokenSeparator(userAgent.at(i)))
            continue;
        const qsizetype tokenLength = i - start;
        if (tokenLength > 0 && tokenLength <= longestBotName && (m_nameLengths >> tokenLength & 1) != 0) {
            const BotMatcher* matcher = findByName(userAgent.mid(start, tokenLength).toLower());
            if (!matcher->isNull())
                return matcher;
        }
        start = i + 1;
    }
    return nullMatcher();
}

} // namespace user_agent_http_header_parser
