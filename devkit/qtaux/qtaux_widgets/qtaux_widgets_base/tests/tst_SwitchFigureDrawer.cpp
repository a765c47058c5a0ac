/*
 * Sets up a SwitchFigureDrawer, asks it for images and compares single pixels with the colours
 * expected there. The drawer holds the state (size, pixel ratio, palette, checked, enabled, switch
 * position) and each image call draws from what is set at that moment, so one drawer can be
 * changed and asked again. Sample points lie well inside one part of a figure, away from smoothed
 * edges.
 */
#include "qtaux_widgets_base/mcheck_box/SwitchFigureDrawer.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QTest>

namespace tst_switch_figure_drawer_cpp {

// Both ends are included and must lie within the image. One pixel with any alpha makes it false; a
// range with from above to is true without a look.
bool columnsTransparent(const QImage& image, int from, int to)
{
    for (int x = from; x <= to; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace tst_switch_figure_drawer_cpp

class TestSwitchFigureDrawer : public QObject
{
    Q_OBJECT

private slots:
    void defaultImages();
    void devicePixelRatio();
    void interpolateColor_data();
    void interpolateColor();
    void toggleSwitchPositions();
    void disabledCheckBoxFill();
    void disabledColoursInLightPalette();
    void upDownKeepsProportions();
};

void TestSwitchFigureDrawer::defaultImages()
{
    const SwitchFigureDrawer drawer;
    for (const QImage& image : {drawer.radioButtonImage(), drawer.checkBoxImage(), drawer.rotarySwitchImage(),
                                drawer.upDownSwitchImage()}) {
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    }
    QCOMPARE(drawer.radioButtonImage().pixel(0, 0), 0u); // untouched corner
    QCOMPARE(drawer.rotarySwitchImage().pixel(15, 0), 0u);
    QCOMPARE(drawer.radioButtonImage().pixelColor(8, 8), QColor(Qt::white)); // light disc
    SwitchFigureDrawer checked;
    checked.setChecked(true);
    QCOMPARE(checked.radioButtonImage().pixelColor(8, 8), QColor(Qt::white)); // the dot
    // Near the top of the disc and clear of the dot, so the accent shows here while the centre is
    // white.
    QCOMPARE(checked.radioButtonImage().pixelColor(8, 2), MPalette::defaultPalette()->accent());
    QCOMPARE(checked.checkBoxImage().pixelColor(2, 2), MPalette::defaultPalette()->accent());
}

void TestSwitchFigureDrawer::devicePixelRatio()
{
    SwitchFigureDrawer drawer;
    drawer.setDevicePixelRatio(2.0);
    drawer.setSize(QSize(16, 16));
    const QImage image = drawer.checkBoxImage();
    // Size is in logical units and the image in device pixels: 16 × 2.0 = 32.
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    drawer.setDevicePixelRatio(1.25);
    // The size set earlier is kept when the ratio changes: 16 × 1.25 = 20.
    QCOMPARE(drawer.toggleSwitchImage().size(), QSize(20, 20));
    drawer.setSize(QSize(32, 16));
    QCOMPARE(drawer.toggleSwitchImage().size(), QSize(40, 20));
}

void TestSwitchFigureDrawer::interpolateColor_data()
{
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("start") << QColor(128, 128, 128) << QColor(0x41, 0x9F, 0xD9) << 0.0 << QColor(128, 128, 128);
    QTest::newRow("end") << QColor(128, 128, 128) << QColor(0x41, 0x9F, 0xD9) << 1.0 << QColor(0x41, 0x9F, 0xD9);
    // 128 + 0.5 × (65 − 128) = 96.5 → 96; 128 + 15.5 = 143.5 → 143; 128 + 44.5 → 172.
    QTest::newRow("half, truncated toward zero") << QColor(128, 128, 128) << QColor(65, 159, 217) << 0.5
                                                 << QColor(97, 143, 172);
    // Alpha is blended like the other channels: 0.25 × 255 = 63.75, cut to 63.
    QTest::newRow("alpha too") << QColor(0, 0, 0, 0) << QColor(255, 255, 255, 255) << 0.25 << QColor(63, 63, 63, 63);
}

void TestSwitchFigureDrawer::interpolateColor()
{
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(double, t);
    QFETCH(QColor, expected);
    QCOMPARE(SwitchFigureDrawer::interpolateColor(from, to, t), expected);
}

void TestSwitchFigureDrawer::toggleSwitchPositions()
{
    SwitchFigureDrawer drawer;
    drawer.setSize(QSize(32, 16));
    const QColor accent = MPalette::defaultPalette()->accent();
    QImage off = drawer.toggleSwitchImage();
    // In a 32 × 16 switch the knob rests around x = 8 or x = 24, so x = 28 and x = 4 show bare
    // track on the side it has left.
    QCOMPARE(off.pixelColor(28, 8), QColor(128, 128, 128)); // grey track on the right
    QCOMPARE(off.pixelColor(8, 8), QColor(Qt::white)); // knob on the left
    drawer.setSwitchPosition(1.0);
    QImage on = drawer.toggleSwitchImage();
    QCOMPARE(on.pixelColor(4, 8), accent); // accent track on the left
    QCOMPARE(on.pixelColor(24, 8), QColor(Qt::white)); // knob on the right
    drawer.setSwitchPosition(0.5);
    // Half way, the knob is clear of the left end, and the track there is blended by the same
    // fraction as the switch position.
    QCOMPARE(drawer.toggleSwitchImage().pixelColor(2, 8),
             SwitchFigureDrawer::interpolateColor(QColor(128, 128, 128), accent, 0.5));
}

void TestSwitchFigureDrawer::disabledCheckBoxFill()
{
    for (bool dark : {false, true}) {
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        SwitchFigureDrawer drawer;
        drawer.setPalette(&palette);
        drawer.setEnabled(false);
        // The expected fill comes from the palette's own greys, so one check serves both the light
        // and the dark round.
        const QColor fill = ColorUtil::average({palette.gray4(), palette.gray5()});
        QCOMPARE(drawer.checkBoxImage().pixelColor(2, 2), fill);
        drawer.setChecked(true);
        const QImage checked = drawer.checkBoxImage();
        QCOMPARE(checked.pixelColor(2, 2), fill);
        // The fill is the same checked or not, so only comparing whole images reveals the tick.
        // The lambda unchecks the drawer and draws again; the checked image was taken before that.
        QVERIFY(checked != [&] { drawer.setChecked(false); return drawer.checkBoxImage(); }()); // the tick
    }
}

void TestSwitchFigureDrawer::disabledColoursInLightPalette()
{
    SwitchFigureDrawer drawer;
    drawer.setEnabled(false);
    QCOMPARE(drawer.radioButtonImage().pixelColor(8, 8), QColor(Qt::white)); // white stays white
    drawer.setChecked(true);
    QColor paleAccent = MPalette::defaultPalette()->accent();
    // Works out the expected colour from the accent; the last check makes sure it really is
    // lighter, so a filter that did nothing would not go unnoticed.
    HslFilter(0, -20, 50).apply(&paleAccent);
    QCOMPARE(drawer.radioButtonImage().pixelColor(8, 2), paleAccent);
    QVERIFY(paleAccent.lightness() > MPalette::defaultPalette()->accent().lightness());
}

void TestSwitchFigureDrawer::upDownKeepsProportions()
{
    SwitchFigureDrawer drawer;
    drawer.setSize(QSize(36, 10)); // the 18 × 10 chevron box fits at scale 1, centred
    const QImage image = drawer.upDownSwitchImage();
    // At scale 1 the box starts at (36 − 18) / 2 = 9 and ends at column 26, with the chevrons in
    // columns 12 to 23. Stretched to the full width they would spill into the columns tested here.
    QVERIFY(tst_switch_figure_drawer_cpp::columnsTransparent(image, 0, 11));
    QVERIFY(tst_switch_figure_drawer_cpp::columnsTransparent(image, 24, 35));
    // Rules out a blank image, which would pass the two checks above.
    QVERIFY(!tst_switch_figure_drawer_cpp::columnsTransparent(image, 12, 23));
    // The 16-unit figures stretch with each side.
    drawer.setSize(QSize(32, 16));
    const QImage stretched = drawer.checkBoxImage();
    // A figure kept 16 wide and centred would end at column 23; paint at column 30 shows that it
    // was stretched to twice its width.
    QVERIFY(qAlpha(stretched.pixel(30, 8)) > 0);
}

OC_TEST_MAIN(TestSwitchFigureDrawer)
#include "tst_SwitchFigureDrawer.moc"
