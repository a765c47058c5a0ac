/*
 * Lets the user drag a docked pane out by its title bar, drawing an outline that follows the
 * mouse. It lies over the whole overlay, takes no mouse input itself and watches the overlay and
 * the title bar through an event filter. A press starts the drag, moves shift the outline, and a
 * release far enough from the press calls the frame's undock with the new geometry. A non-null
 * m_dragRect marks a drag in progress.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidgetUndocker.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QMouseEvent>
#include <QPainter>

ToolWidgetUndocker::ToolWidgetUndocker(ToolWidgetFrame* frame, QWidget* overlay)
    : QWidget(overlay)
    , m_frame(frame)
    , m_overlay(overlay)
{
    // Without this the widget would swallow the clicks meant for the pane beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(overlay->rect());
    overlay->installEventFilter(this);
    frame->titleBar()->installEventFilter(this);
}

bool ToolWidgetUndocker::isDragLongEnough() const
{
    // Measured as horizontal plus vertical distance and strictly greater: where 8 scales to 8, a
    // move by (5, 3) is still too short and (5, 4) is enough.
    return (m_lastPos - m_pressPos).manhattanLength() > DpiInfo(this).scaledX(8);
}

bool ToolWidgetUndocker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_overlay && event->type() == QEvent::Resize) {
        // Keeps covering the overlay, so its coordinates match those of the frame's geometry used
        // for the outline.
        setGeometry(m_overlay->rect());
        raise();
    }
    // The press starts on the title bar; the moves and the release may come
    // through the overlay, which grabs the mouse when the bar leaves it.
    const bool fromTitleBar = m_frame && watched == m_frame->titleBar();
    if (m_frame && (fromTitleBar || watched == m_overlay)) {
        // Only the mouse events below are mouse events: the cast is made there.
        const auto mousePosition = [event] { return static_cast<QMouseEvent*>(event)->globalPosition().toPoint(); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press elsewhere on the overlay starts no drag.
            if (!fromTitleBar)
                break;
            m_dragRect = m_frame->geometry();
            m_pressPos = m_lastPos = mousePosition();
            raise();
            update();
            break;
        case QEvent::MouseMove:
            if (!m_dragRect.isNull()) {
                const QPoint position = mousePosition();
                // Shifted by the step since the last event, so the outline keeps its offset from
                // the cursor.
                m_dragRect.translate(position - m_lastPos);
                m_lastPos = position;
                update();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (!m_dragRect.isNull() && isDragLongEnough()) {
                QWidget* toolWidget = m_frame->focusProxy();
                const QPoint topLeft = m_overlay->mapToGlobal(m_dragRect.topLeft())
                    + DpiInfo(this).scaled(QPoint(1, 33));
                // The window gets the size of the pane alone, without title bar and border; the
                // outline's size is the fallback.
                const QRect target(topLeft, toolWidget ? toolWidget->size() : m_dragRect.size());
                // Cleared before the call, so events arriving while the pane moves out find no
                // drag in progress.
                m_dragRect = QRect();
                m_frame->undock(target);
            }
            // A plain click or a short drag also ends here, and the pane stays docked.
            m_dragRect = QRect();
            m_pressPos = m_lastPos = QPoint();
            update();
            break;
        default:
            break;
        }
    }
    // The events are only observed; the title bar and the overlay still handle them.
    return false;
}

void ToolWidgetUndocker::paintEvent(QPaintEvent*)
{
    if (m_dragRect.isNull())
        return;
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    // The accent color tells the user that letting go now would undock the pane.
    painter.setPen(QPen(isDragLongEnough() ? palette->accent() : palette->gray(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_dragRect);
}
