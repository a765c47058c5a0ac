/*
 * Checks a layout that fills rows from left to right and starts a new row when the width runs out.
 * Boxes with fixed size hints are added to a host that is never shown, and setGeometry is called
 * directly, so positions can be read at once without an event loop. Spacing is zero unless a test
 * sets it, which keeps the expected coordinates plain sums of box sizes.
 */
#include "qtaux_widgets_base/layout/HorizontalFlowLayout.h"

#include "OcTest.h"

#include <QTest>

namespace tst_horizontal_flow_layout_cpp {

// A fixed-size box with an optional height-for-width rule (area kept).
class FlowBox : public QWidget
{
public:
    FlowBox(QSize hint, bool keepArea = false)
        : m_hint(hint)
        , m_keepArea(keepArea)
    {
        // The policy flag and the hasHeightForWidth override carry the same value, so both ways of
        // asking give one answer.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(keepArea);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override { return m_hint; }
    bool hasHeightForWidth() const override { return m_keepArea; }
    // Integer division keeps the area: a 200 by 10 hint at width 100 gives 2000 / 100 = 20. The
    // lower bound of 1 prevents a division by zero.
    int heightForWidth(int width) const override { return m_hint.width() * m_hint.height() / std::max(1, width); }

private:
    QSize m_hint;
    bool m_keepArea;
};

} // namespace tst_horizontal_flow_layout_cpp

using tst_horizontal_flow_layout_cpp::FlowBox;

class TestHorizontalFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void wideFirstItemNarrowed();
    void hiddenItemTakesNoSpace();
    void verticalAlignment();
    void negativeValuesClamped();
    void outOfRange();
};

void TestHorizontalFlowLayout::wrapping_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<int>("height");
    // At width 100 the third box would end at 88 + 40 = 128, so it moves to a second row at y =
    // 20, and two rows of 20 make a height of 40.
    QTest::newRow("two rows") << 100 << QList<QPoint>{{0, 0}, {44, 0}, {0, 20}} << 40;
    QTest::newRow("one row") << 200 << QList<QPoint>{{0, 0}, {44, 0}, {88, 0}} << 20;
}

void TestHorizontalFlowLayout::wrapping()
{
    QFETCH(int, width);
    QFETCH(QList<QPoint>, positions);
    QWidget host;
    auto* layout = new HorizontalFlowLayout(&host);
    layout->setHorizontalSpacing(4);
    QList<QWidget*> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes << new FlowBox(QSize(40, 20));
        layout->addWidget(boxes.last());
    }
    // The hint is that of a single unwrapped row: three boxes of 40 and two gaps of 4 make 128.
    QCOMPARE(layout->sizeHint(), QSize(128, 20));
    layout->setGeometry(QRect(0, 0, width, 100));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(boxes.at(i)->pos(), positions.at(i));
    QTEST(layout->heightForWidth(width), "height");
    QCOMPARE(layout->minimumHeightForWidth(width), layout->heightForWidth(width));
}

void TestHorizontalFlowLayout::wideFirstItemNarrowed()
{
    QWidget host;
    auto* layout = new HorizontalFlowLayout(&host);
    auto* wide = new FlowBox(QSize(200, 10), true);
    wide->setMinimumWidth(50);
    layout->addWidget(wide);
    layout->setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(wide->geometry(), QRect(0, 0, 100, 20));
    // The row is now narrower than the minimum width of 50, and the minimum wins even though the
    // box sticks out.
    layout->setGeometry(QRect(0, 0, 20, 100));
    QCOMPARE(wide->width(), 50);
}

void TestHorizontalFlowLayout::hiddenItemTakesNoSpace()
{
    QWidget host;
    auto* layout = new HorizontalFlowLayout(&host);
    auto* a = new FlowBox(QSize(40, 20));
    auto* hidden = new FlowBox(QSize(40, 20));
    auto* b = new FlowBox(QSize(40, 20));
    layout->addWidget(a);
    layout->addWidget(hidden);
    layout->addWidget(b);
    // An explicit hide differs from not being visible yet. The other two boxes are not on screen
    // either, because the host is never shown, but they must still count.
    hidden->hide();
    layout->invalidate();
    QCOMPARE(layout->sizeHint(), QSize(80, 20));
    layout->setGeometry(QRect(0, 0, 200, 50));
    QCOMPARE(b->pos(), QPoint(40, 0));
}

void TestHorizontalFlowLayout::verticalAlignment()
{
    QWidget host;
    auto* layout = new HorizontalFlowLayout(&host);
    auto* tall = new FlowBox(QSize(30, 25));
    auto* centred = new FlowBox(QSize(30, 10));
    auto* bottom = new FlowBox(QSize(30, 10));
    auto* stretched = new FlowBox(QSize(30, 10));
    layout->addWidget(tall);
    layout->addWidget(centred, Qt::AlignVCenter);
    layout->addWidget(bottom, Qt::AlignBottom);
    layout->addWidget(stretched);
    layout->setGeometry(QRect(0, 0, 300, 50));
    // The row is as high as its tallest box, 25, not the 50 offered. Centring gives (25 - 10) / 2
    // = 7 after rounding down, the bottom box starts at 25 - 10 = 15, and the box without
    // alignment fills the row.
    QCOMPARE(centred->y(), 7);
    QCOMPARE(bottom->y(), 15);
    QCOMPARE(stretched->height(), 25);
}

void TestHorizontalFlowLayout::negativeValuesClamped()
{
    HorizontalFlowLayout layout;
    layout.setHorizontalSpacing(-3);
    layout.setVerticalSpacing(-1);
    layout.setMargins(-1, 2, -3, 4);
    QCOMPARE(layout.horizontalSpacing(), 0);
    QCOMPARE(layout.verticalSpacing(), 0);
    QCOMPARE(layout.margins(), QMargins(0, 2, 0, 4));
    // Without items only the margins remain: width 0 + 0 and height 2 + 4.
    QCOMPARE(layout.sizeHint(), QSize(0, 6));
}

void TestHorizontalFlowLayout::outOfRange()
{
    HorizontalFlowLayout layout;
    // Indexes outside the list give null, both past the end and below zero.
    QVERIFY(!layout.itemAt(0));
    QVERIFY(!layout.takeAt(-1));
    QCOMPARE(layout.minimumSize(), QSize(0, 0));
}

OC_TEST_MAIN(TestHorizontalFlowLayout)

#include "tst_HorizontalFlowLayout.moc"
