/*
 * Places, shows, measures and searches Qt widgets and windows through static functions that keep
 * no state between calls. Placement deals with two rectangles, the client area that setGeometry()
 * takes and the frame drawn around it, and frameMargins() gives the difference. Default geometry,
 * centring and the fitting of placed windows rely on fitRect() to clamp a rectangle, while
 * fitToDesktop() does its own clamping against the whole primary screen. Focus and window searches
 * walk Qt's live chains and lists, so an answer holds only at the moment of the call. Where a
 * function does not test its pointer, the caller must pass a valid one.
 */
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_widgets_base/widget_util/GoingWindow.h"
#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"

#include "qtaux_widgets_base/widget_util/impl/linux/WindowFrameTheme.h"

#include "qtaux_core/prime/Saturating.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace widget_util_cpp {

bool isAcceptableFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && widget->isVisible() && widget->isEnabled();
}

// The container counts as inside itself. isAncestorOf() is true only within one window, so a
// dialog parented to the container is outside.
bool isInside(const QWidget* container, const QWidget* widget)
{
    return widget == container || container->isAncestorOf(widget);
}

QWidget* step(QWidget* widget, bool next)
{
    return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
}

} // namespace widget_util_cpp

bool WidgetUtil::isForegroundWindow(QWidget* widget)
{
    return widget && widget->isActiveWindow();
}

// alert() has no effect on a window that is already active, so the answer tells the caller whether
// attention was needed. It is read before the call and is false for null.
bool WidgetUtil::flashTaskbarButton(QWidget* widget)
{
    if (!widget)
        return false;
    const bool wasActive = widget->isActiveWindow();
    QApplication::alert(widget->window());
    return wasActive;
}

// Each side is subtracted so that a frame larger than the client area gives positive margins: with
// the client's left edge at 105 and the frame's at 100, the left margin is 5. Null and child
// widgets have no frame of their own and give zero margins.
QMargins WidgetUtil::frameMargins(const QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return QMargins();
    const QRect geometry = widget->geometry();
    const QRect frame = widget->frameGeometry();
    return QMargins(geometry.left() - frame.left(), geometry.top() - frame.top(), frame.right() - geometry.right(),
                    frame.bottom() - geometry.bottom());
}

// setGeometry() positions the client area, so the frame is taken off first. The margins are those
// known at this moment: while they are still zero, the rectangle becomes the client area itself.
void WidgetUtil::setFrameGeometry(QWidget* widget, const QRect& frameRect)
{
    widget->setGeometry(frameRect.marginsRemoved(frameMargins(widget)));
}

// Each axis is fitted alone: grow to the minimum, cut to the bounds, then move inside. For
// example, left 1900 and width 400 in bounds 0 to 1919 end at 2300, past 1920, so left becomes
// 1520 and the right edge 1919.
QRect WidgetUtil::fitRect(const QRect& rect, const QSize& minimumSize, const QRect& bounds)
{
    // In 64 bits: a stored rectangle can lie anywhere in the int range, and
    // widened there its right or bottom edge would wrap.
    const auto fitSpan = [](qint64 start, qint64 length, qint64 minimumLength, qint64 boundsStart,
                            qint64 boundsLength) {
        if (length < minimumLength)
            length = minimumLength;
        // Comes after the minimum, so the bounds win when they are smaller than the minimum size.
        if (length > boundsLength)
            length = boundsLength;
        if (start < boundsStart)
            start = boundsStart;
        // The length no longer exceeds the bounds, so moving the start back here cannot push it
        // before boundsStart.
        if (start + length > boundsStart + boundsLength)
            start = boundsStart + boundsLength - length;
        return std::pair(start, length);
    };
    // Counts from the edges, both included, because QRect::width() would do this sum in int. A
    // default QRect has edges 0 and -1 and gives 0.
    const auto span = [](int first, int last) { return qint64(last) - first + 1; };
    const auto [left, width] = fitSpan(rect.left(), span(rect.left(), rect.right()), minimumSize.width(),
                                       bounds.left(), qMax<qint64>(0, span(bounds.left(), bounds.right())));
    const auto [top, height] = fitSpan(rect.top(), span(rect.top(), rect.bottom()), minimumSize.height(),
                                       bounds.top(), qMax<qint64>(0, span(bounds.top(), bounds.bottom())));
    // Both spans now lie inside the bounds, whose edges are ints.
    return QRect(QPoint(Saturating::narrowed<int>(left), Saturating::narrowed<int>(top)),
                 QPoint(Saturating::narrowed<int>(left + width - 1), Saturating::narrowed<int>(top + height - 1)));
}

QRect WidgetUtil::defaultWindowGeometry(int screenIndex, const QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = screenIndex >= 0 && screenIndex < screens.size() ? screens.at(screenIndex)
                                                                       : QGuiApplication::primaryScreen();
    // Without any screen the area is empty, and fitRect() then cuts the result to an empty
    // rectangle too.
    return defaultWindowGeometryIn(screen ? screen->availableGeometry() : QRect(), geometry);
}

QRect WidgetUtil::defaultWindowGeometryIn(const QRect& available, const QRect& geometry)
{
    QRect result = geometry;
    if (result.isEmpty()) {
        // An eighth is left free on each side: an area of 1920 by 1080 at (0, 0) gives 1440 by 810
        // at (240, 135).
        result = QRect(available.left() + available.width() / 8, available.top() + available.height() / 8,
                       available.width() * 3 / 4, available.height() * 3 / 4);
    }
    return fitRect(result, QSize(320, 200), available);
}

// Clamps the client area to the full primary screen, whichever screen the window is on; the frame
// and the desktop's panels are not taken into account.
void WidgetUtil::fitToDesktop(QWidget* window)
{
    if (!window || !window->isWindow()) {
        qCritical() << "The targetWindow is not an independent window" << Q_FUNC_INFO;
        return;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // The screen's own edges are the limits, so this also works for a
    // primary screen that does not start at (0, 0).
    const QRect screen = primary->geometry();
    const QRect geometry = window->geometry();
    const int w = std::min(geometry.width(), screen.width());
    const int h = std::min(geometry.height(), screen.height());
    int x = std::max(geometry.x(), screen.left());
    int y = std::max(geometry.y(), screen.top());
    // The size is already limited to the screen, so this shift cannot pass the left edge. With a
    // screen 1920 wide, x 1800 and w 400 the sum is -280, and x becomes 1520.
    if (screen.left() + screen.width() - x - w < 0)
        x = screen.left() + screen.width() - w;
    if (screen.top() + screen.height() - y - h < 0)
        y = screen.top() + screen.height() - h;
    window->setGeometry(x, y, w, h);
}

void WidgetUtil::fitIntoAvailableScreenArea(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Taking the frame off the area once lets everything below compare plain client geometry.
    const QRect bounds = screen->availableGeometry().marginsRemoved(expectedFrameMargins(window));
    // Must come before the resizing below, since Qt never makes a window smaller than its minimum
    // size.
    window->setMinimumSize(window->minimumSize().boundedTo(bounds.size()));
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved)) {
        // A default QSize is -1 by -1, so fitRect() enforces no minimum here.
        window->setGeometry(fitRect(window->geometry(), QSize(), bounds));
        return;
    }
    // A window never resized takes its size hint when shown; it gets it now,
    // fitted, and the desktop still places it.
    const QSize hint = window->sizeHint();
    const QSize size = window->testAttribute(Qt::WA_Resized) || !hint.isValid()
        ? window->size()
        : hint.expandedTo(window->minimumSize());
    window->resize(size.boundedTo(bounds.size()));
}

QMargins WidgetUtil::expectedFrameMargins(const QWidget* window)
{
    const QMargins known = frameMargins(window);
    // Once the native window exists, zero margins are taken as the answer, as for a frameless
    // window; the estimate serves only before that.
    if (!known.isNull() || window->testAttribute(Qt::WA_WState_Created))
        return known;
    // As much as Qt's own placement of dialogs allows for a frame it has not
    // seen: 10 pixels of width and 40 of height, most of it the title bar.
    return QMargins(5, 35, 5, 5);
}

void WidgetUtil::centerOnPrimaryScreen(QWidget* window)
{
    if (QScreen* primary = QGuiApplication::primaryScreen())
        centerInRect(window, primary->geometry());
}

void WidgetUtil::centerOnWidget(QWidget* window, QWidget* other)
{
    centerInRect(window, other->geometry());
}

// Centres the client area first, then fits the whole frame into the available area. Passing the
// frame's own size as the minimum changes nothing in fitRect(), so the frame shrinks only when the
// area is smaller.
void WidgetUtil::centerInRect(QWidget* window, const QRect& rect)
{
    QRect geometry = window->geometry();
    geometry.translate(rect.center() - geometry.center());
    window->setGeometry(geometry);
    // Asked after the move, which may have taken the window to another screen.
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    setFrameGeometry(window, fitRect(frame, frame.size(), screen->availableGeometry()));
}

void WidgetUtil::moveWindowBy(QWidget* window, int dx, int dy)
{
    window->setGeometry(window->geometry().translated(dx, dy));
}

// CustomizeWindowHint switches off the default title bar hints, so just the ones named here
// remain, without minimize or maximize buttons.
Qt::WindowFlags WidgetUtil::dialogWindowFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

// Takes the widest row and the sum of the row heights, with room for both scroll bars. A text of
// 100 pixels, an icon of 16, an average character of 7 and a scroll bar of 15 need 100 + 16 + 28 +
// 15 = 159. A list without rows keeps its current width.
QSize WidgetUtil::listWidgetContentSize(QListWidget* list)
{
    int width = 0;
    int height = 0;
    const int scrollBarWidth = list->verticalScrollBar()->sizeHint().width();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QIcon icon = item->icon();
        const QList<QSize> sizes = icon.isNull() ? QList<QSize>() : icon.availableSizes(QIcon::Normal, QIcon::Off);
        const int iconWidth = sizes.isEmpty() ? 0 : sizes.first().width();
        const QFontMetrics metrics(item->font());
        const int itemWidth = metrics.horizontalAdvance(item->text()) + iconWidth + 4 * metrics.averageCharWidth()
            + scrollBarWidth;
        width = std::max(width, itemWidth);
        height += list->sizeHintForRow(row);
    }
    height += list->horizontalScrollBar()->sizeHint().height();
    if (width == 0)
        width = list->width();
    if (height == 0)
        height = list->height();
    return QSize(width, height);
}

void WidgetUtil::setListWidgetItemsFont(QListWidget* list, const QFont& font)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setFont(font);
}

void WidgetUtil::showAndActivate(QWidget* window)
{
    // A window being deleted waits hidden for its last steps: an alarm, a
    // tray click or a late request brings nothing of it back.
    if (GoingWindow::isGoing(window))
        return;
    window->show();
    window->raise();
    window->activateWindow();
    // show() alone leaves a minimized window minimized. Only that bit is cleared, so a maximized
    // or full-screen window stays so.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

// A minimized window is not hidden in Qt's terms, so it is tested separately and brought back
// instead of hidden.
void WidgetUtil::toggleVisibility(QWidget* window)
{
    if (window->isHidden() || window->isMinimized())
        showAndActivate(window);
    else
        window->hide();
}

QPixmap WidgetUtil::grabWidget(QWidget* widget)
{
    if (!widget)
        return QPixmap();
    const double ratio = widget->devicePixelRatioF();
    // The pixmap is sized in device pixels: a width of 100 at ratio 1.5 gives 150. Setting the
    // ratio on it lets render() go on working in the widget's own coordinates.
    QPixmap pixmap(qRound(widget->width() * ratio), qRound(widget->height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents; whatever the widget does not paint stays transparent.
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

// Walks the focus chain from current, which is never returned itself, and stops at the first
// widget outside the container. The chain is a ring, so meeting current again also ends the walk.
QWidget* WidgetUtil::findNextFocusWidget(QWidget* container, QWidget* current, bool next, bool wrapAround)
{
    using namespace widget_util_cpp;
    if (!current)
        current = container->focusWidget() ? container->focusWidget() : container;
    for (QWidget* widget = step(current, next); widget && widget != current && isInside(container, widget);
         widget = step(widget, next)) {
        if (isAcceptableFocus(widget))
            return widget;
    }
    if (!wrapAround)
        return nullptr;
    QWidget* farthest = nullptr;
    // Wrapping walks the other way and keeps the last match, which is the container's far end.
    // With A, B, C in the chain and C current, next finds nothing after C, then passes B and A and
    // returns A. The result is null when no other widget accepts focus.
    for (QWidget* widget = step(current, !next); widget && widget != current && isInside(container, widget);
         widget = step(widget, !next)) {
        if (isAcceptableFocus(widget))
            farthest = widget;
    }
    return farthest;
}

QWidget* WidgetUtil::findMainWindow()
{
    // Only the program's own main windows count: a tool window of a main
    // window class (the log viewer) may itself follow the window it finds.
    QWidget* active = QApplication::activeWindow();
    if (ProgramMainWindow::isMarked(active))
        return active;
    QWidget* found = nullptr;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    // Does not stop at a match, so the last one in Qt's list wins; that order says nothing about
    // stacking.
    for (QWidget* widget : topLevels) {
        if (widget->isVisible() && widget->isWindow() && ProgramMainWindow::isMarked(widget))
            found = widget;
    }
    return found;
}

QWidget* WidgetUtil::windowOf(const QObject* object)
{
    // Starts with the object itself, so a widget answers with its own window, and a plain object
    // with that of its nearest widget parent.
    for (const QObject* o = object; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window();
    }
    return nullptr;
}

void WidgetUtil::closeModalChildren(QObject* parent)
{
    const QList<QWidget*> widgets = parent->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->isModal())
            widget->close();
    }
}

void WidgetUtil::closeChildWindows(QWidget* widget)
{
    // Collected before the first close, so the loop does not depend on a child list that changes;
    // a QPointer turns null when its widget is deleted.
    const QList<QPointer<QWidget>> windows = [widget] {
        QList<QPointer<QWidget>> found;
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            if (child->isWindow())
                found.append(child);
        }
        return found;
    }();
    // Closing one window may delete others.
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
}

void WidgetUtil::setWindowFrameDarkMode(QWindow* window, bool dark)
{
    if (!window) {
        qCritical() << "window argument in NULL";
        return;
    }
    // The result is dropped: on a platform other than X11 the frame just keeps its look.
    widget_util_impl::WindowFrameTheme::setDark(window, dark);
}

bool WidgetUtil::removeWindowTabFromTaskBar(WId windowId)
{
    // A tool window has no taskbar entry on the desktops we run on. Changing
    // a widget's window type makes a new native window, shown again if it was.
    if (QWidget* widget = QWidget::find(windowId)) {
        // Read first, because setWindowFlags() hides the widget. The id passed in may no longer be
        // the widget's afterwards.
        const bool visible = widget->isVisible();
        widget->setWindowFlags(widget->windowFlags() | Qt::Tool);
        if (visible)
            widget->show();
        return true;
    }
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    for (QWindow* window : windows) {
        // winId() would create a native window for a QWindow that has none, so handle() is tested
        // first.
        if (window->handle() && window->winId() == windowId) {
            window->setFlags(window->flags() | Qt::Tool);
            return true;
        }
    }
    qCritical() << "No window with the id" << windowId;
    return false;
}
