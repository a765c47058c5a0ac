#pragma once

#include <QString>

// The kind of a model event. The numbers are fixed (views switch on them);
// the name of each is the name of its event class. 20 and 21 are named but
// never built.
class ModelEventType
{
public:
    enum Value
    {
        OperatorPoolUpdatedModelEvent = 0,
        BillingMessagesChangedModelEvent = 1,
        MyOperatorPresenceStatusChangedModelEvent = 2,
        RoomDeletedModelEvent = 3,
        RoomCreatedModelEvent = 4,
        RoomLoadedModelEvent = 5,
        RoomDisplayNameChangedModelEvent = 6,
        RoomRelationTypeChangedModelEvent = 7,
        RoomStatusChangedModelEvent = 8,
        RoomProactivePendingChangedModelEvent = 9,
        VisitorPoolUpdatedModelEvent = 10,
        VisitorPoolLoadingStartedModelEvent = 11,
        VisitorPoolLoadingFinishedModelEvent = 12,
        VisitorMonitoringChangedModelEvent = 13,
        CannedResponsePoolUpdatedModelEvent = 14,
        DisplayEventListUpdatedModelEvent = 15,
        TextMessageCreatedModelEvent = 16,
        TypingNickNamesUpdatedModelEvent = 17,
        TalkersUpdatedModelEvent = 18,
        AcceptVisitorCallCommandSentModelEvent = 19,
        CurrentCoBrowserVisitorIdChangedModelEvent = 20,
        CoBrowserStateChangedModelEvent = 21,
        VisitorToRoomRelationUpdatedModelEvent = 22,
        IsOperatorConsoleStateLoadedUpdatedModelEvent = 23,
        AppealToUserModelEvent = 24,
        VisitorPoolClearedModelEvent = 25,
        AccessRestrictionsPoolUpdatedModelEvent = 26,
        MyOperatorPermissionsChangedModelEvent = 27,
        TextMessageDeletedModelEvent = 28,
        TextMessageUpdatedModelEvent = 29,
        RoomTranslationSettingsChangedModelEvent = 30
    };

    constexpr ModelEventType(int value)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The name of the value; other values are logged and named by number.
    QString name() const;

    constexpr bool operator==(const ModelEventType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const ModelEventType& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
