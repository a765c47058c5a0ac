#include "chat_server_event_handler/impl/VisitorHeaderParser.h"

#include <QImage>

namespace chat_server_event_handler_impl {

namespace {

class RecognisesNothing : public VisitorHeaderParser
{
public:
    Visitor::UserAgentSummary userAgentSummary(const QString&) const override
    {
        return Visitor::UserAgentSummary(QString(), QImage(), QString(), QImage());
    }

    Visitor::IconTextSummary referrerSummary(const QString&) const override
    {
        return Visitor::IconTextSummary(QString(), QImage(), QString());
    }
};

const VisitorHeaderParser* recognisesNothing()
{
    static const RecognisesNothing parser;
    return &parser;
}

const VisitorHeaderParser*& currentParser()
{
    static const VisitorHeaderParser* pParser = recognisesNothing();
    return pParser;
}

} // namespace

const VisitorHeaderParser* VisitorHeaderParser::instance()
{
    return currentParser();
}

void VisitorHeaderParser::setInstance(const VisitorHeaderParser* pParser)
{
    currentParser() = pParser ? pParser : recognisesNothing();
}

} // namespace chat_server_event_handler_impl
