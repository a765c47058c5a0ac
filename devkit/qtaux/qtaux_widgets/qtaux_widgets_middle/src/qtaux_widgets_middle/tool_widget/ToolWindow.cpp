/*
 * Gives a tool widget a top-level window whose life follows the widget's: the widget's title is
 * copied over, and its destruction schedules the window's own. Closing runs the other way: Escape
 * and the close button both end in closeEvent(), which hands the request to the widget and leaves
 * the window standing until the widget is gone. place() runs once, at the end of the constructor,
 * and needs the geometry captured at its start.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QVBoxLayout>

ToolWindow::ToolWindow(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_toolWidget(toolWidget)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Stays null when the application has no active window, which makes place() centre on the
    // mouse cursor.
    if (QWidget* active = QApplication::activeWindow())
        m_activeWindowGeometry = active->frameGeometry();

    // An accepted close() thus deletes the widget, and its destroyed signal then deletes this
    // window.
    toolWidget->setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toolWidget->windowTitle());
    connect(toolWidget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    new MPaletteWatcher(this);
    connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolWidget);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    toolWidget->show();
    adjustSize();
    // Placed by its frame, whose size is known once the native window exists
    // (where the platform knows it before the window is shown).
    winId();
    place();
}

void ToolWindow::place()
{
    const QSize size = frameGeometry().size();
    QPoint topLeft;
    QScreen* screen;
    if (m_activeWindowGeometry.isNull()) {
        topLeft = QCursor::pos() - QPoint(size.width() / 2, size.height() / 2);
        screen = QGuiApplication::screenAt(QCursor::pos());
    } else {
        topLeft = QPoint(m_activeWindowGeometry.left() + (m_activeWindowGeometry.width() - size.width()) / 2,
                         m_activeWindowGeometry.top() + (m_activeWindowGeometry.height() - size.height()) / 2);
        screen = QGuiApplication::screenAt(m_activeWindowGeometry.center());
    }
    // screenAt() returns null for a point outside every screen, such as the centre of a window
    // dragged mostly off the desktop.
    if (!screen)
        screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // right() is inclusive, hence the + 1: an area from 0 to 1919 lets a 400 wide window start
        // at 1520 at most. The left edge is applied last, so it wins for a window wider than the
        // area.
        topLeft.setX(std::max(std::min(topLeft.x(), area.right() + 1 - size.width()), area.left()));
        topLeft.setY(std::max(std::min(topLeft.y(), area.bottom() + 1 - size.height()), area.top()));
    }
    move(topLeft);
}

bool ToolWindow::hasHeightForWidth() const
{
    return false;
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_toolWidget)
        m_toolWidget->close();
}

bool ToolWindow::focusNextPrevChild(bool next)
{
    QWidget* current = QApplication::focusWidget();
    if (QWidget* target = WidgetUtil::findNextFocusWidget(this, current ? current : this, next, true))
        target->setFocus(Qt::TabFocusReason);
    // Reports the key as handled even when no target was found.
    return true;
}
