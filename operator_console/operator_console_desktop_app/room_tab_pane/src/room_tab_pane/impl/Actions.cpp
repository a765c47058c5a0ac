/*
 * Binds the keyboard shortcuts of the pane to operations on the current room or on all rooms. The
 * constructor creates each action through addShortcut(), which connects it to a private handler
 * and attaches it to the widget. Handlers read the current room when triggered and do nothing if
 * it does not fit, so the actions need no enabling or disabling. Leaving a room goes through its
 * shared leave action, accepting through the controller, and closing everything through the view
 * context, after a confirmation if the profile asks for one.
 */
#include "room_tab_pane/impl/Actions.h"

#include "room_tab_pane/impl/LeaveAllRoomsConfirmationMessageBox.h"
#include "room_tab_pane/impl/RoomTabPaneUtil.h"

#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "config/RoomTabPaneConfig.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include "application_config_core/Profile.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include <QAction>
#include <QWidget>

namespace room_tab_pane_impl {

// addShortcut() uses m_widget during member initialisation, so m_widget has to stay declared
// before the action members in the header. The widget owns this object, which owns the actions.
Actions::Actions(ViewContext* viewContext, QWidget* widget)
    : QObject(widget)
    , m_viewContext(viewContext)
    , m_widget(widget)
    , m_acceptChat(addShortcut("Accept Chat", "Ctrl+Shift+A", &Actions::onAcceptChatActionTriggered))
    , m_denyChat(addShortcut("Deny Chat", "Ctrl+Shift+D", &Actions::onDenyChatActionTriggered))
    , m_switchToNextRoom(addShortcut("Switch To Next Room", "Ctrl+E", &Actions::onSwitchToNextRoomActionTriggered))
    , m_closeChat(addShortcut("Close Chat", "Ctrl+Shift+X", &Actions::onCloseChatActionTriggered))
    , m_closeAllChats(addShortcut("Close All Chats", "Ctrl+Shift+Q", &Actions::onCloseAllChatsActionTriggered))
{
}

QAction* Actions::addShortcut(const char* text, const char* shortcut, void (Actions::*handler)())
{
    auto* action = new QAction(QString::fromLatin1(text), this);
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::NativeText));
    connect(action, &QAction::triggered, this, handler);
    // A shortcut works only for an action that belongs to a widget; without this line the keys
    // would do nothing.
    m_widget->addAction(action);
    return action;
}

QString Actions::closeAllConfirmationName()
{
    return StringUtil::fullClassNameFromFullMethodName(
        QStringLiteral("room_tab_pane_impl::Actions::onCloseAllChatsActionTriggered"));
}

// Null both without a current room and when its call is already answered, so accept and deny need
// a single test.
Room* Actions::currentCallingRoom() const
{
    Room* room = m_viewContext->currentRoom();
    return room != nullptr && room->isVisitorCallUnanswered() ? room : nullptr;
}

// Triggers the same action that the tab's leave button carries, so shortcut and button cannot
// drift apart.
void Actions::triggerLeaveAction(const Room* room)
{
    m_viewContext->roomActions(room->roomId())->leaveRoomAction()->trigger();
}

void Actions::onAcceptChatActionTriggered()
{
    if (const Room* room = currentCallingRoom())
        m_viewContext->controller()->acceptVisitorCall(room->roomId());
}

void Actions::onDenyChatActionTriggered()
{
    // Denying a call is leaving a room that still rings; there is no separate deny request.
    if (const Room* room = currentCallingRoom())
        triggerLeaveAction(room);
}

void Actions::onSwitchToNextRoomActionTriggered()
{
    const Room* current = m_viewContext->currentRoom();
    if (current == nullptr)
        return;
    // Stays within the current room's relation type: from a talker room the shortcut does not move
    // to a monitored one.
    QList<Room*> rooms = m_viewContext->model()->roomPool()->roomsByRelationType(current->relationType());
    if (rooms.size() < 2)
        return;
    // With this setting on, the order comes from sortRooms(), otherwise from the pool. "Next"
    // means next in that list.
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile()).showChatRoomsWithNewIncomingMessagesAtTheTop())
        rooms = RoomTabPaneUtil::sortRooms(m_viewContext, rooms);
    const qsizetype i = rooms.indexOf(current);
    // Without this test an index of -1 would give (-1 + 1) % n = 0 and silently jump to the first
    // room.
    if (i < 0)
        return;
    // Wraps at the end: with three rooms and the current one at index 2, (2 + 1) % 3 = 0 selects
    // the first.
    m_viewContext->setCurrentRoomId(rooms.at((i + 1) % rooms.size())->roomId());
}

void Actions::onCloseChatActionTriggered()
{
    if (const Room* room = m_viewContext->currentRoom())
        triggerLeaveAction(room);
}

void Actions::onCloseAllChatsActionTriggered()
{
    if (!RoomTabPaneConfig::getFrom(m_viewContext->profile()).askBeforeClosingRoom()) {
        m_viewContext->leaveAllRooms();
        return;
    }
    // One confirmation per profile: the key names the profile, so the window
    // of another profile neither raises nor answers this one.
    ViewContext* viewContext = m_viewContext;
    QWidget* window = viewContext->mainWindowWidget();
    // The factory captures the context and window, not this, so creating the box does not depend
    // on this Actions object.
    ToolWidget::popup([viewContext, window] { return new LeaveAllRoomsConfirmationMessageBox(viewContext, window); },
                      window, ToolWidgetKey(closeAllConfirmationName(), viewContext->profile()->profileName()));
}

} // namespace room_tab_pane_impl
