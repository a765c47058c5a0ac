#pragma once

#include "geo_location_map_view/impl/SceneCommandQueue.h"

#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>

class GeoMapImage;

namespace geo_location_map_view_impl {

class AnimationsLayer;
class SceneCommandHandler;
class SceneModel;
class VisitorsLayer;
struct Theme;

// Composes the map image with the visitor marks and the running animations
// on the scene thread, ticking every 50 ms. The GUI thread sends changes as
// commands, reads the last composed frame under a mutex and hears of each
// new frame through updated().
class Scene : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickIntervalMs = 50;
    // Ticks per second, by which the view turns seconds into frames.
    static constexpr int kTicksPerSecond = 1000 / kTickIntervalMs;

    Scene();
    ~Scene() override;

    // GUI thread.
    QImage viewportImage() const;
    void setGeoMapImage(const GeoMapImage& geoMapImage);
    void setTheme(const Theme& theme);
    void setVisitors(const QList<geo_location_map_view_model::VisitorItem>& visitorItems);
    void updateVisitors(const QList<geo_location_map_view_model::VisitorItem>& createdVisitorItems,
                        const QList<geo_location_map_view_model::VisitorItem>& updatedVisitorItems,
                        const QList<qint64>& deletedVisitorIds, int newVisitorMarkFrames);

    // The types of the commands waiting, oldest first.
    QList<int> queuedCommandTypes() const { return m_commandQueue.types(); }

signals:
    void updated();

public slots:
    // Scene thread: starts the ticks.
    void start();

private slots:
    void onService();
    void updateViewportImage();

private:
    SceneModel* m_sceneModel;
    VisitorsLayer* m_visitorsLayer;
    AnimationsLayer* m_animationsLayer;
    mutable QMutex m_viewportImageMutex;
    QImage m_viewportImage;
    SceneCommandQueue m_commandQueue;
    SceneCommandHandler* m_commandHandler;
};

} // namespace geo_location_map_view_impl
