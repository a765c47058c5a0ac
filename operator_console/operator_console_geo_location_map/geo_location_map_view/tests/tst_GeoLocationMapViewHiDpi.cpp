/*
 * Checks where GeoLocationMapViewImpl paints its image when the screen scale is 1.5. The scale is
 * set before the application exists, then the test grabs the painted view and compares its corner
 * pixels with those of the frame that paintedView hands back.
 */
#include "MapViewFixture.h"

#include "OcTest.h"

#include <QApplication>

using namespace geo_location_map_view_impl;
using namespace geo_map_view_test;

// The map view on a screen of device pixel ratio 1.5: the image is asked for
// in device pixels and placed in logical ones.
class TestGeoLocationMapViewHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("painted");
        QTest::newRow("filled") << QSize(1000, 600) << QSize(1500, 900) << QRect(0, 0, 1500, 900);
        // The view is 1500 × 450 device pixels, so an image 1260 wide leaves (1500 - 1260) / 2 =
        // 120 pixels of background on either side.
        QTest::newRow("wide") << QSize(1000, 300) << QSize(1260, 450) << QRect(120, 0, 1260, 450);
    }

    void placement()
    {
        QFETCH(QSize, view);
        QFETCH(QSize, image);
        QFETCH(QRect, painted);
        MapViewWindow w;
        GeoLocationMapViewImpl* map = w.createView(view);
        QCOMPARE(map->devicePixelRatioF(), 1.5);
        QImage frame;
        const QImage grabbed = paintedView(map, image, &frame);
        QVERIFY(!grabbed.isNull());
        QCOMPARE(grabbed.size(), view * 1.5);
        QCOMPARE(grabbed.pixel(painted.topLeft()), frame.pixel(0, 0));
        // QRect::bottomRight is the last pixel inside the rectangle, (1379, 449) in the wide row,
        // so nothing is subtracted here.
        QCOMPARE(grabbed.pixel(painted.bottomRight()), frame.pixel(frame.width() - 1, frame.height() - 1));
        if (painted.left() > 0) {
            QCOMPARE(grabbed.pixel(painted.left() - 2, painted.center().y()), w.background());
            QCOMPARE(grabbed.pixel(painted.right() + 2, painted.center().y()), w.background());
        }
    }
};

namespace tst_geo_location_map_view_hi_dpi_cpp {

int runHiDpi(int argc, char** argv)
{
    // Qt reads this variable while the application object is set up, so it has to be in place
    // before runTest.
    qputenv("QT_SCALE_FACTOR", "1.5");
    return oc_test::runTest<QApplication, TestGeoLocationMapViewHiDpi>(argc, argv, __FILE__);
}

} // namespace tst_geo_location_map_view_hi_dpi_cpp

OC_TEST_CUSTOM_MAIN(tst_geo_location_map_view_hi_dpi_cpp::runHiDpi)
#include "tst_GeoLocationMapViewHiDpi.moc"
