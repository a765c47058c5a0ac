/*
 * Logs an argument list that could not be read, in two slightly different spellings.
 */
#include "chat_server_event_handler/impl/InvalidArgsLog.h"

#include "network_events/Args.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void logInvalidArgs(const Args& args)
{
    qCritical() << "Invalid args:" << args.toString();
}

void logInvalidArgsWithBlank(const Args& args)
{
    // QDebug adds a blank between items itself, so this line shows two.
    qCritical() << "Invalid args: " << args.toString();
}

} // namespace chat_server_event_handler_impl
