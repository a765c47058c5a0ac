/*
 * Checks how DpiInfo converts lengths between 96 DPI and a device's logical DPI, and how it reads
 * DPI and pixel ratio from paint devices. Images with a chosen DPI and ratio stand in for screens,
 * so those results do not depend on the machine. The conversions use the logical DPI of each axis;
 * the device pixel ratio enters only the physical DPI and the logical size of images. One value is
 * taken during static initialisation, to cover the time before the application object exists.
 */
#include "qtaux_gui/DpiInfo.h"

#include "OcTest.h"
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <limits>

namespace tst_dpi_info_cpp {

// Read while static objects are constructed, before the application exists.
const int physicalDpiBeforeApplication = DpiInfo::physicalDpi(nullptr);

// An image whose logical DPI and device pixel ratio are those given.
QImage imageWithDpi(int dpi, double ratio)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    // QImage stores its resolution as whole dots per metre: 96 DPI becomes 3779.53, stored as
    // 3780, which reads back as 96.01 and rounds to 96 again.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace tst_dpi_info_cpp

class TestDpiInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsIdentity();
    void scaleLengths_data();
    void scaleLengths();
    void scaleByAxis();
    void largeLengths_data();
    void largeLengths();
    void roundingIsPerCoordinate();
    void composedForms();
    void fromPaintDevice_data();
    void fromPaintDevice();
    void physicalDpiBeforeApplication();
    void logicalSize_data();
    void logicalSize();
    void equalityAndHash();
    void toStringDump();
    void estimatedFontDpi();
};

// With 96 DPI on both axes and ratio 1 the factor is 1, so integer and floating-point lengths pass
// through unchanged in both directions.
void TestDpiInfo::defaultIsIdentity()
{
    const DpiInfo dpi;
    QCOMPARE(dpi, DpiInfo(96, 96, 1.0));
    QCOMPARE(dpi.scaledX(10), 10);
    QCOMPARE(dpi.scaledY(10.5), 10.5);
    QCOMPARE(dpi.unscaledX(10), 10);
    QCOMPARE(dpi.unscaledY(10.5), 10.5);
    QCOMPARE(dpi.scaled(QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
    QCOMPARE(dpi.devicePixelRatio(), 1.0);
}

void TestDpiInfo::scaleLengths_data()
{
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<int>("scaledInt");
    QTest::addColumn<double>("scaledDouble");
    QTest::addColumn<int>("unscaledOf8");
    // The length 5 at 96 DPI, and the device length 8 back at 96 DPI.
    QTest::newRow("96 DPI") << 96 << 5 << 5.0 << 8;
    // 5 * 120 / 96 = 6.25 rounds to 6, and back 8 * 96 / 120 = 6.4 rounds to 6.
    QTest::newRow("120 DPI") << 120 << 6 << 6.25 << 6;
    // 5 * 144 / 96 = 7.5 shows that a half rounds up to 8, and back 8 * 96 / 144 = 5.33 rounds to
    // 5.
    QTest::newRow("144 DPI") << 144 << 8 << 7.5 << 5;
    QTest::newRow("192 DPI") << 192 << 10 << 10.0 << 4;
}

void TestDpiInfo::scaleLengths()
{
    QFETCH(int, logicalDpi);
    QFETCH(int, scaledInt);
    QFETCH(double, scaledDouble);
    QFETCH(int, unscaledOf8);
    const DpiInfo dpi(logicalDpi, logicalDpi, 1.0);
    QCOMPARE(dpi.scaledX(5), scaledInt);
    QCOMPARE(dpi.scaledY(5), scaledInt);
    QCOMPARE(dpi.scaledX(5.0), scaledDouble);
    QCOMPARE(dpi.scaledY(5.0), scaledDouble);
    QCOMPARE(dpi.unscaledX(8), unscaledOf8);
    QCOMPARE(dpi.unscaledY(8), unscaledOf8);
    // Only the floating-point form is checked for a round trip; the integer form loses the
    // fraction, as 5 to 6 at 120 DPI shows.
    QCOMPARE(dpi.unscaledX(scaledDouble), 5.0);
    QCOMPARE(dpi.scaledSize(5), QSize(scaledInt, scaledInt));
    QCOMPARE(dpi.scaledSizeF(5.0), QSizeF(scaledDouble, scaledDouble));
}

void TestDpiInfo::scaleByAxis()
{
    // The axes differ on purpose, 1.25 across and 1 down, so a swapped axis shows up. Left and
    // right margins follow the horizontal factor, top and bottom the vertical one.
    const DpiInfo dpi(120, 96, 1.0);
    QCOMPARE(dpi.scaled(QSize(100, 100)), QSize(125, 100));
    QCOMPARE(dpi.scaled(QSizeF(10, 10)), QSizeF(12.5, 10));
    QCOMPARE(dpi.scaled(QMargins(4, 4, 4, 4)), QMargins(5, 4, 5, 4));
    QCOMPARE(dpi.scaled(QMarginsF(2, 2, 2, 2)), QMarginsF(2.5, 2, 2.5, 2));
    QCOMPARE(dpi.unscaled(QMargins(5, 4, 5, 4)), QMargins(4, 4, 4, 4));
    QCOMPARE(dpi.scaled(QPoint(8, 8)), QPoint(10, 8));
    QCOMPARE(dpi.scaled(QPointF(1, 1)), QPointF(1.25, 1));
    QCOMPARE(dpi.unscaled(QPoint(10, 8)), QPoint(8, 8));
    QCOMPARE(dpi.unscaled(QSize(125, 100)), QSize(100, 100));
    QCOMPARE(dpi.unscaled(QSizeF(12.5, 10)), QSizeF(10, 10));
    QCOMPARE(dpi.unscaled(QPointF(1.25, 1)), QPointF(1, 1));
    QCOMPARE(dpi.unscaled(QRect(5, 4, 10, 8)), QRect(4, 4, 8, 8));
    QCOMPARE(dpi.unscaled(QRectF(5, 4, 10, 8)), QRectF(4, 4, 8, 8));
    QCOMPARE(dpi.unscaled(QMarginsF(2.5, 2, 2.5, 2)), QMarginsF(2, 2, 2, 2));
    QCOMPARE(dpi.scaledSize(4, 4), QSize(5, 4));
    QCOMPARE(dpi.scaledSizeF(2, 2), QSizeF(2.5, 2));
}

// Lengths may come from stored settings: they are scaled in double precision
// and a result past the int range stops at its end.
void TestDpiInfo::largeLengths_data()
{
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<int>("unscaled");
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    // 16777215 * 1.5 = 25165822.5 rounds to 25165823, an odd number above 2^24 that single
    // precision cannot hold. Back, 16777215 / 1.5 is exactly 11184810.
    QTest::newRow("144 DPI, 2^24 - 1") << 144 << 16777215 << 25165823 << 11184810;
    // Scaling up would pass the int range and stops at its end; scaling down gives 1431655764.67,
    // which rounds up.
    QTest::newRow("144 DPI, int32 max") << 144 << max << max << 1431655765;
    QTest::newRow("144 DPI, int32 min") << 144 << min << min << -1431655765;
    QTest::newRow("96 DPI, int32 max") << 96 << max << max << max;
    // Below 96 DPI the directions trade places: scaling halves the length, 1073741823.5 rounding
    // up, and unscaling doubles it and has to stop at the limit.
    QTest::newRow("48 DPI, int32 max") << 48 << max << 1073741824 << max;
    QTest::newRow("48 DPI, int32 min") << 48 << min << -1073741824 << min;
}

void TestDpiInfo::largeLengths()
{
    QFETCH(int, logicalDpi);
    QFETCH(int, length);
    QFETCH(int, scaled);
    QFETCH(int, unscaled);
    const DpiInfo dpi(logicalDpi, logicalDpi, 1.0);
    QCOMPARE(dpi.scaledX(length), scaled);
    QCOMPARE(dpi.scaledY(length), scaled);
    QCOMPARE(dpi.unscaledX(length), unscaled);
    QCOMPARE(dpi.unscaledY(length), unscaled);
}

// Position and size are scaled separately. With the factor 1.5 each 1 becomes 1.5 and rounds to 2,
// so the scaled rectangle ends at 4; rounding the edges 1.5 and 3.0 instead would give a width of
// 1.
void TestDpiInfo::roundingIsPerCoordinate()
{
    const DpiInfo dpi(144, 144, 1.0);
    // The unrounded right edge lies at 3.0, yet each value rounds alone.
    QCOMPARE(dpi.scaled(QRect(1, 1, 1, 1)), QRect(2, 2, 2, 2));
    QCOMPARE(dpi.scaled(QRectF(1, 1, 1, 1)), QRectF(1.5, 1.5, 1.5, 1.5));
}

void TestDpiInfo::composedForms()
{
    // The factors are 1.5 across and 2 down.
    const DpiInfo dpi(144, 192, 1.0);
    QCOMPARE(dpi.scaledMargins(2), QMargins(3, 4, 3, 4));
    // The first argument sets left and right, the second top and bottom: 2 * 1.5 = 3 and 3 * 2 =
    // 6.
    QCOMPARE(dpi.scaledMargins(2, 3), QMargins(3, 6, 3, 6));
    // The order is left, top, right, bottom as in QMargins: 1.5 rounds to 2, and 4.5 to 5.
    QCOMPARE(dpi.scaledMargins(1, 2, 3, 4), QMargins(2, 4, 5, 8));
    QCOMPARE(dpi.scaledMarginsF(1.0), QMarginsF(1.5, 2, 1.5, 2));
    QCOMPARE(dpi.scaledMarginsF(1.0, 2.0), QMarginsF(1.5, 4, 1.5, 4));
    QCOMPARE(dpi.scaledMarginsF(1, 2, 3, 4), QMarginsF(1.5, 4, 4.5, 8));
}

// The physical DPI is the logical DPI times the ratio, so 96 at ratio 1.25 and 120 at ratio 1 both
// give 120. The last row has both above their base: 144 * 1.5 = 216.
void TestDpiInfo::fromPaintDevice_data()
{
    QTest::addColumn<int>("logicalDpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("physicalDpi");
    QTest::newRow("96 DPI, ratio 1") << 96 << 1.0 << 96;
    QTest::newRow("96 DPI, ratio 1.25") << 96 << 1.25 << 120;
    QTest::newRow("96 DPI, ratio 1.5") << 96 << 1.5 << 144;
    QTest::newRow("96 DPI, ratio 2") << 96 << 2.0 << 192;
    QTest::newRow("120 DPI, ratio 1") << 120 << 1.0 << 120;
    QTest::newRow("144 DPI, ratio 1") << 144 << 1.0 << 144;
    QTest::newRow("192 DPI, ratio 1") << 192 << 1.0 << 192;
    QTest::newRow("144 DPI, ratio 1.5") << 144 << 1.5 << 216;
}

void TestDpiInfo::fromPaintDevice()
{
    QFETCH(int, logicalDpi);
    QFETCH(double, ratio);
    QFETCH(int, physicalDpi);
    const QImage image = tst_dpi_info_cpp::imageWithDpi(logicalDpi, ratio);
    const DpiInfo dpi(&image);
    // The ratio is kept apart from the logical DPI rather than multiplied into it.
    QCOMPARE(dpi, DpiInfo(logicalDpi, logicalDpi, ratio));
    QCOMPARE(dpi.logicalDpiX(), logicalDpi);
    QCOMPARE(dpi.devicePixelRatio(), ratio);
    QCOMPARE(DpiInfo::physicalDpi(&image), physicalDpi);
}

void TestDpiInfo::physicalDpiBeforeApplication()
{
    // The namespace is needed here: inside the class the bare name means this slot, not the
    // constant.
    QCOMPARE(tst_dpi_info_cpp::physicalDpiBeforeApplication, 96);
    // Once the application runs, the primary screen answers.
    QVERIFY(DpiInfo::physicalDpi(nullptr) >= 1);
}

void TestDpiInfo::logicalSize_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("ratio 1") << 1.0 << QSize(200, 100);
    QTest::newRow("ratio 1.25") << 1.25 << QSize(160, 80);
    // 200 / 1.5 = 133.33 and 100 / 1.5 = 66.67 both lose their fraction; rounding would make the
    // height 67.
    QTest::newRow("ratio 1.5 cuts fractions") << 1.5 << QSize(133, 66);
    QTest::newRow("ratio 2") << 2.0 << QSize(100, 50);
    // The ratio is capped at 10, so 200 x 100 becomes 20 x 10 and not 10 x 5.
    QTest::newRow("ratio 20 counts as 10") << 20.0 << QSize(20, 10);
}

void TestDpiInfo::logicalSize()
{
    QFETCH(double, ratio);
    QFETCH(QSize, expected);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    QCOMPARE(DpiInfo::logicalSize(image), expected);
    // A QPixmap, unlike a QImage, needs a running GUI application.
    QPixmap pixmap(200, 100);
    pixmap.setDevicePixelRatio(ratio);
    QCOMPARE(DpiInfo::logicalSize(pixmap), expected);
}

void TestDpiInfo::equalityAndHash()
{
    const DpiInfo a(120, 96, 1.25);
    QCOMPARE(a, DpiInfo(120, 96, 1.25));
    QCOMPARE(qHash(a), qHash(DpiInfo(120, 96, 1.25)));
    // The free qHash function is what QSet calls; it has to pass its seed on to the member.
    QCOMPARE(qHash(a, 7), a.hash(7));
    // Swapped axes make a different value, so the two DPI fields may not be treated as
    // interchangeable.
    QVERIFY(a != DpiInfo(96, 120, 1.25));
    QVERIFY(a != DpiInfo(120, 96, 1.5));
    QVERIFY(a != DpiInfo(120, 120, 1.25));
    // The second element equals the first and has to be dropped, which works only if equal values
    // also hash alike. That leaves two elements.
    QSet<DpiInfo> set{a, DpiInfo(120, 96, 1.25), DpiInfo()};
    QCOMPARE(set.size(), 2);
}

void TestDpiInfo::toStringDump()
{
    // The dump is compared letter by letter, field names included, and a whole ratio prints as 1
    // without decimals.
    QCOMPARE(DpiInfo().toString(), QStringLiteral("DpiInfo[m_logicalDpiX=96, m_logicalDpiY=96, m_devicePixelRatio=1]"));
    QCOMPARE(DpiInfo(120, 144, 1.25).toString(),
             QStringLiteral("DpiInfo[m_logicalDpiX=120, m_logicalDpiY=144, m_devicePixelRatio=1.25]"));
}

void TestDpiInfo::estimatedFontDpi()
{
    // Only a lower bound is checked, not an exact value.
    QVERIFY(DpiInfo::estimatedFontDpi() >= 96);
}

OC_TEST_GUI_MAIN(TestDpiInfo)
#include "tst_DpiInfo.moc"
