/*
 * Parses the argument list into IP address restriction objects and hands them to the access
 * restrictions pool in one call.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/ArgsIterator.h"
#include "model_core/AccessRestrictionsPool.h"
#include "model_core/Model.h"
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"

namespace chat_server_event_handler_impl {

void LoadAccessRestrictionsIpAddressesEvent::execute()
{
    ArgsIterator argsIterator(m_args, 0);
    QList<AccessRestrictionsIpAddress*> ipAddresses;
    if (!argsIterator.next(&ipAddresses)) {
        logInvalidArgs(m_args);
        // A failed parse may leave objects built before the bad argument, so they are freed here;
        // after a successful parse nothing here deletes them.
        qDeleteAll(ipAddresses);
        return;
    }
    m_pModel->accessRestrictionsPool()->setIpAddresses(ipAddresses);
}

} // namespace chat_server_event_handler_impl
