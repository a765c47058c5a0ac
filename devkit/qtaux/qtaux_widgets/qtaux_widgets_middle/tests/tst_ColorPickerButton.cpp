/*
 * Checks the colour swatch button by comparing what fillColor() reports with the pixels it really
 * paints. The fill starts from the swatch's own colour, passes through a saturation and lightness
 * filter, and gets darker on hover and again on press. Checking adds a white dot in the middle.
 * Swatches with the same parent exclude each other, so tests and gallery group them by parent
 * widget.
 */
#include "qtaux_widgets_middle/color_picker_button/ColorPickerButton.h"

#include "qtaux_gui/HslFilter.h"
#include "MiddleTestUtil.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace tst_color_picker_button_cpp {

// DrawChildren without DrawWindowBackground leaves the background out, so the image holds what the
// swatch paints itself, on a transparent ground.
QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace tst_color_picker_button_cpp

class TestColorPickerButton : public QObject
{
    Q_OBJECT

private slots:
    void freshSwatch();
    void filterColours_data();
    void filterColours();
    void clicksKeepOneChecked();
    void hoverAndPressDarken();
    void dotWhileChecked();
    void gallery_data();
    void gallery();
};

void TestColorPickerButton::freshSwatch()
{
    QWidget parent;
    ColorPickerButton swatch(QColor(0x41, 0x9F, 0xD9), &parent);
    // The swatch has this size from the start, without a layout. The pixel positions used in the
    // other tests rely on it.
    QCOMPARE(swatch.size(), QSize(20, 20));
    QVERIFY(swatch.isCheckable());
    QVERIFY(swatch.autoExclusive());
    QVERIFY(!swatch.isChecked());
    QCOMPARE(swatch.saturation(), 0);
    QCOMPARE(swatch.lightness(), 0);
    QCOMPARE(swatch.fillColor().rgb(), QColor(0x41, 0x9F, 0xD9).rgb());
    const QImage image = tst_color_picker_button_cpp::render(&swatch);
    QCOMPARE(image.pixelColor(10, 10).rgb(), QColor(0x41, 0x9F, 0xD9).rgb());
}

void TestColorPickerButton::filterColours_data()
{
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("lightness");
    QTest::newRow("desaturated") << -100 << 0;
    QTest::newRow("lighter") << 0 << 50;
    QTest::newRow("darker and duller") << -40 << -30;
}

void TestColorPickerButton::filterColours()
{
    QFETCH(int, saturation);
    QFETCH(int, lightness);
    const QColor color(0xD9, 0x41, 0x6A);
    ColorPickerButton swatch(color, nullptr);
    swatch.setSaturation(saturation);
    swatch.setLightness(lightness);
    // The expected colour comes from HslFilter with a hue shift of 0, so the test ties the swatch
    // to that filter and not to fixed numbers.
    const QColor expected = HslFilter(0, saturation, lightness).apply(color);
    QCOMPARE(swatch.fillColor().rgb(), expected.rgb());
    // The point (10, 3) lies above the dot area, which starts at y = 5, so it shows the fill
    // whether or not the swatch is checked.
    QCOMPARE(tst_color_picker_button_cpp::render(&swatch).pixelColor(10, 3).rgb(), expected.rgb());
}

void TestColorPickerButton::clicksKeepOneChecked()
{
    QWidget parent;
    auto* layout = new QHBoxLayout(&parent);
    // Both swatches have the same parent, which is what makes Qt treat them as one exclusive
    // group.
    auto* first = new ColorPickerButton(Qt::red, &parent);
    auto* second = new ColorPickerButton(Qt::green, &parent);
    layout->addWidget(first);
    layout->addWidget(second);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    // Attached when the second swatch is already checked. Another click must neither uncheck it
    // nor send toggled, or the group would end up with no choice.
    QSignalSpy toggled(second, &QAbstractButton::toggled);
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QCOMPARE(toggled.count(), 0);
}

void TestColorPickerButton::hoverAndPressDarken()
{
    const QColor color(0x41, 0x9F, 0xD9);
    ColorPickerButton swatch(color, nullptr);
    // Sets the hover state directly, so the result doesn't depend on where the mouse pointer is.
    swatch.setAttribute(Qt::WA_UnderMouse, true);
    QCOMPARE(swatch.fillColor().rgb(), color.darker(110).rgb());
    swatch.setDown(true);
    // Hover and press add up. darker(110) divides the brightness by 1.1, so the strongest channel
    // 0xD9 (217) goes to about 197 on hover and about 179 when also pressed.
    QCOMPARE(swatch.fillColor().rgb(), color.darker(110).darker(110).rgb());
    const QImage image = tst_color_picker_button_cpp::render(&swatch);
    QCOMPARE(image.pixelColor(10, 3).rgb(), color.darker(110).darker(110).rgb());
    // The rim is the fill made darker again.
    QCOMPARE(image.pixelColor(1, 10).rgb(), color.darker(110).darker(110).darker(140).rgb());
}

void TestColorPickerButton::dotWhileChecked()
{
    ColorPickerButton swatch(QColor(0x20, 0x30, 0x40), nullptr);
    swatch.setChecked(true);
    const QImage image = tst_color_picker_button_cpp::render(&swatch);
    // The dot fills (5, 5, 10, 10) of a 20 x 20 swatch.
    QCOMPARE(image.pixelColor(10, 10).rgb(), qRgb(255, 255, 255));
    // x = 7 is inside the dot, which spans 5 to 14, and y = 3 on the next line is outside it, so
    // the fill must still show there.
    QCOMPARE(image.pixelColor(7, 10).rgb(), qRgb(255, 255, 255));
    QCOMPARE(image.pixelColor(10, 3).rgb(), QColor(0x20, 0x30, 0x40).rgb());
    // An auto-exclusive swatch that is checked cannot be unchecked by itself.
    swatch.setChecked(false);
    QVERIFY(swatch.isChecked());
}

void TestColorPickerButton::gallery_data()
{
    rendering::addPaletteRows();
}

void TestColorPickerButton::gallery()
{
    QFETCH(bool, dark);
    MPalette palette;
    rendering::buildPalette(&palette, dark);
    QWidget window;
    rendering::fillWithPalette(&palette, &window);
    auto* grid = new QVBoxLayout(&window);
    const QList<QColor> tints = {QColor(0x41, 0x9F, 0xD9), QColor(0x34, 0xC7, 0x59), QColor(0xFF, 0x95, 0x00),
                                 QColor(0xFF, 0x3B, 0x30), QColor(0xAF, 0x52, 0xDE), QColor(0x8E, 0x8E, 0x93)};
    // Pairs of saturation and lightness, one for each row: unchanged, duller, lighter and darker.
    const QList<QPair<int, int>> filters = {{0, 0}, {-60, 0}, {0, 40}, {0, -40}};
    QList<ColorPickerButton*> firstRow;
    for (const auto& filter : filters) {
        // Each row has its own parent widget, so checking a swatch in one row doesn't affect the
        // other rows.
        auto* row = new QWidget(&window);
        auto* rowLayout = new QHBoxLayout(row);
        for (const QColor& tint : tints) {
            auto* swatch = new ColorPickerButton(tint, row);
            swatch->setSaturation(filter.first);
            swatch->setLightness(filter.second);
            rowLayout->addWidget(swatch);
            // Stops adding once there are as many swatches as tints, so the list holds the six
            // unfiltered ones of the first row.
            if (firstRow.size() < tints.size())
                firstRow.append(swatch);
        }
        rowLayout->addStretch();
        grid->addWidget(row);
    }
    firstRow.at(0)->setChecked(true);
    // In the first row, index 0 is checked, index 2 hovered, and index 3 hovered and pressed, so
    // the picture shows these states beside plain swatches.
    firstRow.at(2)->setAttribute(Qt::WA_UnderMouse, true);
    firstRow.at(3)->setAttribute(Qt::WA_UnderMouse, true);
    firstRow.at(3)->setDown(true);
    window.resize(260, window.sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(rendering::saveScreenshot(window.grab().toImage(), QStringLiteral("qtaux_widgets_middle_color_picker"), dark));
}

OC_TEST_MAIN(TestColorPickerButton)
#include "tst_ColorPickerButton.moc"
