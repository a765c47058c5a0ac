/*
 * Builds the console's requests to the chat server, one function for each command name. Each
 * passes its values to the command helper, which adds them to an Args in the order given, and that
 * order is the only thing that tells them apart on the wire. No transaction id is taken here; the
 * command gets one when its network string is first made. Values are passed on unchecked.
 */
#include "network_events/NetworkCommandFactory.h"

namespace network_command_factory_cpp {

// Flags travel as the numbers 1 and 0, which Args::getBool reads back.
qint64 flag(bool value)
{
    return value ? 1 : 0;
}

// The command with the values as its arguments, in the order given.
template <typename... Values>
NetworkCommand command(const QString& name, const Values&... values)
{
    // The comma fold runs left to right, and each value's type picks the add overload. With no
    // values the list stays empty and the network string is just the name and the id.
    Args args;
    (args.add(values), ...);
    return NetworkCommand(name, args);
}

} // namespace network_command_factory_cpp

NetworkCommand NetworkCommandFactory::createMessageCommand(qint64 roomId, qint64 clientTimestampMillis,
                                                           const QString& text)
{
    using namespace network_command_factory_cpp;
    // With id 12, room 7, time 1000 and the text "Hi there", the network string is "MESSAGE 12 7
    // 1000 .8.Hi there".
    return command(QStringLiteral("MESSAGE"), roomId, clientTimestampMillis, text);
}

NetworkCommand NetworkCommandFactory::createEditMessageCommand(qint64 roomId, qint64 textMessageId,
                                                               const QString& text)
{
    using namespace network_command_factory_cpp;
    // An empty text still takes the third place, as ".0.".
    return command(QStringLiteral("EDIT_MESSAGE"), roomId, textMessageId, text);
}

NetworkCommand NetworkCommandFactory::createDeleteMessageCommand(qint64 roomId, qint64 textMessageId)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("DELETE_MESSAGE"), roomId, textMessageId);
}

NetworkCommand NetworkCommandFactory::createPopupCommand(qint64 visitorId, qint64 clientTimestampMillis,
                                                         const QString& text)
{
    using namespace network_command_factory_cpp;
    // Laid out like MESSAGE, but the first number is a visitor id, not a room id.
    return command(QStringLiteral("POPUP"), visitorId, clientTimestampMillis, text);
}

NetworkCommand NetworkCommandFactory::createLeaveRoomCommand(qint64 roomId)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("LEAVEROOM"), roomId);
}

NetworkCommand NetworkCommandFactory::createJoinChatCommand(qint64 roomId)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("JOIN_CHAT"), roomId);
}

NetworkCommand NetworkCommandFactory::createAcceptVisitorCallCommand(qint64 roomId)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("ACCEPTVISCALL"), roomId);
}

NetworkCommand NetworkCommandFactory::createInviteOperatorCommand(qint64 operatorSessionId, qint64 roomId)
{
    using namespace network_command_factory_cpp;
    // The operator session comes before the room. Both are qint64, so the compiler will not notice
    // a swap.
    return command(QStringLiteral("INVOP"), operatorSessionId, roomId);
}

NetworkCommand NetworkCommandFactory::createTypingCommand(qint64 roomId, bool typing)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("TYPING"), roomId, flag(typing));
}

NetworkCommand NetworkCommandFactory::createChangeRoomTranslationSettingsCommand(qint64 roomId,
                                                                                 const QString& languageCode,
                                                                                 bool enabled)
{
    using namespace network_command_factory_cpp;
    // An empty language code is written as ".0.", so the flag stays the third argument.
    return command(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), roomId, languageCode, flag(enabled));
}

NetworkCommand NetworkCommandFactory::createOperatorLoginCommand(const QString& companyLogin,
                                                                 const QString& operatorLogin,
                                                                 const QString& password, qint64 presenceStatus)
{
    using namespace network_command_factory_cpp;
    // Three texts in a row, so their order matters. A login such as "a.b" is written as ".3.a.b"
    // because of its full stop.
    return command(QStringLiteral("OPLOGIN"), companyLogin, operatorLogin, password, presenceStatus);
}

NetworkCommand NetworkCommandFactory::createPresenceCommand(qint64 presenceStatus)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("PRESENCE"), presenceStatus);
}

NetworkCommand NetworkCommandFactory::createVisitorMonitoringCommand(bool on)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("VISMON"), flag(on));
}

NetworkCommand NetworkCommandFactory::createOperatorLogoutCommand()
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("OPLOGOUT"));
}

NetworkCommand NetworkCommandFactory::createForceOperatorLogoutCommand()
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("FORCE_OPLOGOUT"));
}

NetworkCommand NetworkCommandFactory::createCallOperatorCommand(qint64 operatorSessionId)
{
    using namespace network_command_factory_cpp;
    // Takes the operator session alone, while INVOP also names a room.
    return command(QStringLiteral("CALLOP"), operatorSessionId);
}

NetworkCommand NetworkCommandFactory::createAskSyncCommand(const QString& text)
{
    using namespace network_command_factory_cpp;
    // The text stays one argument even when it holds spaces, since it is then written with a
    // length prefix.
    return command(QStringLiteral("ASK_SYNC"), text);
}

NetworkCommand NetworkCommandFactory::createSyncCommand(const QString& text)
{
    using namespace network_command_factory_cpp;
    return command(QStringLiteral("SYNC"), text);
}
