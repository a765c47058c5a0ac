/*
 * Shows the map by painting the image that a scene composes on its own thread. The renderer
 * supplies the map for the current size, the view model supplies visitors, and both are handed to
 * the scene, whose updated signal leads to a repaint. The constructor's order matters: renderer,
 * scene and config section come before the Configurator, which uses all three at once. The
 * destructor stops the thread before it deletes the scene.
 */
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"

#include "geo_location_map_view/impl/Configurator.h"
#include "geo_location_map_view/impl/ContextMenu.h"
#include "geo_location_map_view/impl/GeoLocationMapConfig.h"
#include "geo_location_map_view/impl/GeoLocationMapOptionsPage.h"
#include "geo_location_map_view/impl/Scene.h"

#include "geo_map_renderer/GeoMapRenderer.h"
#include "qtaux_gui/MPalette.h"
#include "execution_monitor/MonitoredThread.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace geo_location_map_view_impl;
using geo_location_map_view_model::GeoLocationMapViewModel;
using geo_location_map_view_model::ViewModelUpdatedEvent;

GeoLocationMapView* GeoLocationMapView::create(Profile* profile, GeoLocationMapViewModel* viewModel, QWidget* parent)
{
    return new GeoLocationMapViewImpl(profile, viewModel, parent);
}

OptionsPage* GeoLocationMapView::createOptionsPage(OptionsWidget* optionsWidget)
{
    // The page can be created before any view has registered the section.
    registerGeoLocationMapConfigSection();
    return new GeoLocationMapOptionsPage(optionsWidget);
}

GeoLocationMapView::GeoLocationMapView(QWidget* parent)
    : QWidget(parent)
{
}

namespace geo_location_map_view_impl {

GeoLocationMapViewImpl::GeoLocationMapViewImpl(Profile* profile, GeoLocationMapViewModel* viewModel, QWidget* parent)
    : GeoLocationMapView(parent)
    , m_profile(profile)
    , m_viewModel(viewModel)
{
    m_renderer = new GeoMapRenderer(this);
    m_sceneThread = new MonitoredThread(this);
    // Made without a parent, since Qt does not move an object with a parent to another thread. The
    // destructor therefore deletes it by hand.
    m_scene = new Scene();
    registerGeoLocationMapConfigSection();
    // Owned by the view as its QObject parent, so no pointer is kept.
    new Configurator(this);
    connect(m_viewModel, &GeoLocationMapViewModel::viewModelUpdatedEvent, this,
            &GeoLocationMapViewImpl::onViewModelUpdated);
    connect(m_renderer, &GeoMapRenderer::geoMapImageUpdated, this, &GeoLocationMapViewImpl::requestGeoMapImage);
    // The scene lives as long as the view, even when its thread ends early
    // (an exception that escapes a tick ends it): the view keeps calling it.
    m_scene->moveToThread(m_sceneThread);
    // The scene emits from its own thread, so the call is queued and update() runs on the view's
    // thread.
    connect(m_scene, &Scene::updated, this, qOverload<>(&QWidget::update));
    m_sceneThread->start(QThread::InheritPriority);
    // With the scene as context object, start() runs in the scene's thread once its event loop is
    // going.
    QTimer::singleShot(0, m_scene, &Scene::start);
    // Visitors already present are passed without a pin duration, unlike those in later updates.
    m_scene->setVisitors(m_viewModel->visitorItems());
}

GeoLocationMapViewImpl::~GeoLocationMapViewImpl()
{
    m_sceneThread->quit();
    // The scene may still be in the middle of a tick; it can be deleted only after its thread has
    // finished.
    m_sceneThread->wait();
    delete m_scene;
    delete m_sceneThread;
}

QSize GeoLocationMapViewImpl::geoMapImageSize(const QSize& viewSize, qreal devicePixelRatio)
{
    int w = viewSize.width();
    int h = viewSize.height();
    // Each side is only ever reduced, keeping the width between about 1.43 and 2.8 times the
    // height. A view of 1000 by 200 gives 560 by 200, and one of 1000 by 1000 gives 1000 by 700.
    // The device pixel ratio is applied last, so the first becomes 1120 by 400 at ratio 2.
    w = std::min(w, static_cast<int>(std::trunc(h * 1.4 * 2.0)));
    h = std::min(h, static_cast<int>(std::trunc(w * 1.4 / 2.0)));
    return QSize(static_cast<int>(std::lround(w * devicePixelRatio)),
                 static_cast<int>(std::lround(h * devicePixelRatio)));
}

int GeoLocationMapViewImpl::newVisitorMarkFrames(bool isVisitorPoolLoading, qint32 intervalSec)
{
    // While the pool loads, visitors who were already there would otherwise be announced as new.
    if (isVisitorPoolLoading || intervalSec <= 0)
        return 0;
    // Multiplied in 64 bits and then capped, because the stored interval has no upper limit and
    // could overflow an int.
    const qint64 frames = static_cast<qint64>(intervalSec) * Scene::kTicksPerSecond;
    return static_cast<int>(std::min<qint64>(frames, std::numeric_limits<int>::max()));
}

void GeoLocationMapViewImpl::requestGeoMapImage()
{
    const QSize size = geoMapImageSize(this->size(), devicePixelRatioF());
    // An empty size is never asked of the renderer: the scene gets no map,
    // and the view shows its background.
    if (size.isEmpty()) {
        m_scene->setGeoMapImage(GeoMapImage());
        return;
    }
    m_scene->setGeoMapImage(m_renderer->image(size));
}

void GeoLocationMapViewImpl::onViewModelUpdated(const ViewModelUpdatedEvent& event)
{
    // Nothing runs the commands of a scene whose thread has ended; updates
    // would pile up for good.
    if (m_sceneThread->isFinished())
        return;
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(m_profile);
    // Worked out for each update, so a changed interval applies from the next update on.
    const int frames =
        newVisitorMarkFrames(m_viewModel->isVisitorPoolLoading(), config.m_showNewVisitorToolTipIntervalSec);
    m_scene->updateVisitors(event.m_createdVisitorItems, event.m_updatedVisitorItems, event.m_deletedVisitorIds,
                            frames);
}

void GeoLocationMapViewImpl::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    // Painted first, as the map may leave margins or be missing altogether.
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 0 : 5));
    QImage image = m_scene->viewportImage();
    if (image.isNull())
        return;
    // The image is in device pixels, while painting and centring use logical ones. At ratio 2, an
    // image 1120 wide covers 560, so in a view 1000 wide it starts at x = 220.
    image.setDevicePixelRatio(devicePixelRatioF());
    const int x = static_cast<int>(std::trunc((width() - image.width() / image.devicePixelRatio()) / 2));
    const int y = static_cast<int>(std::trunc((height() - image.height() / image.devicePixelRatio()) / 2));
    painter.drawImage(QPoint(x, y), image);
}

void GeoLocationMapViewImpl::resizeEvent(QResizeEvent* event)
{
    GeoLocationMapView::resizeEvent(event);
    // The map depends on the view's size, so each resize asks for a new one.
    requestGeoMapImage();
}

void GeoLocationMapViewImpl::contextMenuEvent(QContextMenuEvent*)
{
    (new ContextMenu(this))->popup();
}

} // namespace geo_location_map_view_impl
