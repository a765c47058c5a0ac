#pragma once

#include "room_actions/impl/RoomActionsImpl.h"

#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "QuietNetwork.h"
#include "RecordingNetwork.h"

#include "application_config_core/Profile.h"
#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/TalkerDetails.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkCommand.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace room_actions_test {

// A logged-in network that keeps every command.
using RecordingNetwork = CommandRecordingNetwork<QuietNetwork>;

// The logged-in operator's session; operators of model_fixture have 100 + i.
constexpr qint64 kMySessionId = 100;
constexpr qint64 kVisitorSessionId = 900;

// A window and its view context, answering action-set requests with the
// real sets; the model starts empty.
class RoomActionsWindow
{
public:
    explicit RoomActionsWindow(Profile* profile = defaultProfile())
        : m_window(std::make_unique<QWidget>())
        , m_viewContext(std::make_unique<ViewContext>(
              profile,
              [](NetworkNeeds* needs, QObject* parent) {
                  auto* network = new RecordingNetwork(parent);
                  needs->setParent(network);
                  return network;
              },
              nullptr))
    {
        m_window->resize(640, 420);
        m_viewContext->setMainWindowWidget(m_window.get());
        m_viewContext->setCoreActions(new FakeCoreActions(m_viewContext.get()));
        QObject::connect(m_viewContext.get(), &ViewContext::createRoomActionsRequested, m_viewContext.get(),
                         [this](qint64 roomId, RoomActions** out) {
                             *out = RoomActions::create(roomId, m_viewContext.get(), nullptr);
                         });
        m_viewContext->model()->onStartOperatorConsoleStateLoading(1, kMySessionId, QStringLiteral("me"),
                                                                   QString(), false);
    }

    ~RoomActionsWindow()
    {
        m_viewContext.reset();
        m_window.reset();
    }

    // The main window going with its view context, as when it is closed.
    void deleteWindow()
    {
        m_viewContext.reset();
        m_window.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    QWidget* window() const { return m_window.get(); }
    RecordingNetwork* network() const
    {
        return static_cast<RecordingNetwork*>(m_viewContext->network());
    }
    RoomActions* actions(qint64 roomId) const { return m_viewContext->roomActions(roomId); }

    Room* addRoom(qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker)
    {
        return model_fixture::addRoom(model(), roomId, relationType);
    }
    Room* addProactiveRoom(qint64 visitorId = 5)
    {
        model_fixture::addVisitor(model(), visitorId);
        model()->roomPool()->createProactiveRoom(visitorId);
        return model()->roomPool()->roomByRoomId(Room::kProactiveRoomId);
    }
    // The visitor talker with the given details, online, then the operators'
    // sessions given, online.
    static void setTalkers(Room* room, const TalkerDetails& visitorDetails, const QList<qint64>& operatorSessions = {})
    {
        RoomTalkerList talkers;
        talkers.append(RoomTalker(kVisitorSessionId, QStringLiteral("Ann"), visitorDetails, true));
        for (qint64 session : operatorSessions)
            talkers.append(RoomTalker(session, QStringLiteral("op"), TalkerDetails(), true));
        room->setOnlineTalkers(talkers);
    }
    static TalkerDetails details(const QList<QPair<QString, QString>>& pairs)
    {
        TalkerDetails result;
        for (const auto& [label, value] : pairs)
            result.add(label, value);
        return result;
    }
    void addMessage(Room* room, qint64 id, TextMessageType type, const QString& text)
    {
        room->textMessagePool()->addTextMessage(TextMessage(id, room->roomId(), 7, 1000 * id, 0, kVisitorSessionId,
                                                            QStringLiteral("Ann"), 0, text, QString(), type, 0));
    }

    QStringList takeCommands() const { return network()->takeCommands(); }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
};

// The first descendant of root that is a T, by dynamic_cast (the boxes
// have no meta-object of their own), or null.
template <typename T>
T* findDescendant(const QObject* root)
{
    if (root == nullptr)
        return nullptr;
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// The content of the open tool pane with that key, as a T, or null.
template <typename T>
T* openBox(const ToolWidgetKey& key)
{
    return findDescendant<T>(ToolWidget::find(key));
}

inline void click(QWidget* button)
{
    static_cast<QAbstractButton*>(button)->click();
}

// Follows the action as a button that mirrors it does: through its changed
// signal, for as long as the follower lives.
inline void follow(QAction* action, QObject* follower)
{
    QObject::connect(action, &QAction::changed, follower, [] {});
}

} // namespace room_actions_test
