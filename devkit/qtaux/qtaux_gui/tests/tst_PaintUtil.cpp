/*
 * Checks font size conversion and painting helpers by drawing on small off-screen images and
 * reading the pixels back. Each painting test takes a cleared image from canvas(), draws on it,
 * and then inspects device pixels, either singly or through paintedRows(). A painter has to be
 * ended or destroyed before its image is read, so the tests put it in an inner scope or call
 * end(). The _data functions supply rows to the slot of the same name, and the slots share no
 * state.
 */
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/PaintUtil.h"

#include "OcTest.h"
#include <QPainter>
#include <QTest>

class tst_PaintUtil : public QObject
{
    Q_OBJECT

private slots:
    void pixelsToPoints();
    void frameEdges_data();
    void frameEdges();
    void frameKeepsPainterState();
    void fittingText_tooSmallDrawsNothing_data();
    void fittingText_tooSmallDrawsNothing();
    void fittingText_fitsAndKeepsFont();
    void imageCentered_data();
    void imageCentered();

private:
    static QImage canvas(int w, int h, qreal dpr);
    // Rows (or columns) of device pixels that hold any non-transparent pixel.
    static QList<int> paintedRows(const QImage& image);
    static bool rowFull(const QImage& image, int y);
};

// w and h are logical sizes. The image holds w × dpr by h × dpr device pixels, cut to whole
// numbers, so 20 high at ratio 1.5 gives 30 rows.
QImage tst_PaintUtil::canvas(int w, int h, qreal dpr)
{
    QImage image(int(w * dpr), int(h * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage has uninitialised pixels, and paintedRows() relies on untouched ones having
    // alpha 0.
    image.fill(Qt::transparent);
    return image;
}

QList<int> tst_PaintUtil::paintedRows(const QImage& image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                rows << y;
                // One hit is enough. Leaving the row here lists each index once and in ascending
                // order, as the comparisons with literal lists need.
                break;
            }
        }
    }
    return rows;
}

// Asks for exact opaque red, so a row that is blended or has a gap fails here, although
// paintedRows() would still list it.
bool tst_PaintUtil::rowFull(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(255, 0, 0))
            return false;
    }
    return true;
}

void tst_PaintUtil::pixelsToPoints()
{
    // Points are pixels × 72 / DPI: 24 × 72 / 96 = 18. A negative size keeps its sign: -10 × 72 /
    // 144 = -5.
    QCOMPARE(FontUtil::pixelSizeToPointSize(24, 96.0), 18.0);
    QCOMPARE(FontUtil::pixelSizeToPointSize(-10, 144.0), -5.0);
}

void tst_PaintUtil::frameEdges_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QList<int>>("rows");
    // Expected rows count device pixels. The bottom edge lies at 20 × dpr - 1, which gives 19, 39
    // and 29, so an edge stays one device pixel thick at each ratio.
    QTest::newRow("scale 1") << qreal(1) << QList<int>{0, 19};
    QTest::newRow("scale 2: outermost device rows") << qreal(2) << QList<int>{0, 39};
    QTest::newRow("scale 1.5") << qreal(1.5) << QList<int>{0, 29};
}

void tst_PaintUtil::frameEdges()
{
    QFETCH(qreal, dpr);
    QFETCH(QList<int>, rows);
    QImage image = canvas(100, 20, dpr);
    {
        QPainter painter(&image);
        PaintUtil::drawFrameEdges(Qt::red, Qt::TopEdge | Qt::BottomEdge, &painter);
    }
    QCOMPARE(paintedRows(image), rows);
    for (int y : rows)
        QVERIFY2(rowFull(image, y), qPrintable(QString("row %1").arg(y)));

    // All four edges: the same pixels through either call.
    QImage four = canvas(30, 30, dpr), frame = canvas(30, 30, dpr);
    {
        QPainter a(&four), b(&frame);
        PaintUtil::drawFrameEdges(Qt::red, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, &a);
        PaintUtil::drawFrame(Qt::red, &b);
    }
    QCOMPARE(four, frame);
    // At half height only the side edges can be hit. Column 1 staying transparent shows that the
    // left edge is one device pixel wide at ratio 2 as well.
    QCOMPARE(four.pixel(0, four.height() / 2), qRgb(255, 0, 0));
    QCOMPARE(four.pixel(four.width() - 1, four.height() / 2), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(four.pixel(1, four.height() / 2)), 0);

    // One device pixel square: its edges have no length and draw nothing.
    QImage dot = canvas(1, 1, 1);
    {
        QPainter painter(&dot);
        PaintUtil::drawFrame(Qt::red, &painter);
    }
    QCOMPARE(paintedRows(dot), QList<int>{});
}

void tst_PaintUtil::frameKeepsPainterState()
{
    QImage image = canvas(20, 20, 1);
    QPainter painter(&image);
    // The wide pen, antialiasing and the offset differ from a new painter's state, so anything the
    // call changes and does not restore shows in the comparisons below.
    const QPen pen(Qt::blue, 3);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(4, 5);
    PaintUtil::drawFrameEdges(Qt::red, Qt::TopEdge, &painter);
    QCOMPARE(painter.pen(), pen);
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(painter.transform(), QTransform::fromTranslate(4, 5));
    // An empty edge set draws nothing. The one painted row is then the top edge of the first call,
    // logical row 0 moved down by 5.
    PaintUtil::drawFrameEdges(Qt::red, Qt::Edges(), &painter);
    painter.end();
    QCOMPARE(paintedRows(image), QList<int>{5}); // the world transform still applies
}

void tst_PaintUtil::fittingText_tooSmallDrawsNothing_data()
{
    QTest::addColumn<QRect>("rect");
    // One side is 9 and the other 50, so a single short side is enough to suppress the text.
    QTest::newRow("9 wide") << QRect(0, 0, 9, 50);
    QTest::newRow("9 high") << QRect(0, 0, 50, 9);
}

void tst_PaintUtil::fittingText_tooSmallDrawsNothing()
{
    QFETCH(QRect, rect);
    QImage image = canvas(60, 60, 1);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    PaintUtil::drawTextFittingRect(rect, Qt::AlignCenter, "88", &painter);
    painter.end();
    QVERIFY(paintedRows(image).isEmpty());
}

void tst_PaintUtil::fittingText_fitsAndKeepsFont()
{
    QImage image = canvas(40, 40, 1);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    // 30 points is far too large for the 16 pixel box, so the text must be drawn in a smaller font
    // while the painter's own font stays as set.
    font.setPointSize(30);
    painter.setFont(font);
    const QRect rect(12, 12, 16, 16);
    PaintUtil::drawTextFittingRect(rect, Qt::AlignCenter, "88", &painter);
    QCOMPARE(painter.font(), font);
    painter.end();
    const QList<int> rows = paintedRows(image);
    QVERIFY(!rows.isEmpty()); // something drawn, and only inside the rectangle
    // QRect::bottom() is top + height - 1, so rows 12 to 27 are allowed. first() and last() need a
    // non-empty list, which the check above ensures.
    QVERIFY(rows.first() >= rect.top() && rows.last() <= rect.bottom());
}

void tst_PaintUtil::imageCentered_data()
{
    QTest::addColumn<qreal>("imageDpr");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("20 px at ratio 2 counts as 10") << qreal(2);
}

void tst_PaintUtil::imageCentered()
{
    QFETCH(qreal, imageDpr);
    QImage image(int(10 * imageDpr), int(10 * imageDpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(imageDpr);
    image.fill(Qt::red);
    QImage device = canvas(21, 21, 1);
    PaintUtil::drawImageCentered(image, &device);
    // Centring 10 logical pixels in 21 leaves 11, or 5.5 on each side. The image starts at 6 and
    // ends at 15; the two pixels checked below show the same start across.
    QCOMPARE(paintedRows(device), (QList<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    QCOMPARE(qAlpha(device.pixel(5, 6)), 0);
    QCOMPARE(device.pixel(6, 6), qRgb(255, 0, 0));
}

OC_TEST_MAIN(tst_PaintUtil)
#include "tst_PaintUtil.moc"
