/*
 * Translates the watcher's signals back into Qt events and hands them to the target. Entering and
 * leaving become hover enter and leave, a left button change becomes a press or release, and a
 * move becomes a mouse move while the left button is held or a hover move otherwise. m_lastEvent
 * links the hover events: it supplies the old position that the next one reports. Right button
 * changes and clicks are not translated.
 */
#include "qtaux_widgets_base/common/impl/MouseClickWatcherQtEventsInterpreter.h"

#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include <QGuiApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace qtaux_widgets_base_impl {

MouseClickWatcherQtEventsInterpreter::MouseClickWatcherQtEventsInterpreter(MouseClickWatcher* watcher)
    : QObject(watcher)
    , m_watcher(watcher)
{
    // Direct connections run the slots inside the watcher's emit, so the target has handled each
    // event before the watcher goes on.
    connect(watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this,
            &MouseClickWatcherQtEventsInterpreter::onMouseOverTargetEnteredOrLeaved, Qt::DirectConnection);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
            &MouseClickWatcherQtEventsInterpreter::onMouseLeftButtonPressedChanged, Qt::DirectConnection);
    connect(watcher, &MouseClickWatcher::mousePositionChanged, this,
            &MouseClickWatcherQtEventsInterpreter::onMousePositionChanged, Qt::DirectConnection);
}

// The cast is what lets this compile: event() is protected in QWidget but public in QObject. The
// call is virtual, so the target's own override still runs.
void MouseClickWatcherQtEventsInterpreter::deliver(QEvent* event)
{
    // Straight to the target's handler: no filter (the watcher's included) sees it.
    static_cast<QObject*>(m_watcher->target())->event(event);
}

void MouseClickWatcherQtEventsInterpreter::onMouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event)
{
    const QEvent::Type type = event.isMouseOverTarget() ? QEvent::HoverEnter : QEvent::HoverLeave;
    QHoverEvent hover(type, QPointF(event.mouseLocalPosition()), QPointF(event.mouseGlobalPosition()),
                      QPointF(m_lastEvent.mouseLocalPosition()), Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    deliver(&hover);
    // Stored after delivery, because the event above needs the previous position. Leaving resets
    // it to the null event, so the next enter reports (-1, -1) as its old position.
    m_lastEvent = event.isMouseOverTarget() ? event : MouseClickWatcherEvent();
}

void MouseClickWatcherQtEventsInterpreter::onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    const QEvent::Type type = event.isMouseLeftButtonPressed() ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    // The button set fits Qt's convention without adjustment: it includes the left button on a
    // press and no longer does on a release.
    QMouseEvent mouse(type, QPointF(event.mouseLocalPosition()), QPointF(event.mouseGlobalPosition()), Qt::LeftButton,
                      event.mouseButtonsPressed(), QGuiApplication::keyboardModifiers(), QPointingDevice::primaryPointingDevice());
    deliver(&mouse);
}

void MouseClickWatcherQtEventsInterpreter::onMousePositionChanged(const MouseClickWatcherEvent& event)
{
    // Does not ask whether the mouse is over the target, so a drag that began on it keeps sending
    // moves outside its edges, as Qt does for a pressed widget. With the button up, moves outside
    // the target are dropped.
    if (event.isMouseLeftButtonPressed()) {
        QMouseEvent move(QEvent::MouseMove, QPointF(event.mouseLocalPosition()), QPointF(event.mouseGlobalPosition()),
                         Qt::LeftButton, event.mouseButtonsPressed(), QGuiApplication::keyboardModifiers(),
                         QPointingDevice::primaryPointingDevice());
        deliver(&move);
    } else if (event.isMouseOverTarget()) {
        QHoverEvent hover(QEvent::HoverMove, QPointF(event.mouseLocalPosition()), QPointF(event.mouseGlobalPosition()),
                          QPointF(m_lastEvent.mouseLocalPosition()), Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        deliver(&hover);
        // Updated only after delivery: hovering from (10, 10) to (12, 10) sends an event with old
        // position (10, 10), and then (12, 10) becomes the old position for the next.
        m_lastEvent = event;
    }
}

} // namespace qtaux_widgets_base_impl
