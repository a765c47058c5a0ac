/*
 * Keeps a small state for the target, whether the pointer is over it and which buttons are down,
 * and emits its signals from that. Hover events, moves and the check queued after a move or resize
 * of the target all meet in handleHoverEnterOrLeave(), where the hover flag flips; presses and
 * releases go through handlePressOrRelease(), which finds clicks by comparing the old and new
 * button sets. State is updated before signals go out, and a receiver may delete the target and
 * the watcher with it, so code after an emit must not touch members unchecked.
 */
#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include "qtaux_widgets_base/common/impl/MouseClickWatcherQtEventsInterpreter.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/Saturating.h"

#include <QEnterEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPointingDevice>
#include <QWidget>

#include <typeinfo>

MouseClickWatcher::MouseClickWatcher(QWidget* target)
    : QObject(target)
    , m_target(target)
{
    // Qt sends hover enter, move and leave events only to widgets with this attribute.
    m_target->setAttribute(Qt::WA_Hover, true);
    m_target->installEventFilter(this);
}

MouseClickWatcher::~MouseClickWatcher()
{
    m_target->removeEventFilter(this);
    m_target->setAttribute(Qt::WA_Hover, false);
    m_target->setCursor(Qt::ArrowCursor);
}

void MouseClickWatcher::setHoverCursor(const QCursor& cursor)
{
    if (cursor == m_hoverCursor)
        return;
    m_hoverCursor = cursor;
    // While the pointer is elsewhere the cursor is only stored; the next enter applies it.
    if (m_isMouseOverTarget)
        m_target->setCursor(m_hoverCursor);
}

void MouseClickWatcher::setLeftButtonClickOnPress(bool on)
{
    m_clickOnPressButtons.setFlag(Qt::LeftButton, on);
}

void MouseClickWatcher::setRightButtonClickOnPress(bool on)
{
    m_clickOnPressButtons.setFlag(Qt::RightButton, on);
}

void MouseClickWatcher::setHoverHighlightEnabled(bool on)
{
    if (m_isHoverHighlightEnabled == on)
        return;
    m_isHoverHighlightEnabled = on;
    m_target->update();
}

void MouseClickWatcher::setPressHighlightEnabled(bool on)
{
    if (m_isPressHighlightEnabled == on)
        return;
    m_isPressHighlightEnabled = on;
    m_target->update();
}

void MouseClickWatcher::setQtEventsInterpreterEnabled(bool on)
{
    using qtaux_widgets_base_impl::MouseClickWatcherQtEventsInterpreter;
    QObject* interpreter = qtEventsInterpreter();
    // The interpreter is looked up among the watcher's children rather than kept in a member, so
    // switching on twice makes no second one.
    if (on && !interpreter)
        new MouseClickWatcherQtEventsInterpreter(this);
    else if (!on && interpreter)
        interpreter->deleteLater();
}

QObject* MouseClickWatcher::qtEventsInterpreter() const
{
    using qtaux_widgets_base_impl::MouseClickWatcherQtEventsInterpreter;
    return findChild<MouseClickWatcherQtEventsInterpreter*>(QString(), Qt::FindDirectChildrenOnly);
}

bool MouseClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    OC_ASSERT(watched == m_target);

    // While a base class destructor runs, typeid names that base class and no longer the full
    // type. The type is therefore recorded at the first event that finds the target visible, and a
    // later mismatch means destruction has begun. Until then events pass through and change no
    // state.
    const std::type_index currentType(typeid(*m_target));
    if (!m_targetTypeInfo) {
        if (!m_target->isVisible())
            return false;
        m_targetTypeInfo = currentType;
    }
    if (*m_targetTypeInfo != currentType)
        return true; // the target is being destroyed

    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        return handleHoverEnterOrLeave(event);
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        handleMove(event);
        return true;
    case QEvent::Move:
    case QEvent::Resize:
        // The check may fake a hover whose receiver deletes the target, so
        // it runs once the target has had this event, on the next turn.
        if (m_mouseButtonsPressed == Qt::NoButton)
            queueMouseOverCheck();
        return false;
    case QEvent::EnabledChange:
        updateHighlight();
        return false;
    default:
        break;
    }

    // Hover and moves are handled above this check, so the hover flag stays right while the target
    // is disabled; only presses and painting depend on it being enabled.
    if (!m_target->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return handlePressOrRelease(event);
    case QEvent::MouseButtonDblClick:
        // Qt's own mouse handling takes a double click as the second press;
        // handed on untouched, its release would never reach the target.
        return qtEventsInterpreter() ? handlePressOrRelease(event) : false;
    case QEvent::Paint:
        // The filter runs before the target's own paint event, so the tint lies beneath what the
        // target draws.
        if (m_isHoverHighlightEnabled || m_isPressHighlightEnabled)
            paintHighlight();
        return false;
    default:
        return false;
    }
}

bool MouseClickWatcher::handleHoverEnterOrLeave(QEvent* event)
{
    const bool isOver = event->type() == QEvent::HoverEnter;
    // checkMouseOver() may have reported this change before Qt's own event arrives; the repeat is
    // swallowed so that receivers hear of it once.
    if (isOver == m_isMouseOverTarget)
        return true;
    m_isMouseOverTarget = isOver;
    // A held left button keeps the hover cursor when the pointer leaves in the middle of a drag.
    const bool showHoverCursor = m_isMouseOverTarget || m_mouseButtonsPressed.testFlag(Qt::LeftButton);
    m_target->setCursor(showHoverCursor ? m_hoverCursor : QCursor(Qt::ArrowCursor));
    updateHighlight();
    const auto* hoverEvent = static_cast<QHoverEvent*>(event);
    const MouseClickWatcherEvent watcherEvent = makeEvent(hoverEvent->position(), hoverEvent->globalPosition());
    // Receivers may delete the target, and this watcher with it.
    const QPointer<MouseClickWatcher> self(this);
    emit mousePositionChanged(watcherEvent);
    if (self)
        emit mouseOverTargetEnteredOrLeaved(watcherEvent);
    return true;
}

void MouseClickWatcher::handleMove(QEvent* event)
{
    const auto* pointerEvent = static_cast<QSinglePointEvent*>(event);
    // True means the hover path has already emitted this position, and its receivers may have
    // deleted the watcher, so nothing more may run here.
    if (checkMouseOver(pointerEvent->globalPosition()))
        return;
    // One pointer movement can arrive both as a mouse move and as a hover move. Over the target
    // only the hover move counts, outside it only the mouse move, which still comes while a
    // pressed button holds the mouse.
    if (m_isMouseOverTarget && event->type() != QEvent::HoverMove)
        return;
    if (!m_isMouseOverTarget && event->type() != QEvent::MouseMove)
        return;
    emit mousePositionChanged(makeEvent(pointerEvent->position(), pointerEvent->globalPosition()));
}

bool MouseClickWatcher::handlePressOrRelease(QEvent* event)
{
    auto* mouseEvent = static_cast<QMouseEvent*>(event);
    // source() is deprecated, hence the silenced warning. Mouse events that Qt itself makes up, as
    // from touch, are swallowed before they can change the button state.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const bool isSynthesized = mouseEvent->source() == Qt::MouseEventSynthesizedByQt;
    QT_WARNING_POP
    if (isSynthesized)
        return true;
    const Qt::MouseButton button = mouseEvent->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;

    const Qt::MouseButtons previous = m_mouseButtonsPressed;
    // buttons() is the set after the event: it holds the button on its press and lacks it on its
    // release.
    m_mouseButtonsPressed = mouseEvent->buttons();
    const MouseClickWatcherEvent watcherEvent = makeEvent(mouseEvent->position(), mouseEvent->globalPosition());
    // Receivers may delete the target, and this watcher with it.
    const QPointer<MouseClickWatcher> self(this);
    // A local copy, because the member may be gone once the first signal's receivers have run.
    const Qt::MouseButtons pressed = m_mouseButtonsPressed;
    if (previous.testFlag(Qt::LeftButton) != pressed.testFlag(Qt::LeftButton))
        emit mouseLeftButtonPressedChanged(watcherEvent);
    if (self && previous.testFlag(Qt::RightButton) != pressed.testFlag(Qt::RightButton))
        emit mouseRightButtonPressedChanged(watcherEvent);
    if (!self)
        return true;
    updateHighlight();
    if (!m_isMouseOverTarget)
        return true;

    // With the default setting, a left release has wasDown true and isDown false, which is a
    // click; the press before it had them the other way round and is none. With click on press set
    // for the button, the two swap roles.
    const bool wasDown = previous.testFlag(button);
    const bool isDown = m_mouseButtonsPressed.testFlag(button);
    const bool isClick = m_clickOnPressButtons.testFlag(button) ? (!wasDown && isDown) : (wasDown && !isDown);
    if (isClick) {
        if (button == Qt::LeftButton)
            emit mouseLeftButtonClicked(watcherEvent);
        else
            emit mouseRightButtonClicked(watcherEvent);
    }
    return true;
}

bool MouseClickWatcher::checkMouseOver(const QPointF& globalPosition)
{
    // The visible region leaves out parts clipped by parents or covered by siblings, so a pointer
    // over such a part counts as outside.
    const QPointF local = m_target->mapFromGlobal(globalPosition);
    const bool isInside = m_target->visibleRegion().contains(local.toPoint());
    if (isInside == m_isMouseOverTarget)
        return false;
    QHoverEvent hover(isInside ? QEvent::HoverEnter : QEvent::HoverLeave, local, globalPosition, local,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    // Called directly, so the made-up hover event reaches the watcher alone and never the target.
    // The return value tells callers that signals were sent.
    eventFilter(m_target, &hover);
    return true;
}

void MouseClickWatcher::queueMouseOverCheck()
{
    // Several moves and resizes in one turn share a single check.
    if (m_isMouseOverCheckQueued)
        return;
    m_isMouseOverCheckQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, since checkMouseOver() may end with this watcher deleted. The queued
            // call itself is dropped if the watcher goes before it runs.
            m_isMouseOverCheckQueued = false;
            const bool isTargetWhole = m_targetTypeInfo && *m_targetTypeInfo == std::type_index(typeid(*m_target));
            if (isTargetWhole && m_mouseButtonsPressed == Qt::NoButton)
                checkMouseOver(QPointF(QCursor::pos()));
        },
        Qt::QueuedConnection);
}

void MouseClickWatcher::updateHighlight()
{
    QColor color(Qt::transparent);
    if (m_target->isEnabled()) {
        // The tint's alpha is 0x10 of 0xFF, about 6 %. It is blended in once for hover and once
        // more for a left press, so a target both hovered and pressed shows it stronger; a
        // disabled one stays transparent.
        const QColor tint = MPalette::fromObject(this)->isDark() ? QColor(0xFF, 0xFF, 0xFF, 0x10)
                                                                 : QColor(0, 0, 0, 0x10);
        if (m_isMouseOverTarget && m_isHoverHighlightEnabled)
            color = ColorUtil::blend({color, tint});
        if (m_mouseButtonsPressed.testFlag(Qt::LeftButton) && m_isPressHighlightEnabled)
            color = ColorUtil::blend({color, tint});
    }
    // Repaints only when the colour changes, as this runs on each hover change and handled press
    // or release.
    if (color != m_highlightColor) {
        m_highlightColor = color;
        m_target->update();
    }
}

void MouseClickWatcher::paintHighlight()
{
    QPainter painter(m_target);
    painter.fillRect(m_target->rect(), m_highlightColor);
}

namespace mouse_click_watcher_cpp {

// Qt gives a leave event an infinite position while it knows no position of
// the pointer yet; the nearest point stands for it.
QPoint nearestPoint(const QPointF& point)
{
    return QPoint(Saturating::rounded<int>(point.x()), Saturating::rounded<int>(point.y()));
}

} // namespace mouse_click_watcher_cpp

// Reads the hover flag and buttons as they are now, so callers update those members first.
MouseClickWatcherEvent MouseClickWatcher::makeEvent(const QPointF& position, const QPointF& globalPosition) const
{
    using namespace mouse_click_watcher_cpp;
    return MouseClickWatcherEvent(m_isMouseOverTarget, m_mouseButtonsPressed, nearestPoint(position),
                                  nearestPoint(globalPosition));
}
