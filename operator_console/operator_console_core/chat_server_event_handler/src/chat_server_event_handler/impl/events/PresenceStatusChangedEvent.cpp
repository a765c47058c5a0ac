/*
 * Sets the operator's own presence status in the model from the number in argument 0; an
 * unreadable number is logged and changes nothing.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"

namespace chat_server_event_handler_impl {

void PresenceStatusChangedEvent::execute()
{
    int presenceStatus = 0;
    if (!m_args.getInt32(0, &presenceStatus)) {
        logInvalidArgs(m_args);
        return;
    }
    m_pModel->setMyPresenceStatus(OperatorPresenceStatus::fromInt(presenceStatus));
}

} // namespace chat_server_event_handler_impl
