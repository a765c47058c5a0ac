/*
 * Turns the login's visitors into map items and announces their changes. Model events and changes
 * of the current room arrive through two connections; each handler looks the visitors up again in
 * the pool, builds fresh items with makeVisitorItem and emits one viewModelUpdatedEvent with
 * created, updated and deleted lists. Nothing is cached here, so an item shows the state at the
 * time of the call, and visitorItems can be asked at any moment for the full list.
 */
#include "info_pane/impl/GeoLocationMapViewModelImpl.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "view_context/ViewContext.h"

#include <QDebug>

using namespace geo_location_map_view_model;

namespace info_pane_impl {

GeoLocationMapViewModelImpl::GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent)
    : GeoLocationMapViewModel(parent)
    , m_viewContext(viewContext)
{
    connect(viewContext->model(), &Model::modelEvent, this, &GeoLocationMapViewModelImpl::onModelEvent);
    connect(viewContext, &ViewContext::currentRoomChanged, this, &GeoLocationMapViewModelImpl::onCurrentRoomChanged);
}

// Reads the visitor's place, last page and presence from the visitor itself, but the chat mark
// from the model and the view context. That is why a change of room or of current room needs a new
// item although the visitor has not changed.
VisitorItem GeoLocationMapViewModelImpl::makeVisitorItem(const Visitor& visitor) const
{
    Model* model = m_viewContext->model();
    const VisitorChatStatus chatStatus = model->visitorChatStatus(visitor.visitorId());
    Room* room = model->visitorToRoomRelations()->roomByVisitorId(visitor.visitorId());
    // The current-chat test comes first and wins. It needs a Talker relation as well as the
    // current room: a current room that is only monitored falls through to the chat status and can
    // get OtherOperatorsChatMark. A visitor without a room, or in a talker's room that is not
    // current, stays regular unless the status says otherwise.
    ChatMarkType chatMarkType = RegularMark;
    if (room != nullptr && room->relationType() == RoomRelationType::Talker && m_viewContext->isCurrentRoom(room))
        chatMarkType = CurrentChatMark;
    else if (chatStatus == VisitorChatStatus::OtherOperatorsChat)
        chatMarkType = OtherOperatorsChatMark;
    const GeoLocationInfo& geo = visitor.geoLocationInfo();
    return VisitorItem(visitor.visitorId(), geo.latitude(), geo.longitude(),
                       visitor.navigations().lastPage().location(), chatMarkType,
                       visitor.presenceStatus() == VisitorPresenceStatus::OnSite);
}

QList<VisitorItem> GeoLocationMapViewModelImpl::visitorItems() const
{
    QList<VisitorItem> items;
    for (const Visitor* visitor : m_viewContext->model()->visitorPool()->onSiteVisitors())
        items.append(makeVisitorItem(*visitor));
    return items;
}

bool GeoLocationMapViewModelImpl::isVisitorPoolLoading() const
{
    return m_viewContext->model()->visitorPool()->isLoading();
}

bool GeoLocationMapViewModelImpl::appendItemOfRoomsVisitor(qint64 roomId, QList<VisitorItem>* items) const
{
    // A room without a visitor is no error: the result is true and the list stays as it was.
    // Callers that emit must therefore check the list for emptiness too.
    Model* model = m_viewContext->model();
    qint64 visitorId = 0;
    if (!model->visitorToRoomRelations()->visitorIdByRoomId(roomId, &visitorId))
        return true;
    const Visitor* visitor = model->visitorPool()->visitorByVisitorId(visitorId);
    if (visitor == nullptr) {
        qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
        return false;
    }
    items->append(makeVisitorItem(*visitor));
    return true;
}

void GeoLocationMapViewModelImpl::onModelEvent(const ModelEvent& event)
{
    const int type = event.type().value();
    if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::RoomRelationTypeChangedModelEvent) {
        // The casts rely on the type value checked just before; a new event type needs its own
        // branch here.
        const qint64 roomId = type == ModelEventType::RoomDeletedModelEvent
            ? static_cast<const RoomDeletedModelEvent&>(event).roomId()
            : static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId();
        QList<VisitorItem> updated;
        if (appendItemOfRoomsVisitor(roomId, &updated) && !updated.isEmpty())
            emit viewModelUpdatedEvent(ViewModelUpdatedEvent({}, updated, {}));
        return;
    }
    if (type != ModelEventType::VisitorPoolUpdatedModelEvent)
        return;
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    VisitorPool* pool = m_viewContext->model()->visitorPool();
    QList<VisitorItem> created;
    QList<VisitorItem> updated;
    QList<qint64> deleted;
    // An id missing from the pool is logged and skipped, so the other visitors of the same event
    // still reach the map.
    for (qint64 visitorId : poolEvent.createdVisitorIds()) {
        if (const Visitor* visitor = pool->visitorByVisitorId(visitorId))
            created.append(makeVisitorItem(*visitor));
        else
            qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
    }
    // Only the ids are passed on, taken from the event's own copies without asking the pool.
    for (const Visitor& visitor : poolEvent.deletedVisitors())
        deleted.append(visitor.visitorId());
    // The event carries the former states, which serve only for their ids; the item is made from
    // the visitor now in the pool.
    for (const Visitor& old : poolEvent.oldUpdatedVisitors()) {
        if (const Visitor* visitor = pool->visitorByVisitorId(old.visitorId()))
            updated.append(makeVisitorItem(*visitor));
        else
            qCritical().noquote() << ModelUtil::visitorNotFoundText(old.visitorId());
    }
    emit viewModelUpdatedEvent(ViewModelUpdatedEvent(created, updated, deleted));
}

void GeoLocationMapViewModelImpl::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    // The current-chat mark moves with the current room.
    QList<VisitorItem> updated;
    // With a change from room 11 to room 12, the visitor of 11 is appended first and loses the
    // mark, then the visitor of 12 gains it, both in one event. The results are ignored, since one
    // missing visitor must not hold back the other.
    appendItemOfRoomsVisitor(oldCurrentRoomId, &updated);
    appendItemOfRoomsVisitor(currentRoomId, &updated);
    if (!updated.isEmpty())
        emit viewModelUpdatedEvent(ViewModelUpdatedEvent({}, updated, {}));
}

} // namespace info_pane_impl
