/*
 * Checks the image that TagDrawer paints around a short text, by its size and by single pixels at
 * chosen spots of the body, ring, shadow and corner. Each test starts from a fresh TagDrawer with
 * its defaults and changes just what it needs, so the tests don't depend on their order. The pixel
 * coordinates hold for the heights used here, 64 by default and 40 in the flat case.
 */
#include "qtaux_gui/TagDrawer.h"
#include "MessageCapture.h"

#include "OcTest.h"

class TestTagDrawer : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithOneCharacter();
    void emptyTextIsACircle();
    void longTextKeepsTheMaximumWidth();
    void flatTagFillsTheImage();
    void transparentBodyLeavesARing();
    void changesBetweenDraws();
    void negativeHeightIsRefused();
};

void TestTagDrawer::defaultsWithOneCharacter()
{
    TagDrawer tag;
    tag.setText(QStringLiteral("7"));
    QCOMPARE(tag.textSpacing(), 10);
    const QImage text = tag.textImage();
    // 34 rows are what 64 leave after 15 above and 15 below the text.
    QCOMPARE(text.height(), 34);
    const QImage image = tag.draw();
    QCOMPARE(image.height(), 64);
    QVERIFY(image.width() >= 64);
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The body's blue at the left edge of the body, the white text in the middle.
    QCOMPARE(image.pixelColor(8, 32), QColor(0xFF419FD9u));
    const QRect textRect((image.width() - text.width()) / 2, 15, text.width(), 34);
    bool whiteFound = false;
    // The glyph's shape depends on the font, so one pure white pixel anywhere in the text area is
    // enough. The area starts at row 15, clear of the white border near the edge.
    for (int x = textRect.left(); x <= textRect.right() && !whiteFound; ++x) {
        for (int y = textRect.top(); y <= textRect.bottom() && !whiteFound; ++y)
            whiteFound = image.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY(whiteFound);
}

void TestTagDrawer::emptyTextIsACircle()
{
    TagDrawer tag;
    const QImage image = tag.draw();
    QCOMPARE(image.size(), QSize(64, 64));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(32, 32), QColor(0xFF419FD9u));
    QCOMPARE(image.pixelColor(32, 4), QColor(Qt::white)); // the border ring
    QVERIFY(image.pixelColor(32, 2).alpha() > 0); // the shadow outside it
    QVERIFY(image.pixelColor(32, 2).alpha() <= 30); // nested rings of alpha 0, 5 and 10
}

void TestTagDrawer::longTextKeepsTheMaximumWidth()
{
    TagDrawer tag;
    tag.setText(QStringLiteral("A rather long label for a tag"));
    tag.setMaximumWidth(100);
    const QImage text = tag.textImage();
    // 100 less the same 15 on both sides leaves 70 for the text.
    QVERIFY(text.width() <= 70);
    QVERIFY(text.height() < 34); // shrunk with the aspect ratio
    QVERIFY(tag.draw().width() <= 100);
}

void TestTagDrawer::flatTagFillsTheImage()
{
    TagDrawer tag;
    tag.setHeight(40);
    tag.setMargin(0);
    tag.setBorderWidth(0);
    tag.setShadowWidth(0);
    tag.setText(QStringLiteral("12"));
    QCOMPARE(tag.textSpacing(), 8);
    // Without margin, border and shadow only the spacing is taken off: 40 - 2 * 8 = 24.
    QCOMPARE(tag.textImage().height(), 24);
    const QImage image = tag.draw();
    QCOMPARE(image.height(), 40);
    QCOMPARE(image.pixelColor(image.width() / 2, 0), QColor(0xFF419FD9u));
    // At height 40 the round ends have radius 20, so the straight bottom edge starts at column 20.
    QCOMPARE(image.pixelColor(20, 39), QColor(0xFF419FD9u));
}

void TestTagDrawer::transparentBodyLeavesARing()
{
    TagDrawer tag;
    tag.setShadowWidth(0);
    tag.setBackgroundColor(Qt::transparent);
    const QImage image = tag.draw();
    QCOMPARE(image.pixelColor(32, 32).alpha(), 0);
    QVERIFY(image.pixelColor(32, 0).alpha() > 240); // the ring, antialiased at its outer edge
    QCOMPARE(image.pixelColor(32, 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(32, 3).alpha(), 0);
}

void TestTagDrawer::changesBetweenDraws()
{
    TagDrawer tag;
    tag.setText(QStringLiteral("1"));
    const QImage narrow = tag.draw();
    tag.setText(QStringLiteral("1000"));
    const QImage wide = tag.draw();
    QVERIFY(wide.width() > narrow.width());
    tag.setBackgroundColor(Qt::red);
    // Column 8 lies left of the text, so the body's colour shows there unmixed.
    QCOMPARE(tag.draw().pixelColor(8, 32), QColor(Qt::red));
    tag.setTextColor(Qt::black);
    const QImage black = tag.draw();
    QCOMPARE(black.size(), wide.size());
    // Equal size but other pixels: the new text colour took effect although the tag had been drawn
    // before.
    QVERIFY(black != wide);
}

void TestTagDrawer::negativeHeightIsRefused()
{
    TagDrawer tag;
    // The capture has to exist before the call whose warning it records.
    MessageCapture capture;
    tag.setHeight(-5);
    QCOMPARE(capture.texts(), QStringList{QStringLiteral("Wrong height: -5")});
    QCOMPARE(tag.draw().height(), 64);
}

OC_TEST_GUI_MAIN(TestTagDrawer)
#include "tst_TagDrawer.moc"
