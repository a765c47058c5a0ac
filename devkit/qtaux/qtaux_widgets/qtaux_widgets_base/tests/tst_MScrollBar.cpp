/*
 * Tests a thin scroll bar that floats over the content of its scroll area. Its look is checked
 * through the style option it fills in, not through pixels: hover and press events go in, and the
 * handle colour and state flags come out. Its effect on the viewport is checked by calling its
 * event filter directly with a resize event, so that the result can be seen apart from the area's
 * own layout. The last test sends a double click through the window to check that paging stops
 * with the button.
 */
#include "WidgetTestUtil.h"
#include "qtaux_widgets_base/common/MScrollBar.h"

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"

#include "OcTest.h"
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>

namespace tst_mscroll_bar_cpp {

// Reads the style option the bar hands to the style, and the paging it repeats.
class ProbedScrollBar : public MScrollBar
{
public:
    using MScrollBar::MScrollBar;
    using MScrollBar::repeatAction;

    // Gives a snapshot of the bar's present state, so it has to be asked for again after each
    // hover, press or release.
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }
};

// Records the sizes a widget is resized to.
class ResizeRecorder : public QObject
{
public:
    explicit ResizeRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            sizes << static_cast<QResizeEvent*>(event)->size();
        // False lets the event go on to the widget, so recording doesn't change how it resizes.
        return false;
    }
};

} // namespace tst_mscroll_bar_cpp

class TestMScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void thickness();
    void handleColour_data();
    void handleColour();
    void keepsViewportAtAreaSize();
    void tableViewportLeavesHeader();
    void plainParentNoFilter();
    void doubleClickOnTheTrackEndsWithTheButton();
};

void TestMScrollBar::thickness()
{
    QWidget window;
    MScrollBar vertical(&window);
    MScrollBar horizontal(Qt::Horizontal, &window);
    QCOMPARE(vertical.orientation(), Qt::Vertical);
    // Minimum and maximum are equal, which fixes the thickness at 8 across the bar's direction.
    // Hovering must not widen it, as the last check shows.
    QCOMPARE(vertical.minimumWidth(), 8);
    QCOMPARE(vertical.maximumWidth(), 8);
    QCOMPARE(horizontal.minimumHeight(), 8);
    QCOMPARE(horizontal.maximumHeight(), 8);
    QCOMPARE(vertical.contextMenuPolicy(), Qt::NoContextMenu);
    widget_test_util::hoverEnter(&vertical);
    QCOMPARE(vertical.maximumWidth(), 8);
}

void TestMScrollBar::handleColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QColor>("idle");
    QTest::addColumn<QColor>("active");

    // An invalid colour means the palette decides: black on light, white on dark. The alpha is the
    // opacity times 255, so 0.125 gives 31.875, rounded to 32. The active handle adds 0.125 to the
    // opacity: 0.25 gives 63.75, rounded to 64.
    QTest::newRow("light") << false << QColor() << 0.125 << QColor(0, 0, 0, 32) << QColor(0, 0, 0, 64);
    QTest::newRow("dark") << true << QColor() << 0.125 << QColor(255, 255, 255, 32) << QColor(255, 255, 255, 64);
    QTest::newRow("own colour") << false << QColor(0x41, 0x9F, 0xD9) << 0.125 << QColor(0x41, 0x9F, 0xD9, 32)
                                << QColor(0x41, 0x9F, 0xD9, 64);
    // Tells adding from doubling, which the rows above can't: 0.5 + 0.125 = 0.625 gives an alpha
    // of 159, where doubling would give 255.
    QTest::newRow("opacity 0.5") << false << QColor() << 0.5 << QColor(0, 0, 0, 128) << QColor(0, 0, 0, 159);
}

void TestMScrollBar::handleColour()
{
    using namespace tst_mscroll_bar_cpp;
    QFETCH(bool, dark);
    QFETCH(QColor, color);
    QFETCH(double, opacity);
    QFETCH(QColor, idle);
    QFETCH(QColor, active);

    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    QWidget window;
    MPalette::attach(&palette, &window);
    ProbedScrollBar bar(Qt::Vertical, &window);
    bar.setColor(color);
    bar.setOpacity(opacity);
    window.show();

    QStyleOptionSlider option = bar.option();
    // The handle colour travels in the Button role. It is checked in the Active, Disabled and
    // Inactive groups in turn, since the style may read any of them depending on the window's
    // state.
    QCOMPARE(option.palette.color(QPalette::Active, QPalette::Button), idle);
    QCOMPARE(option.palette.color(QPalette::Disabled, QPalette::Button), idle);
    QVERIFY(!option.state.testFlag(QStyle::State_MouseOver));

    widget_test_util::hoverEnter(&bar);
    option = bar.option();
    QCOMPARE(option.palette.color(QPalette::Inactive, QPalette::Button), active);
    QVERIFY(option.state.testFlag(QStyle::State_MouseOver));

    widget_test_util::hoverLeave(&bar);
    QCOMPARE(bar.option().palette.color(QPalette::Active, QPalette::Button), idle);
    widget_test_util::press(&bar);
    // Pressing alone is enough for the active colour; the hover was ended just before.
    QCOMPARE(bar.option().palette.color(QPalette::Active, QPalette::Button), active);
    widget_test_util::release(&bar);
}

void TestMScrollBar::keepsViewportAtAreaSize()
{
    QScrollArea area;
    area.setFrameShape(QFrame::Box);
    auto* bar = new MScrollBar(Qt::Vertical, &area);
    area.setVerticalScrollBar(bar);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The area's own layout leaves room for the bar; the bar's filter gives
    // the viewport the whole area again, so the bar floats over the content.
    const int frame = 2 * area.frameWidth();
    // Old and new size are the same because the area already has its final size; the event just
    // serves to run the filter once more.
    QResizeEvent resize(area.size(), area.size());
    // The filter must return false, or the area would never get its own resize event. With a frame
    // 1 pixel wide, the viewport then measures 198x148.
    QVERIFY(!bar->eventFilter(&area, &resize));
    QCOMPARE(area.viewport()->size(), QSize(200 - frame, 150 - frame));
}

void TestMScrollBar::tableViewportLeavesHeader()
{
    using namespace tst_mscroll_bar_cpp;
    QStandardItemModel model(20, 3);
    QTableView table;
    table.setModel(&model);
    auto* bar = new MScrollBar(Qt::Vertical, &table);
    table.setVerticalScrollBar(bar);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int header = table.horizontalHeader()->height();
    QVERIFY(header > 0);
    const int frame = 2 * table.frameWidth();
    // The table lays its viewport out again right away; the size the bar
    // asked for shows in the viewport's resize events.
    ResizeRecorder recorder(table.viewport());
    QResizeEvent resize(table.size(), table.size());
    bar->eventFilter(&table, &resize);
    // The header keeps its strip at the top, so its height comes off as well. With a frame of 1
    // and a header of 24 pixels, the size asked for is 298x174.
    QVERIFY(recorder.sizes.contains(QSize(300 - frame, 200 - frame - header)));
}

void TestMScrollBar::plainParentNoFilter()
{
    QWidget parent;
    // Has to exist before the bar, so that a warning from the constructor or from the resize below
    // is captured too.
    MessageCapture capture;
    MScrollBar bar(Qt::Horizontal, &parent);
    parent.resize(100, 50);
    parent.show();
    bar.setRange(0, 10);
    bar.setValue(4);
    QCOMPARE(bar.value(), 4);
    // The parent was resized and shown without a warning, so the bar doesn't watch a parent that
    // is no scroll area. Calling the filter by hand below is what brings the warning out.
    QVERIFY(!capture.texts().join(QLatin1Char('\n')).contains(QStringLiteral("QScrollArea expected")));
    // A resize of a watched object that is no scroll area is reported.
    QEvent resize(QEvent::Resize);
    bar.eventFilter(&parent, &resize);
    QVERIFY(capture.texts().join(QLatin1Char('\n')).contains(QStringLiteral("QScrollArea expected")));
}

// Through the window system, as a real double click comes: press, release,
// then Qt's double-click event in place of the second press, and its release.
void TestMScrollBar::doubleClickOnTheTrackEndsWithTheButton()
{
    using namespace tst_mscroll_bar_cpp;
    QWidget window;
    window.resize(100, 300);
    auto* bar = new ProbedScrollBar(Qt::Vertical, &window);
    bar->setGeometry(40, 0, 8, 300);
    // A page of 50 in a range of 1000 makes for a short handle, by proportion about 300 * 50 /
    // 1050 = 14 pixels. At value 0 it sits at the top, so a click at y = 200 lands on the track
    // below it.
    bar->setRange(0, 1000);
    bar->setPageStep(50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint belowTheHandle = bar->mapTo(&window, QPoint(4, 200));
    QTest::mouseMove(window.windowHandle(), belowTheHandle);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, belowTheHandle);
    // Each press paged once; with the button up, nothing pages on.
    QVERIFY2(bar->value() >= 100, qPrintable(QString::number(bar->value())));
    // The value alone can't show that paging has ended. A repeat action still set here would mean
    // that the bar goes on paging with the button up.
    QCOMPARE(bar->repeatAction(), QAbstractSlider::SliderNoAction);
    QVERIFY(!bar->option().state.testFlag(QStyle::State_Sunken));
}

OC_TEST_MAIN(TestMScrollBar)
#include "tst_MScrollBar.moc"
