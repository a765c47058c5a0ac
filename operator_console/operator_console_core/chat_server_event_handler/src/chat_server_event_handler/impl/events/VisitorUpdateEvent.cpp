#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/ArgsIterator.h"
#include "chat_server_event_handler/impl/VisitorHeaderParser.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/VisitorSnapshot.h"

namespace chat_server_event_handler_impl {

void VisitorUpdateEvent::execute()
{
    ArgsIterator argsIterator(m_args, 0);
    VisitorSnapshot snapshot;
    if (!argsIterator.next(&snapshot)) {
        logInvalidArgs(m_args);
        return;
    }
    VisitorPool* pVisitorPool = m_pModel->visitorPool();
    if (!pVisitorPool->acceptsUpdateOf(snapshot.visitorId())) {
        // The pool drops it (and says so): with the visitor views hidden
        // most page views come so, and their headers are not parsed for
        // summaries nobody keeps.
        pVisitorPool->addOrUpdateVisitor(snapshot);
        return;
    }
    const Visitor* pPooled = pVisitorPool->visitorByVisitorId(snapshot.visitorId());
    // The parsers run only for a new visitor or a changed header.
    const VisitorHeaderParser* pParser = VisitorHeaderParser::instance();
    if (pPooled && pPooled->userAgent() == snapshot.userAgent()) {
        snapshot.setUserAgentSummary(pPooled->userAgentSummary());
    } else {
        snapshot.setUserAgentSummary(pParser->userAgentSummary(snapshot.userAgent()));
    }
    if (pPooled && pPooled->referrer() == snapshot.referrer()) {
        snapshot.setReferrerSummary(pPooled->referrerSummary());
    } else {
        snapshot.setReferrerSummary(pParser->referrerSummary(snapshot.referrer()));
    }
    pVisitorPool->addOrUpdateVisitor(snapshot);
}

} // namespace chat_server_event_handler_impl
