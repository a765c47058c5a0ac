#pragma once

#include "MapTestFixture.h"

#include "geo_location_map_view/GeoLocationMapView.h"
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"
#include "geo_location_map_view/impl/Scene.h"

#include "LoadedMachineWait.h"
#include "MPalette.h"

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
        : m_settings(std::make_unique<MapSettings>()), m_viewModel(std::make_unique<FakeViewModel>()),
          m_palette(std::make_unique<MPalette>()), m_window(std::make_unique<QWidget>())
    {
        dark ? m_palette->buildDark(QColor(0x80, 0x80, 0x80)) : m_palette->buildLight(QColor(0x80, 0x80, 0x80));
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
// of the expected size in device pixels.
inline QImage paintedView(geo_location_map_view_impl::GeoLocationMapViewImpl* view, const QSize& expectedImage)
{
    const bool composed = QTest::qWaitFor([&] { return view->scene()->viewportImage().size() == expectedImage; },
                                          kLoadedMachineWaitMs);
    if (!composed)
        return QImage();
    return view->grab().toImage();
}

} // namespace geo_map_view_test
