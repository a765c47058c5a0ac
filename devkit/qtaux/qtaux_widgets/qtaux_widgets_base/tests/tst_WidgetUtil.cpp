/*
 * Checks the WidgetUtil helpers that fit windows to a screen, find the next focus widget, show,
 * hide and close windows, and set the window frame's theme. The geometry rules are first tested as
 * plain arithmetic, with tables of rectangles and their expected results, and then on real windows
 * measured against the primary screen. Tests of refused calls install a MessageCapture before the
 * call and search the logged text. The last test talks to the X server directly and is skipped on
 * other platforms.
 */
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"
#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/impl/linux/WindowFrameTheme.h"

#include "MessageCapture.h"

#include "OcTest.h"
#include <QDebug>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

// A slot ending in _data fills the table for the slot of the same name without the ending, which
// then runs once for each row.
class TestWidgetUtil : public QObject
{
    Q_OBJECT

private slots:
    void fitRect_data();
    void fitRect();
    void fitRectAtTheIntegerLimits_data();
    void fitRectAtTheIntegerLimits();
    void defaultWindowGeometry_data();
    void defaultWindowGeometry();
    void defaultWindowGeometryOutsideScreenList();
    void fitToDesktop();
    void fitIntoAvailableScreenArea_data();
    void fitIntoAvailableScreenArea();
    void findNextFocusWidget_data();
    void findNextFocusWidget();
    void windowOf();
    void frameMarginsOfChildAreZero();
    void dialogWindowFlags();
    void toggleVisibilityRestoresMinimised();
    void aWindowBeingDeletedIsNotShownAgain_data();
    void aWindowBeingDeletedIsNotShownAgain();
    void closeModalChildren();
    void closeChildWindows();
    void grabWidget();
    void listWidgetContentSize();
    void windowFrameWithoutWindowIsRefused();
    void windowFrameThemeIsOneRequestOnX11();
};

// The rows fix the rules of fitRect(): the size is raised to the minimum, then cut to the bounds,
// and the rectangle is moved just far enough to lie inside. Where the minimum is larger than the
// bounds, the bounds win.
void TestWidgetUtil::fitRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QRect>("expected");

    const QRect bounds(0, 0, 1000, 800);
    QTest::newRow("inside") << QRect(10, 20, 300, 200) << QSize(100, 100) << bounds << QRect(10, 20, 300, 200);
    QTest::newRow("larger than bounds") << QRect(-50, -60, 3000, 2000) << QSize(10, 10) << bounds << bounds;
    QTest::newRow("minimum larger than bounds") << QRect(100, 100, 10, 10) << QSize(2000, 2000) << bounds << bounds;
    QTest::newRow("below minimum") << QRect(100, 100, 50, 40) << QSize(320, 200) << bounds
                                   << QRect(100, 100, 320, 200);
    // Starting at 900 with a width of 300, the rectangle would end at 1200, so its left moves to
    // 1000 - 300 = 700; likewise the top moves to 800 - 200 = 600. The size is kept.
    QTest::newRow("off the right and bottom") << QRect(900, 700, 300, 200) << QSize(10, 10) << bounds
                                              << QRect(700, 600, 300, 200);
    QTest::newRow("off the left and top") << QRect(-100, -10, 300, 200) << QSize(10, 10) << bounds
                                          << QRect(0, 0, 300, 200);
    // Bounds need not start at zero. These cover x from -1280 to -1, so a width of 300 puts the
    // left at -300, and the top is pushed down from 100 to 200.
    const QRect offset(-1280, 200, 1280, 1024);
    QTest::newRow("screen left of the primary") << QRect(-100, 100, 300, 200) << QSize(10, 10) << offset
                                                << QRect(-300, 200, 300, 200);
}

void TestWidgetUtil::fitRect()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, minimumSize);
    QFETCH(QRect, bounds);
    QFETCH(QRect, expected);
    QCOMPARE(WidgetUtil::fitRect(rect, minimumSize, bounds), expected);
}

// Rectangles whose edges or lengths do not survive int arithmetic. There is no expected column, as
// the test works out what must hold for each row.
void TestWidgetUtil::fitRectAtTheIntegerLimits_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<QRect>("bounds");

    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const QRect screen(0, 0, 1920, 1040);
    const QSize window(320, 200);
    // A stored geometry that only a broken or hand-edited settings file holds.
    QTest::newRow("left and top near the maximum") << QRect(max - 100, max - 50, 10, 10) << window << screen;
    // At the minimum width of 320 the last pixel falls exactly on the maximum, while left + width
    // is already one past it.
    QTest::newRow("left near the maximum, top fine") << QRect(max - 319, 10, 1, 1) << window << screen;
    // The constructor with two points takes the last pixel as it is, so this is a rectangle of 1 x
    // 1 with no addition needed to build it.
    QTest::newRow("last pixel at the maximum") << QRect(QPoint(max, max), QPoint(max, max)) << window << screen;
    QTest::newRow("left and top at the minimum") << QRect(min, min, 10, 10) << window << screen;
    // The true length here is 2^32, which does not fit into an int.
    QTest::newRow("spanning the whole range")
        << QRect(QPoint(min, min), QPoint(max, max)) << window << screen;
    QTest::newRow("huge size from the origin") << QRect(0, 0, max, max) << window << screen;
    QTest::newRow("huge size near the maximum") << QRect(QPoint(max - 5, max - 5), QPoint(max, max)) << QSize(max, max) << screen;
    QTest::newRow("screen left of the primary") << QRect(max - 100, min + 5, 10, 10) << window
                                                << QRect(-1280, 200, 1280, 1024);
    // Bounds 1000 pixels long that end on the maximum. The raised width of 320 does not fit after
    // max - 100, so the rectangle has to move back, with no room for one past the right edge.
    QTest::newRow("bounds at the top of the range") << QRect(max - 100, max - 100, 10, 10) << window
                                                    << QRect(QPoint(max - 999, max - 999), QPoint(max, max));
    // The rectangle and the bounds lie at opposite ends of the range, so the distance between them
    // does not fit into an int.
    QTest::newRow("bounds at the bottom of the range") << QRect(max - 100, 0, 10, 10) << window
                                                       << QRect(min, min, 1000, 1000);
}

void TestWidgetUtil::fitRectAtTheIntegerLimits()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, minimumSize);
    QFETCH(QRect, bounds);
    const QRect fitted = WidgetUtil::fitRect(rect, minimumSize, bounds);
    // By its edges, none wrapped past the other: QRect::contains itself
    // misjudges rectangles near the minimum.
    const bool inside = fitted.left() >= bounds.left() && fitted.top() >= bounds.top()
        && fitted.right() <= bounds.right() && fitted.bottom() <= bounds.bottom()
        && fitted.left() <= qint64(fitted.right()) + 1 && fitted.top() <= qint64(fitted.bottom()) + 1;
    QVERIFY2(inside, qPrintable(QDebug::toString(fitted)));
    // As large as the minimum asks for, as far as the bounds allow.
    const auto expectedSpan = [](int first, int last, int minimum, int boundsLength) {
        // Worked out in 64 bits, because last - first + 1 can exceed an int. The minimum is
        // applied first and the bounds last, so the bounds win: "huge size from the origin" gives
        // max(2147483647, 320), cut to 1920.
        return std::min<qint64>(std::max<qint64>(qint64(last) - first + 1, minimum), boundsLength);
    };
    QCOMPARE(fitted.width(), expectedSpan(rect.left(), rect.right(), minimumSize.width(), bounds.width()));
    QCOMPARE(fitted.height(), expectedSpan(rect.top(), rect.bottom(), minimumSize.height(), bounds.height()));
}

void TestWidgetUtil::defaultWindowGeometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("expected");

    // With no stored geometry the window gets three quarters of the available area, centred: 1920
    // * 3 / 4 = 1440, leaving (1920 - 1440) / 2 = 240 on each side; 1040 gives 780 and 130 in the
    // same way.
    QTest::newRow("empty on 1920 x 1040") << QRect(0, 0, 1920, 1040) << QRect() << QRect(240, 130, 1440, 780);
    // The screen's own origin is added: 1920 + 200 = 2120 and 40 + 100 = 140.
    QTest::newRow("empty on a screen at (1920, 40)") << QRect(1920, 40, 1600, 800) << QRect()
                                                     << QRect(2120, 140, 1200, 600);
    // A stored geometry keeps its size and is moved inside: 1920 - 400 = 1520, and the top goes
    // from -20 to 0.
    QTest::newRow("stored, partly off") << QRect(0, 0, 1920, 1040) << QRect(1800, -20, 400, 300)
                                        << QRect(1520, 0, 400, 300);
    // A stored size below 320 x 200 is raised to it, and the position stays.
    QTest::newRow("stored, too small") << QRect(0, 0, 1920, 1040) << QRect(10, 10, 100, 100)
                                       << QRect(10, 10, 320, 200);
}

void TestWidgetUtil::defaultWindowGeometry()
{
    QFETCH(QRect, available);
    QFETCH(QRect, geometry);
    QFETCH(QRect, expected);
    QCOMPARE(WidgetUtil::defaultWindowGeometryIn(available, geometry), expected);
}

// A screen index can outlive its screen. The size of the list is one past its last index and -1 is
// below the first; both must give the same as the primary screen, and so must index 0.
void TestWidgetUtil::defaultWindowGeometryOutsideScreenList()
{
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect expected = WidgetUtil::defaultWindowGeometryIn(primary, QRect());
    QCOMPARE(WidgetUtil::defaultWindowGeometry(int(QGuiApplication::screens().size()), QRect()), expected);
    QCOMPARE(WidgetUtil::defaultWindowGeometry(-1, QRect()), expected);
    QCOMPARE(WidgetUtil::defaultWindowGeometry(0, QRect()), expected);
}

void TestWidgetUtil::fitToDesktop()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget window;
    // Puts the top left near the far corner, so that most of the window lies off the screen.
    window.setGeometry(screen.right() - 50, screen.bottom() - 50, 300, 200);
    WidgetUtil::fitToDesktop(&window);
    // Measured against the full screen geometry, not the available area. It is written with left +
    // width because QRect::right() is one less than that sum.
    QCOMPARE(window.geometry(), QRect(screen.left() + screen.width() - 300, screen.top() + screen.height() - 200, 300, 200));

    QWidget child(&window);
    child.setGeometry(5, 5, 10, 10);
    MessageCapture capture;
    WidgetUtil::fitToDesktop(&child);
    // A child widget is refused: its geometry stays as it is and a message is logged.
    QCOMPARE(child.geometry(), QRect(5, 5, 10, 10));
    QVERIFY(capture.texts().join(QLatin1Char('\n')).contains(QStringLiteral("The targetWindow is not an independent window")));
}

// An invalid size means that the window is not resized, and a null point that it is not moved.
// QPoint(0, 0) is null too, so the row that is shown first is not moved either.
void TestWidgetUtil::fitIntoAvailableScreenArea_data()
{
    // Offsets from the available area's size and bottom-right corner.
    QTest::addColumn<QSize>("minimumGrowth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("fromBottomRight");
    QTest::addColumn<bool>("shown");

    QTest::newRow("minimum taller and wider than the screen") << QSize(100, 100) << QSize() << QPoint() << false;
    // The minimum height equals the available height, so the contents alone would fit, but not
    // together with a title bar.
    QTest::newRow("minimum one title bar too tall") << QSize(-200, 0) << QSize() << QPoint() << false;
    QTest::newRow("small, never placed") << QSize(-500, -400) << QSize(200, 150) << QPoint() << false;
    QTest::newRow("placed over the bottom-right corner") << QSize(-500, -400) << QSize(300, 200) << QPoint(100, 100)
                                                         << false;
    QTest::newRow("shown, then grown past the screen") << QSize(50, 50) << QSize() << QPoint(0, 0) << true;
}

void TestWidgetUtil::fitIntoAvailableScreenArea()
{
    QFETCH(QSize, minimumGrowth);
    QFETCH(QSize, size);
    QFETCH(QPoint, fromBottomRight);
    QFETCH(bool, shown);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Raising the minimum above the present size makes the window grow at once, so "before" below
    // already has the grown size.
    window.setMinimumSize(available.size() + minimumGrowth);
    if (size.isValid())
        window.resize(size);
    if (!fromBottomRight.isNull())
        window.move(available.bottomRight() - fromBottomRight);
    const QRect before = window.geometry();
    // Read before the call under test. A window not yet shown has no real frame, so the margins
    // must be an estimate, and a top of zero would leave no room for the title bar.
    const QMargins frame = WidgetUtil::expectedFrameMargins(&window);
    if (!shown)
        QVERIFY(frame.top() > 0);

    WidgetUtil::fitIntoAvailableScreenArea(&window);

    // The room left for the contents once the frame is taken off; the window's size and minimum
    // size are compared with this.
    const QRect bounds = available.marginsRemoved(frame);
    QVERIFY(window.minimumWidth() <= bounds.width() && window.minimumHeight() <= bounds.height());
    QVERIFY(window.width() <= bounds.width() && window.height() <= bounds.height());
    // A window neither shown nor moved has no position of its own yet, so just its size is checked
    // in that case.
    if (shown || !fromBottomRight.isNull())
        QVERIFY2(bounds.contains(window.geometry()), qPrintable(QDebug::toString(window.geometry())));
    // A window that fits keeps its size, and a minimum that fits stays.
    if (before.width() <= bounds.width() && before.height() <= bounds.height())
        QCOMPARE(window.size(), before.size());
    // True when the minimum fitted from the start, frame included. With a title bar of 30 pixels,
    // a growth of -400 in height passes, while the 0 of the "one title bar too tall" row does not.
    if (minimumGrowth.width() < 0 && minimumGrowth.height() < -frame.top())
        QCOMPARE(window.minimumSize(), available.size() + minimumGrowth);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame counts here: title bar and borders must also lie within the available area.
        QVERIFY(available.contains(window.frameGeometry()));
    }
}

void TestWidgetUtil::findNextFocusWidget_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("wrapAround");
    QTest::addColumn<int>("expected");

    // Widgets 0..5: 0 focusable, 1 disabled, 2 hidden, 3 no focus, 4 click
    // focus only, 5 focusable; -1 means none.
    QTest::newRow("forward skips the unacceptable") << 0 << true << false << 4;
    QTest::newRow("last, wrap") << 5 << true << true << 0;
    QTest::newRow("last, no wrap") << 5 << true << false << -1;
    QTest::newRow("backward") << 5 << false << false << 4;
    QTest::newRow("first backward, wrap") << 0 << false << true << 5;
}

// The edits before and after the container can take the focus as well, so the search must stay
// within the container when it reaches an end: it wraps inside it or returns null.
void TestWidgetUtil::findNextFocusWidget()
{
    QFETCH(int, current);
    QFETCH(bool, next);
    QFETCH(bool, wrapAround);
    QFETCH(int, expected);

    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* container = new QWidget(&window);
    auto* after = new QLineEdit(&window);
    auto* box = new QVBoxLayout(&window);
    box->addWidget(before);
    box->addWidget(container);
    box->addWidget(after);
    auto* inner = new QVBoxLayout(container);
    QList<QLineEdit*> edits;
    for (int i = 0; i < 6; ++i) {
        edits << new QLineEdit(container);
        inner->addWidget(edits.last());
    }
    edits[1]->setEnabled(false);
    // An explicit hide, so showing the window later does not make this edit visible again.
    edits[2]->hide();
    edits[3]->setFocusPolicy(Qt::NoFocus);
    edits[4]->setFocusPolicy(Qt::ClickFocus);
    // Children count as visible once their window is shown; without this, none of the edits would
    // be.
    window.show();
    QWidget* result = WidgetUtil::findNextFocusWidget(container, edits[current], next, wrapAround);
    QCOMPARE(result, expected < 0 ? nullptr : edits[expected]);
}

// Goes from an object up to the window that holds it. A plain QObject with a widget as parent has
// a window too, while an object without a parent, or null, gives null. The parents are declared
// first, so the children are destroyed before them and are not deleted twice.
void TestWidgetUtil::windowOf()
{
    QWidget window;
    QWidget child(&window);
    QObject helper(&child);
    QObject orphan;
    QCOMPARE(WidgetUtil::windowOf(&helper), &window);
    QCOMPARE(WidgetUtil::windowOf(&child), &window);
    QCOMPARE(WidgetUtil::windowOf(&orphan), nullptr);
    QCOMPARE(WidgetUtil::windowOf(nullptr), nullptr);
}

// Windows below the given one are closed at every depth, here a tool window inside a dialog; the
// window itself and its embedded child stay visible.
void TestWidgetUtil::closeChildWindows()
{
    QWidget window;
    QWidget plainChild(&window);
    auto* dialog = new QDialog(&window);
    auto* nestedTool = new QWidget(dialog, Qt::Tool);
    nestedTool->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> nested(nestedTool);
    window.show();
    dialog->show();
    nestedTool->show();
    WidgetUtil::closeChildWindows(&window);
    // The dialog lacks WA_DeleteOnClose, so closing just hides it and the pointer can still be
    // used.
    QVERIFY(!dialog->isVisible());
    // Deletion on close is deferred to the event loop, so this has to wait.
    QTRY_VERIFY(nested.isNull());
    QVERIFY(window.isVisible());
    QVERIFY(plainChild.isVisible());
}

void TestWidgetUtil::frameMarginsOfChildAreZero()
{
    QWidget window;
    QWidget child(&window);
    QCOMPARE(WidgetUtil::frameMargins(&child), QMargins());
    window.setGeometry(100, 100, 300, 200);
    // The rectangle is the outer one, frame included, as the comparison with frameGeometry()
    // shows.
    WidgetUtil::setFrameGeometry(&window, QRect(50, 60, 400, 300));
    QCOMPARE(window.frameGeometry(), QRect(50, 60, 400, 300));
    WidgetUtil::moveWindowBy(&window, 10, -5);
    // The offset is added to the frame's corner: 50 + 10 = 60 and 60 - 5 = 55.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(60, 55));
}

void TestWidgetUtil::dialogWindowFlags()
{
    // Compared as raw bits, so a flag too many fails as well as one too few.
    QCOMPARE(int(WidgetUtil::dialogWindowFlags()), 0x3 | 0x02000000 | 0x1000 | 0x2000 | 0x08000000);
}

// Toggling has three cases: a hidden window is shown, a minimised one is restored, and one in
// plain view is hidden. Qt calls a minimised window visible, so a test of isVisible() alone would
// hide it instead of bringing it back.
void TestWidgetUtil::toggleVisibilityRestoresMinimised()
{
    QWidget window;
    window.resize(200, 100);
    WidgetUtil::toggleVisibility(&window);
    QVERIFY(window.isVisible());
    window.setWindowState(Qt::WindowMinimized);
    WidgetUtil::toggleVisibility(&window);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    WidgetUtil::toggleVisibility(&window);
    QVERIFY(!window.isVisible());
}

// Whatever asks for it (an alarm, a tray click, a second start), a window
// marked as being deleted stays hidden; a window that is not comes up.
void TestWidgetUtil::aWindowBeingDeletedIsNotShownAgain_data()
{
    QTest::addColumn<bool>("going");
    QTest::addColumn<bool>("byToggle");
    QTest::newRow("going, shown") << true << false;
    QTest::newRow("going, toggled") << true << true;
    QTest::newRow("staying, shown") << false << false;
    QTest::newRow("staying, toggled") << false << true;
}

// Goes through both ways of showing a window. The rows that stay unmarked prove that the calls do
// show a window, so that a hidden one is due to the mark.
void TestWidgetUtil::aWindowBeingDeletedIsNotShownAgain()
{
    QFETCH(bool, going);
    QFETCH(bool, byToggle);
    QWidget window;
    window.resize(200, 100);
    if (going)
        QVERIFY(GoingWindow::mark(&window));
    if (byToggle)
        WidgetUtil::toggleVisibility(&window);
    else
        WidgetUtil::showAndActivate(&window);
    QCOMPARE(window.isVisible(), !going);
}

void TestWidgetUtil::closeModalChildren()
{
    QWidget window;
    auto* modal = new QDialog(&window);
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setModal(true);
    auto* plain = new QDialog(&window);
    window.show();
    modal->show();
    plain->show();
    // Set before the call, so that it turns null when the dialog is deleted. The dialog that is
    // not modal must be left open.
    QPointer<QDialog> guard(modal);
    WidgetUtil::closeModalChildren(&window);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(plain->isVisible());
}

void TestWidgetUtil::grabWidget()
{
    QWidget widget;
    widget.resize(40, 30);
    widget.setAutoFillBackground(true);
    // The widget was never shown; the grab must work all the same and have the widget's size.
    const QPixmap pixmap = WidgetUtil::grabWidget(&widget);
    QCOMPARE(pixmap.size(), QSize(40, 30));
    QVERIFY(WidgetUtil::grabWidget(nullptr).isNull());
}

void TestWidgetUtil::listWidgetContentSize()
{
    QListWidget list;
    list.resize(123, 45);
    // An empty list has no items to measure, so its present width is returned.
    QCOMPARE(WidgetUtil::listWidgetContentSize(&list).width(), 123);
    list.addItem(QStringLiteral("short"));
    list.addItem(QStringLiteral("a much longer item text"));
    const QSize size = WidgetUtil::listWidgetContentSize(&list);
    const QFontMetrics metrics(list.item(1)->font());
    // The widest item decides the width, plus four average characters and the vertical scroll bar.
    // A text of 150 pixels with characters of 7 and a bar of 16 gives 150 + 28 + 16 = 194.
    QCOMPARE(size.width(), metrics.horizontalAdvance(QStringLiteral("a much longer item text")) + 4 * metrics.averageCharWidth() + list.verticalScrollBar()->sizeHint().width());
    // The height is the sum of the row heights plus the horizontal scroll bar.
    QCOMPARE(size.height(), list.sizeHintForRow(0) + list.sizeHintForRow(1) + list.horizontalScrollBar()->sizeHint().height());
    QFont bold = list.font();
    bold.setBold(true);
    WidgetUtil::setListWidgetItemsFont(&list, bold);
    // The font is read from the item and not from the list, as it is set on each item.
    QVERIFY(list.item(0)->font().bold());
}

void TestWidgetUtil::windowFrameWithoutWindowIsRefused()
{
    MessageCapture capture;
    WidgetUtil::setWindowFrameDarkMode(nullptr, true);
    QVERIFY(capture.texts().join(QLatin1Char('\n')).contains(QStringLiteral("window argument in NULL")));
    // An id that belongs to none of this program's widgets must be answered with false.
    QVERIFY(!WidgetUtil::removeWindowTabFromTaskBar(WId(0x7fffffff)));
    // Off X11 the frame theme is a quiet no-op.
    QWidget window;
    window.show();
    WidgetUtil::setWindowFrameDarkMode(window.windowHandle(), true);
    QVERIFY(WidgetUtil::removeWindowTabFromTaskBar(window.winId()));
    // The window becomes a tool window to leave the task bar. Qt hides a widget when its window
    // flags change, so the check for visibility below shows that it is brought back.
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.isVisible());
}

void TestWidgetUtil::windowFrameThemeIsOneRequestOnX11()
{
    using widget_util_impl::WindowFrameTheme;
    if (!WindowFrameTheme::isX11())
        QSKIP("The frame theme is a window property of X11 only");
    // Fetched after the skip above, because the X11 interface exists on that platform alone.
    xcb_connection_t* connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first call may have to ask the server for atoms. Made before the probes, it keeps that
    // out of the count.
    QVERIFY(WindowFrameTheme::setDark(window.windowHandle(), true));
    // The requests a setting sends: the sequence numbers of two probes around it.
    const xcb_get_input_focus_cookie_t before = xcb_get_input_focus(connection);
    QVERIFY(WindowFrameTheme::setDark(window.windowHandle(), false));
    const xcb_get_input_focus_cookie_t after = xcb_get_input_focus(connection);
    // The replies are not needed, and without this they would stay queued on the connection.
    xcb_discard_reply(connection, before.sequence);
    xcb_discard_reply(connection, after.sequence);
    // Each request on the connection takes the next sequence number. With the first probe at n and
    // one request between, the second is n + 2; asking for one atom again would make the
    // difference 3.
    QCOMPARE(after.sequence - before.sequence, 2u); // the property alone, no atom asked for again

    // The 1 asks for an atom that already exists, which it must after the calls above. The name is
    // passed with its length of 18, without a terminator.
    const xcb_intern_atom_cookie_t atom = xcb_intern_atom(connection, 1, 18, "_GTK_THEME_VARIANT");
    xcb_intern_atom_reply_t* atomReply = xcb_intern_atom_reply(connection, atom, nullptr);
    QVERIFY(atomReply);
    // The 0 after the connection leaves the property in place when it is read. Offset and length
    // count in units of four bytes, so 16 allows for 64 bytes.
    const xcb_get_property_cookie_t read =
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), atomReply->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 16);
    // Replies are allocated for the caller, who releases them with free(). The atom has already
    // gone into the request above.
    std::free(atomReply);
    xcb_get_property_reply_t* value = xcb_get_property_reply(connection, read, nullptr);
    QVERIFY(value);
    // The property's value has no terminator, so its length is passed along. QByteArray copies the
    // bytes, which makes it possible to free the reply next.
    const QByteArray text(static_cast<const char*>(xcb_get_property_value(value)), xcb_get_property_value_length(value));
    std::free(value);
    // The last call set the light theme, so this text must have replaced the one from the first
    // call.
    QCOMPARE(text, QByteArrayLiteral("light"));
}

OC_TEST_MAIN(TestWidgetUtil)
#include "tst_WidgetUtil.moc"
