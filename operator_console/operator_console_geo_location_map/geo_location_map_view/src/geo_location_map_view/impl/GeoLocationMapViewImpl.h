#pragma once

#include "geo_location_map_view/GeoLocationMapView.h"

#include <QSize>

class GeoMapRenderer;
class MonitoredThread;

namespace geo_location_map_view_model {
class ViewModelUpdatedEvent;
}

namespace geo_location_map_view_impl {

class Scene;

// Shows the scene's composed frames centred on the palette's background. The
// renderer draws the map for the view's size on its thread, the scene
// composes the marks on its own thread, and the configurator keeps both in
// line with the profile's settings and the palette.
class GeoLocationMapViewImpl : public GeoLocationMapView
{
public:
    GeoLocationMapViewImpl(Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
                           QWidget* parent);
    // Waits for the scene thread, which ends within one tick, then deletes
    // the scene.
    ~GeoLocationMapViewImpl() override;

    Profile* profile() const { return m_profile; }
    GeoMapRenderer* renderer() const { return m_renderer; }
    Scene* scene() const { return m_scene; }
    MonitoredThread* sceneThread() const { return m_sceneThread; }

    // The map's size in device pixels for a view of that logical size: at
    // most 2.8 times as wide as high and 0.7 times as high as wide.
    static QSize geoMapImageSize(const QSize& viewSize, qreal devicePixelRatio);
    // Ticks that a new visitor's pin lasts: none while the visitor list
    // loads or for an interval of 0 or less, and no more than an int holds.
    static int newVisitorMarkFrames(bool isVisitorPoolLoading, qint32 intervalSec);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void requestGeoMapImage();
    void onViewModelUpdated(const geo_location_map_view_model::ViewModelUpdatedEvent& event);

    Profile* m_profile;
    geo_location_map_view_model::GeoLocationMapViewModel* m_viewModel;
    GeoMapRenderer* m_renderer;
    MonitoredThread* m_sceneThread;
    Scene* m_scene;
};

} // namespace geo_location_map_view_impl
