/*
 * Declares the events that concern a single room, each carrying the room's id. Most are built by
 * OC_ROOM_MODEL_EVENT and say only what kind of thing changed, leaving the receiver to fetch the
 * current value. The relation and status events also carry the new and old values, so a receiver
 * can react to a particular transition without remembering the former state.
 */
#pragma once

#include "model_core/model_entities/RoomRelationType.h"
#include "model_core/model_entities/RoomStatus.h"
#include "model_core/model_events/ModelEvent.h"

// Events about one room; receivers look the room up by its id.

OC_ROOM_MODEL_EVENT(RoomDeletedModelEvent);
OC_ROOM_MODEL_EVENT(RoomCreatedModelEvent);
OC_ROOM_MODEL_EVENT(RoomLoadedModelEvent);
OC_ROOM_MODEL_EVENT(RoomDisplayNameChangedModelEvent);
OC_ROOM_MODEL_EVENT(RoomProactivePendingChangedModelEvent);
// Carries the room id but not the names; the receiver has to ask the room for them.
OC_ROOM_MODEL_EVENT(TypingNickNamesUpdatedModelEvent);
OC_ROOM_MODEL_EVENT(TalkersUpdatedModelEvent);
OC_ROOM_MODEL_EVENT(AcceptVisitorCallCommandSentModelEvent);
// The macro takes the class name for the enum value too, so a new event here needs an entry of the
// same name in ModelEventType.
OC_ROOM_MODEL_EVENT(RoomTranslationSettingsChangedModelEvent);

// The operator's relation to a room changed; the new value comes first.
class RoomRelationTypeChangedModelEvent : public ModelEvent
{
public:
    // Both relation arguments have the same type, so a call with old and new swapped still
    // compiles and reports the transition backwards.
    RoomRelationTypeChangedModelEvent(qint64 roomId, RoomRelationType newRelationType,
                                      RoomRelationType oldRelationType)
        : ModelEvent(ModelEventType::RoomRelationTypeChangedModelEvent)
        , m_roomId(roomId)
        , m_newRelationType(newRelationType)
        , m_oldRelationType(oldRelationType)
    {
    }

    qint64 roomId() const { return m_roomId; }
    RoomRelationType newRelationType() const { return m_newRelationType; }
    RoomRelationType oldRelationType() const { return m_oldRelationType; }

private:
    qint64 m_roomId;
    RoomRelationType m_newRelationType;
    RoomRelationType m_oldRelationType;
};

// A room's status changed; the new value comes first.
class RoomStatusChangedModelEvent : public ModelEvent
{
public:
    // The order is new before old, as in the relation event; the compiler can't catch a swap here
    // either.
    RoomStatusChangedModelEvent(qint64 roomId, RoomStatus newStatus, RoomStatus oldStatus)
        : ModelEvent(ModelEventType::RoomStatusChangedModelEvent)
        , m_roomId(roomId)
        , m_newStatus(newStatus)
        , m_oldStatus(oldStatus)
    {
    }

    qint64 roomId() const { return m_roomId; }
    RoomStatus newStatus() const { return m_newStatus; }
    RoomStatus oldStatus() const { return m_oldStatus; }

private:
    qint64 m_roomId;
    RoomStatus m_newStatus;
    RoomStatus m_oldStatus;
};
