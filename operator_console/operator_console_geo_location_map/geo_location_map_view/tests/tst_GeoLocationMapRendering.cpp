/*
 * Drives a real map view and its options page through one scene for each palette row and saves a
 * screenshot of both. The visitors are in the view model before the view is created; once a
 * rendered map has arrived, one update adds a visitor and changes another's page, which brings up
 * the pin and the ripple. The pictures are not compared with anything, so the checks cover just
 * the waiting and the saving.
 */
#include "MapViewFixture.h"

#include "geo_location_map_view/GeoLocationMapView.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"

#include "geo_map_renderer/GeoMapRenderer.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// Pictures of the map with visitors, chat marks, a ripple and a new
// visitor's pin, and of its options page, in the light and the dark
// palette, for a person to look at.
class TestGeoLocationMapRendering : public QObject
{
    Q_OBJECT

private:
    static void save(QWidget* widget, const QString& name, bool dark)
    {
        // A failing QVERIFY returns from this helper alone: the failure is recorded, but the
        // calling test carries on.
        QVERIFY(rendering::saveScreenshot(widget, name, dark));
    }

private slots:
    void initTestCase()
    {
        // Sends the standard paths to Qt's test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        rendering::useProgramStyle();
    }

    void rendering_data()
    {
        rendering::addPaletteRows();
    }

    void rendering()
    {
        QFETCH(bool, dark);
        using namespace geo_location_map_view_model;
        MapViewWindow w(dark);
        w.window()->setPalette(w.palette()->qPalette());
        w.viewModel()->m_items = {
            visitor(1, 51.51, -0.13, "/pricing", CurrentChatMark, true), // London
            visitor(2, 40.71, -74.01, "/", RegularMark, true), // New York
            visitor(3, 35.68, 139.69, "/help", OtherOperatorsChatMark, true), // Tokyo
            visitor(4, -33.87, 151.21, "/", NoMark, true), // Sydney
            visitor(5, 52.52, 13.40, "/", NoMark, true), // Berlin
            visitor(6, -23.55, -46.63, "/", RegularMark, false), // São Paulo
            visitor(7, 48.86, 2.35, "/a", NoMark, true), // Paris
            visitor(8, 19.43, -99.13, "/", NoMark, true), // Mexico City
        };
        GeoLocationMapViewImpl* map = w.createView(QSize(960, 482));
        QSignalSpy rendered(map->renderer(), &GeoMapRenderer::geoMapImageUpdated);
        QVERIFY(rendered.wait(20000));
        // The map fills the whole view here, as 960 by 482 lies between the limits of the size
        // rule: 960 * 0.7 = 672 high and 482 * 2.8 = 1349 wide.
        QTRY_COMPARE(map->scene()->viewportImage().size(), QSize(960, 482));

        QSignalSpy updated(map->scene(), &Scene::updated);
        w.viewModel()->send({visitor(9, 55.76, 37.62, "/", NoMark, true)}, // Moscow: a new visitor
                            {visitor(7, 48.86, 2.35, "/b", NoMark, true)}); // Paris: another page
        // Waiting for a dozen scene updates lets the animations get under way before the picture
        // is taken.
        QTRY_VERIFY(updated.size() >= 12);
        save(map, "geo_location_map", dark);

        OptionsWidget options(w.settings().profile(), nullptr);
        MPalette::attach(w.palette(), &options);
        options.setPalette(w.palette()->qPalette());
        OptionsPage* page = GeoLocationMapView::createOptionsPage(&options);
        page->load(false);
        page->resize(460, 240);
        save(page, "geo_location_map_options_page", dark);
    }
};

OC_TEST_MAIN(TestGeoLocationMapRendering)
#include "tst_GeoLocationMapRendering.moc"
