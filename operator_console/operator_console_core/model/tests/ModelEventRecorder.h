/*
 * Turns the events a model emits into a list of strings that a test can compare in one step, order
 * included. The constructor connects to the sender's modelEvent signal, and each emission passes
 * through describe(), whose result is appended to m_events. describe() switches on the event's
 * type, casts to the matching class and formats the payload with the private helpers. Tests
 * usually call take() after their setup, so that the next comparison sees just what the step under
 * test emitted.
 */
#pragma once

#include "model_core/model_events/ModelEvents.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <algorithm>

// Records model events as short texts: the type's name and, in brackets,
// the payload (ids, old and new values, list sizes and ids). The event is
// read inside the slot, since it lives only for the emission.
class ModelEventRecorder
{
public:
    // Works with any QObject that has a modelEvent signal taking a ModelEvent. The lambda captures
    // this, so the recorder has to stay at its address; its QObject member already rules out
    // copying.
    template <typename Sender>
    explicit ModelEventRecorder(Sender* sender)
    {
        // With m_context as the receiver, Qt drops the connection when the recorder is destroyed,
        // and a sender that lives longer no longer calls into it.
        QObject::connect(sender, &Sender::modelEvent, &m_context,
                         [this](const ModelEvent& event) { m_events.append(describe(event)); });
    }

    const QStringList& events() const { return m_events; }
    // Hands over the texts so far and starts again from an empty list, whereas events() leaves
    // them in place.
    QStringList take()
    {
        QStringList events = m_events;
        m_events.clear();
        return events;
    }

    // The static_casts rely on the type value naming the event's real class. A new case must pair
    // the two correctly, as nothing checks the cast at run time.
    static QString describe(const ModelEvent& event)
    {
        const QString name = event.type().name();
        switch (event.type().value()) {
        case ModelEventType::OperatorPoolUpdatedModelEvent: {
            const auto& e = static_cast<const OperatorPoolUpdatedModelEvent&>(event);
            QStringList old;
            for (const Operator& op : e.oldUpdatedOperators()) {
                old.append(QString::number(op.operatorNumber()));
            }
            // Updated operators appear by number under "old"; a pool that just lost operator 1
            // gives "(created= deleted=1 old=)".
            return name + QStringLiteral("(created=%1 deleted=%2 old=%3)").arg(ids(e.createdOperatorNumbers()), ids(e.deletedOperatorNumbers()), old.join(','));
        }
        case ModelEventType::RoomDeletedModelEvent:
            return roomEvent<RoomDeletedModelEvent>(event);
        case ModelEventType::RoomCreatedModelEvent:
            return roomEvent<RoomCreatedModelEvent>(event);
        case ModelEventType::RoomLoadedModelEvent:
            return roomEvent<RoomLoadedModelEvent>(event);
        case ModelEventType::RoomDisplayNameChangedModelEvent:
            return roomEvent<RoomDisplayNameChangedModelEvent>(event);
        case ModelEventType::RoomProactivePendingChangedModelEvent:
            return roomEvent<RoomProactivePendingChangedModelEvent>(event);
        case ModelEventType::TypingNickNamesUpdatedModelEvent:
            return roomEvent<TypingNickNamesUpdatedModelEvent>(event);
        case ModelEventType::TalkersUpdatedModelEvent:
            return roomEvent<TalkersUpdatedModelEvent>(event);
        case ModelEventType::AcceptVisitorCallCommandSentModelEvent:
            return roomEvent<AcceptVisitorCallCommandSentModelEvent>(event);
        case ModelEventType::RoomTranslationSettingsChangedModelEvent:
            return roomEvent<RoomTranslationSettingsChangedModelEvent>(event);
        case ModelEventType::RoomRelationTypeChangedModelEvent: {
            const auto& e = static_cast<const RoomRelationTypeChangedModelEvent&>(event);
            // Relation types, like the statuses below, are written as their numeric values, so
            // expected texts depend on the numbering of the enum.
            return name + QStringLiteral("(%1 new=%2 old=%3)").arg(e.roomId()).arg(e.newRelationType().value()).arg(e.oldRelationType().value());
        }
        case ModelEventType::RoomStatusChangedModelEvent: {
            const auto& e = static_cast<const RoomStatusChangedModelEvent&>(event);
            return name + QStringLiteral("(%1 new=%2 old=%3)").arg(e.roomId()).arg(e.newStatus().value()).arg(e.oldStatus().value());
        }
        case ModelEventType::VisitorPoolUpdatedModelEvent: {
            const auto& e = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
            return name + QStringLiteral("(created=%1 old=%2 deleted=%3)").arg(ids(e.createdVisitorIds()), visitorIds(e.oldUpdatedVisitors()), visitorIds(e.deletedVisitors()));
        }
        case ModelEventType::DisplayEventListUpdatedModelEvent: {
            const auto& e = static_cast<const DisplayEventListUpdatedModelEvent&>(event);
            // Sizes stand in for the ids here, because display event ids come from a process-wide
            // counter and depend on what ran before.
            return name + QStringLiteral("(added=%1 removed=%2)").arg(e.addedDisplayEventIds().size()).arg(e.removedDisplayEventIds().size());
        }
        case ModelEventType::TextMessageCreatedModelEvent:
            return textMessageEvent<TextMessageCreatedModelEvent>(event);
        case ModelEventType::TextMessageDeletedModelEvent:
            return textMessageEvent<TextMessageDeletedModelEvent>(event);
        case ModelEventType::TextMessageUpdatedModelEvent:
            return textMessageEvent<TextMessageUpdatedModelEvent>(event);
        case ModelEventType::VisitorToRoomRelationUpdatedModelEvent: {
            const auto& e = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
            return name + QStringLiteral("(added=%1 removed=%2)").arg(relations(e.addedOrChangedRelations()), relations(e.removedOrChangedRelations()));
        }
        case ModelEventType::AppealToUserModelEvent: {
            const auto& e = static_cast<const AppealToUserModelEvent&>(event);
            return name + QStringLiteral("(%1)").arg(e.title());
        }
        // A type without a case is still recorded, by its name alone, so no emission goes
        // unnoticed.
        default:
            return name;
        }
    }

private:
    // Fits any event class with a roomId(); room 4 deleted gives "RoomDeletedModelEvent(4)".
    template <typename Event>
    static QString roomEvent(const ModelEvent& event)
    {
        return event.type().name() + QStringLiteral("(%1)").arg(static_cast<const Event&>(event).roomId());
    }

    template <typename Event>
    static QString textMessageEvent(const ModelEvent& event)
    {
        const auto& e = static_cast<const Event&>(event);
        return event.type().name() + QStringLiteral("(%1 room=%2)").arg(e.textMessageId()).arg(e.roomId());
    }

    // Keeps the order of the given list, so for created and deleted operators the order in the
    // event is part of what a test compares.
    static QString ids(const QList<qint64>& values)
    {
        QStringList texts;
        for (qint64 value : values) {
            texts.append(QString::number(value));
        }
        return texts.join(',');
    }

    // Sorts the ids, which makes the text independent of the order in which the event lists its
    // visitors.
    static QString visitorIds(const QList<Visitor>& visitors)
    {
        QList<qint64> values;
        for (const Visitor& visitor : visitors) {
            values.append(visitor.visitorId());
        }
        std::sort(values.begin(), values.end());
        return ids(values);
    }

    // "visitor:room" pairs in visitor order.
    static QString relations(const QHash<qint64, qint64>& hash)
    {
        // QHash returns its keys in no fixed order, so without the sort the same relations could
        // give different texts. Visitors 2 and 1 in rooms 10 and 4 give "1:4,2:10".
        QList<qint64> keys = hash.keys();
        std::sort(keys.begin(), keys.end());
        QStringList texts;
        for (qint64 key : keys) {
            texts.append(QStringLiteral("%1:%2").arg(key).arg(hash.value(key)));
        }
        return texts.join(',');
    }

    // Receiver for the connection; its lifetime bounds the time in which events are recorded.
    QObject m_context;
    QStringList m_events;
};
