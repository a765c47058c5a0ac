/*
 * Renders a PopupBoxSection inside a window and samples pixels of the grabbed image to see the
 * rounded corners, the border and the fill that its graphics effect produces. A light and a dark
 * palette are covered, the dark one built after the section exists so that the effect has to
 * follow the change. The values of the bare base effect are checked as well.
 */
#include "qtaux_widgets_base/popup_box/PopupBoxSection.h"
#include "qtaux_widgets_base/popup_box/impl/RoundedBoxGraphicsEffect.h"
#include "qtaux_widgets_base/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

// Complete types for the guarded pointers of headers that tests compiled
// after this one in the same batch only declare.
#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"
#include <QScrollArea>

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"

#include <QTest>

class TestPopupBoxSection : public QObject
{
    Q_OBJECT

private slots:
    void roundedCornersAndBorder_data();
    void roundedCornersAndBorder();
    void darkPalette();
};

void TestPopupBoxSection::roundedCornersAndBorder_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
}

void TestPopupBoxSection::roundedCornersAndBorder()
{
    QWidget window;
    window.resize(300, 200);
    auto* section = new PopupBoxSection(&window);
    section->setGeometry(50, 50, 200, 100);
    window.show();
    auto* effect = qobject_cast<popup_box_impl::RoundedPopupBoxGraphicsEffect*>(section->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->cornerRadius(), 6.0);
    QCOMPARE(effect->borderWidth(), 1.5);
    QCOMPARE(effect->borderColor(), QColor(0, 0, 0, 128));
    // Grabbing paints the window together with the section's effect, so the mask and the work
    // image are read after it.
    const QImage image = window.grab().toImage();
    QCOMPARE(effect->cornerMask().size(), QSize(76, 76));
    // The work image has the size of the section, not of the window around it.
    QCOMPARE(effect->workImage().size(), QSize(200, 100));
    const QColor background = window.palette().color(QPalette::Window);
    // The very corner shows the window behind; the middle shows the section fill.
    QCOMPARE(image.pixelColor(50, 50).rgb(), background.rgb());
    // The section starts at (50, 50) and is 200 × 100, so (150, 100) is its middle, away from
    // border and corners.
    QCOMPARE(image.pixelColor(150, 100).rgb(), MPalette::fromObject(section)->bg(0).rgb());
    // The border along the top edge is darker than the fill.
    QVERIFY(image.pixelColor(150, 50).lightness() < MPalette::fromObject(section)->bg(0).lightness());
}

void TestPopupBoxSection::darkPalette()
{
    QWidget window;
    MPalette palette;
    MPalette::attach(&palette, &window);
    auto* section = new PopupBoxSection(&window);
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    auto* effect = static_cast<RoundedBoxGraphicsEffect*>(section->graphicsEffect());
    // The border contrasts with the palette: translucent black in the light case above,
    // translucent white here.
    QCOMPARE(effect->borderColor(), QColor(255, 255, 255, 96));
    section->setGeometry(0, 0, 100, 60);
    window.resize(120, 80);
    window.show();
    const QImage image = window.grab().toImage();
    // The fill is another shade than in the light case: bg(3) here, bg(0) there.
    QCOMPARE(image.pixelColor(50, 30).rgb(), palette.bg(3).rgb());
    // Declared after the window, so it is destroyed before the window deletes the widget it was
    // given. It shows the defaults that the section's effect replaces: a larger radius and no
    // border colour.
    RoundedBoxGraphicsEffect plain(new QWidget(&window));
    QCOMPARE(plain.cornerRadius(), 10.0);
    QVERIFY(!plain.borderColor().isValid());
}

OC_TEST_MAIN(TestPopupBoxSection)

#include "tst_PopupBoxSection.moc"
