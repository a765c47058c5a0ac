#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace geo_location_map_view_model {
class GeoLocationMapViewModel;
}

// The world map with the visitors now on the site, for the info pane's
// Location page.
class GeoLocationMapView : public QWidget
{
    Q_OBJECT

public:
    // The view of the profile's visitors; the parent owns it.
    static GeoLocationMapView* create(Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
                                      QWidget* parent);
    // The map's page of the options widget; registers the map's settings
    // first.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

protected:
    explicit GeoLocationMapView(QWidget* parent);
};
