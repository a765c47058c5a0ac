/*
 * Passes changes from the GUI thread to the scene thread and finished frames back. The setters
 * only queue a command; the next tick executes it against the model, after which the layers paint
 * over a copy of the map image and the result is stored for viewportImage(). The threads meet in
 * the locked command queue and the mutex-guarded frame. The scene must already live on its thread
 * when start() runs there.
 */
#include "geo_location_map_view/impl/Scene.h"

#include "geo_location_map_view/impl/AnimationsLayer.h"
#include "geo_location_map_view/impl/SceneCommand.h"
#include "geo_location_map_view/impl/SceneCommandHandler.h"
#include "geo_location_map_view/impl/SceneModel.h"
#include "geo_location_map_view/impl/VisitorsLayer.h"

#include "qtaux_core/prime/Assertion.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#define OC_ASSERT_GUI_THREAD() OC_ASSERT(QThread::currentThread() == qApp->thread())
// Checks only that the caller is not on the GUI thread, not that it is on this scene's own thread.
#define OC_ASSERT_SCENE_THREAD() OC_ASSERT(QThread::currentThread() != qApp->thread())

namespace geo_location_map_view_impl {

using geo_location_map_view_model::VisitorItem;

Scene::Scene()
{
    OC_ASSERT_GUI_THREAD();
    m_sceneModel = new SceneModel(this);
    m_visitorsLayer = new VisitorsLayer(m_sceneModel, this);
    m_animationsLayer = new AnimationsLayer(m_sceneModel, this);
    m_commandHandler = new SceneCommandHandler(&m_commandQueue, m_sceneModel, this);
    // Model and scene share a thread, so this runs directly inside setGeoMapImage(): a new map is
    // composed at once, before the commands queued behind it are applied.
    connect(m_sceneModel, &SceneModel::geoMapImageUpdated, this, &Scene::updateViewportImage);
}

Scene::~Scene() = default;

QImage Scene::viewportImage() const
{
    OC_ASSERT_GUI_THREAD();
    QMutexLocker locker(&m_viewportImageMutex);
    return m_viewportImage;
}

void Scene::setGeoMapImage(const GeoMapImage& geoMapImage)
{
    OC_ASSERT_GUI_THREAD();
    m_commandQueue.push(new SetGeoMapImageCommand(geoMapImage));
}

void Scene::setTheme(const Theme& theme)
{
    OC_ASSERT_GUI_THREAD();
    m_commandQueue.push(new SetThemeCommand(theme));
}

void Scene::setVisitors(const QList<VisitorItem>& visitorItems)
{
    OC_ASSERT_GUI_THREAD();
    m_commandQueue.push(new SetVisitorsCommand(visitorItems));
}

void Scene::updateVisitors(const QList<VisitorItem>& createdVisitorItems,
                           const QList<VisitorItem>& updatedVisitorItems, const QList<qint64>& deletedVisitorIds,
                           int newVisitorMarkFrames)
{
    OC_ASSERT_GUI_THREAD();
    m_commandQueue.push(
        new UpdateVisitorsCommand(createdVisitorItems, updatedVisitorItems, deletedVisitorIds, newVisitorMarkFrames));
}

void Scene::start()
{
    OC_ASSERT_SCENE_THREAD();
    // Created here rather than in the constructor, because a QTimer must be started on the thread
    // it lives in.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Scene::onService);
    // The ticks end with the thread, on the thread: the scene itself outlives
    // it and is deleted by its view.
    connect(QThread::currentThread(), &QThread::finished, timer, &QObject::deleteLater, Qt::DirectConnection);
    timer->setInterval(kTickIntervalMs);
    timer->start();
}

void Scene::onService()
{
    OC_ASSERT_SCENE_THREAD();
    m_commandHandler->executeQueuedCommands();
    // Compose when the visitor marks must be drawn anew or an animation runs.
    if (m_visitorsLayer->isLayerImageNull() || m_animationsLayer->hasAnimations())
        updateViewportImage();
}

void Scene::updateViewportImage()
{
    OC_ASSERT_SCENE_THREAD();
    // Shares its pixels with the model's map until the first painting detaches it, so the stored
    // map stays free of marks. A null map is published as a null frame.
    QImage image = m_sceneModel->geoMapImage().image();
    if (!image.isNull()) {
        m_visitorsLayer->draw(&image);
        m_animationsLayer->draw(&image);
    }
    {
        QMutexLocker locker(&m_viewportImageMutex);
        m_viewportImage = image;
    }
    // Sent after the mutex is released, so a receiver can fetch the frame without waiting for this
    // call.
    emit updated();
}

} // namespace geo_location_map_view_impl
