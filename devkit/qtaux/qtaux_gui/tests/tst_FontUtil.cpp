/*
 * Checks FontUtil: scaling and converting font sizes, joining family lists, and stepping a size
 * until the text visibly changes. Font metrics are whole pixels, so many half-point changes alter
 * nothing on screen; a step therefore means moving on until the measure changes. The measure is
 * the x-height on a 96-DPI device and the line height on the denser ones tried here. Expected
 * metrics are not written down as numbers: the tests measure neighbouring sizes themselves and
 * compare.
 */
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"

#include "OcTest.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace tst_font_util_cpp {

// Builds the reference fonts with one fixed family, so that two fonts from here differ in nothing
// but their point size.
QFont pointFont(double pointSize)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(pointSize);
    return font;
}

// QFontMetrics gives the x-height in whole pixels, so it stays the same over a range of point
// sizes and then jumps.
int xHeight(const QFont& font)
{
    return QFontMetrics(font).xHeight();
}

int lineHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

// The same font half a point nearer to where the stepping started.
QFont halfPointBack(const QFont& font, int steps)
{
    return pointFont(font.pointSizeF() - (steps > 0 ? 0.5 : -0.5));
}

// Only the pixel ratio is set; the logical DPI keeps the default QImage gives it. With a default
// of 96, ratio 1.5 makes 144 physical DPI.
QImage deviceWithPhysicalDpi(double ratio)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace tst_font_util_cpp

class TestFontUtil : public QObject
{
    Q_OBJECT

private slots:
    void scaleFontSize_data();
    void scaleFontSize();
    void conversions();
    void fontSizePointF();
    void withFallbackFamilies();
    void stepZeroChangesNothing();
    void stepNeedsPointSize();
    void stepByXHeight_data();
    void stepByXHeight();
    void stepByLineHeightOnDenseScreens_data();
    void stepByLineHeightOnDenseScreens();
    void shrinkingEndsAtTheSmallestSize_data();
    void shrinkingEndsAtTheSmallestSize();
    void stepWidgetsAndPainter();
    void convertToPointSize();
};

void TestFontUtil::scaleFontSize_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("pointSize");
    QFont pixelFont;
    pixelFont.setPixelSize(13);
    // 13 * 1.5 = 19.5 becomes 20. QFont reports -1 for the unit that was not used to set the size,
    // so the -1 also proves that scaling keeps the unit.
    QTest::newRow("pixels round half away from zero") << pixelFont << 1.5 << 20 << -1.0;
    QTest::newRow("points stay unrounded") << tst_font_util_cpp::pointFont(9) << 1.5 << -1 << 13.5;
}

void TestFontUtil::scaleFontSize()
{
    QFETCH(QFont, font);
    QFETCH(double, factor);
    QFETCH(int, pixelSize);
    QFETCH(double, pointSize);
    FontUtil::scaleFontSize(factor, &font);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.pointSizeF(), pointSize);
}

void TestFontUtil::conversions()
{
    // A point is 1/72 inch: 16 pixels * 72 / 96 = 12 points. The way back rounds to whole pixels,
    // as 10 * 120 / 72 = 16.67 to 17 shows.
    QCOMPARE(FontUtil::pixelSizeToPointSize(16, 96.0), 12.0);
    QCOMPARE(FontUtil::pixelSizeToPointSize(24, 144.0), 12.0);
    QCOMPARE(FontUtil::pointSizeToPixelSize(12.0, 96.0), 16);
    QCOMPARE(FontUtil::pointSizeToPixelSize(10.0, 120.0), 17); // 16.67
    QCOMPARE(FontUtil::pointSizeToPixelSize(9.0, 192.0), 24);
}

void TestFontUtil::fontSizePointF()
{
    QCOMPARE(FontUtil::fontSizePointF(tst_font_util_cpp::pointFont(10.5)), 10.5);
    QFont pixelFont;
    pixelFont.setPixelSize(16);
    // The font DPI depends on the platform, so it is read here, and the fixed result of 12 points
    // is expected only where it is 96.
    const double dpi = QFontMetrics(pixelFont).fontDpi();
    QCOMPARE(FontUtil::fontSizePointF(pixelFont), 16 * 72.0 / dpi);
    if (qFuzzyCompare(dpi, 96.0))
        QCOMPARE(FontUtil::fontSizePointF(pixelFont), 12.0);
}

void TestFontUtil::withFallbackFamilies()
{
    QFont primary;
    primary.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Arial")});
    QFont fallback;
    fallback.setFamilies({QStringLiteral("Segoe UI")});
    // Order matters, because Qt tries the families from first to last: the primary ones have to
    // stay in front.
    QCOMPARE(FontUtil::withFallbackFamilies(primary, fallback).families(),
             QStringList({QStringLiteral("Roboto"), QStringLiteral("Arial"), QStringLiteral("Segoe UI")}));

    // A font without any family contributes none.
    QFont noFamily;
    // The list is cleared explicitly because a default-constructed QFont starts with the
    // application's font.
    noFamily.setFamilies({});
    QCOMPARE(FontUtil::withFallbackFamilies(noFamily, fallback).families(), QStringList({QStringLiteral("Segoe UI")}));
}

void TestFontUtil::stepZeroChangesNothing()
{
    // 9.75 is no multiple of 0.5, so this also shows that zero steps do not snap the size to half
    // points.
    QFont font = tst_font_util_cpp::pointFont(9.75);
    FontUtil::stepFontSize(0, &font);
    QCOMPARE(font, tst_font_util_cpp::pointFont(9.75));
}

void TestFontUtil::stepNeedsPointSize()
{
    QFont font;
    font.setPixelSize(13);
    const QFont before = font;
    // The expected message has to be announced before the call; Qt Test fails the slot if it never
    // arrives. The pixel-sized font itself must come back unchanged.
    QTest::ignoreMessage(QtCriticalMsg, "The font size must be set in points.");
    FontUtil::stepFontSize(1, &font);
    QCOMPARE(font, before);
}

void TestFontUtil::stepByXHeight_data()
{
    QTest::addColumn<double>("startSize");
    QTest::addColumn<int>("steps");
    QTest::newRow("one up from 9") << 9.0 << 1;
    QTest::newRow("one down from 9") << 9.0 << -1;
    QTest::newRow("three up from 10.5") << 10.5 << 3;
    QTest::newRow("two down from 14") << 14.0 << -2;
}

void TestFontUtil::stepByXHeight()
{
    using namespace tst_font_util_cpp;
    QFETCH(double, startSize);
    QFETCH(int, steps);
    // A 96-DPI device: the measure is the x-height.
    const QImage device = deviceWithPhysicalDpi(1.0);
    QFont font = pointFont(startSize);
    const int before = xHeight(font);
    FontUtil::stepFontSize(steps, &font, &device);

    const double moved = font.pointSizeF() - startSize;
    QVERIFY(steps > 0 ? moved > 0 : moved < 0);
    // The size moves in half points from where it started, not to a fixed grid. Halves are exact
    // in binary, so the remainder can be compared with 0.
    QCOMPARE(std::fmod(std::abs(moved), 0.5), 0.0);
    // The font ends at the first size of its new measure.
    QVERIFY(xHeight(font) != xHeight(halfPointBack(font, steps)));
    // And the measure changed exactly as often as asked on the way.
    int changes = 0;
    int measure = before;
    // Walks the same half-point path from the start size to the final one and measures each size.
    // The first round measures the start size itself and counts nothing.
    for (double size = startSize; steps > 0 ? size <= font.pointSizeF() : size >= font.pointSizeF();
         size += steps > 0 ? 0.5 : -0.5) {
        const int next = xHeight(pointFont(size));
        // A change counts once however far the measure jumps, since a step ends at a new value,
        // not at a given number of pixels.
        if (next != measure) {
            measure = next;
            ++changes;
        }
    }
    QCOMPARE(changes, std::abs(steps));
}

void TestFontUtil::stepByLineHeightOnDenseScreens_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1.5 (144 DPI)") << 1.5;
    QTest::newRow("ratio 2 (192 DPI)") << 2.0;
}

void TestFontUtil::stepByLineHeightOnDenseScreens()
{
    using namespace tst_font_util_cpp;
    QFETCH(double, ratio);
    const QImage device = deviceWithPhysicalDpi(ratio);
    // Guards the test's own setup: with a lower physical DPI the line height might not be the
    // measure that is used.
    QVERIFY(DpiInfo::physicalDpi(&device) >= 144);
    QFont font = pointFont(10);
    const int before = lineHeight(font);
    FontUtil::stepFontSize(1, &font, &device);
    QVERIFY(lineHeight(font) != before);
    // Half a point earlier the line height was still the old one, so stepping stopped at the first
    // size that changed it.
    QCOMPARE(lineHeight(halfPointBack(font, 1)), before);
}

// Taking half a point from 0.5 gives 0 and from 0.25 a negative size, and QFont accepts neither.
// Stepping down has to end at a positive size even when the requested steps cannot all be made.
void TestFontUtil::shrinkingEndsAtTheSmallestSize_data()
{
    QTest::addColumn<double>("startSize");
    QTest::addColumn<int>("steps");
    QTest::newRow("far too many steps") << 12.0 << -1000;
    QTest::newRow("tiny font") << 0.5 << -3;
    QTest::newRow("fraction of a point") << 0.25 << -1;
}

void TestFontUtil::shrinkingEndsAtTheSmallestSize()
{
    QFETCH(double, startSize);
    QFETCH(int, steps);
    QFont font = tst_font_util_cpp::pointFont(startSize);
    FontUtil::stepFontSize(steps, &font);
    QVERIFY(font.pointSizeF() > 0);
    // Equality is allowed: a font already too small to shrink may keep its size.
    QVERIFY(font.pointSizeF() <= startSize);
}

void TestFontUtil::stepWidgetsAndPainter()
{
    QLabel first;
    QLabel second;
    first.setFont(tst_font_util_cpp::pointFont(9));
    second.setFont(tst_font_util_cpp::pointFont(9));
    FontUtil::stepFontSize(2, &first);
    QVERIFY(first.font().pointSizeF() > 9);

    // The overloads for a list of widgets and for a painter have to land on the same size as the
    // one for a single widget.
    FontUtil::stepFontSize(2, QList<QWidget*>{&second});
    QCOMPARE(second.font().pointSizeF(), first.font().pointSizeF());

    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(tst_font_util_cpp::pointFont(9));
    FontUtil::stepFontSize(2, &painter);
    QCOMPARE(painter.font().pointSizeF(), first.font().pointSizeF());
}

void TestFontUtil::convertToPointSize()
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(16);
    FontUtil::convertToPointSize(&font);
    // A pixel size of -1 is how QFont shows that its size is now set in points.
    QCOMPARE(font.pixelSize(), -1);
    QVERIFY(font.pointSizeF() > 0);
    // It sits where the measure last changed on the way down.
    QVERIFY(QFontMetrics(font).xHeight() != QFontMetrics(tst_font_util_cpp::pointFont(font.pointSizeF() + 0.5)).xHeight());

    // A font already sized in points has nothing to convert and must not be moved to another size.
    QFont pointSized = tst_font_util_cpp::pointFont(11);
    FontUtil::convertToPointSize(&pointSized);
    QCOMPARE(pointSized, tst_font_util_cpp::pointFont(11));
}

// The label test creates widgets, which need a full QApplication.
OC_TEST_MAIN(TestFontUtil)
#include "tst_FontUtil.moc"
