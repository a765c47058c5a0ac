#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/model_entities/BillingMessageList.h"

namespace chat_server_event_handler_impl {

// Keeps one billing message per type: a new text replaces the earlier one of
// its type (and moves to the end); an empty text removes it.
void OperatorBillingMessageEvent::execute()
{
    QString text;
    QString typeName;
    if (!m_args.get(0, &text) || !m_args.get(1, &typeName)) {
        logInvalidArgs(m_args);
        return;
    }
    const BillingMessageType type = BillingMessageType::fromName(typeName);
    if (type.value() == 0) {
        return;
    }
    BillingMessageList billingMessages;
    for (const BillingMessage& billingMessage : m_pModel->billingMessages()) {
        if (billingMessage.type() != type) {
            billingMessages.append(billingMessage);
        }
    }
    if (!text.isEmpty()) {
        billingMessages.append(BillingMessage(type, text));
    }
    m_pModel->setBillingMessages(billingMessages);
}

} // namespace chat_server_event_handler_impl
