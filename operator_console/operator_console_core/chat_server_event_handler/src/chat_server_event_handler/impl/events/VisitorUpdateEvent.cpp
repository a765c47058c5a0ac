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
    VisitorPool* pVisitorPool = m_pModel->visitorPool();
    // An update the pool drops (with the visitor views hidden most page
    // views come so) is checked as a whole, and logs what is wrong with it
    // as any other, but no text of it is copied and no header parsed: the
    // pool only says that it drops it.
    qint64 visitorId = 0;
    const bool dropped = m_args.getInt64(0, &visitorId) && !pVisitorPool->acceptsUpdateOf(visitorId);
    ArgsIterator argsIterator(m_args, 0, dropped ? ArgsIterator::Texts::Skipped : ArgsIterator::Texts::Read);
    VisitorSnapshot snapshot;
    if (!argsIterator.next(&snapshot)) {
        logInvalidArgs(m_args);
        return;
    }
    if (dropped) {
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
