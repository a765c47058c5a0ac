#pragma once

#include <QObject>

class QAction;
class Room;
class ViewContext;

namespace room_tab_pane_impl {

// The pane's five room shortcuts, actions of the pane's window that appear
// in no menu: accept and deny the current call, switch to the next room,
// close the current chat, close all chats.
class Actions : public QObject
{
public:
    Actions(ViewContext* viewContext, QWidget* widget);

    QAction* acceptChatAction() const { return m_acceptChat; }
    QAction* denyChatAction() const { return m_denyChat; }
    QAction* switchToNextRoomAction() const { return m_switchToNextRoom; }
    QAction* closeChatAction() const { return m_closeChat; }
    QAction* closeAllChatsAction() const { return m_closeAllChats; }

    // The name of the close-all confirmation's tool widget; its key also
    // names the profile, so every window keeps its own.
    static QString closeAllConfirmationName();

private:
    QAction* addShortcut(const char* text, const char* shortcut, void (Actions::*handler)());
    Room* currentCallingRoom() const;
    void triggerLeaveAction(const Room* room);

    void onAcceptChatActionTriggered();
    void onDenyChatActionTriggered();
    void onSwitchToNextRoomActionTriggered();
    void onCloseChatActionTriggered();
    void onCloseAllChatsActionTriggered();

    ViewContext* m_viewContext;
    QWidget* m_widget;
    QAction* m_acceptChat;
    QAction* m_denyChat;
    QAction* m_switchToNextRoom;
    QAction* m_closeChat;
    QAction* m_closeAllChats;
};

} // namespace room_tab_pane_impl
