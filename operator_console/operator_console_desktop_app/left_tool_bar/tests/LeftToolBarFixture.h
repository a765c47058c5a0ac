#pragma once

#include "left_tool_bar/LeftToolBar.h"
#include "left_tool_bar/impl/LeftToolBarImpl.h"

#include "view_context/ViewContext.h"

#include "FakeActionSets.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include <QMainWindow>

#include <memory>

// A main window with only the left tool bar, over a view context whose
// network the test steers.
namespace left_tool_bar_test {

class ToolBarWindow
{
public:
    ToolBarWindow()
        : m_viewContext(fake_action_sets::createViewContext(Config::instance()->profiles().first()))
        , m_window(std::make_unique<QMainWindow>())
    {
        m_toolBar = LeftToolBar::create(m_viewContext.get(), m_window.get());
        m_window->addToolBar(Qt::LeftToolBarArea, m_toolBar);
        m_window->resize(300, 500);
    }

    ~ToolBarWindow()
    {
        m_window.reset();
        m_viewContext.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    SteerableNetwork* network() const { return fake_action_sets::networkOf(m_viewContext.get()); }
    QMainWindow* window() const { return m_window.get(); }
    LeftToolBar* toolBar() const { return m_toolBar; }
    left_tool_bar_impl::InnerWidget* innerWidget() const
    {
        return static_cast<left_tool_bar_impl::InnerWidget*>(
            static_cast<left_tool_bar_impl::LeftToolBarImpl*>(m_toolBar)->scrollArea()->widget());
    }

    // The model's own presence and the network state that make up a displayed presence.
    void goOnline() { setState(NetworkState::LoggedIn, OperatorPresenceStatus::Online); }
    void goAway() { setState(NetworkState::LoggedIn, OperatorPresenceStatus::Away); }
    void goOffline() { setState(NetworkState::SteadyOffline, OperatorPresenceStatus::Offline); }
    void setState(NetworkState state, OperatorPresenceStatus presence)
    {
        model()->setMyPresenceStatus(presence);
        network()->setNetworkState(state);
    }

    // A new incoming message counted in the room, announced as the model does.
    void addIncomingMessage(Room* room)
    {
        room->setNewIncomingMessagesCount(room->newIncomingMessagesCount() + 1);
        model()->emitModelEvent(TextMessageCreatedModelEvent(++m_lastMessageId, room->roomId()));
    }

private:
    std::unique_ptr<ViewContext> m_viewContext;
    std::unique_ptr<QMainWindow> m_window;
    LeftToolBar* m_toolBar = nullptr;
    qint64 m_lastMessageId = 0;
};

} // namespace left_tool_bar_test
