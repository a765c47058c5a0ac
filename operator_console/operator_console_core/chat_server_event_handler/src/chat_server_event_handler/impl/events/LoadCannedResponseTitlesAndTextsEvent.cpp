/*
 * Reads a count and then that many groups of four arguments, and gives the canned response pool
 * the complete list in one call.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/Model.h"
#include "model_core/model_entities/CannedResponse.h"

namespace chat_server_event_handler_impl {

void LoadCannedResponseTitlesAndTextsEvent::execute()
{
    int count = 0;
    if (!m_args.getInt32(0, &count)) {
        logInvalidArgs(m_args);
        return;
    }
    QList<CannedResponse> cannedResponses;
    for (int k = 0; k < count; ++k) {
        // Argument 0 holds the count, so group k starts at 4 * k + 1: for k = 2 the id is argument
        // 9 and the text argument 12.
        const int first = 4 * k + 1;
        QString cannedResponseId;
        int ownerType = 0;
        QString titleWithPath;
        QString text;
        if (!m_args.get(first, &cannedResponseId) || !m_args.getInt32(first + 1, &ownerType)
            || !m_args.get(first + 2, &titleWithPath) || !m_args.get(first + 3, &text)) {
            // One unreadable group rejects the whole event, and the pool is left untouched.
            logInvalidArgs(m_args);
            return;
        }
        cannedResponses.append(
            CannedResponse(cannedResponseId, CannedResponseOwnerType::fromInt(ownerType), titleWithPath, text));
    }
    m_pModel->cannedResponsePool()->setCannedResponses(cannedResponses);
}

} // namespace chat_server_event_handler_impl
