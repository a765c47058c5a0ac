/*
 * Drives MouseClickWatcher with faked hover and mouse events and checks its signals, state
 * queries, highlight color and cursor. Nearly every test builds a WatcherFixture, whose target
 * records the pointer events that get past the watcher, so a test can tell a consumed event from
 * one passed on. Slots ending in _data supply the rows that the slot of the same base name
 * fetches. Tests that move the real pointer first wait for the window to be exposed, and skip
 * where the platform refuses the move.
 */
#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"
#include "WidgetTestUtil.h"

#include "OcTest.h"
#include "RenderingHost.h"
#include <QCursor>
#include <QDebug>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace tst_mouse_click_watcher_cpp {

// Records the events its own handler receives.
class RecordingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    // Types in order of arrival. Some tests compare the whole list, so adding a type to the switch
    // in event() changes what they must expect.
    QList<QEvent::Type> received;

protected:
    // Event filters run before event(), so a type that a filter consumes does not show up in the
    // list. The event still goes to QWidget::event() afterwards, which keeps the normal handling
    // of the widget.
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            received.append(event->type());
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

// A shown 100 × 40 target inside a shown window.
struct WatcherFixture
{
    // Held by value, so its destructor deletes the target, and the watcher goes with the target.
    // The two raw pointers below are not cleared when a test deletes either object early.
    QWidget window;
    RecordingWidget* target;
    MouseClickWatcher* watcher;

    // The target is created before show(), so it becomes visible together with the window. A child
    // added to a window already shown would need its own show(), and the watcher stays dormant
    // while its target is hidden.
    WatcherFixture()
    {
        window.resize(300, 200);
        target = new RecordingWidget(&window);
        target->setGeometry(50, 50, 100, 40);
        watcher = new MouseClickWatcher(target);
        window.show();
    }
};

// Expected highlight of one layer: white on a dark palette, black on a light one. The alpha runs
// from 0 to 255, so the 16 used below is about 6 percent.
QColor tint(int alpha, bool dark)
{
    return dark ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha);
}

} // namespace tst_mouse_click_watcher_cpp

using namespace widget_test_util;
using tst_mouse_click_watcher_cpp::RecordingWidget;
using tst_mouse_click_watcher_cpp::WatcherFixture;

// Qt Test runs each private slot as a test, except that a slot ending in _data is called first to
// fill the table for its namesake. Renaming one of a pair without the other leaves the test
// without its columns.
class TestMouseClickWatcher : public QObject
{
    Q_OBJECT

private slots:
    void enteringAnnouncesPositionBeforeEnter();
    void leaveWithoutAKnownPointerPosition();
    void clickRule_data();
    void clickRule();
    void doubleClicks_data();
    void doubleClicks();
    void disabledTargetPassesPressesOn();
    void highlight_data();
    void highlight();
    void dormantUntilVisible();
    void opaqueChildCountsAsOutside();
    void moveUnderStillPointerRechecks();
    void hoverCursor();
    void qtEventsInterpreter();
    void synthesizedPressesAreSwallowed();
    void destructorRestoresTarget();
    void eventTextForm();
    void receiverDeletesTheTarget_data();
    void receiverDeletesTheTarget();
};

// Each row names the announcement whose receiver deletes the target. The two "position" rows
// differ in the cause: a faked hover enter, or the target being moved under a resting pointer.
void TestMouseClickWatcher::receiverDeletesTheTarget_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("position on entering") << "position";
    QTest::newRow("left button pressed") << "press";
    QTest::newRow("right button pressed") << "right";
    QTest::newRow("position on moving under the pointer") << "moved";
}

// A receiver deletes the target, and the watcher with it, before the
// watcher has said all: it says nothing more and touches nothing of itself.
void TestMouseClickWatcher::receiverDeletesTheTarget()
{
    QFETCH(QString, signal);
    WatcherFixture f;
    // Guarded pointers turn null when their object dies, while f.target and f.watcher would
    // dangle. After the deletion the test may look only at these two.
    QPointer<RecordingWidget> target = f.target;
    QPointer<MouseClickWatcher> watcher = f.watcher;
    QStringList heard;
    // Notes the name before deleting, so the list shows which announcement was the last one heard.
    // Should it run again, the guarded pointer is null and the delete does nothing.
    const auto deleteTarget = [&](const char* name) {
        heard << QLatin1String(name);
        delete target;
    };
    // The window is the context object because it outlives the target. This receiver records
    // nothing in the "press" and "right" rows, which is why "position" is missing from their
    // expected lists although the position is announced there too.
    connect(watcher, &MouseClickWatcher::mousePositionChanged, &f.window, [&] {
        if (signal == QLatin1String("position") || signal == QLatin1String("moved"))
            deleteTarget("position");
    });
    connect(watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, &f.window, [&] { heard << "entered"; });
    connect(watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, &f.window, [&] { deleteTarget("left"); });
    connect(watcher, &MouseClickWatcher::mouseRightButtonPressedChanged, &f.window, [&] { deleteTarget("right"); });
    if (signal == QLatin1String("moved")) {
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The point (20, 20) lies outside the target, which starts at (50, 50). Moving the target
        // to (10, 10) makes it span x 10 to 109 and y 10 to 49, which then covers the resting
        // pointer.
        QCursor::setPos(f.window.mapToGlobal(QPoint(20, 20)));
        if (QCursor::pos() != f.window.mapToGlobal(QPoint(20, 20)))
            QSKIP("The platform does not move the pointer.");
        // The target has its move event before the faked hover deletes it.
        target->move(10, 10);
        // The recheck after a move happens later, from the event loop, so the deletion has to be
        // awaited.
        QTRY_VERIFY(target.isNull());
    } else {
        hoverEnter(target);
    }
    // Only the "press" and "right" rows get here with a living target; in the other two the
    // position announcement has already deleted it.
    if (target) {
        // Left and right at once: the first announcement deletes the target.
        const bool left = signal == QLatin1String("press");
        // In the "press" row the event reports both buttons as held, so a right announcement would
        // be due after the left one. The expected list ends with "left", which proves that the
        // watcher stops once it is gone.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(target->mapToGlobal(QPoint(1, 1))),
                          left ? Qt::LeftButton : Qt::RightButton,
                          left ? Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) : Qt::MouseButtons(Qt::RightButton),
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(target, &event);
    }
    QVERIFY(target.isNull());
    QVERIFY(watcher.isNull());
    // The position comes before the enter, so deleting on the position leaves "entered" unheard.
    // In the press rows the enter is heard first and the button announcement ends the list.
    const QStringList expected = signal == QLatin1String("position") || signal == QLatin1String("moved")
        ? QStringList{"position"}
        : signal == QLatin1String("press") ? QStringList{"entered", "left"}
                                           : QStringList{"entered", "right"};
    QCOMPARE(heard, expected);
}

void TestMouseClickWatcher::enteringAnnouncesPositionBeforeEnter()
{
    WatcherFixture f;
    // Both receivers append to one list, because two separate signal spies could not show the
    // order between two signals.
    QStringList order;
    connect(f.watcher, &MouseClickWatcher::mousePositionChanged, this, [&] { order << "position"; });
    connect(f.watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this,
            [&](const MouseClickWatcherEvent& e) { order << (e.isMouseOverTarget() ? "enter" : "leave"); });
    hoverEnter(f.target, QPoint(10, 5));
    hoverEnter(f.target, QPoint(11, 5)); // no change, nothing announced
    QCOMPARE(order, QStringList({"position", "enter"}));
    QVERIFY(f.watcher->isMouseOverTarget());
    // Leaving keeps the same order as entering: the new position first, then the leave.
    hoverLeave(f.target);
    QCOMPARE(order, QStringList({"position", "enter", "position", "leave"}));
    QVERIFY(f.target->received.isEmpty()); // hover events are consumed
}

// Before the pointer has been anywhere, Qt's leave events carry an infinite
// position: the watcher still announces the leave, with the nearest point.
void TestMouseClickWatcher::leaveWithoutAKnownPointerPosition()
{
    WatcherFixture f;
    hoverEnter(f.target, QPoint(10, 5));
    // Copies the events, since the reference handed to the receiver need not outlive the signal.
    QList<MouseClickWatcherEvent> left;
    connect(f.watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this,
            [&](const MouseClickWatcherEvent& e) { left << e; });
    // One axis is positive and the other negative infinity, so both ends of the int range are
    // covered. The same point serves as local and global position of the leave event below.
    const QPointF unknown(qInf(), -qInf());
    QHoverEvent leave(QEvent::HoverLeave, unknown, unknown, QPointF(10, 5));
    QApplication::sendEvent(f.target, &leave);
    QCOMPARE(left.size(), 1);
    QVERIFY(!left.first().isMouseOverTarget());
    // Converting an infinite double to int is undefined in C++, so each axis has to be clamped:
    // plus infinity gives the largest int, minus infinity the smallest.
    const QPoint nearest(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    QCOMPARE(left.first().mouseLocalPosition(), nearest);
    QCOMPARE(left.first().mouseGlobalPosition(), nearest);
}

// The click counts are running totals. In the row "click on press" 1 and 1 mean that the press
// clicked and the release added nothing; 0 and 1 mean that the release did it.
void TestMouseClickWatcher::clickRule_data()
{
    QTest::addColumn<bool>("clickOnPress");
    QTest::addColumn<bool>("leaveBeforeRelease");
    QTest::addColumn<int>("clicksAfterPress");
    QTest::addColumn<int>("clicksAfterRelease");
    QTest::newRow("release over the target") << false << false << 0 << 1;
    QTest::newRow("dragged out and released outside") << false << true << 0 << 0;
    QTest::newRow("click on press") << true << false << 1 << 1;
    QTest::newRow("click on press, released outside") << true << true << 1 << 1;
}

void TestMouseClickWatcher::clickRule()
{
    QFETCH(bool, clickOnPress);
    QFETCH(bool, leaveBeforeRelease);
    QFETCH(int, clicksAfterPress);
    QFETCH(int, clicksAfterRelease);
    WatcherFixture f;
    // Set before the press, since the setting decides whether the press itself counts as a click.
    f.watcher->setLeftButtonClickOnPress(clickOnPress);
    QSignalSpy pressedChanged(f.watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(f.watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    hoverEnter(f.target);
    press(f.target);
    QCOMPARE(clicked.count(), clicksAfterPress);
    QVERIFY(f.watcher->isMouseLeftButtonPressed());
    // Going outside between press and release is what cancels a click in the default mode. With
    // click on press, the click has already been announced and stays.
    if (leaveBeforeRelease)
        hoverLeave(f.target);
    release(f.target);
    // One change for the press and one for the release in every row, even when the release comes
    // outside: the pressed state must not get stuck after a drag out.
    QCOMPARE(pressedChanged.count(), 2);
    // The first index picks the emission, the second its argument: the event carries the new
    // state, pressed and then released.
    QVERIFY(pressedChanged.at(0).at(0).value<MouseClickWatcherEvent>().isMouseLeftButtonPressed());
    QVERIFY(!pressedChanged.at(1).at(0).value<MouseClickWatcherEvent>().isMouseLeftButtonPressed());
    QCOMPARE(clicked.count(), clicksAfterRelease);
    QVERIFY(!f.target->received.contains(QEvent::MouseButtonPress));

    // The right button has its own signals; the middle button passes through.
    QSignalSpy rightClicked(f.watcher, &MouseClickWatcher::mouseRightButtonClicked);
    // Rows that left the target need this enter, as a release counts as a click only over the
    // target. In the other rows the pointer is already inside and nothing changes.
    hoverEnter(f.target);
    press(f.target, Qt::RightButton);
    release(f.target, Qt::RightButton);
    QCOMPARE(rightClicked.count(), 1);
    // Taken after the right click, so that the comparison below isolates the middle button.
    const int leftSignals = pressedChanged.count();
    sendMouse(f.target, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
    QVERIFY(f.target->received.contains(QEvent::MouseButtonPress));
    QCOMPARE(pressedChanged.count(), leftSignals);
    QVERIFY(!f.watcher->isMouseLeftButtonPressed() && !f.watcher->isMouseRightButtonPressed());
}

void TestMouseClickWatcher::doubleClicks_data()
{
    QTest::addColumn<bool>("interpreter");
    QTest::addColumn<int>("clicks");
    // Button events expected to reach the target itself, with hover and move events left out.
    QTest::addColumn<QList<QEvent::Type>>("buttonEvents");
    QTest::newRow("one click, the double click goes on")
        << false << 1 << QList<QEvent::Type>({QEvent::MouseButtonDblClick});
    // As the target's own Qt handling counts it: every press gets its release.
    QTest::newRow("Qt events interpreter: a second press")
        << true << 2
        << QList<QEvent::Type>({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                QEvent::MouseButtonRelease});
}

void TestMouseClickWatcher::doubleClicks()
{
    QFETCH(bool, interpreter);
    QFETCH(int, clicks);
    QFETCH(QList<QEvent::Type>, buttonEvents);
    WatcherFixture f;
    // Must come before the double click, since the interpreter only affects events that arrive
    // while it is enabled.
    f.watcher->setQtEventsInterpreterEnabled(interpreter);
    QSignalSpy pressedChanged(f.watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(f.watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    doubleClick(f.target);
    QCOMPARE(clicked.count(), clicks);
    // Every counted click is one press and one release, so 1 click gives 2 changes and 2 clicks
    // give 4. Without the interpreter the double-click event therefore adds no change of its own.
    QCOMPARE(pressedChanged.count(), 2 * clicks);
    QVERIFY(!f.watcher->isMouseLeftButtonPressed());
    // Keeps the three button types and drops hover and move events, so the comparison does not
    // depend on how the pointer got over the target.
    f.target->received.removeIf([](QEvent::Type type) {
        return type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
            && type != QEvent::MouseButtonDblClick;
    });
    QCOMPARE(f.target->received, buttonEvents);
}

void TestMouseClickWatcher::disabledTargetPassesPressesOn()
{
    WatcherFixture f;
    // Both highlights are turned on so that the transparent color below can only come from the
    // target being disabled.
    f.watcher->setHoverHighlightEnabled(true);
    f.watcher->setPressHighlightEnabled(true);
    f.target->setEnabled(false);
    QSignalSpy pressedChanged(f.watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(f.watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    QSignalSpy entered(f.watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    click(f.target);
    QCOMPARE(pressedChanged.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(entered.count(), 1); // mouse-over tracking goes on
    QCOMPARE(f.watcher->highlightColor(), QColor(Qt::transparent));
    f.target->setEnabled(true);
    // No new hover event was sent: the watcher kept its mouse-over state while the target was
    // disabled, so the hover tint returns as soon as it is enabled.
    QCOMPARE(f.watcher->highlightColor(), tst_mouse_click_watcher_cpp::tint(16, false));
}

void TestMouseClickWatcher::highlight_data()
{
    // The shared rows have to provide the bool column "dark" that highlight() fetches.
    rendering::addPaletteRows();
}

void TestMouseClickWatcher::highlight()
{
    QFETCH(bool, dark);
    WatcherFixture f;
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    // Attached to the window rather than the target, so the watcher must find the palette through
    // an ancestor of its target.
    MPalette::attach(&palette, &f.window);
    f.watcher->setHoverHighlightEnabled(true);
    f.watcher->setPressHighlightEnabled(true);
    QCOMPARE(f.watcher->highlightColor(), QColor(Qt::transparent));
    hoverEnter(f.target);
    QCOMPARE(f.watcher->highlightColor(), tst_mouse_click_watcher_cpp::tint(16, dark));
    press(f.target);
    // Hover and press each add a layer of alpha 16. Stacked, they give 16 + 16 - 16 * 16 / 255,
    // which is about 31 and not 32; the tolerance of 1 allows for rounding.
    const QColor twoLayers = f.watcher->highlightColor();
    QVERIFY2(qAbs(twoLayers.alpha() - 31) <= 1, qPrintable(twoLayers.name(QColor::HexArgb)));
    // Dragging out keeps the press tint and drops the hover tint.
    hoverLeave(f.target);
    QCOMPARE(f.watcher->highlightColor(), tst_mouse_click_watcher_cpp::tint(16, dark));
    release(f.target);
    QCOMPARE(f.watcher->highlightColor(), QColor(Qt::transparent));

    // The tint is painted under the target's own painting.
    hoverEnter(f.target);
    // The pixel at (50, 20) is the middle of the 100 × 40 target at a device pixel ratio of 1.
    // Only the lightness is compared, with a tolerance of 2 for rounding in the blend.
    const QImage image = f.target->grab().toImage();
    const QColor expected = ColorUtil::blend({f.window.palette().color(QPalette::Window), tst_mouse_click_watcher_cpp::tint(16, dark)});
    QVERIFY(qAbs(QColor(image.pixel(50, 20)).lightness() - expected.lightness()) <= 2);
}

void TestMouseClickWatcher::dormantUntilVisible()
{
    // No fixture here, because it shows its window at once and this test needs a hidden target
    // first.
    QWidget target;
    auto* watcher = new MouseClickWatcher(&target);
    QSignalSpy entered(watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    hoverEnter(&target);
    QCOMPARE(entered.count(), 0);
    // The attribute is set although the target is still hidden; only the announcements wait for it
    // to be visible.
    QVERIFY(target.testAttribute(Qt::WA_Hover));
    target.show();
    // The total is 1 and not 2: the enter sent while hidden was dropped, not saved up until the
    // target was shown.
    hoverEnter(&target);
    QCOMPARE(entered.count(), 1);
}

void TestMouseClickWatcher::opaqueChildCountsAsOutside()
{
    WatcherFixture f;
    auto* child = new QWidget(f.target);
    // Covers x 60 to 99 over the full height of the target, so the points at x 10, 20 and 30 are
    // on the bare target and 70 is on the child.
    child->setGeometry(60, 0, 40, 40);
    // Filling its own background is what makes the child opaque; the case tested here rests on it.
    child->setAutoFillBackground(true);
    child->show();
    QSignalSpy entered(f.watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    QSignalSpy moved(f.watcher, &MouseClickWatcher::mousePositionChanged);
    hoverEnter(f.target, QPoint(10, 10));
    sendHover(f.target, QEvent::HoverMove, QPoint(20, 10));
    QCOMPARE(moved.count(), 2); // the enter, then the move over the target
    sendHover(f.target, QEvent::HoverMove, QPoint(70, 10)); // onto the opaque child
    // The hover position is still inside the target's rectangle, yet it counts as a leave, the
    // second announcement after the enter.
    QCOMPARE(entered.count(), 2);
    QVERIFY(!f.watcher->isMouseOverTarget());
    sendHover(f.target, QEvent::HoverMove, QPoint(30, 10)); // back
    QCOMPARE(entered.count(), 3);
    QVERIFY(f.watcher->isMouseOverTarget());
}

void TestMouseClickWatcher::moveUnderStillPointerRechecks()
{
    WatcherFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Parks the pointer outside the target, whose left upper corner is at (50, 50). Reading the
    // position back detects platforms that ignore the call.
    QCursor::setPos(f.window.mapToGlobal(QPoint(20, 20)));
    if (QCursor::pos() != f.window.mapToGlobal(QPoint(20, 20)))
        QSKIP("The platform does not move the pointer.");
    QSignalSpy entered(f.watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    f.target->move(10, 10); // now under the pointer
    QCOMPARE(entered.count(), 0); // checked once the target has had the move
    QTRY_COMPARE(entered.count(), 1);
    QVERIFY(f.watcher->isMouseOverTarget());
    press(f.target);
    f.target->move(100, 100); // a held button: nothing is rechecked
    // Gives a recheck that might be waiting the chance to run. Without this the unchanged count
    // would prove nothing, because rechecks are not immediate.
    QCoreApplication::processEvents();
    QCOMPARE(entered.count(), 1);
    release(f.target);
    // The target now starts at (100, 100), away from the pointer. Its width goes from 100 to 101
    // because Qt sends no resize event for an unchanged size.
    f.target->resize(101, 40);
    QTRY_COMPARE(entered.count(), 2);
    QVERIFY(!f.watcher->isMouseOverTarget());
}

void TestMouseClickWatcher::hoverCursor()
{
    WatcherFixture f;
    f.watcher->setHoverCursor(Qt::PointingHandCursor);
    // Setting a hover cursor does not touch the target's cursor until the pointer is over it.
    QCOMPARE(f.target->cursor().shape(), Qt::ArrowCursor); // outside: not yet
    hoverEnter(f.target);
    QCOMPARE(f.target->cursor().shape(), Qt::PointingHandCursor);
    press(f.target);
    hoverLeave(f.target);
    QCOMPARE(f.target->cursor().shape(), Qt::PointingHandCursor); // kept while the left button is held
    release(f.target);
    // A fresh enter and leave with no button held: now the leave gives the former cursor back.
    hoverEnter(f.target);
    hoverLeave(f.target);
    QCOMPARE(f.target->cursor().shape(), Qt::ArrowCursor);
}

void TestMouseClickWatcher::qtEventsInterpreter()
{
    WatcherFixture f;
    f.watcher->setQtEventsInterpreterEnabled(true);
    f.watcher->setQtEventsInterpreterEnabled(true); // one interpreter only
    // The interpreter is the watcher's only child, so enabling it twice must not leave a second
    // one that would deliver each event again.
    QCOMPARE(f.watcher->children().size(), 1);
    hoverEnter(f.target);
    press(f.target);
    // At x 200 the position is beyond the target's width of 100. The left button is listed as held
    // but not as the cause, as in every mouse move event.
    QMouseEvent drag(QEvent::MouseMove, QPointF(200, 5), QPointF(f.target->mapToGlobal(QPoint(200, 5))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.target, &drag); // leaves: a move, then the leave
    QApplication::sendEvent(f.target, &drag); // dragging outside: a move
    release(f.target);
    // The target sees its events again, in the watcher's order: a move before the enter, and a
    // move before the leave. The second drag adds only a move, because the pointer was already
    // outside.
    QCOMPARE(f.target->received,
             QList<QEvent::Type>({QEvent::HoverMove, QEvent::HoverEnter, QEvent::MouseButtonPress, QEvent::MouseMove,
                                  QEvent::HoverLeave, QEvent::MouseMove, QEvent::MouseButtonRelease}));
    f.watcher->setQtEventsInterpreterEnabled(false);
    // Awaited rather than compared at once, so the interpreter may be deleted later from the event
    // loop.
    QTRY_COMPARE(f.watcher->children().size(), 0);
}

void TestMouseClickWatcher::synthesizedPressesAreSwallowed()
{
    WatcherFixture f;
    QSignalSpy pressedChanged(f.watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    // The enter itself is consumed, so the list of received events is still empty when the press
    // is sent.
    hoverEnter(f.target);
    // Silences the deprecation warning for the constructor that takes the event source, which is
    // needed here to mark the press as made by Qt.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QMouseEvent touchPress(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), QPointF(f.target->mapToGlobal(QPoint(1, 1))),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
    QT_WARNING_POP
    QApplication::sendEvent(f.target, &touchPress);
    // The press is neither announced nor handed to the target, which sets it apart from a middle
    // button press.
    QCOMPARE(pressedChanged.count(), 0);
    QVERIFY(f.target->received.isEmpty());
}

void TestMouseClickWatcher::destructorRestoresTarget()
{
    WatcherFixture f;
    f.watcher->setHoverCursor(Qt::PointingHandCursor);
    hoverEnter(f.target);
    // Deleted while the pointer is over the target and the hover cursor is in force, the state in
    // which there is something to restore. f.watcher dangles from here on.
    delete f.watcher;
    QVERIFY(!f.target->testAttribute(Qt::WA_Hover));
    QCOMPARE(f.target->cursor().shape(), Qt::ArrowCursor);
    // With the watcher gone nothing consumes the hover events, so the target's own handler
    // receives them.
    hoverEnter(f.target);
    QVERIFY(f.target->received.contains(QEvent::HoverEnter));
}

void TestMouseClickWatcher::eventTextForm()
{
    QString text;
    // The temporary QDebug writes into the string and is finished at the end of the statement. It
    // may add a trailing space, hence the check of the start only.
    QDebug(&text) << MouseClickWatcherEvent(true, Qt::LeftButton, QPoint(3, 4), QPoint(30, 40));
    QVERIFY2(text.startsWith("MouseClickWatcherEvent(isNull=false, isMouseOverTarget=true, mouseButtonsPressed=QFlags<Qt::MouseButton>(LeftButton), mouseLocalPosition=QPoint(3,4), mouseGlobalPosition=QPoint(30,40))"),
             qPrintable(text));
    // A default event is null and has the local position (-1, -1), a point outside of any target.
    const MouseClickWatcherEvent null;
    QVERIFY(null.isNull());
    QCOMPARE(null.mouseLocalPosition(), QPoint(-1, -1));
    QCOMPARE(QMetaType::fromType<MouseClickWatcherEvent>().name(), "MouseClickWatcherEvent");
}

// The .moc file included below holds the meta-object code, which a class with Q_OBJECT declared in
// a .cpp file needs.
OC_TEST_MAIN(TestMouseClickWatcher)
#include "tst_MouseClickWatcher.moc"
