#pragma once

#include <QObject>

class NetworkEvent;

namespace controller_impl {

class ControllerImpl;

// Answers the server's request for authentication with "OPLOGIN" and
// reconnects when the login data change, so that they are used at once.
class OperatorAuthenticationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit OperatorAuthenticationWatcher(ControllerImpl* controller);

public slots:
    void onNetworkEvent(const NetworkEvent& event);
    void onLoginOptionsChanged();
    void sendOperatorLogin();

private:
    ControllerImpl* m_controller;
};

} // namespace controller_impl
