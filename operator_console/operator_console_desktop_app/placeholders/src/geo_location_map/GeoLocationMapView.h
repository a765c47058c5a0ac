#pragma once

#include <QWidget>

class Profile;

namespace geo_location_map_view_model {
class GeoLocationMapViewModel;
class ViewModelUpdatedEvent;
} // namespace geo_location_map_view_model

// Stands in for the geo-location map (the info pane's Location page) until
// the map is built: an empty page that takes the visitors once from its view
// model and counts the updates it is sent.
class GeoLocationMapView : public QWidget
{
    Q_OBJECT

public:
    static GeoLocationMapView* create(Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
                                      QWidget* parent);

    int visitorCount() const { return m_visitorCount; }
    int updateCount() const { return m_updateCount; }

private:
    GeoLocationMapView(geo_location_map_view_model::GeoLocationMapViewModel* viewModel, QWidget* parent);
    void onViewModelUpdatedEvent(const geo_location_map_view_model::ViewModelUpdatedEvent& event);

    int m_visitorCount = 0;
    int m_updateCount = 0;
};
