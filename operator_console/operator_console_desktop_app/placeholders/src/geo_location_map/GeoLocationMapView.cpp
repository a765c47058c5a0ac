/*
 * Keeps a running visitor count, starting from the view model's list and adjusted by each update
 * event.
 */
#include "geo_location_map/GeoLocationMapView.h"

#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

using namespace geo_location_map_view_model;

GeoLocationMapView* GeoLocationMapView::create(Profile*, GeoLocationMapViewModel* viewModel, QWidget* parent)
{
    return new GeoLocationMapView(viewModel, parent);
}

GeoLocationMapView::GeoLocationMapView(GeoLocationMapViewModel* viewModel, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeoLocationMapViewPlaceholder"));
    m_visitorCount = static_cast<int>(viewModel->visitorItems().size());
    // The view is the receiver, so the connection ends when the view is destroyed.
    connect(viewModel, &GeoLocationMapViewModel::viewModelUpdatedEvent, this,
            &GeoLocationMapView::onViewModelUpdatedEvent);
}

void GeoLocationMapView::onViewModelUpdatedEvent(const ViewModelUpdatedEvent& event)
{
    // The count moves by the difference: from 5 visitors, 2 created and 3 deleted leave 4.
    m_visitorCount += static_cast<int>(event.m_createdVisitorItems.size() - event.m_deletedVisitorIds.size());
    ++m_updateCount;
}
