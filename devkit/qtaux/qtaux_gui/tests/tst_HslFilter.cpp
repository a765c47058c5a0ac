/*
 * Checks HslFilter, which shifts hue, saturation and lightness and can replace colours by a tint,
 * on single pixels, colours and whole images. The pixel table carries the exact integer
 * arithmetic, cut fractions included; the other tests show that the colour and image forms agree
 * with it and what happens to format, pixel ratio and alpha. A default-constructed filter is null
 * and leaves its input alone, which is not the same as a filter whose values are all zero.
 */
#include "qtaux_gui/HslFilter.h"

#include "OcTest.h"
#include <QColor>
#include <QImage>
#include <QTest>

class TestHslFilter : public QObject
{
    Q_OBJECT

private slots:
    void nullFilterChangesNothing();
    void pixel_data();
    void pixel();
    void colorFormsAgreeWithPixel();
    void image();
    void disabledLook_data();
    void disabledLook();
    void equalityAndHash();
};

void TestHslFilter::nullFilterChangesNothing()
{
    const HslFilter filter;
    QVERIFY(filter.isNull());
    QRgb pixel = qRgba(10, 20, 30, 40);
    filter.apply(&pixel);
    QCOMPARE(pixel, qRgba(10, 20, 30, 40));
    QCOMPARE(filter.apply(QColor(200, 100, 50, 25)), QColor(200, 100, 50, 25));

    // RGB16 is chosen because the null filter has to hand the image back in its own format; a
    // filter with a tint turns its input into ARGB32, as the image test shows.
    QImage image(3, 2, QImage::Format_RGB16);
    image.fill(QColor(255, 0, 0));
    const QImage result = filter.apply(image);
    QCOMPARE(result.format(), QImage::Format_RGB16);
    QCOMPARE(result, image);

    // A filter made from values is never null, even when it keeps colours.
    QVERIFY(!HslFilter(0, 0, 0).isNull());
}

void TestHslFilter::pixel_data()
{
    QTest::addColumn<HslFilter>("filter");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<QRgb>("expected");

    // The grey is the plain mean of the channels, 255 / 3 = 85, with no weighting by perceived
    // brightness.
    QTest::newRow("full desaturation gives the channel mean")
        << HslFilter(0, -100, 0) << qRgb(255, 0, 0) << qRgb(85, 85, 85);
    QTest::newRow("desaturation keeps the alpha")
        << HslFilter(0, -100, 0) << qRgba(255, 0, 0, 128) << qRgba(85, 85, 85, 128);
    // The mean is 60: 30 and 90 each go half the way, to 45 and 75, and 60 stays.
    QTest::newRow("half desaturation moves towards the mean")
        << HslFilter(0, -50, 0) << qRgb(30, 60, 90) << qRgb(45, 60, 75);
    QTest::newRow("saturation below -100 counts as -100")
        << HslFilter(0, -300, 0) << qRgb(255, 0, 0) << qRgb(85, 85, 85);
    // The alphas combine as a product divided by 256: 255 * 255 / 256 is cut to 254. Dividing by
    // 255 would keep 255, so code that tests for full opacity after a tint has to expect 254.
    QTest::newRow("opaque tint over opaque white leaves alpha 254")
        << HslFilter(0, 0, 0, QColor(0, 0, 0)) << qRgb(255, 255, 255) << qRgba(0, 0, 0, 254);
    QTest::newRow("tint of a transparent pixel stays transparent")
        << HslFilter(0, 0, 0, QColor(0, 0, 0)) << qRgba(255, 255, 255, 0) << qRgba(0, 0, 0, 0);
    // The tint replaces the colour outright, nothing of the 90s remains, and its alpha scales that
    // of the pixel: 200 * 128 / 256 = 100.
    QTest::newRow("translucent tint scales the alpha")
        << HslFilter(0, 0, 0, QColor(10, 20, 30, 128)) << qRgba(90, 90, 90, 200) << qRgba(10, 20, 30, 100);
    QTest::newRow("hue 180 turns red into cyan")
        << HslFilter(180, 0, 0) << qRgb(255, 0, 0) << qRgb(0, 255, 255);
    QTest::newRow("hue -180 turns red into cyan")
        << HslFilter(-180, 0, 0) << qRgb(255, 0, 0) << qRgb(0, 255, 255);
    // Hues wrap around the circle: 540 - 360 = 180.
    QTest::newRow("hue 540 acts as 180")
        << HslFilter(540, 0, 0) << qRgb(255, 0, 0) << qRgb(0, 255, 255);
    QTest::newRow("hue 120 turns red into green")
        << HslFilter(120, 0, 0) << qRgb(255, 0, 0) << qRgb(0, 255, 0);
    QTest::newRow("hue -120 turns red into blue")
        << HslFilter(-120, 0, 0) << qRgb(255, 0, 0) << qRgb(0, 0, 255);
    QTest::newRow("a grey has no hue to turn")
        << HslFilter(90, 0, 0) << qRgb(128, 128, 128) << qRgb(128, 128, 128);
    // At either end of the lightness range hue and saturation no longer matter, but the alpha of
    // 77 survives.
    QTest::newRow("lightness +100 gives white")
        << HslFilter(45, 30, 100) << qRgba(18, 52, 86, 77) << qRgba(255, 255, 255, 77);
    QTest::newRow("lightness -100 gives black")
        << HslFilter(-45, -30, -100) << qRgb(18, 52, 86) << qRgb(0, 0, 0);
    // Each channel moves half of its distance to 255, with the step cut: 32 + 223 / 2 = 32 + 111 =
    // 143.
    QTest::newRow("lightness +50 moves halfway to white")
        << HslFilter(0, 0, 50) << qRgb(32, 64, 96) << qRgb(143, 159, 175);
    QTest::newRow("lightness -50 moves halfway to black")
        << HslFilter(0, 0, -50) << qRgb(32, 64, 96) << qRgb(16, 32, 48);
    // The step is limited by the nearer end of the range: 50 is 50 above 0 and 200 is 55 below
    // 255, so both move by 50. The middle channel stays at 100.
    QTest::newRow("saturation moves the smallest down and the largest up")
        << HslFilter(0, 100, 0) << qRgb(50, 100, 200) << qRgb(0, 100, 250);
    QTest::newRow("saturation +50 moves by half the room")
        << HslFilter(0, 50, 0) << qRgb(50, 100, 200) << qRgb(25, 100, 225);
    // Two equal channels share the change: the single one moves the full 50 to 250, each of the
    // pair only 25.
    QTest::newRow("saturation moves a low pair by half")
        << HslFilter(0, 100, 0) << qRgb(50, 50, 200) << qRgb(25, 25, 250);
    QTest::newRow("saturation moves a high pair by half")
        << HslFilter(0, 100, 0) << qRgb(200, 50, 200) << qRgb(225, 0, 225);
    // The room is 51, so 200 becomes 251. Half of 51 is 25.5, cut to 25, and 51 - 25 = 26.
    QTest::newRow("half of an odd step is cut towards zero")
        << HslFilter(0, 100, 0) << qRgb(51, 51, 200) << qRgb(26, 26, 251);
    QTest::newRow("saturation leaves a grey unchanged")
        << HslFilter(0, 100, 0) << qRgb(119, 119, 119) << qRgb(119, 119, 119);
}

void TestHslFilter::pixel()
{
    QFETCH(HslFilter, filter);
    QFETCH(QRgb, input);
    QFETCH(QRgb, expected);
    QRgb pixel = input;
    filter.apply(&pixel);
    // QRgb is a plain unsigned integer; as a QColor a mismatch is reported as a colour.
    QCOMPARE(QColor::fromRgba(pixel), QColor::fromRgba(expected));
}

void TestHslFilter::colorFormsAgreeWithPixel()
{
    // Hue, saturation, lightness and a translucent tint are all set, so a form that drops one of
    // them has a chance to differ.
    const HslFilter filter(30, 40, -10, QColor(200, 10, 10, 200));
    const QColor input(12, 200, 99, 180);
    QRgb pixel = input.rgba();
    filter.apply(&pixel);
    QCOMPARE(filter.apply(input), QColor::fromRgba(pixel));
    QColor inPlace = input;
    filter.apply(&inPlace);
    QCOMPARE(inPlace, QColor::fromRgba(pixel));
}

void TestHslFilter::image()
{
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the background has to be filled before it can be
    // checked.
    image.fill(Qt::transparent);
    image.setPixelColor(1, 1, QColor(255, 0, 0));
    image.setDevicePixelRatio(1.5);

    const HslFilter filter(0, 0, 0, QColor(0, 0, 255));
    const QImage result = filter.apply(image);
    // The premultiplied input comes back as plain ARGB32, while size and pixel ratio carry over.
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(result.size(), image.size());
    QCOMPARE(result.devicePixelRatio(), 1.5);
    QCOMPARE(result.pixel(1, 1), qRgba(0, 0, 255, 254));
    // Only the alpha is checked, since the colour of a fully transparent pixel cannot be seen.
    QCOMPARE(qAlpha(result.pixel(0, 0)), 0);

    QImage inPlace = image;
    filter.apply(&inPlace);
    QCOMPARE(inPlace, result);
}

void TestHslFilter::disabledLook_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("expected");
    // Desaturated with lightness ±60, then lightness ∓20.
    QTest::newRow("red, light palette") << QColor(255, 0, 0) << false << QColor(150, 150, 150);
    // Both start from the mean 85. Light: 85 + 60% of 170 = 187, then minus 20% of 187, cut to 37,
    // gives 150. Dark: 85 - 51 = 34, then plus 20% of 221, cut to 44, gives 78.
    QTest::newRow("red, dark palette") << QColor(255, 0, 0) << true << QColor(78, 78, 78);
    // 0 + 60% of 255 = 153, minus 20% of that, cut to 30, gives 123; the alpha of 100 is kept.
    QTest::newRow("translucent black, light") << QColor(0, 0, 0, 100) << false << QColor(123, 123, 123, 100);
}

void TestHslFilter::disabledLook()
{
    QFETCH(QColor, color);
    QFETCH(bool, dark);
    QFETCH(QColor, expected);
    QCOMPARE(HslFilter::disabledColor(color, dark), expected);

    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(color);
    // The image form has to match the colour form for the same palette.
    const QImage result = HslFilter::disabledImage(image, dark);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(result.pixelColor(0, 0), expected);
}

void TestHslFilter::equalityAndHash()
{
    const HslFilter a(10, -20, 30, QColor(1, 2, 3));
    QCOMPARE(a, HslFilter(10, -20, 30, QColor(1, 2, 3)));
    QCOMPARE(a.hash(), HslFilter(10, -20, 30, QColor(1, 2, 3)).hash());
    QVERIFY(a != HslFilter(10, -20, 30, QColor(1, 2, 4)));
    QVERIFY(a != HslFilter(11, -20, 30, QColor(1, 2, 3)));
    // Null is a state of its own and takes part in equality, even though both filters leave a
    // colour's hue, saturation and lightness alone.
    QVERIFY(HslFilter(0, 0, 0) != HslFilter());
    // The null filter has the fixed hash 0.
    QCOMPARE(HslFilter().hash(), 0u);
    QCOMPARE(HslFilter(), HslFilter());
}

// QColor and QImage work without a GUI application, so none of these tests needs a screen.
OC_TEST_GUILESS_MAIN(TestHslFilter)
#include "tst_HslFilter.moc"
