#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

class ModelEvent;
class QTimer;
class ViewContext;

namespace room_tab_pane_impl {

// "Accept Call" (blinking) while the room's visitor waits, "Join Chat" in a
// regular monitored room, hidden otherwise. Accepts a waiting call of a
// talker room by itself when the operator may and wants to.
class AcceptCallButton : public MButton
{
public:
    AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    // Runs after an automatic acceptance: the button shows again if the call still waits.
    QTimer* readjustTimer() const { return m_readjustTimer; }

private:
    void handleAutoAcceptCall();
    void onClicked();
    void onModelEvent(const ModelEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QTimer* m_readjustTimer = nullptr;
};

// Alternates the background every 400 ms; one instance shared by every
// button of the process, so all calls blink together.
class AcceptCallButtonBlinkStyle : public MButtonStyleBase
{
public:
    static AcceptCallButtonBlinkStyle* instance();

    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;

    bool blinkState() const { return m_blinkState; }
    QTimer* blinkTimer() const { return m_blinkTimer; }
    // One blink: the other colour, and every button repaints.
    void blink();

private:
    AcceptCallButtonBlinkStyle();

    bool m_blinkState = false;
    QTimer* m_blinkTimer;
};

// The steady background of "Join Chat" (the blink style's second colour).
class AcceptCallButtonNoBlinkStyle : public MButtonStyleBase
{
public:
    static AcceptCallButtonNoBlinkStyle* instance();

    QColor textColor(const QAbstractButton* button) const override;
    QColor backgroundColor(const QAbstractButton* button) const override;
};

} // namespace room_tab_pane_impl
