/*
 * Checks the free-standing image helpers: splitting, text rendering, trimming, rounding, fading,
 * framing, cropping and PNG conversion. The tests paint small images with known pixels, pass them
 * through one helper and look at the size, the device pixel ratio and single pixels at the
 * borders. Expected positions are in device pixels, even where the ratio is 2. Empty or unusable
 * input is expected to give a null image, an empty rectangle or an empty list or byte array.
 */
#include "qtaux_gui/ImageUtil.h"
#include "MessageCapture.h"

#include <QBuffer>
#include <QPainter>
#include "OcTest.h"

class TestImageUtil : public QObject
{
    Q_OBJECT

private slots:
    void splitDropsRemainders();
    void textLineHasTheExactHeight();
    void textLineLooksLikeTheTextDrawnLargeAndScaledDown();
    void textLineRefusesANegativeHeight();
    void textLineDrawnAgainIsKept_data();
    void textLineDrawnAgainIsKept();
    void contentRectFindsTheDrawnPixels_data();
    void contentRectFindsTheDrawnPixels();
    void roundedCorners();
    void opacityAndMargins();
    void cropping_data();
    void cropping();
    void pngRoundTripAndFailure();
};

namespace tst_image_util {
QImage blank(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    // A new QImage has uninitialised pixels; filling it with 0 makes every pixel transparent,
    // which the content and alpha checks rely on.
    QImage image(width, height, format);
    image.fill(0);
    return image;
}

QImage filled(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}
} // namespace tst_image_util
void TestImageUtil::splitDropsRemainders()
{
    using namespace tst_image_util;
    // Here the rows come first and the columns second: 50 / 2 = 25 high and 100 / 3 = 33 wide,
    // which leaves the last pixel column in no tile.
    QImage image = blank(100, 50);
    image.setPixelColor(66, 25, Qt::green); // first pixel of the last tile
    const QList<QImage> tiles = ImageUtil::splitImage(image, 2, 3);
    QCOMPARE(tiles.size(), 6);
    for (const QImage& tile : tiles)
        QCOMPARE(tile.size(), QSize(33, 25));
    // Tiles run row by row: index 5 is row 1, column 2, whose origin is (66, 25), the green pixel.
    QCOMPARE(tiles[5].pixelColor(0, 0), QColor(Qt::green));
    // Tile 4 covers x from 33 to 65, so its last column lies directly left of the green pixel. An
    // offset that was one too large would show green here.
    QCOMPARE(tiles[4].pixelColor(32, 0).alpha(), 0);
    QVERIFY(ImageUtil::splitImage(image, 0, 3).isEmpty());
}

void TestImageUtil::textLineHasTheExactHeight()
{
    QFont font(QStringLiteral("Noto Sans"));
    for (int height : {8, 16, 34}) {
        const QImage image = ImageUtil::textLineToImage(QStringLiteral("12"), font, Qt::black, height);
        QCOMPARE(image.height(), height);
        QVERIFY(image.width() > 0);
        QVERIFY(image.width() < 3 * height); // trimmed: two digits, not a wide box
        // contentRect() gives an empty rectangle for formats other than ARGB32_Premultiplied, so
        // without the conversion this could fail for an image that has ink.
        QVERIFY(!ImageUtil::contentRect(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)).isEmpty());
    }
    QVERIFY(ImageUtil::textLineToImage(QString(), font, Qt::black, 16).isNull());

    const QImage text = ImageUtil::textToImage(QStringLiteral("Ag"), font, Qt::black, 2.0);
    QCOMPARE(text.devicePixelRatio(), 2.0);
    QCOMPARE(text.format(), QImage::Format_ARGB32_Premultiplied);
}

// The outline is filled where the glyphs are: the line looks like the same
// text drawn at four times the height and scaled down (glyph rendering and
// filtering aside).
void TestImageUtil::textLineLooksLikeTheTextDrawnLargeAndScaledDown()
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setWeight(QFont::DemiBold);
    for (const QString& text : {QStringLiteral("8"), QStringLiteral("1047"), QStringLiteral("VIP")}) {
        const int height = 24;
        const QImage line = ImageUtil::textLineToImage(text, font, Qt::black, height);
        QFont large = font;
        // 4 × 24 = 96 pixels of font size; the smooth scaling down averages the glyph edges into
        // partial alpha values comparable to those of the line.
        large.setPixelSize(4 * height);
        const QImage reference =
            ImageUtil::textToTrimmedImage(text, large, Qt::black).scaledToHeight(height, Qt::SmoothTransformation);
        // Both widths come from rounding, so they may differ by one pixel; the sum below covers
        // only the columns both images have.
        QVERIFY2(qAbs(line.width() - reference.width()) <= 1, qPrintable(text));
        const int width = qMin(line.width(), reference.width());
        qint64 difference = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                difference += qAbs(qAlpha(line.pixel(x, y)) - qAlpha(reference.pixel(x, y)));
        }
        // On average within a tenth of full ink per pixel.
        QVERIFY2(difference < qint64(width) * height * 255 / 10, qPrintable(text));
    }
}

// A line asked for again comes from what this thread drew before; a line
// that differs in any of text, font, colour and height is drawn anew.
void TestImageUtil::textLineDrawnAgainIsKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("height");
    QFont font(QStringLiteral("Noto Sans"));
    QFont bold = font;
    bold.setWeight(QFont::Black);
    // Each row differs from the reference line (72, plain, black, 16) in exactly one property, so
    // a cache that ignored that property would return the wrong image for it.
    QTest::newRow("text") << QStringLiteral("73") << font << QColor(Qt::black) << 16;
    QTest::newRow("font") << QStringLiteral("72") << bold << QColor(Qt::black) << 16;
    QTest::newRow("colour") << QStringLiteral("72") << font << QColor(Qt::red) << 16;
    QTest::newRow("height") << QStringLiteral("72") << font << QColor(Qt::black) << 17;
}

void TestImageUtil::textLineDrawnAgainIsKept()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QColor, color);
    QFETCH(int, height);
    const QFont plain(QStringLiteral("Noto Sans"));
    const QImage first = ImageUtil::textLineToImage(QStringLiteral("72"), plain, Qt::black, 16);
    // Equal cache keys mean shared image data; a line drawn anew would have the same pixels but
    // another key.
    QCOMPARE(ImageUtil::textLineToImage(QStringLiteral("72"), plain, Qt::black, 16).cacheKey(), first.cacheKey());

    const QImage other = ImageUtil::textLineToImage(text, font, color, height);
    // This compares pixels, not cache keys, so it shows that the changed property really reached
    // the drawing.
    QVERIFY(other != first);
    QCOMPARE(other.height(), height);
    QCOMPARE(ImageUtil::textLineToImage(text, font, color, height).cacheKey(), other.cacheKey());
    // Edge pixels are only partly covered, so the colour is read from the pixel with the most ink.
    QRgb ink = 0; // the most opaque pixel
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            if (qAlpha(other.pixel(x, y)) > qAlpha(ink))
                ink = other.pixel(x, y);
        }
    }
    QVERIFY(qAlpha(ink) > 128);
    // Red ink has more red than green; black has equal amounts, so the left side is false, as the
    // right side is for every row but the red one.
    QCOMPARE(qRed(ink) > qGreen(ink), color == Qt::red);
}

void TestImageUtil::textLineRefusesANegativeHeight()
{
    MessageCapture capture;
    // A negative height gives a null image and one warning, unlike the empty text above, for which
    // only the null image is checked.
    QVERIFY(ImageUtil::textLineToImage(QStringLiteral("1"), QFont(), Qt::black, -3).isNull());
    QCOMPARE(capture.messages().size(), 1);
    QCOMPARE(capture.messages().first().type, QtWarningMsg);
    QCOMPARE(capture.messages().first().text, QStringLiteral("Wrong imageHeight: -3"));
}

void TestImageUtil::contentRectFindsTheDrawnPixels_data()
{
    using namespace tst_image_util;
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("transparent") << blank(20, 10) << QRect();
    QImage other = blank(20, 10, QImage::Format_ARGB32);
    other.fill(Qt::red);
    // Every pixel is opaque, yet the expected rectangle is empty: only ARGB32_Premultiplied is
    // scanned. trimmed() follows suit and returns a null image, so callers have to convert first.
    QTest::newRow("other format") << other << QRect();
    QTest::newRow("null") << QImage() << QRect();
    QImage dot = blank(20, 10);
    dot.setPixelColor(7, 3, Qt::blue);
    QTest::newRow("one pixel") << dot << QRect(7, 3, 1, 1);
    QImage corners = blank(20, 10);
    corners.setPixelColor(2, 9, Qt::blue);
    corners.setPixelColor(19, 1, Qt::blue);
    // The left and bottom edges come from one pixel, the top and right edges from the other. A
    // QRect made from two points includes both, so this one is 18 × 9.
    QTest::newRow("two corners") << corners << QRect(QPoint(2, 1), QPoint(19, 9));
    QTest::newRow("full") << filled(5, 4) << QRect(0, 0, 5, 4);
}

void TestImageUtil::contentRectFindsTheDrawnPixels()
{
    QFETCH(QImage, image);
    QFETCH(QRect, expected);
    QCOMPARE(ImageUtil::contentRect(image), expected);
    const QImage trimmed = ImageUtil::trimmed(image);
    QCOMPARE(trimmed.isNull(), expected.isEmpty());
    if (!expected.isEmpty())
        QCOMPARE(trimmed.size(), expected.size());
}

void TestImageUtil::roundedCorners()
{
    using namespace tst_image_util;
    QImage source = filled(40, 20);
    source.setDevicePixelRatio(2);
    // The radius is far too large and is limited to half the height, 10 pixels, which turns the
    // short sides into half circles.
    const QImage pill = ImageUtil::withRoundedCorners(source, 1000);
    QCOMPARE(pill.size(), QSize(40, 20));
    QCOMPARE(pill.devicePixelRatio(), 2.0);
    QCOMPARE(pill.pixelColor(0, 0).alpha(), 0); // corner cut away
    QCOMPARE(pill.pixelColor(1, 10).alpha(), 255); // round end reaches the edge at the middle
    QCOMPARE(pill.pixelColor(20, 0).alpha(), 255); // straight top between the ends
    // The left half circle is centred on (10, 10) with radius 10. The nearest corner of this
    // pixel, (4, 2), is √(36 + 64) = 10 away, so the pixel only touches the circle and gets no
    // ink.
    QCOMPARE(pill.pixelColor(3, 1).alpha(), 0); // inside the bounding box, outside the half circle

    const QImage square = ImageUtil::withRoundedCorners(filled(10, 10), 0);
    QCOMPARE(square.pixelColor(0, 0).alpha(), 255);
    QCOMPARE(square.pixelColor(9, 9).alpha(), 255);
    QVERIFY(ImageUtil::withRoundedCorners(QImage(), 3).isNull());
}

void TestImageUtil::opacityAndMargins()
{
    using namespace tst_image_util;
    QImage source = filled(4, 3, Qt::white);
    source.setDevicePixelRatio(2);
    const QImage faded = ImageUtil::withOpacity(source, 0.5);
    QCOMPARE(faded.size(), QSize(4, 3));
    QCOMPARE(faded.devicePixelRatio(), 2.0);
    // 255 × 0.5 = 127.5 can end up as 127 or 128, hence the tolerance.
    QVERIFY(qAbs(faded.pixelColor(1, 1).alpha() - 128) <= 1);

    const QImage framed = ImageUtil::withMargins(source, QMargins(1, 2, 3, 4));
    // Margins count in device pixels and are not multiplied by the ratio: 1 + 4 + 3 = 8 wide and 2
    // + 3 + 4 = 9 high.
    QCOMPARE(framed.size(), QSize(8, 9));
    QCOMPARE(framed.devicePixelRatio(), 2.0);
    QCOMPARE(framed.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(framed.pixelColor(1, 2), QColor(Qt::white));
    // The source fills x 1 to 4 and y 2 to 4, so this is its last pixel and (5, 4) is already
    // margin.
    QCOMPARE(framed.pixelColor(4, 4), QColor(Qt::white));
    QCOMPARE(framed.pixelColor(5, 4).alpha(), 0);
    QCOMPARE(ImageUtil::withMargins(source, 2).size(), QSize(8, 7));
}

void TestImageUtil::cropping_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("expected"); // the kept part
    // The ratio is width / height. The full width stays, the height becomes 100 / 2 = 50, and the
    // 50 spare rows are split evenly, so the part starts at y = 25.
    QTest::newRow("wider wanted") << QSize(100, 100) << 2.0 << QRect(0, 25, 100, 50);
    QTest::newRow("taller wanted") << QSize(100, 50) << 1.0 << QRect(25, 0, 50, 50);
    QTest::newRow("same ratio") << QSize(100, 50) << 2.0 << QRect(0, 0, 100, 50);
}

void TestImageUtil::cropping()
{
    using namespace tst_image_util;
    QFETCH(QSize, source);
    QFETCH(double, ratio);
    QFETCH(QRect, expected);
    QImage image = blank(source.width(), source.height());
    // The marker sits on the first pixel that should be kept; it lands at (0, 0) only if the crop
    // offset is exact.
    image.setPixelColor(expected.topLeft(), Qt::red);
    const QImage cropped = ImageUtil::croppedToAspectRatio(image, ratio);
    QCOMPARE(cropped.size(), expected.size());
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));

    const QImage scaled = ImageUtil::croppedAndScaled(image, QSize(20, qRound(20 / ratio)));
    QCOMPARE(scaled.size(), QSize(20, qRound(20 / ratio)));
    QVERIFY(ImageUtil::croppedAndScaled(image, QSize(0, 5)).isNull());
    QVERIFY(ImageUtil::croppedAndScaled(QImage(), QSize(5, 5)).isNull());
}

void TestImageUtil::pngRoundTripAndFailure()
{
    using namespace tst_image_util;
    QVERIFY(ImageUtil::toPngData(QImage()).isEmpty());
    const QImage source = filled(6, 5, Qt::blue);
    const QByteArray png = ImageUtil::toPngData(source);
    // The PNG signature starts with byte 0x89; the escape ends before the P because P is not a hex
    // digit.
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage back = ImageUtil::loadImageFromData(png, "png");
    QCOMPARE(back.size(), QSize(6, 5));
    // PNG is lossless, so the colour can be compared exactly.
    QCOMPARE(back.pixelColor(3, 3), QColor(Qt::blue));
    // Without a format name the type has to be recognised from the data itself.
    QCOMPARE(ImageUtil::loadImageFromData(png, QByteArray()).size(), QSize(6, 5));
    QVERIFY(ImageUtil::loadImageFromData("garbage", QByteArray()).isNull());
}

OC_TEST_GUI_MAIN(TestImageUtil)
#include "tst_ImageUtil.moc"
