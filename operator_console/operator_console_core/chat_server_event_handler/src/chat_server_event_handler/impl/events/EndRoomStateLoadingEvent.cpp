/*
 * Tells the model's room pool that room state loading has ended, reading no arguments.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"

namespace chat_server_event_handler_impl {

void EndRoomStateLoadingEvent::execute()
{
    m_pModel->roomPool()->onEndRoomStateLoading();
}

} // namespace chat_server_event_handler_impl
