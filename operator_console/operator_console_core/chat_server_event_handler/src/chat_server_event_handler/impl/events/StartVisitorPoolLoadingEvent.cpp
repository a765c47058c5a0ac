/*
 * Tells the visitor pool that loading starts and how many visitors to expect;
 * EndVisitorPoolLoadingEvent reports the end.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"

namespace chat_server_event_handler_impl {

void StartVisitorPoolLoadingEvent::execute()
{
    int expectedVisitorCount = 0;
    if (!m_args.getInt32(0, &expectedVisitorCount)) {
        logInvalidArgs(m_args);
        return;
    }
    m_pModel->visitorPool()->onStartVisitorPoolLoading(expectedVisitorCount);
}

} // namespace chat_server_event_handler_impl
