/*
 * Checks the icon engine that draws an SVG document in the colours of an MPalette. Black drawings
 * are expected in the palette's text colour, with their alpha as a mask, and coloured ones exactly
 * as drawn. Most rendering tests compare the engine's pixmap with a plain SvgIcon rendering from
 * sourceImage(), passed through verifyTinted() when a tint is due. The rest covers sizes, keys,
 * cloning, invalid documents, unsupported calls and the lifetime of the palette, which the engine
 * uses but does not own.
 */
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_gui/SvgIconEngine.h"

#include "OcTest.h"
#include <QBuffer>
#include <QDataStream>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace tst_svg_icon_engine_cpp {

// A glyph-like drawing: a black square with a translucent black frame.
const QByteArray blackGlyph =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<rect x='1' y='1' width='14' height='14' fill='none' stroke='#000000' stroke-opacity='0.5' stroke-width='2'/>"
    "<rect x='5' y='5' width='6' height='6' fill='#000000'/></svg>";
// The fill is not black, so this drawing has to keep its own colour in each icon mode.
const QByteArray redDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<circle cx='8' cy='8' r='6' fill='#ff0000'/></svg>";
// The 5:4 shape does not fit a square evenly, which exposes the rounding in actualSize().
const QByteArray wideDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='512' viewBox='0 0 640 512'>"
    "<rect width='640' height='512' fill='#000000'/></svg>";

// Builds a new engine for each call, so nothing that an earlier rendering settled can influence
// the result.
QImage render(const QByteArray& svg, MPalette* palette, QIcon::Mode mode, const QSize& size = QSize(16, 16))
{
    SvgIconEngine engine(svg, palette);
    return engine.pixmap(size, mode, QIcon::Off).toImage();
}

// Every pixel has the colour's RGB, and its alpha is the source alpha scaled
// by the colour's; compared premultiplied, as a pixmap keeps its pixels.
void verifyTinted(const QImage& tinted, const QImage& source, const QColor& color)
{
    QCOMPARE(tinted.size(), source.size());
    // For this format pixel() returns the stored premultiplied value, which is what qPremultiply()
    // yields below.
    const QImage actual = tinted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int visible = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Dividing by 256 rather than 255 means that even an opaque tint lowers alpha
            // slightly: 255 × 255 / 256 = 254. The integer order, multiply and then divide, has to
            // match the engine's for exact equality.
            const int alpha = qAlpha(source.pixel(x, y)) * color.alpha() / 256;
            const QRgb expected = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
            QCOMPARE(QColor::fromRgba(actual.pixel(x, y)), QColor::fromRgba(expected));
            if (alpha > 0)
                ++visible;
        }
    }
    // Without this count, a fully transparent result compared with a transparent source would
    // pass. A failed check returns from this helper only, so the calling test runs on, though it
    // is recorded as failed.
    QVERIFY(visible > 0);
}

QImage sourceImage(const QByteArray& svg, const QSize& size = QSize(16, 16))
{
    // Renders through SvgIcon alone, without a palette, to get the untinted reference. The fixed
    // format lets coloredDrawingIsShownAsDrawn() compare whole images.
    return SvgIcon::fromData(svg).toImage(size, Qt::KeepAspectRatio).convertToFormat(QImage::Format_ARGB32);
}

} // namespace tst_svg_icon_engine_cpp

class TestSvgIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void tintByMode_data();
    void tintByMode();
    void tintFollowsPaletteRebuild();
    void coloredDrawingIsShownAsDrawn_data();
    void coloredDrawingIsShownAsDrawn();
    void clonesShareTheDecision();
    void sizesAndScales_data();
    void sizesAndScales();
    void paintUsesTheDeviceRatio();
    void actualSize_data();
    void actualSize();
    void key();
    void invalidDocument();
    void unsupportedOperations();
    void destroyedPaletteFallsBackToTheApplications();
};

void TestSvgIconEngine::tintByMode_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("mode");
    QTest::newRow("light, normal") << false << int(QIcon::Normal);
    QTest::newRow("light, active") << false << int(QIcon::Active);
    QTest::newRow("light, disabled") << false << int(QIcon::Disabled);
    QTest::newRow("light, selected") << false << int(QIcon::Selected);
    QTest::newRow("dark, normal") << true << int(QIcon::Normal);
    QTest::newRow("dark, disabled") << true << int(QIcon::Disabled);
    QTest::newRow("dark, selected") << true << int(QIcon::Selected);
}

void TestSvgIconEngine::tintByMode()
{
    using namespace tst_svg_icon_engine_cpp;
    QFETCH(bool, dark);
    QFETCH(int, mode);
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    const auto iconMode = QIcon::Mode(mode);
    // Disabled takes text(2), Selected the highlighted text colour, and the other modes text(0),
    // so Active looks the same as Normal.
    const QColor expected = iconMode == QIcon::Disabled ? palette.text(2)
        : iconMode == QIcon::Selected                   ? palette.qPalette().color(QPalette::HighlightedText)
                                                        : palette.text(0);
    verifyTinted(render(blackGlyph, &palette, iconMode), sourceImage(blackGlyph), expected);
}

void TestSvgIconEngine::tintFollowsPaletteRebuild()
{
    using namespace tst_svg_icon_engine_cpp;
    MPalette palette;
    // One QIcon is kept through all the rebuilds. The colour has to be looked up when a pixmap is
    // requested; a tint stored at creation would stay black.
    const QIcon icon = SvgIcon::fromData(blackGlyph).toIcon(&palette);
    verifyTinted(icon.pixmap(QSize(16, 16)).toImage(), sourceImage(blackGlyph), QColor(0, 0, 0));
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    verifyTinted(icon.pixmap(QSize(16, 16)).toImage(), sourceImage(blackGlyph), QColor(255, 255, 255));
    verifyTinted(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(), sourceImage(blackGlyph), palette.text(2));
    // Going back to light shows that a pixmap made for the dark palette is not handed out again.
    palette.buildLight(QColor(0x80, 0x80, 0x80));
    verifyTinted(icon.pixmap(QSize(16, 16)).toImage(), sourceImage(blackGlyph), QColor(0, 0, 0));
}

void TestSvgIconEngine::coloredDrawingIsShownAsDrawn_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << int(QIcon::Normal);
    QTest::newRow("active") << int(QIcon::Active);
    QTest::newRow("disabled") << int(QIcon::Disabled);
    QTest::newRow("selected") << int(QIcon::Selected);
}

void TestSvgIconEngine::coloredDrawingIsShownAsDrawn()
{
    using namespace tst_svg_icon_engine_cpp;
    QFETCH(int, mode);
    MPalette palette;
    // With a dark palette the text colour is white, so a wrongly tinted red circle would differ
    // clearly from the source. The Disabled row shows that it is not greyed either.
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    const QImage image = render(redDrawing, &palette, QIcon::Mode(mode));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), sourceImage(redDrawing));
}

void TestSvgIconEngine::clonesShareTheDecision()
{
    using namespace tst_svg_icon_engine_cpp;
    MPalette palette;
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    SvgIconEngine engine(blackGlyph, &palette);
    // clone() returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<QIconEngine> clone(engine.clone());
    QCOMPARE(clone->key(), engine.key());
    // The first rendering, through the clone, decides for both.
    verifyTinted(clone->pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).toImage(), sourceImage(blackGlyph), Qt::white);
    // 8 × 8 at scale 2 gives 16 × 16 device pixels, so the same source image serves as the
    // reference for this call too.
    verifyTinted(engine.scaledPixmap(QSize(8, 8), QIcon::Normal, QIcon::Off, 2.0).toImage(),
                 sourceImage(blackGlyph), Qt::white);
    // This copy is made after the first rendering, whereas the clone was made before it. Both have
    // to tint alike.
    SvgIconEngine copy(engine);
    verifyTinted(copy.pixmap(QSize(16, 16), QIcon::Active, QIcon::Off).toImage(), sourceImage(blackGlyph), Qt::white);
}

void TestSvgIconEngine::sizesAndScales_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("pixelSize");
    QTest::newRow("16 at 1") << QSize(16, 16) << 1.0 << QSize(16, 16);
    QTest::newRow("16 at 1.25") << QSize(16, 16) << 1.25 << QSize(20, 20);
    QTest::newRow("16 at 1.5") << QSize(16, 16) << 1.5 << QSize(24, 24);
    QTest::newRow("16 at 2") << QSize(16, 16) << 2.0 << QSize(32, 32);
    // 10 × 1.25 = 12.5 is rounded up to 13, as in SvgIcon::toImage().
    QTest::newRow("10 at 1.25") << QSize(10, 10) << 1.25 << QSize(13, 13);
    QTest::newRow("32 × 24 at 1.5") << QSize(32, 24) << 1.5 << QSize(48, 36);
}

void TestSvgIconEngine::sizesAndScales()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QSize, pixelSize);
    MPalette palette;
    SvgIconEngine engine(tst_svg_icon_engine_cpp::blackGlyph, &palette);
    const QPixmap pixmap = engine.scaledPixmap(size, QIcon::Normal, QIcon::Off, scale);
    // QPixmap::size() counts device pixels, so it grows with the scale, and the ratio records the
    // scale for painting.
    QCOMPARE(pixmap.size(), pixelSize);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    // Comparing a double exactly is fine here because the value comes unchanged from the table. At
    // scale 1, pixmap() has to agree with scaledPixmap().
    if (scale == 1.0) {
        const QPixmap plain = engine.pixmap(size, QIcon::Normal, QIcon::Off);
        QCOMPARE(plain.size(), size);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
    }
}

void TestSvgIconEngine::paintUsesTheDeviceRatio()
{
    MPalette palette;
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    const QIcon icon = SvgIcon::fromData(tst_svg_icon_engine_cpp::blackGlyph).toIcon(&palette);
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The ratio is set before the painter is created, so that the 16 × 16 logical rectangle below
    // covers all 32 × 32 device pixels.
    canvas.setDevicePixelRatio(2.0);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    // The inner square covers device pixels 10..21, now white (alpha 254
    // after tinting) on black; device pixel 8 lies between frame and square.
    QCOMPARE(canvas.pixel(16, 16), qRgb(254, 254, 254));
    QCOMPARE(canvas.pixel(10, 10), qRgb(254, 254, 254));
    QCOMPARE(canvas.pixel(8, 16), qRgb(0, 0, 0));
}

void TestSvgIconEngine::actualSize_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QSize>("expected");
    // The square is limited by the shorter side of the request, so 32 × 24 gives 24 × 24.
    QTest::newRow("square into wide") << tst_svg_icon_engine_cpp::blackGlyph << QSize(32, 24) << QSize(24, 24);
    // The height is 32 × 512 / 640 = 25.6 and is cut to 25, unlike pixmap sizes, which round.
    QTest::newRow("640 × 512 into square") << tst_svg_icon_engine_cpp::wideDrawing << QSize(32, 32) << QSize(32, 25);
    QTest::newRow("invalid keeps the request") << QByteArray("nonsense") << QSize(7, 9) << QSize(7, 9);
}

void TestSvgIconEngine::actualSize()
{
    QFETCH(QByteArray, svg);
    QFETCH(QSize, request);
    QFETCH(QSize, expected);
    SvgIconEngine engine(svg, nullptr);
    QCOMPARE(engine.actualSize(request, QIcon::Normal, QIcon::Off), expected);
}

void TestSvgIconEngine::key()
{
    const SvgIconEngine a(tst_svg_icon_engine_cpp::blackGlyph, nullptr);
    // The palette has no part in the key: a and b differ only in that. The test object is the
    // parent of the new palette and deletes it.
    const SvgIconEngine b(QByteArray(tst_svg_icon_engine_cpp::blackGlyph), new MPalette(this));
    const SvgIconEngine c(tst_svg_icon_engine_cpp::redDrawing, nullptr);
    QCOMPARE(a.key(), b.key());
    QCOMPARE(a.key().size(), 16);
    QVERIFY(a.key() != c.key());
}

void TestSvgIconEngine::invalidDocument()
{
    SvgIconEngine engine("nonsense", nullptr);
    // An invalid document has the fixed key NULL in place of the 16 characters of a valid one.
    QCOMPARE(engine.key(), QStringLiteral("NULL"));
    QVERIFY(engine.isNull());
    QVERIFY(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull());
    QVERIFY(engine.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 2.0).isNull());
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // Painting an invalid engine has to leave the canvas untouched. It was cleared first, since
    // new image memory is undefined.
    engine.paint(&painter, QRect(0, 0, 16, 16), QIcon::Normal, QIcon::Off);
    painter.end();
    QCOMPARE(canvas.pixel(8, 8), 0u);
}

void TestSvgIconEngine::unsupportedOperations()
{
    SvgIconEngine engine(tst_svg_icon_engine_cpp::blackGlyph, nullptr);
    // Each expected message is announced before the call that logs it; one logged earlier would
    // not be matched.
    QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::addPixmap is not supported");
    engine.addPixmap(QPixmap(4, 4), QIcon::Normal, QIcon::Off);
    QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::addFile is not supported");
    engine.addFile(QStringLiteral("x.png"), QSize(), QIcon::Normal, QIcon::Off);
    // An engine that scales freely lists no fixed sizes, yet it is not null. Callers must not take
    // the empty list as a sign of an empty icon.
    QVERIFY(engine.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
    QVERIFY(engine.iconName().isNull());
    QVERIFY(!engine.isNull());

    QByteArray bytes;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::read is not supported");
    QVERIFY(!engine.read(in));

    // Streaming a QIcon of this engine asks the engine to write itself.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    QTest::ignoreMessage(QtCriticalMsg, "SvgIconEngine::write is not supported");
    out << SvgIcon::fromData(tst_svg_icon_engine_cpp::blackGlyph).toIcon(nullptr);
}

void TestSvgIconEngine::destroyedPaletteFallsBackToTheApplications()
{
    using namespace tst_svg_icon_engine_cpp;
    auto* palette = new MPalette;
    palette->buildDark(QColor(0x80, 0x80, 0x80));
    SvgIconEngine engine(blackGlyph, palette);
    verifyTinted(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage(), sourceImage(blackGlyph), Qt::white);
    // The palette goes away while the engine still refers to it. The engine has to notice this by
    // itself, since nothing tells it, and the rendering above makes sure the palette was already
    // in use.
    delete palette;
    // The application object has no palette of its own: the default one.
    verifyTinted(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage(), sourceImage(blackGlyph),
                 MPalette::defaultPalette()->text(0));
}

OC_TEST_GUI_MAIN(TestSvgIconEngine)
#include "tst_SvgIconEngine.moc"
