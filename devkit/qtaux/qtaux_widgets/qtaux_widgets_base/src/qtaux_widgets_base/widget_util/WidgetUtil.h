#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>

class QFont;
class QListWidget;
class QWindow;

// Static helpers for windows and widgets: foreground test and taskbar
// attention, frame margins and frame geometry, fitting rectangles into
// screens, default window geometry, centring, dialog window flags, showing
// and activating, Tab-order search, the window of an object, widget
// snapshots, list widget sizing and closing modal dialogs.
class WidgetUtil
{
public:
    // Whether the window is the active (foreground) window of the desktop.
    static bool isForegroundWindow(QWidget* widget);
    // Asks the desktop to draw attention to the window's taskbar entry;
    // answers whether the window was active before the call.
    static bool flashTaskbarButton(QWidget* widget);

    static QMargins frameMargins(const QWidget* widget);
    static void setFrameGeometry(QWidget* widget, const QRect& frameRect);

    static QRect fitRect(const QRect& rect, const QSize& minimumSize, const QRect& bounds);
    // The available geometry of the screen at that index (the primary
    // screen's for an index outside the list) and a geometry fitted into it;
    // an empty geometry gives the middle three quarters of the area.
    static QRect defaultWindowGeometry(int screenIndex, const QRect& geometry);
    static QRect defaultWindowGeometryIn(const QRect& availableGeometry, const QRect& geometry);
    static void fitToDesktop(QWidget* window);
    // Keeps a window that may be large inside the available area of its
    // screen (the primary screen's while it has none), frame included: its
    // minimum size and its size shrink to fit, and a window already placed
    // (shown or moved) moves inside. The frame of a window that has not been
    // shown yet is estimated (expectedFrameMargins).
    static void fitIntoAvailableScreenArea(QWidget* window);
    // The window frame's margins, estimated for a window not shown yet.
    static QMargins expectedFrameMargins(const QWidget* window);

    static void centerOnPrimaryScreen(QWidget* window);
    static void centerOnWidget(QWidget* window, QWidget* other);
    static void centerInRect(QWidget* window, const QRect& rect);
    static void moveWindowBy(QWidget* window, int dx, int dy);

    static Qt::WindowFlags dialogWindowFlags();

    static QSize listWidgetContentSize(QListWidget* list);
    static void setListWidgetItemsFont(QListWidget* list, const QFont& font);

    // Shows, raises and activates the window, unless it is being deleted.
    static void showAndActivate(QWidget* window);
    static void toggleVisibility(QWidget* window);

    static QPixmap grabWidget(QWidget* widget);

    static QWidget* findNextFocusWidget(QWidget* container, QWidget* current, bool next, bool wrapAround);

    // The window of the nearest widget at or above the object; null when
    // there is none.
    static QWidget* windowOf(const QObject* object);
    // The program's main window the operator works in (ProgramMainWindow):
    // the active one, else the last visible one; null when there is none.
    static QWidget* findMainWindow();
    static void closeModalChildren(QObject* parent);
    // Closes every descendant widget of the widget that is a window.
    static void closeChildWindows(QWidget* widget);

    // Tells the desktop whether the window's frame should be drawn dark.
    static void setWindowFrameDarkMode(QWindow* window, bool dark);
    // Keeps the window out of the taskbar.
    static bool removeWindowTabFromTaskBar(WId windowId);
};
