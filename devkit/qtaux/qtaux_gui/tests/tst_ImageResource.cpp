/*
 * Checks how an ImageResource picks, decodes, scales and caches the variants behind one image
 * name. A DPI pair and a device pixel ratio become a percentage, the percentage selects a variant,
 * and the result carries the requested ratio. Most tests load the same pair, a red 10 × 8 image
 * and a blue 20 × 16 one, so size and colour tell which variant answered. No ImageResource is
 * shared between tests, so cached images and decode counts start fresh in each.
 */
#include "qtaux_gui/ImageResource.h"
#include "MessageCapture.h"

#include "OcTest.h"

class TestImageResource : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order; a slot ending in _data fills the table for its
    // namesake, which then runs once per row.
    void requiredScale_data();
    void requiredScale();
    void variantChoice_data();
    void variantChoice();
    void imageForDpi_data();
    void imageForDpi();
    void onlyALargerVariant();
    void onlyPickedVariantsAreDecoded();
    void cachePerDpi();
    void tiles();
    void checkedLoadOfAnOutsideName_data();
    void checkedLoadOfAnOutsideName();
    void variantNames();
};

namespace tst_image_resource {
// The plain name without a variant suffix: load() finds the variants from it, and loadImage()
// takes the suffix separately.
const QString pairName = QStringLiteral(":/image_resource_test/pair.png");
}
void TestImageResource::requiredScale_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("expected");
    QTest::newRow("96") << 96 << 96 << 1.0 << 100;
    QTest::newRow("120") << 120 << 120 << 1.0 << 125;
    QTest::newRow("96 at 1.5") << 96 << 96 << 1.5 << 150;
    // 144 / 96 × 1.25 = 1.875, and 187 is expected: the percentage is cut off, not rounded up to
    // 188.
    QTest::newRow("144 at 1.25") << 144 << 144 << 1.25 << 187;
    // The axes differ here, and the larger one sets the scale: 144 / 96 = 1.5, although the x axis
    // alone would give 100.
    QTest::newRow("larger axis") << 96 << 144 << 1.0 << 150;
}

void TestImageResource::requiredScale()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(double, ratio);
    QFETCH(int, expected);
    QCOMPARE(ImageResource::requiredScalePercent(DpiInfo(dpiX, dpiY, ratio)), expected);
}

void TestImageResource::variantChoice_data()
{
    // Variants 100 and 200: the remainder test decides between them.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("actual");
    QTest::newRow("100") << 96 << 1.0 << 100;
    QTest::newRow("125 keeps 100") << 120 << 1.0 << 100;
    // 150 lies exactly halfway between 100 and 200; the larger variant wins, so the image is later
    // shrunk rather than enlarged.
    QTest::newRow("150 takes 200 on a tie") << 96 << 1.5 << 200;
    QTest::newRow("175 takes 200") << 168 << 1.0 << 200;
    QTest::newRow("300 takes the last") << 96 << 3.0 << 200;
}

void TestImageResource::variantChoice()
{
    using namespace tst_image_resource;
    QFETCH(int, dpi);
    QFETCH(double, ratio);
    QFETCH(int, actual);
    ImageResource resource;
    QVERIFY(resource.load(pairName));
    QImage image;
    int actualPercent = 0;
    int requiredPercent = 0;
    QVERIFY(resource.choseBestFittingImage(DpiInfo(dpi, dpi, ratio), &image, &actualPercent, &requiredPercent));
    QCOMPARE(actualPercent, actual);
    QCOMPARE(requiredPercent, ImageResource::requiredScalePercent(DpiInfo(dpi, dpi, ratio)));
    // The chosen variant comes back in its stored size, 10 or 20 pixels wide; only image() scales
    // it to the required percentage.
    QCOMPARE(image.width(), actual == 100 ? 10 : 20);
    QCOMPARE(image.devicePixelRatio(), ratio);
}

void TestImageResource::imageForDpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("plain at 96") << 96 << 1.0 << QSize(10, 8) << QColor(Qt::red);
    // 10 × 1.25 = 12.5 is rounded up to 13, while 8 × 1.25 = 10 is exact.
    QTest::newRow("plain scaled by 1.25") << 120 << 1.0 << QSize(13, 10) << QColor(Qt::red);
    QTest::newRow("2x at ratio 2") << 96 << 2.0 << QSize(20, 16) << QColor(Qt::blue);
    // The required 150 % is taken from the 200 % variant: 150 / 200 = 0.75, so 20 × 16 becomes 15
    // × 12.
    QTest::newRow("2x scaled by 0.75 at ratio 1.5") << 96 << 1.5 << QSize(15, 12) << QColor(Qt::blue);
}

void TestImageResource::imageForDpi()
{
    using namespace tst_image_resource;
    QFETCH(int, dpi);
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    ImageResource resource;
    QVERIFY(resource.load(pairName));
    const QImage image = resource.image(DpiInfo(dpi, dpi, ratio));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.devicePixelRatio(), ratio);
    // The middle pixel lies away from the edges, where scaling could blend in something else, so
    // it still has the plain colour of its source variant.
    QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), color);
}

void TestImageResource::onlyALargerVariant()
{
    ImageResource resource;
    QVERIFY(resource.load(QStringLiteral(":/image_resource_test/only2x.png")));
    // With no 100 % variant to pick, the larger one has to be scaled down for the default DpiInfo
    // instead of being returned as it is.
    const QImage image = resource.image(DpiInfo());
    QCOMPARE(image.size(), QSize(10, 8));
    QCOMPARE(image.devicePixelRatio(), 1.0);
}

void TestImageResource::onlyPickedVariantsAreDecoded()
{
    using namespace tst_image_resource;
    ImageResource resource;
    QVERIFY(resource.load(pairName));
    // Loading only finds the variants; decoding waits until an image is asked for.
    QCOMPARE(resource.decodedVariantCount(), 0);
    QCOMPARE(resource.image(DpiInfo()).size(), QSize(10, 8));
    QCOMPARE(resource.decodedVariantCount(), 1);
    QCOMPARE(resource.image(DpiInfo(96, 96, 2.0)).size(), QSize(20, 16));
    QCOMPARE(resource.decodedVariantCount(), 2);
    // 125 % is a new size but is scaled from the 100 % variant decoded above, so the count stays
    // at 2.
    QCOMPARE(resource.image(DpiInfo(120, 120, 1.0)).size(), QSize(13, 10));
    QCOMPARE(resource.decodedVariantCount(), 2);
}

void TestImageResource::cachePerDpi()
{
    using namespace tst_image_resource;
    ImageResource resource;
    QVERIFY(resource.load(pairName));
    const QImage& first = resource.image(DpiInfo(120, 120, 1.0));
    // Images that share their data have equal cache keys, so an equal key later means the cached
    // image was returned and not scaled again.
    const qint64 key = first.cacheKey();
    QCOMPARE(resource.image(DpiInfo(120, 120, 1.0)).cacheKey(), key);
    // Only the ratio differs from the first request, so the cache has to tell entries apart by
    // ratio as well as by DPI.
    const QImage atRatio2 = resource.image(DpiInfo(120, 120, 2.0));
    QVERIFY(atRatio2.cacheKey() != key);
    QCOMPARE(atRatio2.devicePixelRatio(), 2.0);
    // The request for another ratio must not have pushed out the first entry.
    QCOMPARE(resource.image(DpiInfo(120, 120, 1.0)).cacheKey(), key);
}

void TestImageResource::tiles()
{
    using namespace tst_image_resource;
    ImageResource resource;
    QVERIFY(resource.load(pairName));
    // Here the columns come first and the rows second: 2, 1 cuts 10 × 8 into two tiles of 5 × 8.
    const QList<QImage> atRatio1 = resource.imageList(DpiInfo(), 2, 1);
    QCOMPARE(atRatio1.size(), 2);
    QCOMPARE(atRatio1[0].size(), QSize(5, 8));
    const QList<QImage> scaled = resource.imageList(DpiInfo(96, 96, 1.5), 2, 2);
    QCOMPARE(scaled.size(), 4);
    // Tiles are cut first and scaled afterwards: 10 × 0.75 = 7.5 gives 8. Scaling the whole image
    // to 15 × 12 first would leave only 7 whole pixels per tile.
    QCOMPARE(scaled[3].size(), QSize(8, 6)); // 10 × 8 tiles of the 2x variant, × 0.75
    QCOMPARE(scaled[3].devicePixelRatio(), 1.5);
    QCOMPARE(resource.imageList(DpiInfo(96, 96, 1.5), 2, 2).first().cacheKey(), scaled.first().cacheKey());
}

void TestImageResource::checkedLoadOfAnOutsideName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral(":/image_resource_test/flag-xx.png")
                             << QStringLiteral("No images found by fileName: :/image_resource_test/flag-xx.png");
    // The extension is checked before the search, so this name gets its own message although
    // pair.png exists.
    QTest::newRow("no extension") << QStringLiteral(":/image_resource_test/pair")
                                  << QStringLiteral("Wrong image fileName (file extension expected): "
                                                    ":/image_resource_test/pair");
    QTest::newRow("a file, not a resource") << QStringLiteral("/etc/hostname.png")
                                            << QStringLiteral("No images found by fileName: /etc/hostname.png");
}

void TestImageResource::checkedLoadOfAnOutsideName()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // The capture has to exist before tryLoad() so that it receives the warning.
    MessageCapture capture;
    ImageResource resource;
    QVERIFY(!resource.tryLoad(name));
    // A failed tryLoad() returns false and leaves the resource empty; it reports the name once, as
    // a warning.
    QVERIFY(resource.isEmpty());
    QCOMPARE(capture.messages().size(), 1);
    QCOMPARE(capture.messages().first().type, QtWarningMsg);
    QCOMPARE(capture.messages().first().text, message);
}

void TestImageResource::variantNames()
{
    using namespace tst_image_resource;
    // The suffix goes before the last dot, so the dot in the directory name is left alone.
    QCOMPARE(ImageResource::variantFileName(QStringLiteral(":/a.b/flag.png"), QStringLiteral("-@1.5x")),
             QStringLiteral(":/a.b/flag-@1.5x.png"));
    // loadImage() reads exactly the variant named; it returns a null image and does not fall back
    // to another variant.
    QVERIFY(ImageResource::loadImage(pairName, QStringLiteral("-@2.5x")).isNull());
    QCOMPARE(ImageResource::loadImage(pairName, QStringLiteral("-@2x")).size(), QSize(20, 16));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
OC_TEST_GUI_MAIN(TestImageResource)
#include "tst_ImageResource.moc"
