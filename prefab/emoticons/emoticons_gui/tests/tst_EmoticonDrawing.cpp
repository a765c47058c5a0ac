/*
 * Checks how an emoticon gets its size, its picture and its place in a text document. The tests
 * call EmoticonTextObject directly for sizes and positions, EmoticonRendererImpl directly for
 * images and its caches, and one test runs the whole path from plain text to painted pixels. All
 * of them share the EmoticonConfig singleton, whose source decides how a box is measured and whose
 * changes clear cached images. A test that switches the source must therefore put Svg back, since
 * the others count on it.
 */
#include "emoticons_core/Emoticon.h"
#include "emoticons_gui/impl/EmoticonConfig.h"
#include "emoticons_core/EmoticonList.h"
#include "emoticons_gui/EmoticonUtils.h"
#include "emoticons_gui/impl/EmoticonsSource.h"
#include "MessageCapture.h"
#include "emoticons/EmoticonTestData.h"
#include "qtaux_gui/Typography.h"
#include "emoticons_gui/impl/EmoticonRendererImpl.h"
#include "emoticons_gui/impl/EmoticonTextObject.h"
#include "emoticons_gui/impl/EmoticonUtilsImpl.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include "OcTest.h"
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using emoticons_impl::EmoticonRendererImpl;
using emoticons_impl::EmoticonTextObject;
using emoticons_impl::EmoticonUtilsImpl;

using emoticon_test_data::emoticonById;

class TestEmoticonDrawing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row, so each row passes or fails on its own.
    void sizeFollowsTheFont_data();
    void sizeFollowsTheFont();
    void sizeFromTheEmojiFont();
    void formatWithoutEmoticonHasNoSizeAndNoPicture();
    void pictureIsCentredAtDevicePixels_data();
    void pictureIsCentredAtDevicePixels();
    void imageKeepsTheSvgAspectRatio_data();
    void imageKeepsTheSvgAspectRatio();
    void imagesAreCachedPerEmoticonAndSize();
    void sourceChangeEmptiesTheImageCacheOnly();
    void missingImageRendersNothingEveryTime();
    void documentPaintsEmoticonPictures();
    void boxWithoutHeightPaintsNothing();

private:
    // Restores the emoticon source when a test ends.
    struct SourceGuard
    {
        // Sets Svg whatever the source was before. As a destructor it also runs when a failed
        // QCOMPARE returns early, so the emoji font can't leak into the next test.
        ~SourceGuard() { EmoticonConfig::instance()->setEmoticonsSource(EmoticonsSource::Svg); }
    };

    static QTextCharFormat emoticonFormat(const QString& id, const QFont& font = QFont());
    static int yellowPixels(const QImage& image, const QRect& area);
};

// Builds the format a document would hold for the emoticon. The font goes in as well because the
// text object measures its box by the format's font. The symbolic text is left empty, as these
// tests don't read it.
QTextCharFormat TestEmoticonDrawing::emoticonFormat(const QString& id, const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font);
    EmoticonUtilsImpl::applyEmoticonFormat(format, emoticonById(id), QString());
    return format;
}

// Pixels of the image close to the grinning face's yellow.
int TestEmoticonDrawing::yellowPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The area
    // must lie within the image, because pixelColor() has no valid colour to give outside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // All three limits are needed: white has enough red and green but fails on blue, while
            // black text fails on red.
            count += color.red() > 230 && color.green() > 180 && color.blue() < 120 ? 1 : 0;
        }
    }
    return count;
}

void TestEmoticonDrawing::sizeFollowsTheFont_data()
{
    QTest::addColumn<QFont>("font");
    QFont small;
    small.setPixelSize(12);
    QFont large;
    large.setPixelSize(30);
    QFont points;
    points.setPointSizeF(14.5);
    // Copied from the 14.5 point font, so the last two rows differ in weight alone.
    QFont bold = points;
    bold.setBold(true);
    QTest::newRow("application font") << QFont();
    QTest::newRow("12 pixels") << small;
    QTest::newRow("30 pixels") << large;
    QTest::newRow("14.5 points") << points;
    QTest::newRow("14.5 points bold") << bold;
}

void TestEmoticonDrawing::sizeFollowsTheFont()
{
    QFETCH(QFont, font);
    EmoticonTextObject textObject(nullptr);
    const qreal height = QFontMetricsF(font).height();
    // With a height of 0 the comparison below would say nothing about the font being followed.
    QVERIFY(height > 0);
    // As high as the font, 4 wider; the same for every emoticon.
    for (const QString& id : {QStringLiteral("grinning-face"), QStringLiteral("wavy-dash")}) {
        QCOMPARE(textObject.intrinsicSize(nullptr, 0, emoticonFormat(id, font)), QSizeF(height + 4.0, height));
    }
}

// With the emoji font as source, the box comes from the bounds of the emoticon's own characters
// and no longer from the line height: as wide as the bounds and 2 higher. Unlike SVG boxes, it can
// thus differ between emoticons.
void TestEmoticonDrawing::sizeFromTheEmojiFont()
{
    SourceGuard guard;
    EmoticonConfig::instance()->setEmoticonsSource(EmoticonsSource::EmojiFont);
    QFont font;
    font.setPointSize(11);
    EmoticonTextObject textObject(nullptr);
    const QRectF bounds = QFontMetricsF(Typography::emojiFontFor(font))
                              .boundingRect(emoticonById(QStringLiteral("sun"))->codePoints());
    QCOMPARE(textObject.intrinsicSize(nullptr, 0, emoticonFormat(QStringLiteral("sun"), font)),
             QSizeF(bounds.width(), bounds.height() + 2.0));
}

void TestEmoticonDrawing::formatWithoutEmoticonHasNoSizeAndNoPicture()
{
    QTextCharFormat format;
    // The object type alone marks the format as an emoticon; the property that holds the emoticon
    // stays unset, so both calls below must cope with finding none.
    format.setObjectType(EmoticonObjectType);
    EmoticonTextObject textObject(nullptr);
    QTextDocument document;
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    MessageCapture capture;
    QCOMPARE(textObject.intrinsicSize(&document, 0, format), QSizeF(0, 0));
    textObject.drawObject(&painter, QRectF(0, 0, 20, 16), &document, 0, format);
    // The painter has to let go of the image before its pixels are compared.
    painter.end();
    // One message comes from intrinsicSize() and one from drawObject(): each reports the lack of
    // an emoticon for itself.
    QCOMPARE(capture.messages().size(), 2);
    for (const MessageCapture::Message& message : capture.messages()) {
        QCOMPARE(message.type, QtCriticalMsg);
        QVERIFY(message.text.startsWith(QStringLiteral("Can't extract Emoticon from QTextFormat: ")));
    }
    // The canvas must equal a fresh transparent one of the same size and format, so not a single
    // pixel was touched.
    QCOMPARE(image, [] {
        QImage blank(40, 20, QImage::Format_ARGB32_Premultiplied);
        blank.fill(0);
        return blank;
    }());
}

void TestEmoticonDrawing::pictureIsCentredAtDevicePixels_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QPointF>("position");
    // 16 high * 1.5 gives 24 device pixels, which take up 16 logical units again. Centred, that
    // leaves (20 - 16) / 2 = 2 on the left, so x is 10 + 2 = 12, and nothing above, so y stays 5.
    QTest::newRow("20 x 16 at 1.5") << QRectF(10, 5, 20, 16) << 1.5 << 24 << QPointF(12, 5);
    // 15 * 1.25 = 18.75 is cut to 18 pixels. Back in logical units that is 14.4, which counts as a
    // whole 14, so the margins are (19 - 14) / 2 = 2.5 and (15 - 14) / 2 = 0.5.
    QTest::newRow("15 high at 1.25") << QRectF(0, 0, 19, 15) << 1.25 << 18 << QPointF(2.5, 0.5);
    QTest::newRow("20 x 16 at 1") << QRectF(0, 0, 20, 16) << 1.0 << 16 << QPointF(2, 0);
    // 17.5 * 2 = 35 pixels are 17.5 logical units, rounded up to 18. That is more than the box
    // height, so y turns negative: (17.5 - 18) / 2 = -0.25.
    QTest::newRow("fractional height at 2") << QRectF(0, 0, 21.5, 17.5) << 2.0 << 35 << QPointF(1.75, -0.25);
    // A font without height still has a box 4 wide. The picture gets 0 pixels and the position is
    // simply the middle of the box, 4 / 2 = 2.
    QTest::newRow("no height") << QRectF(0, 0, 4, 0) << 1.0 << 0 << QPointF(2, 0);
}

void TestEmoticonDrawing::pictureIsCentredAtDevicePixels()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    QFETCH(QPointF, position);
    QCOMPARE(EmoticonTextObject::pixelSize(rect.height(), ratio), pixels);
    QCOMPARE(EmoticonTextObject::imagePosition(rect, QSize(pixels, pixels), ratio), position);
}

// The requested size is the height; the width follows from the default size's proportions.
void TestEmoticonDrawing::imageKeepsTheSvgAspectRatio_data()
{
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("square") << QSize(36, 36) << 24 << QSize(24, 24);
    QTest::newRow("twice as wide") << QSize(36, 18) << 20 << QSize(40, 20);
    // 25 * 36 / 35 is about 25.7, and the fraction is dropped rather than rounded up to 26.
    QTest::newRow("width truncated") << QSize(36, 35) << 25 << QSize(25, 25);
    QTest::newRow("no height: square, no division") << QSize(36, 0) << 20 << QSize(20, 20);
    QTest::newRow("empty default size") << QSize(0, 0) << 10 << QSize(10, 10);
}

void TestEmoticonDrawing::imageKeepsTheSvgAspectRatio()
{
    QFETCH(QSize, defaultSize);
    QFETCH(int, size);
    QFETCH(QSize, imageSize);
    QCOMPARE(EmoticonRendererImpl::imageSize(defaultSize, size), imageSize);
}

// Equal cache keys mean that two QImages share the same pixel data, so the second call at size 24
// drew nothing anew.
void TestEmoticonDrawing::imagesAreCachedPerEmoticonAndSize()
{
    EmoticonRendererImpl renderer;
    const Emoticon* grinning = emoticonById(QStringLiteral("grinning-face"));
    const QImage first = renderer.render(grinning, 24);
    QCOMPARE(first.size(), QSize(24, 24));
    QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(renderer.render(grinning, 24).cacheKey(), first.cacheKey());
    const QImage larger = renderer.render(grinning, 25);
    QCOMPARE(larger.size(), QSize(25, 25));
    QVERIFY(larger.cacheKey() != first.cacheKey());
    // Size 0 yields a null image that isn't cached, which is why the count below is 2, for sizes
    // 24 and 25. Both were drawn by the one SVG renderer kept for this emoticon.
    QVERIFY(renderer.render(grinning, 0).isNull());
    QCOMPARE(renderer.cachedImageCount(), 2);
    QCOMPARE(renderer.cachedRendererCount(), 1);
}

void TestEmoticonDrawing::sourceChangeEmptiesTheImageCacheOnly()
{
    SourceGuard guard;
    EmoticonRendererImpl renderer;
    const Emoticon* grinning = emoticonById(QStringLiteral("grinning-face"));
    const QImage image = renderer.render(grinning, 20);
    QSignalSpy changes(EmoticonConfig::instance(), &EmoticonConfig::emoticonsSourceChanged);

    // Svg is already the source here, so setting it again must neither send the signal nor cost
    // the cached image.
    EmoticonConfig::instance()->setEmoticonsSource(EmoticonsSource::Svg);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(renderer.cachedImageCount(), 1);
    QCOMPARE(renderer.render(grinning, 20).cacheKey(), image.cacheKey());

    EmoticonConfig::instance()->setEmoticonsSource(EmoticonsSource::EmojiFont);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(EmoticonConfig::instance()->emoticonsSource(), int(EmoticonsSource::EmojiFont));
    // The images go as soon as the source changes, without another render() call. The parsed SVG
    // doesn't depend on the source and stays.
    QCOMPARE(renderer.cachedImageCount(), 0);
    QCOMPARE(renderer.cachedRendererCount(), 1);

    EmoticonConfig::instance()->setEmoticonsSource(EmoticonsSource::Svg);
    QCOMPARE(changes.size(), 2);
    // A new key shows that the picture was drawn again after the cache was emptied.
    QVERIFY(renderer.render(grinning, 20).cacheKey() != image.cacheKey());
}

// A failed load leaves nothing behind in either cache, so the second call tries the file again and
// logs the same message once more.
void TestEmoticonDrawing::missingImageRendersNothingEveryTime()
{
    const Emoticon missing(QStringLiteral("x"), QStringLiteral("09-none"), QStringLiteral("missing"),
                           QStringLiteral("09-none/missing.svg"), {});
    EmoticonRendererImpl renderer;
    MessageCapture capture;
    QVERIFY(renderer.render(&missing, 24).isNull());
    QVERIFY(renderer.render(&missing, 24).isNull());
    QCOMPARE(capture.texts(),
             QStringList(2, QStringLiteral("Failed to create valid SVG renderer from file: "
                                           "\":/svg_emoticons_impl/09-none/missing.svg\"")));
    QCOMPARE(renderer.cachedImageCount(), 0);
    QCOMPARE(renderer.cachedRendererCount(), 0);
}

void TestEmoticonDrawing::documentPaintsEmoticonPictures()
{
    QImage image(240, 60, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the 240 x 60 pixels offer 120 x 30 logical units to the painter.
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QTextDocument document;
    QFont font;
    font.setPixelSize(20);
    document.setDefaultFont(font);
    // The document needs the handler for emoticon objects before it lays out and draws the one
    // that the substitution puts in.
    registerEmoticonTextObject(&document, &image);
    document.setPlainText(QString::fromUcs4(U"ab \U0001F600"));
    substituteSymbolicEmoticons(&document);

    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    // The object's box starts after "ab "; the yellow face is drawn in it.
    const int boxLeft = qCeil(QFontMetricsF(font).horizontalAdvance(QStringLiteral("ab ")) * 2);
    QVERIFY(yellowPixels(image, QRect(0, 0, boxLeft, image.height())) == 0);
    QVERIFY(yellowPixels(image, QRect(boxLeft, 0, image.width() - boxLeft, image.height())) > 200);
}

// The rectangle has the shape that a font without height would give, 4 wide and 0 high. This is a
// valid emoticon, so in contrast to a format without one, nothing may be logged.
void TestEmoticonDrawing::boxWithoutHeightPaintsNothing()
{
    EmoticonTextObject textObject(nullptr);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&image);
    QPainter painter(&image);
    MessageCapture capture;
    textObject.drawObject(&painter, QRectF(2, 2, 4, 0), &document, 0, emoticonFormat(QStringLiteral("grinning-face")));
    painter.end();
    QVERIFY(capture.messages().isEmpty());
    QCOMPARE(image.pixel(2, 2), 0u);
}

OC_TEST_GUI_MAIN(TestEmoticonDrawing)
#include "tst_EmoticonDrawing.moc"
