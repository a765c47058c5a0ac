/*
 * Shows one button per room that takes an unanswered call or joins a monitored chat, and answers
 * calls by itself where that is switched on. adjust() derives text, style and visibility from the
 * room's current state, and runs at construction, on relation or status events of the room and
 * after the automatic acceptance's timer. Both captions lead to the same click handler. The two
 * styles are process-wide singletons sharing one colour function, so the steady style matches one
 * phase of the blinking one.
 */
#include "room_tab_pane/impl/AcceptCallButton.h"

#include "room_tab_pane/impl/RoomTabPanePhrases.h"

#include "view_context/ViewContext.h"

#include "config/RoomTabPaneConfig.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "qtaux_gui/MPalette.h"

#include <QTimer>

namespace room_tab_pane_impl {

namespace accept_call_button_cpp {

    // True gives orange, false blue. On a dark palette both have alpha 0x60, which is 96 of 255 or
    // about 38 percent, so the fill beneath shows through; on a light palette they are opaque.
    QColor acceptCallBackground(const QAbstractButton* button, bool blinkState)
    {
        if (MPalette::fromObject(button)->isDark())
            return blinkState ? QColor(0xFF, 0x80, 0x00, 0x60) : QColor(0x00, 0x80, 0xFF, 0x60);
        return blinkState ? QColor(0xFF, 0xD0, 0x80) : QColor(0x80, 0xD0, 0xFF);
    }

} // namespace accept_call_button_cpp

AcceptCallButton::AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    adjust();
    connect(this, &QAbstractButton::clicked, this, &AcceptCallButton::onClicked);
    viewContext->model()->connectRoomEvents(m_roomId, this, &AcceptCallButton::onModelEvent);
    // Must follow adjust(), which makes the button of a waiting call visible: the automatic path
    // hides it again, and in the other order adjust() would undo that.
    handleAutoAcceptCall();
}

// Safe to repeat, since everything is read afresh from the room. A missing room or an unhandled
// status is logged and leaves the button as it was.
void AcceptCallButton::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    switch (room->status().value()) {
    case RoomStatus::Regular:
        setButtonStyle(AcceptCallButtonNoBlinkStyle::instance());
        // In a regular room the button is for monitors only: an operator who already talks there
        // has nothing to join, so accepting a call hides it through the status event.
        setVisible(room->relationType() == RoomRelationType::Monitor);
        setText(RoomTabPanePhrases::joinChat());
        setToolTip(RoomTabPanePhrases::joinThisChat());
        break;
    case RoomStatus::VisitorCalling:
    case RoomStatus::VisitorMissed:
        setText(RoomTabPanePhrases::acceptCall());
        setToolTip(RoomTabPanePhrases::acceptThisCall());
        setButtonStyle(AcceptCallButtonBlinkStyle::instance());
        setVisible(true);
        break;
    default:
        qCritical() << "Unhandled RoomStatus, roomId: " << m_roomId;
        break;
    }
}

// Accepts only if the operator is a talker of the room, the call is unanswered, the permission is
// there and the profile setting is on. If one of these fails, the button stays as adjust() left
// it.
void AcceptCallButton::handleAutoAcceptCall()
{
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    if (room->relationType() != RoomRelationType::Talker)
        return;
    // Tabs are made again whenever the pane rebuilds: only a call still
    // waiting for an answer is accepted, so nothing is accepted twice.
    if (!room->isVisitorCallUnanswered())
        return;
    if (!m_viewContext->model()->myOperatorPermissions()->canAutoAcceptChats()
        || !RoomTabPaneConfig::getFrom(m_viewContext->profile()).acceptVisitorCallsAutomatically())
        return;
    // Checked again when the acceptance runs: another tab of the room (one
    // of a content the pane is replacing) may have accepted it meanwhile.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the constructor has returned. The button is the timer's
        // context, so the acceptance is dropped if the tab is destroyed first; the room is looked
        // up again because it may have gone since.
        const Room* waiting = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
        if (waiting != nullptr && waiting->isVisitorCallUnanswered())
            m_viewContext->controller()->acceptVisitorCall(m_roomId);
    });
    // Hidden while the acceptance is under way, so the operator is not invited to click a call
    // that is being answered.
    hide();
    m_readjustTimer = new QTimer(this);
    m_readjustTimer->setSingleShot(true);
    m_readjustTimer->setInterval(5000);
    // Fallback for an acceptance that brings no event: after 5 seconds adjust() shows the button
    // again if the room is still calling. A relation or status event may call adjust() sooner.
    connect(m_readjustTimer, &QTimer::timeout, this, &AcceptCallButton::adjust);
    m_readjustTimer->start();
}

void AcceptCallButton::onClicked()
{
    // Selects the room before accepting, so the operator is already looking at the chat. This
    // serves "Join Chat" too; the controller gets the same call in both cases.
    m_viewContext->setCurrentRoomId(m_roomId);
    m_viewContext->controller()->acceptVisitorCall(m_roomId);
}

void AcceptCallButton::onModelEvent(const ModelEvent& event)
{
    // The type value decides which static_cast is valid, so it has to be tested before the event
    // is read as a concrete class.
    const int type = event.type().value();
    if (type == ModelEventType::RoomRelationTypeChangedModelEvent) {
        if (static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == m_roomId)
            adjust();
    } else if (type == ModelEventType::RoomStatusChangedModelEvent) {
        if (static_cast<const RoomStatusChangedModelEvent&>(event).roomId() == m_roomId)
            adjust();
    }
}

AcceptCallButtonBlinkStyle* AcceptCallButtonBlinkStyle::instance()
{
    static AcceptCallButtonBlinkStyle style;
    return &style;
}

// No parent, because the object is a static and must not be deleted by a Qt owner. The timer
// starts with the first call of instance() and is not stopped here when no call waits.
AcceptCallButtonBlinkStyle::AcceptCallButtonBlinkStyle()
    : MButtonStyleBase(nullptr)
    , m_blinkTimer(new QTimer(this))
{
    connect(m_blinkTimer, &QTimer::timeout, this, &AcceptCallButtonBlinkStyle::blink);
    m_blinkTimer->setInterval(400);
    m_blinkTimer->start();
}

void AcceptCallButtonBlinkStyle::blink()
{
    m_blinkState = !m_blinkState;
    emit changed();
}

QColor AcceptCallButtonBlinkStyle::textColor(const QAbstractButton* button) const
{
    return MPalette::fromObject(button)->text(0);
}

QColor AcceptCallButtonBlinkStyle::backgroundColor(const QAbstractButton* button) const
{
    using namespace accept_call_button_cpp;
    // The state starts as false, so the first 400 ms are blue, the next 400 ms orange: a full
    // cycle takes 800 ms.
    return acceptCallBackground(button, m_blinkState);
}

AcceptCallButtonNoBlinkStyle* AcceptCallButtonNoBlinkStyle::instance()
{
    static AcceptCallButtonNoBlinkStyle style;
    return &style;
}

QColor AcceptCallButtonNoBlinkStyle::textColor(const QAbstractButton* button) const
{
    return MPalette::fromObject(button)->text(0);
}

QColor AcceptCallButtonNoBlinkStyle::backgroundColor(const QAbstractButton* button) const
{
    using namespace accept_call_button_cpp;
    // A fixed false selects the blue phase, with no timer involved.
    return acceptCallBackground(button, false);
}

} // namespace room_tab_pane_impl
