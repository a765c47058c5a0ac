/*
 * Translates the model's general event stream into three narrow signals for room actions. The
 * first call of of() for a model creates the relay as the model's child, and later calls find that
 * same object, so the model's events pass through one connection.
 */
#include "room_actions/impl/RoomActionModelEvents.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"

namespace room_actions_impl {

RoomActionModelEvents* RoomActionModelEvents::of(Model* model)
{
    // Only direct children are searched, since the constructor parents the relay to the model
    // itself.
    if (auto* events = model->findChild<RoomActionModelEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return events;
    return new RoomActionModelEvents(model);
}

RoomActionModelEvents::RoomActionModelEvents(Model* model)
    : QObject(model)
{
    connect(model, &Model::modelEvent, this, &RoomActionModelEvents::onModelEvent);
}

void RoomActionModelEvents::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        // The cast relies on the type value matching the event's class. A relation change sends
        // two signals, the specific one first, because it can also alter who may be invited.
        emit relationTypeChanged(static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId());
        emit invitationsMayHaveChanged();
        break;
    case ModelEventType::MyOperatorPermissionsChangedModelEvent:
        emit myPermissionsChanged();
        break;
    case ModelEventType::OperatorPoolUpdatedModelEvent:
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::TalkersUpdatedModelEvent:
        emit invitationsMayHaveChanged();
        break;
    default:
        break;
    }
}

} // namespace room_actions_impl
