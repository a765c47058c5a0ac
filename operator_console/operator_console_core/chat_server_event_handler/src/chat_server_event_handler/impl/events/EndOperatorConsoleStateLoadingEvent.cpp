/*
 * Passes the end of the console's state loading on to the model.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "model_core/Model.h"

namespace chat_server_event_handler_impl {

void EndOperatorConsoleStateLoadingEvent::execute()
{
    m_pModel->onEndOperatorConsoleStateLoading();
}

} // namespace chat_server_event_handler_impl
