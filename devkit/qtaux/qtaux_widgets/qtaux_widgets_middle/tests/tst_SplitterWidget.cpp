/*
 * Tests a splitter that divides its length between two widgets at a boundary that can be stored,
 * clamped and dragged. The stored position may be measured from either end;
 * effectiveBoundaryPosition() turns it into the clamped offset from the start, which is also the
 * first widget's width in a horizontal splitter. The grip lies on top of both widgets and takes no
 * space of its own. Drags are sent to the grip in global coordinates, since it moves along with
 * the boundary. The remaining cases cover widgets and splitters that are deleted while in use.
 */
#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include "OcTest.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_splitter_widget_cpp {

// The window is declared first because the splitter's initializer needs it as parent. The
// QPointers let a test delete one of the widgets and still ask about it.
struct SplitterFixture
{
    QWidget window;
    SplitterWidget* splitter = new SplitterWidget(&window);
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;

    explicit SplitterFixture(int width, int height = 200)
    {
        splitter->setFirstWidget(first);
        splitter->setSecondWidget(second);
        // The window has no layout, so the splitter keeps exactly this size and the expected
        // positions can be worked out from it.
        splitter->resize(width, height);
        window.show();
    }
};

// Takes the global position and works out the local one for each event. With fixed local
// positions, the grip's own movement during a drag would distort the distance.
void sendSplitterMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace tst_splitter_widget_cpp

class TestSplitterWidget : public QObject
{
    Q_OBJECT

private slots:
    void clamping_data();
    void clamping();
    void fromEndFollowsResize();
    void storedExtremesFromEitherEnd_data();
    void storedExtremesFromEitherEnd();
    void gripGeometry();
    void dragging();
    void draggingBackFromLimit();
    void deletingSecondWidget();
    void receiverDeletesTheSplitter_data();
    void receiverDeletesTheSplitter();
    void extentInDip();
};

// Each side keeps at least 32 pixels, so in a length of 600 the boundary lies between 32 and 568.
// Without a stored position it is in the middle, 300. In a length of 50 the two minimums do not
// fit: a stored 40 exceeds 50 - 32 = 18, but the first widget's 32 wins. The unset middle, 25, is
// not raised to 32.
void TestSplitterWidget::clamping_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("unset") << 600 << INT_MIN << 300;
    QTest::newRow("beyond end") << 600 << 590 << 568;
    QTest::newRow("before start") << 600 << 10 << 32;
    QTest::newRow("too narrow: first minimum wins") << 50 << 40 << 32;
    QTest::newRow("too narrow, unset") << 50 << INT_MIN << 25;
}

void TestSplitterWidget::clamping()
{
    using namespace tst_splitter_widget_cpp;
    QFETCH(int, width);
    QFETCH(int, stored);
    SplitterFixture f(width);
    // INT_MIN marks a position that is not set; here the setter is not called at all, so the
    // splitter's initial state is tested.
    if (stored != INT_MIN)
        f.splitter->setBoundaryPosition(stored);
    QTEST(f.splitter->effectiveBoundaryPosition(), "expected");
    QCOMPARE(f.first->width(), f.splitter->effectiveBoundaryPosition());
}

void TestSplitterWidget::fromEndFollowsResize()
{
    using namespace tst_splitter_widget_cpp;
    SplitterFixture f(600);
    f.splitter->setBoundaryPositionFromStart(false);
    f.splitter->setBoundaryPosition(200);
    // Measured from the end: 600 - 200 = 400. After the resize it is 800 - 200 = 600, so the
    // second widget keeps its 200 and the first one takes the gain.
    QCOMPARE(f.splitter->effectiveBoundaryPosition(), 400);
    f.splitter->resize(800, 200);
    QCOMPARE(f.splitter->effectiveBoundaryPosition(), 600);
    QCOMPARE(f.second->width(), 200);
}

// A stored position is any int a user wrote into the settings: measured from
// either end it is clamped into the length, never wrapped around.
void TestSplitterWidget::storedExtremesFromEitherEnd_data()
{
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("from start, int32 max") << true << INT_MAX << 568;
    QTest::newRow("from start, int32 min + 1") << true << INT_MIN + 1 << 32;
    QTest::newRow("from start, int32 min is unset") << true << INT_MIN << 300;
    // From the end the position is the length minus the stored value, so the limits swap: a huge
    // value ends at the start, 32, and a very negative one at 568.
    QTest::newRow("from end, int32 max") << false << INT_MAX << 32;
    QTest::newRow("from end, int32 min + 1") << false << INT_MIN + 1 << 568;
    // 600 + 2147483100 = 2147483700 is 53 more than an int can hold. Subtracting in int would
    // overflow, so the result has to be clamped in a wider type or before the subtraction.
    QTest::newRow("from end, past int32 from the length") << false << -2147483100 << 568;
    QTest::newRow("from end, int32 min is unset") << false << INT_MIN << 300;
}

void TestSplitterWidget::storedExtremesFromEitherEnd()
{
    using namespace tst_splitter_widget_cpp;
    QFETCH(bool, fromStart);
    QFETCH(int, stored);
    SplitterFixture f(600);
    f.splitter->setBoundaryPositionFromStart(fromStart);
    f.splitter->setBoundaryPosition(stored);
    QTEST(f.splitter->effectiveBoundaryPosition(), "expected");
    QCOMPARE(f.first->width(), f.splitter->effectiveBoundaryPosition());
}

void TestSplitterWidget::gripGeometry()
{
    using namespace tst_splitter_widget_cpp;
    SplitterFixture f(600);
    QVERIFY(f.splitter->boundaryWidget());
    // The boundary is at 300 and the grip reaches 8 pixels to either side, 292 to 308, over the
    // edges of both widgets.
    QCOMPARE(f.splitter->boundaryWidget()->geometry(), QRect(292, 0, 16, 200));
    f.splitter->setOrientation(Qt::Vertical);
    f.splitter->resize(200, 600);
    // Turned vertical, the boundary divides the height: 600 / 2 = 300 for each widget, at the full
    // width of 200.
    QCOMPARE(f.first->geometry(), QRect(0, 0, 200, 300));
    QCOMPARE(f.second->geometry(), QRect(0, 300, 200, 300));
}

void TestSplitterWidget::dragging()
{
    using namespace tst_splitter_widget_cpp;
    SplitterFixture f(600);
    QWidget* grip = f.splitter->boundaryWidget();
    QSignalSpy started(f.splitter, &SplitterWidget::boundaryDraggingStarted);
    QSignalSpy moved(f.splitter, &SplitterWidget::boundaryMoved);
    QSignalSpy finished(f.splitter, &SplitterWidget::boundaryDraggingFinished);
    // Local x 8 is the middle of the 16 pixel grip, so the drag starts right on the boundary at
    // 300.
    const QPoint start = grip->mapToGlobal(QPoint(8, 50));
    sendSplitterMouse(grip, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCOMPARE(started.size(), 1);
    for (int step = 1; step <= 3; ++step)
        sendSplitterMouse(grip, QEvent::MouseMove, start + QPoint(10 * step, 0), Qt::LeftButton);
    sendSplitterMouse(grip, QEvent::MouseButtonRelease, start + QPoint(30, 0), Qt::NoButton);
    // One boundaryMoved per move event. The offsets 10, 20 and 30 are counted from the press, so
    // the boundary ends at 330, not at 360; the release at the last point adds no move.
    QCOMPARE(moved.size(), 3);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(f.splitter->effectiveBoundaryPosition(), 330);
}

void TestSplitterWidget::draggingBackFromLimit()
{
    using namespace tst_splitter_widget_cpp;
    SplitterFixture f(600);
    QWidget* grip = f.splitter->boundaryWidget();
    const QPoint start = grip->mapToGlobal(QPoint(8, 50));
    sendSplitterMouse(grip, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Would put the boundary at 700; it stops at 568.
    sendSplitterMouse(grip, QEvent::MouseMove, start + QPoint(400, 0), Qt::LeftButton);
    QCOMPARE(f.splitter->effectiveBoundaryPosition(), 568);
    sendSplitterMouse(grip, QEvent::MouseMove, start + QPoint(380, 0), Qt::LeftButton);
    // Going back 20 pixels moves the boundary at once, 568 - 20 = 548, although the pointer is
    // still beyond the limit. Measured from the press it would be 680 and the boundary would stay
    // stuck at 568.
    QCOMPARE(f.splitter->effectiveBoundaryPosition(), 548);
    sendSplitterMouse(grip, QEvent::MouseButtonRelease, start + QPoint(380, 0), Qt::NoButton);
}

void TestSplitterWidget::receiverDeletesTheSplitter_data()
{
    QTest::addColumn<bool>("onMove");
    QTest::newRow("dragging started") << false;
    QTest::newRow("boundary moved") << true;
}

// The grip touches nothing of itself once a receiver deleted the splitter.
void TestSplitterWidget::receiverDeletesTheSplitter()
{
    using namespace tst_splitter_widget_cpp;
    QFETCH(bool, onMove);
    SplitterFixture f(600);
    // f.splitter dangles once the receiver has run, so the checks go through these guarded
    // pointers. The window no longer lists a deleted child, so the fixture does not delete it
    // twice.
    QPointer<SplitterWidget> splitter = f.splitter;
    QPointer<QWidget> grip = f.splitter->boundaryWidget();
    const auto deleteSplitter = [&splitter] { delete splitter; };
    if (onMove)
        connect(splitter, &SplitterWidget::boundaryMoved, &f.window, deleteSplitter);
    else
        connect(splitter, &SplitterWidget::boundaryDraggingStarted, &f.window, deleteSplitter);
    const QPoint start = grip->mapToGlobal(QPoint(8, 50));
    sendSplitterMouse(grip, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // When the receiver acts on the start of the drag, the grip is gone after the press and there
    // is nothing left to send a move to. In the other row this move triggers the deletion.
    if (grip)
        sendSplitterMouse(grip, QEvent::MouseMove, start + QPoint(10, 0), Qt::LeftButton);
    QVERIFY(splitter.isNull());
    QVERIFY(grip.isNull());
}

void TestSplitterWidget::deletingSecondWidget()
{
    using namespace tst_splitter_widget_cpp;
    SplitterFixture f(600);
    QPointer<QWidget> grip = f.splitter->boundaryWidget();
    delete f.second;
    // The splitter has to notice the deletion by itself: it forgets the widget and gives the first
    // one the full 600 at once. The grip may go a little later, so that check waits.
    QVERIFY(!f.splitter->secondWidget());
    QCOMPARE(f.first->geometry(), QRect(0, 0, 600, 200));
    QTRY_VERIFY(!grip);
    // Taking the widget out hands it to the caller, who deletes it below; a second call finds
    // nothing and returns null.
    QWidget* taken = f.splitter->takeFirstWidget(nullptr);
    QCOMPARE(taken, f.first.data());
    QVERIFY(!f.splitter->takeFirstWidget(nullptr));
    delete taken;
}

void TestSplitterWidget::extentInDip()
{
    SplitterWidget splitter;
    splitter.setBoundaryExtentBefore(10.0);
    splitter.setBoundaryExtentAfter(12.5);
    splitter.setFirstWidget(new QWidget);
    splitter.setSecondWidget(new QWidget);
    // The boundary is at 300, so the grip runs from 300 - 10 = 290 to 300 + 12 = 312, which makes
    // it 22 wide.
    splitter.resize(600, 100);
    splitter.show();
    // At the test screen's 96 DPI: 10 and 12 (12.5 truncated).
    QCOMPARE(splitter.boundaryWidget()->geometry(), QRect(290, 0, 22, 100));
}

OC_TEST_MAIN(TestSplitterWidget)

#include "tst_SplitterWidget.moc"
