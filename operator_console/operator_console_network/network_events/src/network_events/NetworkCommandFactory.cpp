#include "network_events/NetworkCommandFactory.h"

namespace {

qint64 flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

NetworkCommand NetworkCommandFactory::createMessageCommand(qint64 roomId, qint64 clientTimestampMillis,
                                                           const QString& text)
{
    Args args;
    args.add(roomId);
    args.add(clientTimestampMillis);
    args.add(text);
    return NetworkCommand(QStringLiteral("MESSAGE"), args);
}

NetworkCommand NetworkCommandFactory::createEditMessageCommand(qint64 roomId, qint64 textMessageId,
                                                               const QString& text)
{
    Args args;
    args.add(roomId);
    args.add(textMessageId);
    args.add(text);
    return NetworkCommand(QStringLiteral("EDIT_MESSAGE"), args);
}

NetworkCommand NetworkCommandFactory::createDeleteMessageCommand(qint64 roomId, qint64 textMessageId)
{
    Args args;
    args.add(roomId);
    args.add(textMessageId);
    return NetworkCommand(QStringLiteral("DELETE_MESSAGE"), args);
}

NetworkCommand NetworkCommandFactory::createPopupCommand(qint64 visitorId, qint64 clientTimestampMillis,
                                                         const QString& text)
{
    Args args;
    args.add(visitorId);
    args.add(clientTimestampMillis);
    args.add(text);
    return NetworkCommand(QStringLiteral("POPUP"), args);
}

NetworkCommand NetworkCommandFactory::createLeaveRoomCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("LEAVEROOM"), args);
}

NetworkCommand NetworkCommandFactory::createJoinChatCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("JOIN_CHAT"), args);
}

NetworkCommand NetworkCommandFactory::createAcceptVisitorCallCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("ACCEPTVISCALL"), args);
}

NetworkCommand NetworkCommandFactory::createInviteOperatorCommand(qint64 operatorSessionId, qint64 roomId)
{
    Args args;
    args.add(operatorSessionId);
    args.add(roomId);
    return NetworkCommand(QStringLiteral("INVOP"), args);
}

NetworkCommand NetworkCommandFactory::createTypingCommand(qint64 roomId, bool typing)
{
    Args args;
    args.add(roomId);
    args.add(flag(typing));
    return NetworkCommand(QStringLiteral("TYPING"), args);
}

NetworkCommand NetworkCommandFactory::createChangeRoomTranslationSettingsCommand(qint64 roomId,
                                                                                 const QString& languageCode,
                                                                                 bool enabled)
{
    Args args;
    args.add(roomId);
    args.add(languageCode);
    args.add(flag(enabled));
    return NetworkCommand(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), args);
}

NetworkCommand NetworkCommandFactory::createOperatorLoginCommand(const QString& companyLogin,
                                                                 const QString& operatorLogin,
                                                                 const QString& password, qint64 presenceStatus)
{
    Args args;
    args.add(companyLogin);
    args.add(operatorLogin);
    args.add(password);
    args.add(presenceStatus);
    return NetworkCommand(QStringLiteral("OPLOGIN"), args);
}

NetworkCommand NetworkCommandFactory::createPresenceCommand(qint64 presenceStatus)
{
    Args args;
    args.add(presenceStatus);
    return NetworkCommand(QStringLiteral("PRESENCE"), args);
}

NetworkCommand NetworkCommandFactory::createVisitorMonitoringCommand(bool on)
{
    Args args;
    args.add(flag(on));
    return NetworkCommand(QStringLiteral("VISMON"), args);
}

NetworkCommand NetworkCommandFactory::createOperatorLogoutCommand()
{
    return NetworkCommand(QStringLiteral("OPLOGOUT"), Args());
}

NetworkCommand NetworkCommandFactory::createForceOperatorLogoutCommand()
{
    return NetworkCommand(QStringLiteral("FORCE_OPLOGOUT"), Args());
}

NetworkCommand NetworkCommandFactory::createCallOperatorCommand(qint64 operatorSessionId)
{
    Args args;
    args.add(operatorSessionId);
    return NetworkCommand(QStringLiteral("CALLOP"), args);
}

NetworkCommand NetworkCommandFactory::createAskSyncCommand(const QString& text)
{
    Args args;
    args.add(text);
    return NetworkCommand(QStringLiteral("ASK_SYNC"), args);
}

NetworkCommand NetworkCommandFactory::createSyncCommand(const QString& text)
{
    Args args;
    args.add(text);
    return NetworkCommand(QStringLiteral("SYNC"), args);
}
