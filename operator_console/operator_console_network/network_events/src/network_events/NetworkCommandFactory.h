/*
 * Builds the commands as NetworkCommand values, so that a caller passes typed arguments and the
 * wire name and argument order are settled in one place. Making a command sends nothing and takes
 * no transaction id. The id is drawn when the command's network string is first asked for, so ids
 * follow the order of those calls and not the order of creation.
 */
#pragma once

#include "network_events/NetworkCommand.h"

// The commands the console sends to the chat server, with their argument
// order. Flags travel as 1 or 0, numbers as decimal texts.
class NetworkCommandFactory
{
public:
    static NetworkCommand createMessageCommand(qint64 roomId, qint64 clientTimestampMillis, const QString& text);
    static NetworkCommand createEditMessageCommand(qint64 roomId, qint64 textMessageId, const QString& text);
    static NetworkCommand createDeleteMessageCommand(qint64 roomId, qint64 textMessageId);
    static NetworkCommand createPopupCommand(qint64 visitorId, qint64 clientTimestampMillis, const QString& text);
    static NetworkCommand createLeaveRoomCommand(qint64 roomId);
    static NetworkCommand createJoinChatCommand(qint64 roomId);
    static NetworkCommand createAcceptVisitorCallCommand(qint64 roomId);
    // The session id goes out before the room id: session 11 and room 7 give the arguments "11 7".
    // Both are qint64, so swapped arguments still compile.
    static NetworkCommand createInviteOperatorCommand(qint64 operatorSessionId, qint64 roomId);
    static NetworkCommand createTypingCommand(qint64 roomId, bool typing);
    static NetworkCommand createChangeRoomTranslationSettingsCommand(qint64 roomId, const QString& languageCode,
                                                                     bool enabled);
    // Carries the password: its data frame's debug form hides everything
    // after the transaction id.
    static NetworkCommand createOperatorLoginCommand(const QString& companyLogin, const QString& operatorLogin,
                                                     const QString& password, qint64 presenceStatus);
    static NetworkCommand createPresenceCommand(qint64 presenceStatus);
    static NetworkCommand createVisitorMonitoringCommand(bool on);
    static NetworkCommand createOperatorLogoutCommand();
    static NetworkCommand createForceOperatorLogoutCommand();
    static NetworkCommand createCallOperatorCommand(qint64 operatorSessionId);
    static NetworkCommand createAskSyncCommand(const QString& text);
    // The text travels as one argument even when it is itself an args string: "1 .3.2 5" goes out
    // as ".8.1 .3.2 5".
    static NetworkCommand createSyncCommand(const QString& text);
};
