/*
 * Keeps one preview flag per room in step with the model's room events, and lets views read and
 * switch it. A switch is announced by a signal of the ViewContext, not of this object.
 */
#include "view_context/RoomToImagePreviewRelations.h"

#include "view_context/ViewContext.h"

#include "config/TextMessagePaneConfig.h"
#include "model_core/Model.h"
#include "model_core/model_events/RoomModelEvents.h"

RoomToImagePreviewRelations::RoomToImagePreviewRelations(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(viewContext->model(), &Model::modelEvent, this, &RoomToImagePreviewRelations::onModelEvent,
            Qt::DirectConnection);
}

bool RoomToImagePreviewRelations::get(qint64 roomId) const
{
    auto found = m_showImagePreviews.constFind(roomId);
    if (found != m_showImagePreviews.constEnd())
        return found.value();
    // Nothing is stored here, so the answer for such a room follows later changes of the default.
    return showImagePreviewsByDefault();
}

void RoomToImagePreviewRelations::set(qint64 roomId, bool show)
{
    auto found = m_showImagePreviews.find(roomId);
    // An unknown room has no entry to write to; adding one here would leave a flag for a room that
    // the model never announced.
    if (found == m_showImagePreviews.end() || found.value() == show)
        return;
    found.value() = show;
    emit m_viewContext->roomToImagePreviewRelationsChanged(roomId);
}

void RoomToImagePreviewRelations::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreatedModelEvent) {
        const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).roomId();
        // The default is copied at this moment, so changing it in the profile later leaves rooms
        // that already have an entry as they are.
        m_showImagePreviews.insert(roomId, showImagePreviewsByDefault());
    } else if (event.type() == ModelEventType::RoomDeletedModelEvent) {
        m_showImagePreviews.remove(static_cast<const RoomDeletedModelEvent&>(event).roomId());
    }
}

bool RoomToImagePreviewRelations::showImagePreviewsByDefault() const
{
    return TextMessagePaneConfig::getFrom(m_viewContext->profile()).showImagePreviewsByDefault();
}
