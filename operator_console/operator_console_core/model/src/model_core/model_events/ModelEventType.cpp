/*
 * Turns an event type's number into the name of its event class through a table indexed by that
 * number. ModelEvent::toString() builds on the result, so the names end up in the text of events.
 */
#include "model_core/model_events/ModelEventType.h"

#include <QDebug>

QString ModelEventType::name() const
{
    // The position in this table is the enum value, and nothing checks that the two agree. A new
    // type must be added at the same place in both; inserting a name in the middle would shift the
    // names of all later values.
    static const char* const kNames[] = {
        "OperatorPoolUpdatedModelEvent",
        "BillingMessagesChangedModelEvent",
        "MyOperatorPresenceStatusChangedModelEvent",
        "RoomDeletedModelEvent",
        "RoomCreatedModelEvent",
        "RoomLoadedModelEvent",
        "RoomDisplayNameChangedModelEvent",
        "RoomRelationTypeChangedModelEvent",
        "RoomStatusChangedModelEvent",
        "RoomProactivePendingChangedModelEvent",
        "VisitorPoolUpdatedModelEvent",
        "VisitorPoolLoadingStartedModelEvent",
        "VisitorPoolLoadingFinishedModelEvent",
        "VisitorMonitoringChangedModelEvent",
        "CannedResponsePoolUpdatedModelEvent",
        "DisplayEventListUpdatedModelEvent",
        "TextMessageCreatedModelEvent",
        "TypingNickNamesUpdatedModelEvent",
        "TalkersUpdatedModelEvent",
        "AcceptVisitorCallCommandSentModelEvent",
        "CurrentCoBrowserVisitorIdChangedModelEvent",
        "CoBrowserStateChangedModelEvent",
        "VisitorToRoomRelationUpdatedModelEvent",
        "IsOperatorConsoleStateLoadedUpdatedModelEvent",
        "AppealToUserModelEvent",
        "VisitorPoolClearedModelEvent",
        "AccessRestrictionsPoolUpdatedModelEvent",
        "MyOperatorPermissionsChangedModelEvent",
        "TextMessageDeletedModelEvent",
        "TextMessageUpdatedModelEvent",
        "RoomTranslationSettingsChangedModelEvent",
    };
    // The 31 entries cover the values 0 to 30.
    constexpr int count = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
    // The constructor accepts any int, so the range is checked here before indexing. For example,
    // 24 gives "AppealToUserModelEvent", while 31 is logged and gives "31".
    if (m_value < 0 || m_value >= count) {
        qCritical() << "Unexpected m_value:" << m_value;
        return QString::number(m_value);
    }
    return QString::fromLatin1(kNames[m_value]);
}
