#pragma once

#include "MapTestFixture.h"
#include "RenderingHost.h"

#include "geo_location_map_view/GeoLocationMapView.h"
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"
#include "geo_location_map_view/impl/Scene.h"

#include "LoadedMachineWait.h"
#include "qtaux_gui/MPalette.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

namespace geo_map_view_test {

// A shown window with a palette of its own, holding one map view of a test
// profile and a fake view model.
class MapViewWindow
{
public:
    explicit MapViewWindow(bool dark = false)
        : m_settings(std::make_unique<MapSettings>())
        , m_viewModel(std::make_unique<FakeViewModel>())
        , m_palette(std::make_unique<MPalette>())
        , m_window(std::make_unique<QWidget>())
    {
        rendering::buildPalette(m_palette.get(), dark);
        MPalette::attach(m_palette.get(), m_window.get());
    }

    ~MapViewWindow()
    {
        m_window.reset();
        m_viewModel.reset();
    }

    geo_location_map_view_impl::GeoLocationMapViewImpl* createView(const QSize& size)
    {
        auto* view = static_cast<geo_location_map_view_impl::GeoLocationMapViewImpl*>(
            GeoLocationMapView::create(m_settings->profile(), m_viewModel.get(), m_window.get()));
        m_window->resize(size);
        view->resize(size);
        m_window->show();
        return view;
    }

    const MapSettings& settings() const { return *m_settings; }
    FakeViewModel* viewModel() const { return m_viewModel.get(); }
    MPalette* palette() const { return m_palette.get(); }
    QWidget* window() const { return m_window.get(); }
    QRgb background() const { return m_palette->bg(m_palette->isDark() ? 0 : 5).rgb(); }

private:
    std::unique_ptr<MapSettings> m_settings;
    std::unique_ptr<FakeViewModel> m_viewModel;
    std::unique_ptr<MPalette> m_palette;
    std::unique_ptr<QWidget> m_window;
};

// The view as painted, in device pixels, once its scene has composed a frame
// of the expected size in device pixels; *frame gets the frame it painted.
// The first frame may be the renderer's placeholder and a later one the
// rendered map, whose corner pixels can be of any colour, the background's
// too: the caller compares the painting with the frame, not with a colour.
inline QImage paintedView(geo_location_map_view_impl::GeoLocationMapViewImpl* view, const QSize& expectedImage,
                          QImage* frame)
{
    QImage painted;
    const bool composed = QTest::qWaitFor(
        [&] {
            const QImage shown = view->scene()->viewportImage();
            if (shown.size() != expectedImage)
                return false;
            painted = view->grab().toImage();
            *frame = shown;
            // A new frame in between: look again.
            return view->scene()->viewportImage().cacheKey() == shown.cacheKey();
        },
        kLoadedMachineWaitMs);
    return composed ? painted : QImage();
}

} // namespace geo_map_view_test
