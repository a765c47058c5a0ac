/*
 * Carries the mouse state by value from a watcher's signal to its receivers. It has getters but no
 * setters, so a receiver can keep a copy and compare it with a later event. A default-made event
 * stands for no state at all.
 */
#pragma once

#include <QMetaType>
#include <QPoint>

class QDebug;

// A snapshot of a MouseClickWatcher's state, carried by each of its signals.
class MouseClickWatcherEvent
{
public:
    // The null event: no button, positions (-1, -1).
    MouseClickWatcherEvent() = default;
    MouseClickWatcherEvent(bool isMouseOverTarget, Qt::MouseButtons mouseButtonsPressed,
                           const QPoint& mouseLocalPosition, const QPoint& mouseGlobalPosition);

    // Ask this rather than compare positions: (-1, -1) is also a real point, just above and left
    // of the origin.
    bool isNull() const { return m_isNull; }
    bool isMouseOverTarget() const { return m_isMouseOverTarget; }
    Qt::MouseButtons mouseButtonsPressed() const { return m_mouseButtonsPressed; }
    const QPoint& mouseLocalPosition() const { return m_mouseLocalPosition; }
    const QPoint& mouseGlobalPosition() const { return m_mouseGlobalPosition; }

    // True as well while other buttons are held: with left and right down together, both of these
    // getters return true.
    bool isMouseLeftButtonPressed() const { return m_mouseButtonsPressed.testFlag(Qt::LeftButton); }
    bool isMouseRightButtonPressed() const { return m_mouseButtonsPressed.testFlag(Qt::RightButton); }

private:
    bool m_isNull = true;
    bool m_isMouseOverTarget = false;
    Qt::MouseButtons m_mouseButtonsPressed = Qt::NoButton;
    QPoint m_mouseLocalPosition = QPoint(-1, -1);
    QPoint m_mouseGlobalPosition = QPoint(-1, -1);
};

QDebug operator<<(QDebug debug, const MouseClickWatcherEvent& event);

Q_DECLARE_METATYPE(MouseClickWatcherEvent)
