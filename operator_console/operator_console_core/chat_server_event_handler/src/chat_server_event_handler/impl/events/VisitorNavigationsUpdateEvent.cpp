/*
 * Reads a visitor id and that visitor's web pages through one iterator and passes both to the
 * visitor pool.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/ArgsIterator.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/WebPage.h"

namespace chat_server_event_handler_impl {

void VisitorNavigationsUpdateEvent::execute()
{
    ArgsIterator argsIterator(m_args, 0);
    qint64 visitorId = 0;
    if (!argsIterator.nextInt64(&visitorId)) {
        logInvalidArgs(m_args);
        return;
    }
    QList<WebPage> pages;
    // The list is read from where the id ended; if it is unreadable, the pool is not called.
    if (!argsIterator.next(&pages)) {
        logInvalidArgs(m_args);
        return;
    }
    m_pModel->visitorPool()->updateVisitorNavigations(visitorId, pages);
}

} // namespace chat_server_event_handler_impl
