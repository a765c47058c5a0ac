#pragma once

#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include <QObject>

class ChatServerNetworkEvent;
class InvalidLoginInfoNetworkEvent;
class NetworkEvent;
class NetworkStateChangedNetworkEvent;
class NoSecureChatServerNetworkEvent;
class OperatorLoginErrorNetworkEvent;
class ServerUnavailableErrorNetworkEvent;
class ViewContext;

namespace main_window_impl {

// The window's road from the network to the model and the screen: passes
// chat-server events to the profile's event handler, resets the model and
// shows "Chats" when the connection goes offline, logs out again while a
// critical update is pending, opens the login dialog on invalid login data
// and shows refused logins, unknown accounts and accounts without a secure
// chat server in a message box.
class NetworkEventHandler : public QObject
{
    Q_OBJECT

public:
    NetworkEventHandler(ViewContext* viewContext, QObject* parent);

private slots:
    void onNetworkEvent(const NetworkEvent& networkEvent);

private:
    void handleChatServerEvent(const ChatServerNetworkEvent& event);
    void handleInvalidLoginInfo(const InvalidLoginInfoNetworkEvent& event);
    void handle(const NetworkStateChangedNetworkEvent& event);
    void handle(const OperatorLoginErrorNetworkEvent& event);
    void handle(const ServerUnavailableErrorNetworkEvent& event);
    void handle(const NoSecureChatServerNetworkEvent& event);
    // One login-error box at a time in the whole application.
    static ToolWidgetKey boxKey();

    ViewContext* m_viewContext;
};

} // namespace main_window_impl
