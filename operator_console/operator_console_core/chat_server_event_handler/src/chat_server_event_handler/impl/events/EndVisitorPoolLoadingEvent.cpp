/*
 * Tells the model's visitor pool that visitor loading has ended, without reading the event's
 * arguments.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"

namespace chat_server_event_handler_impl {

void EndVisitorPoolLoadingEvent::execute()
{
    m_pModel->visitorPool()->onEndVisitorPoolLoading();
}

} // namespace chat_server_event_handler_impl
