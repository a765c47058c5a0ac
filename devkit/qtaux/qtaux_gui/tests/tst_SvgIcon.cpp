/*
 * Checks how SVG data becomes an SvgIcon and how that icon renders to images and QIcons. Two small
 * documents, one filled edge to edge and one with a clear margin, make the result of scaling and
 * placement readable from a few pixels. Loading tests cover good, bad and missing input together
 * with the messages logged. Rendering tests cover size, ratio and aspect mode, and then that
 * reused renderings stay independent of what callers do with them, also across threads.
 */
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIcon.h"

#include "OcTest.h"
#include <QFile>
#include <QFuture>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

namespace tst_svg_icon_cpp {

// A 20 × 10 document filled red, and a 16 × 16 black square.
const QByteArray redBanner =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
    "<rect width='20' height='10' fill='#ff0000'/></svg>";
// The square spans units 4 to 12 of the 16, so the centre is opaque and the corners stay
// transparent at any scale that keeps the proportions.
const QByteArray blackSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<rect x='4' y='4' width='8' height='8' fill='#000000'/></svg>";

// Compares the whole pixel with 0, so alpha must be 0 as well. Opaque black is 0xff000000 and does
// not count as blank.
bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != 0)
                return false;
        }
    }
    return true;
}

} // namespace tst_svg_icon_cpp

class TestSvgIcon : public QObject
{
    Q_OBJECT

private slots:
    void validDataIsKept();
    void invalidDataGivesNull_data();
    void invalidDataGivesNull();
    void fromFile();
    void missingFile();
    void loadKeepsTheIconOnFailure();
    void nullIconRendersBlank();
    void imageSizeAndRatio_data();
    void imageSizeAndRatio();
    void aspectRatioModes();
    void changedImageLeavesLaterRenderingsAlone();
    void equality();
    void toIcon();
    void rendersOnSeveralThreads();
    void repeatedDrawingsStayApart();
};

void TestSvgIcon::validDataIsKept()
{
    const SvgIcon icon = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.data(), tst_svg_icon_cpp::redBanner);
    QVERIFY(SvgIcon().isNull());
}

void TestSvgIcon::invalidDataGivesNull_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("not an image at all");
}

void TestSvgIcon::invalidDataGivesNull()
{
    QFETCH(QByteArray, data);
    // The expected text has to match the logged one character for character. A message that is
    // announced here but never logged fails the test, so this also checks that empty data is
    // reported.
    QTest::ignoreMessage(QtCriticalMsg, "Invaid svg data");
    const SvgIcon icon = SvgIcon::fromData(data);
    QVERIFY(icon.isNull());
}

void TestSvgIcon::fromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("square.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(tst_svg_icon_cpp::blackSquare);
    // Closing flushes the buffered bytes; fromFile() opens the path on its own and could otherwise
    // read an incomplete document.
    file.close();
    const SvgIcon icon = SvgIcon::fromFile(path);
    QCOMPARE(icon, SvgIcon::fromData(tst_svg_icon_cpp::blackSquare));
}

void TestSvgIcon::missingFile()
{
    const QString path = QStringLiteral("/nonexistent/missing.svg");
    // A missing file logs two messages, one for the path and one for the failed read. Both have to
    // arrive for the test to pass.
    QTest::ignoreMessage(QtCriticalMsg, "File does not exist: \"/nonexistent/missing.svg\" .");
    QTest::ignoreMessage(QtCriticalMsg, "Cannot read svg file: \"/nonexistent/missing.svg\"");
    QVERIFY(SvgIcon::fromFile(path).isNull());
}

void TestSvgIcon::loadKeepsTheIconOnFailure()
{
    SvgIcon icon = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("File does not exist:.*"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot read svg file:.*"));
    QVERIFY(!icon.load(QStringLiteral("/nonexistent/missing.svg")));
    QCOMPARE(icon.data(), tst_svg_icon_cpp::redBanner);
    // Rendering as well as comparing data() shows that the failed load left the drawing usable,
    // not just the stored bytes.
    QCOMPARE(icon.toImage(QSize(20, 10), Qt::IgnoreAspectRatio).pixel(10, 5), qRgb(255, 0, 0));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("square.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(tst_svg_icon_cpp::blackSquare);
    file.close();
    // The same object is loaded again, so a successful load replaces the earlier document, and the
    // failure before it has no lasting effect.
    QVERIFY(icon.load(file.fileName()));
    QCOMPARE(icon.data(), tst_svg_icon_cpp::blackSquare);
}

void TestSvgIcon::nullIconRendersBlank()
{
    // A null icon still returns an image of the requested size at ratio 1, so callers can paint
    // the result without a check, but it logs a message.
    QTest::ignoreMessage(QtCriticalMsg, "Cannot render svg. Blank QImage will be returned.");
    const QImage image = SvgIcon().toImage(QSize(20, 10), Qt::KeepAspectRatio);
    QCOMPARE(image.size(), QSize(20, 10));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(tst_svg_icon_cpp::isBlank(image));
}

void TestSvgIcon::imageSizeAndRatio_data()
{
    QTest::addColumn<QSizeF>("logicalSize");
    QTest::addColumn<DpiInfo>("dpi");
    QTest::addColumn<QSize>("pixelSize");
    // Pixel size is logical size × DPI / 96 × ratio, worked out for each axis. At 144 DPI and
    // ratio 1.5, 16 becomes 16 × 1.5 × 1.5 = 36.
    QTest::newRow("96 DPI, ratio 1") << QSizeF(16, 16) << DpiInfo(96, 96, 1.0) << QSize(16, 16);
    QTest::newRow("96 DPI, ratio 1.25") << QSizeF(16, 16) << DpiInfo(96, 96, 1.25) << QSize(20, 20);
    QTest::newRow("96 DPI, ratio 1.5") << QSizeF(16, 16) << DpiInfo(96, 96, 1.5) << QSize(24, 24);
    QTest::newRow("96 DPI, ratio 2") << QSizeF(16, 16) << DpiInfo(96, 96, 2.0) << QSize(32, 32);
    QTest::newRow("120 DPI, ratio 1") << QSizeF(16, 16) << DpiInfo(120, 120, 1.0) << QSize(20, 20);
    QTest::newRow("144 DPI, ratio 1") << QSizeF(16, 16) << DpiInfo(144, 144, 1.0) << QSize(24, 24);
    QTest::newRow("192 DPI, ratio 1") << QSizeF(16, 16) << DpiInfo(192, 192, 1.0) << QSize(32, 32);
    QTest::newRow("144 DPI, ratio 1.5") << QSizeF(16, 16) << DpiInfo(144, 144, 1.5) << QSize(36, 36);
    QTest::newRow("120 DPI, ratio 1.25") << QSizeF(16, 16) << DpiInfo(120, 120, 1.25) << QSize(25, 25);
    // The height is 10 × 1.25 = 12.5, and the half goes up to 13.
    QTest::newRow("12.5 rounds up") << QSizeF(16, 10) << DpiInfo(96, 96, 1.25) << QSize(20, 13);
    // Only the horizontal DPI is raised: 10 × 144 / 96 = 15 across, while 10 × 96 / 96 = 10 down.
    QTest::newRow("axes scale apart") << QSizeF(10, 10) << DpiInfo(144, 96, 1.0) << QSize(15, 10);
}

void TestSvgIcon::imageSizeAndRatio()
{
    QFETCH(QSizeF, logicalSize);
    QFETCH(DpiInfo, dpi);
    QFETCH(QSize, pixelSize);
    const QImage image = SvgIcon::fromData(tst_svg_icon_cpp::blackSquare).toImage(logicalSize, dpi, Qt::KeepAspectRatio);
    QCOMPARE(image.size(), pixelSize);
    // The image carries the device ratio alone, without the DPI factor. 36 pixels at ratio 1.5
    // therefore measure 24 logical units, not 16.
    QCOMPARE(image.devicePixelRatio(), dpi.devicePixelRatio());
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The square's centre is black, the corner transparent.
    QCOMPARE(image.pixel(pixelSize.width() / 2, pixelSize.height() / 2), qRgb(0, 0, 0));
    // Alpha and colour must both be 0. The unsigned literal matches the type of QRgb, which
    // QCOMPARE needs to compare the two.
    QCOMPARE(image.pixel(0, 0), 0u);
}

void TestSvgIcon::aspectRatioModes()
{
    const SvgIcon banner = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    const QImage kept = banner.toImage(QSize(20, 20), Qt::KeepAspectRatio);
    QCOMPARE(kept.size(), QSize(20, 20));
    QCOMPARE(kept.devicePixelRatio(), 1.0);
    // Centred: transparent above and below the 20 × 10 drawing.
    QCOMPARE(kept.pixel(10, 2), 0u);
    QCOMPARE(kept.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(kept.pixel(10, 17), 0u);

    const QImage stretched = banner.toImage(QSize(20, 20), Qt::IgnoreAspectRatio);
    QCOMPARE(stretched.pixel(10, 2), qRgb(255, 0, 0));
    QCOMPARE(stretched.pixel(10, 17), qRgb(255, 0, 0));
}

void TestSvgIcon::changedImageLeavesLaterRenderingsAlone()
{
    // Renderings of one drawing at one size are shared; a caller's change stays its own.
    const SvgIcon square = SvgIcon::fromData(tst_svg_icon_cpp::blackSquare);
    QImage first = square.toImage(QSize(16, 16), Qt::KeepAspectRatio);
    // copy() is a deep copy, so the reference shares no pixels with the image that is painted over
    // next.
    const QImage original = first.copy();
    first.fill(Qt::green);
    QImage second = square.toImage(QSize(16, 16), Qt::KeepAspectRatio);
    QCOMPARE(second, original);
    // The ratio is stored beside the pixels, so changing it is a second way to alter a shared
    // image, apart from fill().
    second.setDevicePixelRatio(2);
    QCOMPARE(square.toImage(QSize(16, 16), Qt::KeepAspectRatio).devicePixelRatio(), 1.0);
    QCOMPARE(square.toImage(QSize(16, 16), Qt::KeepAspectRatio), original);
}

void TestSvgIcon::equality()
{
    const SvgIcon a = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    const SvgIcon copy = a;
    QCOMPARE(copy, a);
    // Equality follows the document: an icon built separately from equal bytes equals the first
    // one, just as a copy does.
    QCOMPARE(SvgIcon::fromData(QByteArray(tst_svg_icon_cpp::redBanner)), a);
    QVERIFY(a != SvgIcon::fromData(tst_svg_icon_cpp::blackSquare));
    QVERIFY(a != SvgIcon());
    // Two null icons are equal, while a null icon differs from one with a drawing.
    QCOMPARE(SvgIcon(), SvgIcon());
}

void TestSvgIcon::toIcon()
{
    // A null icon gives a null QIcon rather than one that paints blanks. A null palette pointer is
    // accepted in both calls.
    QVERIFY(SvgIcon().toIcon(nullptr).isNull());
    const QIcon icon = SvgIcon::fromData(tst_svg_icon_cpp::blackSquare).toIcon(nullptr);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

void TestSvgIcon::rendersOnSeveralThreads()
{
    const SvgIcon icon = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    const QImage expected = icon.toImage(QSize(40, 20), Qt::KeepAspectRatio);
    QList<QFuture<QImage>> futures;
    for (int i = 0; i < 8; ++i) {
        // Each task captures the icon by value and copies it again, so copying and rendering can
        // both overlap between threads. All tasks are queued before the first result is awaited;
        // waiting inside this loop would run them one after another.
        futures.append(QtConcurrent::run([icon] {
            const SvgIcon copy = icon;
            return copy.toImage(QSize(40, 20), Qt::KeepAspectRatio);
        }));
    }
    for (QFuture<QImage>& future : futures)
        QCOMPARE(future.result(), expected);
}

void TestSvgIcon::repeatedDrawingsStayApart()
{
    // Drawings are kept for reuse: each icon, size and mode keeps its own,
    // and a caller painting on its copy changes no later drawing.
    const SvgIcon banner = SvgIcon::fromData(tst_svg_icon_cpp::redBanner);
    const SvgIcon square = SvgIcon::fromData(tst_svg_icon_cpp::blackSquare);
    // The second round repeats the same requests after the first has painted over its copy. A kept
    // drawing that shared pixels with red would come back green here.
    for (int round = 0; round < 2; ++round) {
        QImage red = banner.toImage(QSize(20, 10), Qt::IgnoreAspectRatio);
        QCOMPARE(red.size(), QSize(20, 10));
        QCOMPARE(red.pixel(10, 5), qRgb(255, 0, 0));
        red.fill(Qt::green);
        const QImage black = square.toImage(QSize(20, 10), Qt::IgnoreAspectRatio);
        // Stretched to 20 × 10, the black square covers about x 5 to 15 and y 2.5 to 7.5. The
        // centre is black and the corner clear, unlike the banner at the same size and mode.
        QCOMPARE(black.pixel(10, 5), qRgb(0, 0, 0));
        QCOMPARE(black.pixel(0, 0), 0u);
        QCOMPARE(banner.toImage(QSize(40, 20), Qt::IgnoreAspectRatio).size(), QSize(40, 20));
        // Kept to its aspect ratio, the banner fills only the middle rows of a square.
        const QImage kept = banner.toImage(QSize(20, 20), Qt::KeepAspectRatio);
        QCOMPARE(kept.pixel(10, 0), 0u);
        // Same icon and size as the line above but another mode: row 0 is clear when the aspect
        // ratio is kept and red when it is stretched.
        QCOMPARE(banner.toImage(QSize(20, 20), Qt::IgnoreAspectRatio).pixel(10, 0), qRgb(255, 0, 0));
    }
}

OC_TEST_GUI_MAIN(TestSvgIcon)
#include "tst_SvgIcon.moc"
