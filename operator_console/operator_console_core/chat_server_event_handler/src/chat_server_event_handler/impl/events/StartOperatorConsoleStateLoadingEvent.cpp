/*
 * Starts the loading of the console state by passing the operator's own ids and settings to the
 * model, once all five arguments have been read.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"

namespace chat_server_event_handler_impl {

void StartOperatorConsoleStateLoadingEvent::execute()
{
    qint64 myOperatorSessionId = 0;
    QString cannedResponseOwnerName;
    bool flag = false;
    QString fileTransferSegment;
    qint64 myMessageAuthorId = 0;
    if (!m_args.getInt64(0, &myOperatorSessionId) || !m_args.get(1, &cannedResponseOwnerName)
        || !m_args.getBool(2, &flag) || !m_args.get(3, &fileTransferSegment)
        || !m_args.getInt64(4, &myMessageAuthorId)) {
        logInvalidArgs(m_args);
        return;
    }
    // The order differs from the arguments: the message author id, argument 4, goes first, and the
    // flag, argument 2, goes last.
    m_pModel->onStartOperatorConsoleStateLoading(myMessageAuthorId, myOperatorSessionId, cannedResponseOwnerName,
                                                 fileTransferSegment, flag);
}

} // namespace chat_server_event_handler_impl
