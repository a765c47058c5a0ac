/*
 * Checks the plain values that go into and come out of the renderer: colours derived from a
 * palette, equality of the options, the mapping from degrees to image points, and the null states
 * of images and tasks. Nothing is rendered here. The colour tests build an MPalette, derive
 * GeoMapRendererColors from it and recompute the expected colours by hand. Equality matters beyond
 * this file's types, since SvgLayerStack composes again when the options change; a field left out
 * of the comparison would leave an outdated map.
 */
#include "geo_map_renderer/GeoMapImage.h"
#include "geo_map_renderer/GeoMapRendererOptions.h"
#include "geo_map_renderer/impl/RenderingTask.h"

#include "ContrastRatio.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "OcTest.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace geo_map_renderer_impl;

namespace tst_renderer_values_cpp {

// The filter expected on each colour taken from the palette. The arguments are spelled out here,
// so a change of the filter in the renderer has to be repeated in this line.
QColor saturated(const QColor& color)
{
    return HslFilter(0, 20, 0).apply(color);
}

// Takes the colour by value, so the caller's colour stays as it is.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

using OptionsChange = std::function<void(GeoMapRendererOptions&)>;

} // namespace tst_renderer_values_cpp

// Has to stand outside any namespace, as the macro specialises a Qt template, and before the type
// is first used as a test column. That is why the test namespace is closed above and opened again
// below.
Q_DECLARE_METATYPE(tst_renderer_values_cpp::OptionsChange)

namespace tst_renderer_values_cpp {

class TestRendererValues : public QObject
{
    Q_OBJECT

private slots:
    // Pins which palette entry feeds which map colour. Land and odd clock cells take different
    // entries in dark and light mode; the others use the same entry number in both.
    void colorsFollowThePalette()
    {
        for (const bool dark : {false, true}) {
            MPalette palette;
            if (dark)
                palette.buildDark(QColor(0x40, 0x60, 0x80));
            else
                palette.buildLight(QColor(0x40, 0x60, 0x80));
            QCOMPARE(palette.isDark(), dark);
            const GeoMapRendererColors colors(palette);

            QCOMPARE(colors.m_oceanTopColor, saturated(palette.bg(3)));
            QCOMPARE(colors.m_oceanBottomColor, saturated(palette.bg(4)));
            QCOMPARE(colors.m_gridColor, saturated(palette.shade1()));
            QCOMPARE(colors.m_clocksNumbersColor, saturated(palette.text(1)));
            QCOMPARE(colors.m_clocksBarColor, saturated(palette.bg(5)));
            QCOMPARE(colors.m_clocksOddCellsColor, saturated(palette.bg(dark ? 4 : 1)));
            QCOMPARE(colors.m_landColor, saturated(palette.bg(dark ? 5 : 1)));
            QCOMPARE(colors.m_countryBordersColor, saturated(palette.shade1()));
            // The lakes have no palette entry of their own: they follow the top of the ocean
            // gradient.
            QCOMPARE(colors.m_lakesColor, colors.m_oceanTopColor);
            const QColor land = palette.bg(dark ? 5 : 1);
            // Antarctica is the land colour at alpha 127. The alpha is set before the filter is
            // applied, and this check makes sure that the palette colour itself is opaque.
            QCOMPARE(land.alpha(), 255);
            QCOMPARE(colors.m_antarcticaColor, saturated(withAlpha(land, 127)));
            // The shadow and the time-zone tints are not filtered.
            QCOMPARE(colors.m_shadowColor, QColor(0, 0, 0, dark ? 64 : 32));
            QCOMPARE(colors.m_timeZoneGroup1Color, QColor(0xA7, 0xDB, 0xBD, 32));
            QCOMPARE(colors.m_timeZoneGroup2Color, QColor(0x82, 0x8D, 0x33, 32));
            QCOMPARE(colors.m_timeZoneGroup3Color, QColor(0x20, 0x60, 0x49, 32));
            QCOMPARE(colors.m_oddTimeZonesColor, QColor(0x44, 0x40, 0x2E, 32));

            // Two sets built from the same palette must be equal; otherwise equal options would
            // never be recognised as such.
            QVERIFY(colors == GeoMapRendererColors(palette));
        }
        MPalette light;
        MPalette dark;
        // Uses the base colour of the other palette, so the two differ in mode and not in base.
        dark.buildDark(light.baseColor());
        QVERIFY(!(GeoMapRendererColors(light) == GeoMapRendererColors(dark)));
    }

    // The clock numbers are read against the bar and against its odd cells,
    // in both palettes and for a grey and a tinted base colour.
    void clockNumbersReadAgainstTheBar()
    {
        for (const QColor& base : {QColor(0x80, 0x80, 0x80), QColor(0x40, 0x60, 0x80)}) {
            for (const bool dark : {false, true}) {
                MPalette palette;
                if (dark)
                    palette.buildDark(base);
                else
                    palette.buildLight(base);
                const GeoMapRendererColors colors(palette);
                for (const QColor& cell : {colors.m_clocksBarColor, colors.m_clocksOddCellsColor}) {
                    const double ratio = contrast_ratio::ratio(colors.m_clocksNumbersColor, cell);
                    // QFAIL in place of a plain check, so the message names both colours, the mode
                    // and the ratio with two decimals. It ends the test at the first pair that is
                    // too weak.
                    if (ratio < 4.5)
                        QFAIL(qPrintable(QStringLiteral("%1 on %2 (%3): %4:1")
                                             .arg(colors.m_clocksNumbersColor.name(QColor::HexArgb), cell.name(),
                                                  dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                             .arg(ratio, 0, 'f', 2)));
                }
            }
        }
    }

    // Each row changes a single field, so a field forgotten in the comparison fails under its own
    // name. A field added to the options needs a row here too.
    void optionsEquality_data()
    {
        QTest::addColumn<OptionsChange>("change");
        // The tint has alpha 32 by default, so 33 is the smallest possible change: a comparison
        // that skipped the alpha would miss it. The lambda is wrapped in OptionsChange because the
        // value must have exactly the type of the column.
        QTest::newRow("a colour") << OptionsChange([](GeoMapRendererOptions& o) { o.m_colors.m_oddTimeZonesColor.setAlpha(33); });
        QTest::newRow("the last colour") << OptionsChange([](GeoMapRendererOptions& o) { o.m_colors.m_lakesColor = Qt::red; });
        QTest::newRow("grid") << OptionsChange([](GeoMapRendererOptions& o) { o.m_showGrid = false; });
        QTest::newRow("shadow") << OptionsChange([](GeoMapRendererOptions& o) { o.m_showDayNightShadow = false; });
        QTest::newRow("time zones") << OptionsChange([](GeoMapRendererOptions& o) { o.m_colorizeTimeZones = false; });
        QTest::newRow("clocks") << OptionsChange([](GeoMapRendererOptions& o) { o.m_showClocksTimeZones = false; });
        QTest::newRow("time") << OptionsChange([](GeoMapRendererOptions& o) { o.m_timeMSecsSinceEpoch = 1; });
    }

    // Checks the defaults first, as the rows depend on them: setting a switch to false or the time
    // to 1 is a change only while the defaults are true and 0.
    void optionsEquality()
    {
        QFETCH(OptionsChange, change);
        const GeoMapRendererOptions defaults;
        QVERIFY(defaults == GeoMapRendererOptions());
        QVERIFY(defaults.m_showGrid && defaults.m_showDayNightShadow && defaults.m_colorizeTimeZones
                && defaults.m_showClocksTimeZones);
        QCOMPARE(defaults.m_timeMSecsSinceEpoch, 0);
        QVERIFY(defaults.m_colors == GeoMapRendererColors(*MPalette::defaultPalette()));
        GeoMapRendererOptions changed = defaults;
        change(changed);
        QVERIFY(!(changed == defaults));
    }

    // The points follow from the canvas of 2404 by 1207, scaled to the image and rounded: the
    // origin at x 1139 gives 569.5 and so 570 at half the width, and y 604 gives 604 * 600 / 1207
    // = 300.2, so 300. Points may lie outside the image, such as y -3 for the pole.
    void toImagePoint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("origin on the canvas") << QSize(2404, 1207) << 0.0 << 0.0 << QPoint(1139, 604);
        QTest::newRow("origin at half size") << QSize(1202, 600) << 0.0 << 0.0 << QPoint(570, 300);
        QTest::newRow("pole and date line, not wrapped") << QSize(2404, 1207) << 90.0 << 180.0 << QPoint(2329, -3);
        QTest::newRow("Sydney") << QSize(2404, 1207) << -33.87 << 151.21 << QPoint(2139, 832);
        QTest::newRow("Sydney at half size") << QSize(1202, 600) << -33.87 << 151.21 << QPoint(1070, 414);
        // Unlike longitudeToX, which moves places west of the seam to the right edge, toImagePoint
        // leaves them at a negative x.
        QTest::newRow("west of the seam stays left") << QSize(2404, 1207) << 0.0 << -179.0 << QPoint(-44, 604);
        // Degrees beyond the globe count as its edge, a NaN as 0.
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Huge values are clamped to 90 and 180 degrees before the conversion to int, so they give
        // the same point as the pole and date line row.
        QTest::newRow("1e30 and 3e38") << QSize(2404, 1207) << 1e30 << 3e38 << QPoint(2329, -3);
        QTest::newRow("-inf and -3e38") << QSize(2404, 1207) << -inf << -3e38 << QPoint(-51, 1211);
        QTest::newRow("nan") << QSize(2404, 1207) << nan << nan << QPoint(1139, 604);
        // Clamping has to work on the degrees, not on the size of the image: 2329 * 30000 / 2404 =
        // 29064.
        QTest::newRow("3e38 on a wide image") << QSize(30000, 100) << 0.0 << 3e38 << QPoint(29064, 50);
    }

    void toImagePoint()
    {
        QFETCH(QSize, size);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QPoint, point);
        // The pixels stay uninitialised. That does no harm, as only the point is checked.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(GeoMapImage(image).toImagePoint(latitude, longitude), point);
    }

    void nullRecords()
    {
        const GeoMapImage image;
        QVERIFY(image.isNull());
        QCOMPARE(image.image().size(), QSize(0, 0));
        // One pixel is enough for an image that is not null.
        QVERIFY(!GeoMapImage(QImage(1, 1, QImage::Format_ARGB32_Premultiplied)).isNull());

        const RenderingTask task;
        QVERIFY(task.m_isNull);
        QCOMPARE(task.m_imageSize, QSize(-1, -1));
        QVERIFY(task.m_options == GeoMapRendererOptions());
        // Whether a task is null depends on how it was made and not on its size: a task of 0 by 0
        // pixels is a real one, while a default task has the invalid size -1 by -1.
        const RenderingTask sized(QSize(0, 0), GeoMapRendererOptions());
        QVERIFY(!sized.m_isNull);
        QCOMPARE(sized.m_imageSize, QSize(0, 0));
    }
};

} // namespace tst_renderer_values_cpp

OC_TEST_GUI_MAIN(tst_renderer_values_cpp::TestRendererValues)

#include "tst_RendererValues.moc"
