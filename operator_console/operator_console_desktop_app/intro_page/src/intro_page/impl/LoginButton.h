#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

class Network;
class QTimer;
class ViewContext;

namespace intro_page_impl {

// The offline pages' button for the window's login/logout action. Its text
// is its own, after the connection state; after a failed attempt it counts
// the seconds down to the next one.
class LoginButton : public MButton
{
public:
    LoginButton(ViewContext* viewContext, QWidget* parent);
    ~LoginButton() override;

    void refresh();
    void updateCountdownTimer();

    QTimer* countdownTimer() const { return m_countdownTimer; }

private:
    Network* m_network;
    QTimer* m_countdownTimer = nullptr;
};

} // namespace intro_page_impl
