/*
 * Builds a filled snapshot of the mouse state and prints one as readable text for debug output.
 */
#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"

#include <QDebug>

// An event made here counts as non-null whatever its values, even with no button and both
// positions at (-1, -1).
MouseClickWatcherEvent::MouseClickWatcherEvent(bool isMouseOverTarget, Qt::MouseButtons mouseButtonsPressed,
                                               const QPoint& mouseLocalPosition, const QPoint& mouseGlobalPosition)
    : m_isNull(false)
    , m_isMouseOverTarget(isMouseOverTarget)
    , m_mouseButtonsPressed(mouseButtonsPressed)
    , m_mouseLocalPosition(mouseLocalPosition)
    , m_mouseGlobalPosition(mouseGlobalPosition)
{
}

QDebug operator<<(QDebug debug, const MouseClickWatcherEvent& event)
{
    // Puts the stream's settings back on return, so that nospace and noquote do not carry over
    // into the caller's own output.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "MouseClickWatcherEvent(isNull=" << (event.isNull() ? "true" : "false")
          << ", isMouseOverTarget=" << (event.isMouseOverTarget() ? "true" : "false")
          << ", mouseButtonsPressed=" << event.mouseButtonsPressed()
          << ", mouseLocalPosition=" << event.mouseLocalPosition()
          << ", mouseGlobalPosition=" << event.mouseGlobalPosition() << ")";
    return debug;
}
