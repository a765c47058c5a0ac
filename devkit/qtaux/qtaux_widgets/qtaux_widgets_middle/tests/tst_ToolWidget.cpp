/*
 * Apart from the key comparisons at the start, the cases open panes through ToolWidget::popup,
 * which takes a factory for the content, the widget to open over and a key. They then drive the
 * title bar, the window or the key lookup and check where the pane ends up. A pane opened over a
 * widget starts docked in a ToolWidgetFrame, and undocking moves the same ToolWidget into a
 * ToolWindow; without a parent it starts in a ToolWindow. Keys are looked up across the program,
 * so a case must not leave an undocked window behind for a later one to find.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetUndocker.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/message_box/MMessageBox.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "FullyShown.h"
#include "OcTest.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

namespace tst_tool_widget_cpp {

// A content that may refuse to close.
class Content : public QWidget
{
public:
    // The title is what the tests later expect in the title bar label and as the tool window's
    // title. The two line edits give the pane something that can take the focus.
    explicit Content(const QString& title, bool refuseClose = false)
        : m_refuseClose(refuseClose)
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLineEdit(this));
        layout->addWidget(new QLineEdit(this));
    }

    // Read at the time of closing, so a test can clear it on a living content and close again.
    bool m_refuseClose;

protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget shown,
    // which is how the content vetoes its pane's closing.
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuseClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

// Sends one left-button event straight to the widget. The call returns after the event has been
// handled, so a test can check the outcome on its next line. Positions are global because the bar
// itself may move during a drag.
void sendTitleBarMouse(QWidget* widget, QEvent::Type type, const QPoint& global)
{
    const QPoint local = widget->mapFromGlobal(global);
    // These are the buttons held after the event: none once the left one is released, the left one
    // during press and move.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace tst_tool_widget_cpp

// Qt Test runs the private slots one by one, and a slot whose name ends in _data fills the rows
// for the slot named without that ending.
class TestToolWidget : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void keyDump();
    void secondPopupRaises();
    void nullKeyOpensEachTime();
    void noParentOpensWindow();
    void undockByButton();
    void shortDragDoesNotUndock();
    void longDragUndocks();
    void undockKeepsThePlacedWindow();
    void windowPlacedInsideScreen_data();
    void windowPlacedInsideScreen();
    void refusingContentStaysOpen();
    void focusReturns();
    void undockedWindowGoesWithWhatItWasOpenedOver_data();
    void undockedWindowGoesWithWhatItWasOpenedOver();
    void closeAllOverAWindow();
    void messageBoxShowsItsWholeText_data();
    void messageBoxShowsItsWholeText();
};

// Each row holds two keys and whether they must count as the same one.
void TestToolWidget::keys_data()
{
    QTest::addColumn<ToolWidgetKey>("a");
    QTest::addColumn<ToolWidgetKey>("b");
    QTest::addColumn<bool>("equal");
    const QString name = QStringLiteral("ns::Dialog");
    QTest::newRow("same") << ToolWidgetKey(name, QStringLiteral("p")) << ToolWidgetKey(name, QStringLiteral("p")) << true;
    QTest::newRow("profile differs") << ToolWidgetKey(name, QStringLiteral("p")) << ToolWidgetKey(name, QStringLiteral("q")) << false;
    QTest::newRow("sub key differs") << ToolWidgetKey(name, QString(), QStringLiteral("a"))
                                     << ToolWidgetKey(name, QString(), QStringLiteral("b")) << false;
    // Qt compares an empty and a null QString as equal, so leaving the profile out and passing an
    // empty one must give the same key.
    QTest::newRow("empty equals null profile") << ToolWidgetKey(name, QStringLiteral("")) << ToolWidgetKey(name) << true;
    // Numbers become the sub key as text in brackets, joined by a dot: -3 and 4 give "[-3.4]". A
    // key built from that text is therefore the same key.
    QTest::newRow("numbers") << ToolWidgetKey(name, QStringLiteral("p"), -3, 4)
                             << ToolWidgetKey(name, QStringLiteral("p"), QStringLiteral("[-3.4]")) << true;
    // A single number has no dot, so 7 gives "[7]".
    QTest::newRow("number") << ToolWidgetKey(name, QStringLiteral("p"), 7)
                            << ToolWidgetKey(name, QStringLiteral("p"), QStringLiteral("[7]")) << true;
}

void TestToolWidget::keys()
{
    QFETCH(ToolWidgetKey, a);
    QFETCH(ToolWidgetKey, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
    // Equal keys must hash alike under the same seed, or a hash lookup would miss them. Unequal
    // keys may collide, so nothing is asked of their hashes.
    if (equal)
        QCOMPARE(qHash(a, 5), qHash(b, 5));
}

// Checks the null key and the texts that keys are turned into.
void TestToolWidget::keyDump()
{
    QVERIFY(ToolWidgetKey().isNull());
    int object = 0;
    const ToolWidgetKey key(QStringLiteral("DateInputDialog"), &object);
    // A key made from an object alone gets the object's address as its profile, in decimal and in
    // brackets: address 4096 would give "[4096]". Two objects alive at the same time thus have
    // different profiles.
    QCOMPARE(key.profileName(), QLatin1Char('[') + QString::number(quintptr(&object)) + QLatin1Char(']'));
    // The dump lists the sub key even when it is empty.
    QCOMPARE(ToolWidgetKey(QStringLiteral("A"), QStringLiteral("p")).toString(),
             QStringLiteral("ToolWidgetKey[m_toolWidgetName=A, m_profileName=p, m_subKey=]"));
}

// A key stands for one pane at a time: a second popup returns the pane that is already open,
// docked or undocked.
void TestToolWidget::secondPopupRaises()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    const ToolWidgetKey key(QStringLiteral("Test::Pane"), QStringLiteral("p"));
    // Counts the runs of the factory, which shows whether a popup built new content or reused the
    // old.
    int made = 0;
    const auto create = [&]() -> QWidget* {
        ++made;
        return new Content(QStringLiteral("Pane"));
    };
    ToolWidget* first = ToolWidget::popup(create, &window, key);
    QCOMPARE(ToolWidget::find(key), first);
    // The factory is passed again but must not run, so the count stays at 1.
    QCOMPARE(ToolWidget::popup(create, &window, key), first);
    QCOMPARE(made, 1);
    // Also once undocked.
    emit qobject_cast<ToolWidgetFrame*>(first->parentWidget())->titleBar()->undockRequested();
    // Undocking moves this ToolWidget rather than making a new one, so the pointer stays good and
    // only its window changes.
    QTRY_VERIFY(first->window() != &window);
    QCOMPARE(ToolWidget::popup(create, &window, key), first);
    QCOMPARE(made, 1);
    // The name is the same and only the profile differs, which is enough for a pane of its own.
    ToolWidget* other = ToolWidget::popup(create, &window, ToolWidgetKey(QStringLiteral("Test::Pane"), QStringLiteral("q")));
    QVERIFY(other != first);
    QCOMPARE(made, 2);
    // The undocked window is not a child of the main window and would outlive it here, so it is
    // deleted by hand and takes its pane along. The other pane is docked and goes with the main
    // window.
    delete first->window();
}

// A null key matches no open pane, so both popups run the factory and two panes stand side by
// side.
void TestToolWidget::nullKeyOpensEachTime()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    const auto create = [] { return static_cast<QWidget*>(new Content(QStringLiteral("Anonymous"))); };
    ToolWidget* a = ToolWidget::popup(create, &window, ToolWidgetKey());
    ToolWidget* b = ToolWidget::popup(create, &window, ToolWidgetKey());
    QVERIFY(a != b);
    auto* bar = a->parentWidget()->findChild<ToolWidgetTitleBar*>();
    // A pane without a key offers no undocking but can still be closed. isHidden() tells whether
    // the button itself was hidden, whatever its parents' state.
    QVERIFY(bar->undockButton()->isHidden());
    QVERIFY(!bar->closeButton()->isHidden());
    // The label takes its text from the content's window title.
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Anonymous"));
}

// With no widget to open over there is nothing to dock into, so the pane gets a window at once.
void TestToolWidget::noParentOpensWindow()
{
    using namespace tst_tool_widget_cpp;
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Alone"))); },
                                         nullptr, ToolWidgetKey(QStringLiteral("Test::Alone")));
    // A QPointer turns null when the window is destroyed, which the last check relies on.
    QPointer<ToolWindow> window = qobject_cast<ToolWindow*>(tool->window());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Alone"));
    // Escape closes the window through the content.
    QTest::keyClick(window, Qt::Key_Escape);
    // QTRY_VERIFY keeps handling events while it waits, deferred deletions among them, so the
    // window may go some time after the key press.
    QTRY_VERIFY(!window);
}

// Follows the undock button through to the end: the pane changes windows at once, while its old
// frame and overlay are cleaned up afterwards.
void TestToolWidget::undockByButton()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Dock"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Dock")));
    QPointer<ToolWidgetFrame> frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    QVERIFY(frame);
    QVERIFY(!frame->titleBar()->undockButton()->isHidden());
    // Emitting the signal runs the connected slots directly, so the new window can be checked
    // without waiting.
    emit frame->titleBar()->undockButton()->clicked();
    QVERIFY(qobject_cast<ToolWindow*>(tool->window()));
    QTRY_VERIFY(!frame);
    // An overlay left behind would go on covering the main window although its pane has moved out.
    QTRY_VERIFY(window.findChildren<OverlayWidget*>().isEmpty());
    // Hiding the main window hides the tool window.
    window.hide();
    QVERIFY(!tool->window()->isVisible());
    // Still alive though hidden, so it has to be deleted here.
    delete tool->window();
}

// A small slip of the mouse while pressing the title bar must leave the pane docked.
void TestToolWidget::shortDragDoesNotUndock()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Drag"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Short")));
    auto* frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    // The undocker has no meta-object of its own, so it is found by its C++ type.
    ToolWidgetUndocker* undocker = nullptr;
    // The undocker is a child of the frame's parent, a sibling of the frame, so the search goes
    // through that parent's children.
    for (QObject* child : frame->parentWidget()->children()) {
        if (auto* found = dynamic_cast<ToolWidgetUndocker*>(child))
            undocker = found;
    }
    // Without this check a changed parent would show up as a crash on the null pointer further
    // down.
    QVERIFY(undocker);
    QWidget* bar = frame->titleBar();
    // A point near the left end of the bar, taken in global coordinates so that the following
    // positions are offsets from it.
    const QPoint start = bar->mapToGlobal(QPoint(20, 5));
    sendTitleBarMouse(bar, QEvent::MouseButtonPress, start);
    // The drag rectangle exists from press to release. It is set already at the press, before any
    // movement.
    QVERIFY(!undocker->dragRect().isNull());
    // The offset is 4 pixels each way, 8 in all, against 30 and 10, 40 in all, in the long drag.
    sendTitleBarMouse(bar, QEvent::MouseMove, start + QPoint(4, 4));
    sendTitleBarMouse(bar, QEvent::MouseButtonRelease, start + QPoint(4, 4));
    // The release must end the drag even though nothing was undocked.
    QVERIFY(undocker->dragRect().isNull());
    QCOMPARE(tool->window(), &window);
}

// The same gesture as the short drag, taken far enough to pull the pane out into a window of its
// own.
void TestToolWidget::longDragUndocks()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    window.show();
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Drag"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Long")));
    auto* frame = qobject_cast<ToolWidgetFrame*>(tool->parentWidget());
    QWidget* bar = frame->titleBar();
    // Fixed before the drag starts, so the positions do not depend on where the bar goes
    // meanwhile.
    const QPoint start = bar->mapToGlobal(QPoint(20, 5));
    sendTitleBarMouse(bar, QEvent::MouseButtonPress, start);
    sendTitleBarMouse(bar, QEvent::MouseMove, start + QPoint(30, 10));
    sendTitleBarMouse(bar, QEvent::MouseButtonRelease, start + QPoint(30, 10));
    QVERIFY(qobject_cast<ToolWindow*>(tool->window()));
    delete tool->window();
}

// The button undocks the pane into a window placed by the window's own rule
// (centred over the active window, at the window's size), not onto the
// docked pane's rectangle.
void TestToolWidget::undockKeepsThePlacedWindow()
{
    using namespace tst_tool_widget_cpp;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // Centres a window of 700 by 500: half of each, 350 and 250, is taken off the screen's centre.
    // The smaller tool window placed over it then stays clear of the screen edges, where it would
    // be shifted.
    window.setGeometry(QRect(QPoint(0, 0), QSize(700, 500)).translated(area.center() - QPoint(350, 250)));
    window.show();
    window.activateWindow();
    // The placement goes by the active window, so undocking before the activation would centre the
    // pane elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The docked pane fills the whole window.
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("Placed"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Placed")),
                                         ToolWidgetOptions().setOverlaySizeMode(OverlayWidget::FillAlways));
    // Waits until the overlay has stretched the pane over the 700 pixel wide window. Without it
    // the docked size could be read too early.
    QTRY_VERIFY(tool->width() > 600);
    // Both are read before undocking, since the pane has another size afterwards.
    const QSize docked = tool->size();
    const QRect active = window.frameGeometry();
    emit qobject_cast<ToolWidgetFrame*>(tool->parentWidget())->titleBar()->undockButton()->clicked();
    // Owns the window from here on, so it is also deleted when a check below fails and returns
    // early.
    std::unique_ptr<QWidget> undocked(tool->window());
    QVERIFY(qobject_cast<ToolWindow*>(undocked.get()));
    // The pane must shrink both ways. Had the window been laid onto the docked rectangle, the size
    // would have stayed about the same.
    QVERIFY(tool->width() < docked.width() && tool->height() < docked.height());
    // The rule counts whole frames, title bar included. With an active window at left 100 and 700
    // wide and a tool window 300 wide, the left edge belongs at 100 + (700 - 300) / 2 = 300.
    const QSize frame = undocked->frameGeometry().size();
    // One pixel down from where the placement put it.
    QCOMPARE(undocked->frameGeometry().topLeft(),
             QPoint(active.left() + (active.width() - frame.width()) / 2,
                    active.top() + (active.height() - frame.height()) / 2 + 1));
}

// A window that would stick out of the screen's available area is moved
// inside it, at the right and bottom edges as at the left and top ones,
// whether it is centred on the mouse cursor (no active window) or over the
// active window.
void TestToolWidget::windowPlacedInsideScreen_data()
{
    QTest::addColumn<bool>("overActiveWindow");
    QTest::addColumn<bool>("atBottomRight");
    QTest::newRow("cursor at the bottom right") << false << true;
    QTest::newRow("cursor at the top left") << false << false;
    QTest::newRow("active window at the bottom right") << true << true;
    QTest::newRow("active window at the top left") << true << false;
}

void TestToolWidget::windowPlacedInsideScreen()
{
    using namespace tst_tool_widget_cpp;
    QFETCH(bool, overActiveWindow);
    QFETCH(bool, atBottomRight);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Smaller than the content below, so a window centred on this anchor sticks out beyond it and,
    // in a corner, beyond the screen area.
    const QSize anchorSize(120, 80);
    // QRect::bottomRight() is the last pixel inside the area, not the one after it: (1919, 1079)
    // for 1920 by 1080 at the origin.
    const QPoint corner = atBottomRight ? area.bottomRight() : area.topLeft();
    std::unique_ptr<QWidget> anchor;
    if (overActiveWindow) {
        anchor = std::make_unique<QWidget>();
        // Puts the anchor's own last pixel on the corner, hence the 1 taken off: with the corner
        // at (1919, 1079) a 120 by 80 anchor starts at (1800, 1000).
        anchor->setGeometry(QRect(atBottomRight ? corner - QPoint(anchorSize.width() - 1, anchorSize.height() - 1)
                                                : corner,
                                  anchorSize));
        anchor->show();
        anchor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(anchor.get()));
    } else {
        // A window still active from an earlier case would be used for centring instead of the
        // cursor.
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        QCursor::setPos(corner);
        // The position is read back because the platform may apply the move late; the popup must
        // not run before the cursor is in place.
        QTRY_COMPARE(QCursor::pos(), corner);
    }
    // Built before the popup so that its minimum size counts when the window is sized; the factory
    // only hands it over.
    auto* content = new Content(QStringLiteral("Edge"));
    content->setMinimumSize(300, 200);
    ToolWidget* tool = ToolWidget::popup([content] { return static_cast<QWidget*>(content); }, nullptr,
                                         ToolWidgetKey(QStringLiteral("Test::Edge")));
    std::unique_ptr<QWidget> window(tool->window());
    const QRect frame = window->frameGeometry();
    // Conditions for the case to mean anything: the window must overhang its anchor and still fit
    // into the area.
    QVERIFY(frame.width() > anchorSize.width() && frame.height() > anchorSize.height());
    QVERIFY(frame.width() < area.width() && frame.height() < area.height());
    // right() and bottom() name the last pixel inside, so 1 is added to get the edge. In an area
    // 1920 wide at 0, a frame of 320 starts at 1919 + 1 - 320 = 1600 and ends on pixel 1919.
    const QPoint expected = atBottomRight
        ? QPoint(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height())
        : area.topLeft();
    QCOMPARE(frame.topLeft(), expected);
    QVERIFY(area.contains(frame));
}

// The content has the last word on closing: after a refusal the window lives on and its key still
// finds the pane.
void TestToolWidget::refusingContentStaysOpen()
{
    using namespace tst_tool_widget_cpp;
    auto* content = new Content(QStringLiteral("Stubborn"), true);
    ToolWidget* tool = ToolWidget::popup([content] { return static_cast<QWidget*>(content); }, nullptr,
                                         ToolWidgetKey(QStringLiteral("Test::Stubborn")));
    QPointer<QWidget> window = tool->window();
    window->close();
    // Runs the events posted by the refused close, so that a late effect would show in the checks.
    QCoreApplication::processEvents();
    QVERIFY(window);
    QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("Test::Stubborn"))));
    // With the veto lifted the same call goes through. The window must really go, as
    // closeAllOverAWindow uses this key again.
    content->m_refuseClose = false;
    window->close();
    QTRY_VERIFY(!window);
}

void TestToolWidget::focusReturns()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks need the activation first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    ToolWidget* tool = ToolWidget::popup([] { return static_cast<QWidget*>(new Content(QStringLiteral("F"))); },
                                         &window, ToolWidgetKey(QStringLiteral("Test::Focus")));
    // Opening the pane takes the focus away at once; closing it must give it back to the field
    // that had it.
    QVERIFY(!field->hasFocus());
    tool->close();
    QTRY_VERIFY(field->hasFocus());
}

// An undocked pane acts on what it was opened over: its window goes when that
// widget goes, hidden and beyond the reach of its key at once. The widget
// may be the window itself, a widget in it or one in a dialog of it.
void TestToolWidget::undockedWindowGoesWithWhatItWasOpenedOver_data()
{
    QTest::addColumn<QString>("openedOver");
    QTest::newRow("the window") << "window";
    QTest::newRow("a widget in it") << "field";
    QTest::newRow("a widget of its dialog") << "dialog field";
}

void TestToolWidget::undockedWindowGoesWithWhatItWasOpenedOver()
{
    using namespace tst_tool_widget_cpp;
    QFETCH(QString, openedOver);
    // On the heap, because the test deletes it midway.
    auto* window = new QWidget;
    window->resize(600, 400);
    auto* field = new QLineEdit(window);
    // A top-level window on the screen but a child of the main window as an object, so it is
    // destroyed together with it.
    auto* dialog = new QWidget(window, Qt::Dialog);
    dialog->resize(400, 300);
    auto* dialogField = new QLineEdit(dialog);
    window->show();
    dialog->show();
    QWidget* parent = openedOver == "window" ? window : openedOver == "field" ? field
                                                                              : dialogField;
    // The row's text serves as the profile, which gives each row a key of its own.
    const ToolWidgetKey key(QStringLiteral("Test::Owned"), openedOver);
    ToolWidget* tool = ToolWidget::popup(
        [] { return static_cast<QWidget*>(new Content(QStringLiteral("Owned"))); }, parent, key);
    emit qobject_cast<ToolWidgetFrame*>(tool->parentWidget())->titleBar()->undockRequested();
    QPointer<QWidget> undocked = tool->window();
    QVERIFY(qobject_cast<ToolWindow*>(undocked));
    QVERIFY(undocked->isVisible());

    // Takes the field, the dialog and the dialog's field along, so the widget the pane was opened
    // over is gone in each row.
    delete window;
    // The window goes in two steps: right after the deletion it still exists but is hidden and its
    // key finds nothing; the object itself follows once events are handled.
    QVERIFY(undocked);
    QVERIFY(!undocked->isVisible());
    QVERIFY(ToolWidget::find(key) == nullptr);
    QTRY_VERIFY(undocked.isNull());
}

void TestToolWidget::messageBoxShowsItsWholeText_data()
{
    QTest::addColumn<bool>("undocked");
    QTest::newRow("docked") << false;
    QTest::newRow("a window of its own") << true;
}

// A message box of a fixed width whose text wraps into several lines, as
// the program's boxes are: its pane is as wide as the box and as tall as the
// text at that width, from the first layout on (a window of its own is
// sized once, before it is shown), with nothing to scroll.
void TestToolWidget::messageBoxShowsItsWholeText()
{
    QFETCH(bool, undocked);
    QWidget window;
    window.resize(1024, 600);
    window.show();
    // Layout and visibility are checked below, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<MMessageBox> box;
    ToolWidget* tool = ToolWidget::popup(
        [&box] {
            box = new MMessageBox;
            box->setWindowTitle(QStringLiteral("Notice"));
            box->setText(QStringLiteral("<h2>A heading of some length</h2><p>")
                         + QStringLiteral("A paragraph that needs several lines at this width. ").repeated(4)
                         + QStringLiteral("</p>"));
            // The fixed width forces the wrapping: the height the text needs follows from it and
            // cannot be known from the text alone.
            box->setFixedWidth(320);
            return box.data();
        },
        &window, ToolWidgetKey(QStringLiteral("Test::Notice")),
        ToolWidgetOptions().setOpenUndocked(undocked));
    // The factory runs inside popup, so the box is set by the time it returns.
    QVERIFY(box);
    // QScrollArea puts its widget into a viewport, so the area is the box's grandparent.
    auto* area = qobject_cast<QScrollArea*>(box->parentWidget()->parentWidget());
    QVERIFY(area);
    QTextBrowser* browser = box->textBrowser();
    QTRY_VERIFY(browser->isVisible());
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
    // A range of zero shows that nothing is cut off; a hidden scroll bar alone could also come
    // from a policy.
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(fullyShown(browser, tool->window()));
    // The laid out text must fit into the browser's own height, or the browser would scroll inside
    // a pane that does not.
    QVERIFY(browser->document()->size().height() <= browser->height());
    // A docked pane goes with the window.
    if (undocked)
        delete tool->window();
}

// Closing the panes of a window on its way out reaches its docked and
// undocked panes, those over its widgets and its dialogs; a pane whose
// content refuses stays, but its key no longer finds it. Another window's
// panes stay as they are.
void TestToolWidget::closeAllOverAWindow()
{
    using namespace tst_tool_widget_cpp;
    QWidget window;
    window.resize(600, 400);
    auto* field = new QLineEdit(&window);
    auto* dialog = new QWidget(&window, Qt::Dialog);
    dialog->resize(400, 300);
    auto* dialogField = new QLineEdit(dialog);
    QWidget other;
    other.resize(600, 400);
    window.show();
    dialog->show();
    other.show();
    // Opens a pane whose title and key both come from the name, so names must differ within the
    // test. The returned QPointer turns null once the pane is destroyed.
    const auto open = [](QWidget* parent, const QString& name, bool undock, bool refuse = false) {
        ToolWidget* tool = ToolWidget::popup(
            [name, refuse] { return static_cast<QWidget*>(new Content(name, refuse)); }, parent,
            ToolWidgetKey(QStringLiteral("Test::") + name));
        if (undock)
            emit qobject_cast<ToolWidgetFrame*>(tool->parentWidget())->titleBar()->undockRequested();
        return QPointer<ToolWidget>(tool);
    };
    QPointer<ToolWidget> docked = open(&window, "Docked", false);
    QPointer<ToolWidget> undocked = open(field, "Undocked", true);
    QPointer<ToolWidget> overDialog = open(dialogField, "OverDialog", true);
    // The only content that refuses, and undocked, so its window outlasts the call.
    QPointer<ToolWidget> stubborn = open(&window, "Stubborn", true, true);
    QPointer<ToolWidget> otherDocked = open(&other, "OtherDocked", false);
    QPointer<ToolWidget> otherUndocked = open(&other, "OtherUndocked", true);

    ToolWidget::closeAllOver(&window);
    QTRY_VERIFY(docked.isNull() && undocked.isNull() && overDialog.isNull());
    // Checked after the others have gone, so the closing has had its time and the pane stayed
    // because of the refusal.
    QVERIFY(stubborn);
    // Unlike after a plain refused close, the key is released here, and a new popup with it would
    // build a new pane.
    QVERIFY(ToolWidget::find(ToolWidgetKey(QStringLiteral("Test::Stubborn"))) == nullptr);
    QVERIFY(otherDocked && otherUndocked);
    QCOMPARE(ToolWidget::find(ToolWidgetKey(QStringLiteral("Test::OtherUndocked"))), otherUndocked.data());
    QVERIFY(otherUndocked->window()->isVisible());
    // Deleting sends no close event, so the refusing content cannot hold its window back. The
    // docked pane of the other window goes with that window.
    delete stubborn->window();
    delete otherUndocked->window();
}

OC_TEST_MAIN(TestToolWidget)

#include "tst_ToolWidget.moc"
