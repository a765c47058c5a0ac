#pragma once

#include <QObject>

class MPalette;
class ProfileUpdatedEvent;
class QTimer;

namespace geo_location_map_view_impl {

class GeoLocationMapViewImpl;

// Keeps the view's renderer and scene in line with the profile's map
// settings and the palette, and hands the renderer the time of each new
// minute while it shows the night shadow or the clocks.
class Configurator : public QObject
{
public:
    static constexpr int kClockIntervalMs = 1000;

    // Configures at once.
    explicit Configurator(GeoLocationMapViewImpl* view);

    void configure();
    // Null while neither the night shadow nor the clocks are shown.
    QTimer* clockTimer() const { return m_clockTimer; }
    void onClockTimer();

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void updateClockTimer();

    GeoLocationMapViewImpl* m_view;
    QTimer* m_clockTimer = nullptr;
    const MPalette* m_palette;
};

} // namespace geo_location_map_view_impl
