/*
 * Checks the geometry behind the night shadow, from degrees to canvas pixels, from a moment to the
 * sun's position, and from there to the polygon drawn over the dark half of the map. The parts
 * build on each other: SunPosition gives the terminator, a ring of 120 points, and
 * nightShadowPolygon turns it into canvas points and closes it with four more beyond the edges.
 * The expected numbers belong to the canvas of 2404 by 1207 pixels. An error in the projection
 * therefore tends to fail several tests, and its own tests come first.
 */
#include "geo_map_renderer/impl/MapProjection.h"
#include "geo_map_renderer/impl/NightShadow.h"
#include "geo_map_renderer/impl/SunPosition.h"

#include "OcTest.h"

#include <QTest>

#include <cmath>

using namespace geo_map_renderer_impl;

namespace tst_sun_and_projection_cpp {

QDateTime utc(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
}

// Longitudes compared around the circle, so that -180 and 180 meet.
double longitudeDistance(double a, double b)
{
    // Takes the shorter way round: 170 and -170 are 340 apart, which gives 20, and -180 and 180
    // give 0.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

class TestSunAndProjection : public QObject
{
    Q_OBJECT

private slots:
    // The canvas does not begin at -180 degrees but at a seam near -172.21. Places west of it are
    // moved to the right edge, so x jumps from 0 to 2378 within a hundredth of a degree. 180 and
    // -180 are one meridian but land two pixels apart, at 2329 and 2327.
    void longitudeToCanvasX_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::newRow("prime meridian") << 0.0 << 2404 << 1139;
        QTest::newRow("180") << 180.0 << 2404 << 2329;
        QTest::newRow("-180 wraps to the right") << -180.0 << 2404 << 2327;
        QTest::newRow("seam") << -172.21 << 2404 << 0;
        QTest::newRow("just west of the seam") << -172.22 << 2404 << 2378;
        QTest::newRow("double width") << 0.0 << 4808 << 2278;
    }

    void longitudeToCanvasX()
    {
        QFETCH(double, longitude);
        QFETCH(int, width);
        QFETCH(int, x);
        QCOMPARE(longitudeToX(longitude, width), x);
    }

    // The poles lie slightly outside the canvas, so y may be negative or exceed 1207. At 89.6
    // degrees the value is a fraction of a pixel above the top edge: truncation gives 0 where
    // rounding down would give -1.
    void latitudeToCanvasY_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("y");
        QTest::newRow("equator") << 0.0 << 604;
        QTest::newRow("north pole above the canvas") << 90.0 << -3;
        QTest::newRow("south pole below the canvas") << -90.0 << 1211;
        QTest::newRow("truncated toward zero") << 89.6 << 0;
    }

    void latitudeToCanvasY()
    {
        QFETCH(double, latitude);
        QFETCH(int, y);
        QCOMPARE(latitudeToY(latitude, 1207), y);
    }

    void angleConversionsAreInverse()
    {
        // Pins the shortened constant. QCOMPARE allows doubles a relative difference of about
        // 1e-12, and the full value of pi / 180 is about 3e-8 away, so using it would fail here.
        QCOMPARE(degreesToRadians(180), 180 * 0.017453292);
        QCOMPARE(radiansToDegrees(degreesToRadians(23.43999)), 23.43999);
    }

    // The subsolar longitude moves west by 15 degrees an hour from 0 at noon UTC: 15:00 gives
    // about -45 and midnight about 180. The tolerance of 1e-6 is tight enough to tell -44.9999928
    // from an exact -45.
    void sunPosition_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<double>("declination");
        QTest::addColumn<double>("subsolarLongitude");
        QTest::newRow("2000-01-01 12:00") << utc(2000, 1, 1, 12) << -23.0339 << 0.0;
        QTest::newRow("2024-06-21 00:00") << utc(2024, 6, 21, 0) << 23.4399 << 179.9999712;
        QTest::newRow("2024-12-21 15:00") << utc(2024, 12, 21, 15) << -23.4398 << -44.9999928;
    }

    void sunPosition()
    {
        QFETCH(QDateTime, moment);
        QFETCH(double, declination);
        QFETCH(double, subsolarLongitude);
        const SunPosition sun(moment);
        // Half a unit of the fourth decimal, the precision of the expected values. The message
        // shows the actual value, which QVERIFY2 would not print by itself.
        QVERIFY2(std::abs(sun.declination() - declination) < 0.00005, qPrintable(QString::number(sun.declination(), 'f', 6)));
        QVERIFY2(std::abs(sun.subsolarLongitude() - subsolarLongitude) < 1e-6,
                 qPrintable(QString::number(sun.subsolarLongitude(), 'f', 8)));
    }

    void terminatorCircleAroundTheSubsolarPoint()
    {
        const QList<QPointF> points = SunPosition(utc(2000, 1, 1, 12)).terminator();
        QCOMPARE(points.size(), 120);
        // Longitude is x and latitude is y. The points are 3 degrees apart along the circle, so
        // every 30 steps make a quarter turn. The sun stands at longitude 0 and latitude -23.0339;
        // the northernmost point is 90 degrees away from it, at 90 - 23.0339 = 66.9661, and the
        // southernmost lies on the opposite meridian.
        const struct
        {
            int index;
            QPointF expected;
        } cases[] = {{0, {90, 0}}, {30, {0, 66.9661}}, {60, {-90, 0}}, {90, {-180, -66.9661}}};
        for (const auto& c : cases) {
            QVERIFY2(longitudeDistance(points[c.index].x(), c.expected.x()) < 0.001, qPrintable(QString::number(c.index)));
            QVERIFY2(std::abs(points[c.index].y() - c.expected.y()) < 0.0001, qPrintable(QString::number(c.index)));
        }
    }

    // closingY is 100 pixels beyond the canvas on the side of the dark pole: -100 above the top
    // edge, or 1207 + 100 = 1307 below the bottom edge.
    void nightPolygonClosesOverThePoleInDarkness_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<int>("closingY");
        // Near an equinox the terminator runs along two meridians: the end
        // segments may be vertical, and their extensions stay on the canvas.
        QTest::addColumn<bool>("extendsBeyondEdges");
        QTest::newRow("northern winter: over the top") << utc(2000, 1, 1, 12) << -100 << true;
        QTest::newRow("northern summer: over the bottom") << utc(2024, 6, 21, 0) << 1307 << true;
        QTest::newRow("near an equinox") << utc(2024, 3, 20, 3) << 1307 << false;
    }

    void nightPolygonClosesOverThePoleInDarkness()
    {
        QFETCH(QDateTime, moment);
        QFETCH(int, closingY);
        QFETCH(bool, extendsBeyondEdges);
        const QPolygon polygon = nightShadowPolygon(moment);
        QCOMPARE(polygon.size(), 124);

        // 120 terminator points west to east, then the end extension, the two
        // corners beyond the canvas and the start extension.
        for (int i = 1; i < 120; ++i)
            QVERIFY(polygon[i - 1].x() <= polygon[i].x());
        QCOMPARE(polygon[121], QPoint(2504, closingY));
        QCOMPARE(polygon[122], QPoint(-100, closingY));
        // Goes on for 100 times the last step in the same direction, so the outline leaves the
        // canvas along the line of the terminator and not with a kink at the edge. It is computed
        // from the integer points, so the comparison is exact.
        const QPoint endExtension = polygon[118] + (polygon[119] - polygon[118]) * 100;
        const QPoint startExtension = polygon[1] + (polygon[0] - polygon[1]) * 100;
        QCOMPARE(polygon[120], endExtension);
        QCOMPARE(polygon[123], startExtension);
        if (extendsBeyondEdges) {
            QVERIFY(polygon[120].x() > 2404);
            QVERIFY(polygon[123].x() < 0);
        }
    }

    void nightCoversThePoleAwayFromTheSun()
    {
        // Midnight at the date line in June: the north is lit, the south
        // dark; noon over Greenwich lies in the day.
        const QPolygon polygon = nightShadowPolygon(utc(2024, 6, 21, 0));
        // At 00:00 UTC the sun stands over the date line. On the equator, Greenwich at x 1139 is
        // therefore dark, while x 2300, close to 180 degrees east, is lit. The two points near the
        // poles show that the polygon was closed on the southern side.
        QVERIFY(polygon.containsPoint(QPoint(1139, 1200), Qt::OddEvenFill));
        QVERIFY(!polygon.containsPoint(QPoint(1139, 5), Qt::OddEvenFill));
        QVERIFY(polygon.containsPoint(QPoint(1139, 604), Qt::OddEvenFill));
        QVERIFY(!polygon.containsPoint(QPoint(2300, 604), Qt::OddEvenFill));
    }
};

} // namespace tst_sun_and_projection_cpp

OC_TEST_GUILESS_MAIN(tst_sun_and_projection_cpp::TestSunAndProjection)

#include "tst_SunAndProjection.moc"
