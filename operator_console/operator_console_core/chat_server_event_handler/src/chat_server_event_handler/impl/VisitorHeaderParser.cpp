/*
 * Supplies the visitor summaries through a replaceable process-wide parser. By default that is a
 * single ProgramHeaderParser, which answers User-Agent requests from a cache and parses referrers
 * anew on every call. Both the default object and the current pointer are local statics, created
 * on first use.
 */
#include "chat_server_event_handler/impl/VisitorHeaderParser.h"
#include "chat_server_event_handler/impl/UserAgentSummaryCache.h"

#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include <QImage>

namespace chat_server_event_handler_impl {

namespace visitor_header_parser_cpp {

    // The program's parsers; the User-Agent summaries of the latest 256 texts are
    // kept.
    class ProgramHeaderParser : public VisitorHeaderParser
    {
    public:
        Visitor::UserAgentSummary userAgentSummary(const QString& userAgent) const override
        {
            return m_userAgentSummaries.summary(userAgent);
        }

        // The source's display name and icon, and the search phrase.
        Visitor::IconTextSummary referrerSummary(const QString& referrer) const override
        {
            // Unlike the User-Agent summaries this result is not kept, so each call pays for a
            // full parse.
            const ReferrerInfo info = referrer_http_header_parser::parse(referrer);
            return Visitor::IconTextSummary(info.name(), info.icon(), info.searchPhrase());
        }

    private:
        // The lambda runs only when the cache misses; it reduces the parser's result to the
        // browser's text and icon followed by those of the system, an order the summary's
        // constructor relies on.
        UserAgentSummaryCache m_userAgentSummaries{256, [](const QString& userAgent) {
                                                       const UserAgentInfo info = user_agent_http_header_parser::parse(userAgent);
                                                       return Visitor::UserAgentSummary(info.browserDisplayText(), info.browserIcon(), info.osDisplayText(),
                                                                                        info.osIcon());
                                                   }};
    };

    // One object for the whole program, so its cache survives while another parser is installed
    // and is still filled when null restores it.
    const VisitorHeaderParser* programHeaderParser()
    {
        static const ProgramHeaderParser parser;
        return &parser;
    }

    // Returns a reference to the pointer itself, which lets setInstance assign through the call.
    const VisitorHeaderParser*& currentParser()
    {
        static const VisitorHeaderParser* pParser = programHeaderParser();
        return pParser;
    }

} // namespace visitor_header_parser_cpp

const VisitorHeaderParser* VisitorHeaderParser::instance()
{
    using namespace visitor_header_parser_cpp;
    return currentParser();
}

void VisitorHeaderParser::setInstance(const VisitorHeaderParser* pParser)
{
    using namespace visitor_header_parser_cpp;
    currentParser() = pParser ? pParser : programHeaderParser();
}

} // namespace chat_server_event_handler_impl
