#pragma once

#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

class ModelEvent;
class ViewContext;
class Visitor;

namespace info_pane_impl {

// Feeds the map page from the login's model: one item per visitor on the
// site, and an update for every change of the visitors, of the operator's
// relation to a visitor's room, of a room's existence and of the current room.
class GeoLocationMapViewModelImpl : public geo_location_map_view_model::GeoLocationMapViewModel
{
    Q_OBJECT

public:
    GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent);

    QList<geo_location_map_view_model::VisitorItem> visitorItems() const override;
    bool isVisitorPoolLoading() const override;

    geo_location_map_view_model::VisitorItem makeVisitorItem(const Visitor& visitor) const;

private:
    void onModelEvent(const ModelEvent& event);
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    // Appends the item of the visitor related to the room, if any; false when
    // the related visitor is missing from the pool (logged).
    bool appendItemOfRoomsVisitor(qint64 roomId, QList<geo_location_map_view_model::VisitorItem>* items) const;

    ViewContext* m_viewContext;
};

} // namespace info_pane_impl
