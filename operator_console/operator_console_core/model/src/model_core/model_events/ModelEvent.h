#pragma once

#include "model_core/model_events/ModelEventType.h"

#include <QString>

// The base of every model event: a small value that names what changed in
// the model and carries the identifiers a receiver needs to look the
// changed objects up. Events live on the emitter's stack for one
// synchronous emission; receivers test type() and downcast statically.
class ModelEvent
{
public:
    virtual ~ModelEvent() = default;

    ModelEventType type() const { return m_type; }

    // The type's name followed by "[..]".
    virtual QString toString() const;

protected:
    explicit ModelEvent(ModelEventType type)
        : m_type(type)
    {
    }
    ModelEvent(const ModelEvent&) = default;
    ModelEvent& operator=(const ModelEvent&) = default;

private:
    ModelEventType m_type;
};

// An event that carries nothing but its type.
#define OC_MODEL_EVENT_WITHOUT_PAYLOAD(EventName)   \
    class EventName : public ModelEvent             \
    {                                               \
    public:                                         \
        EventName()                                 \
            : ModelEvent(ModelEventType::EventName) \
        {                                           \
        }                                           \
    }

// An event about one room, named by its id.
#define OC_ROOM_MODEL_EVENT(EventName)              \
    class EventName : public ModelEvent             \
    {                                               \
    public:                                         \
        explicit EventName(qint64 roomId)           \
            : ModelEvent(ModelEventType::EventName) \
            , m_roomId(roomId)                      \
        {                                           \
        }                                           \
        qint64 roomId() const { return m_roomId; }  \
                                                    \
    private:                                        \
        qint64 m_roomId;                            \
    }

// An event about one text message of a room: the message id, then the
// room id.
#define OC_TEXT_MESSAGE_MODEL_EVENT(EventName)                   \
    class EventName : public ModelEvent                          \
    {                                                            \
    public:                                                      \
        EventName(qint64 textMessageId, qint64 roomId)           \
            : ModelEvent(ModelEventType::EventName)              \
            , m_textMessageId(textMessageId)                     \
            , m_roomId(roomId)                                   \
        {                                                        \
        }                                                        \
        qint64 textMessageId() const { return m_textMessageId; } \
        qint64 roomId() const { return m_roomId; }               \
                                                                 \
    private:                                                     \
        qint64 m_textMessageId;                                  \
        qint64 m_roomId;                                         \
    }
