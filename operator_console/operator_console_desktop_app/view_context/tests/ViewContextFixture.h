/*
 * Gives the tests a working context without a server or a window. A test creates the context,
 * reaches its network through networkOf to set states or read recorded commands, and then fills
 * the model with rooms and messages. The fake action sets stand in for those a main window would
 * register; they answer null for each action, so they suit tests of ownership and lookup but not
 * of the actions themselves.
 */
#pragma once

#include "view_context/CoreActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include "DefaultProfile.h"
#include "RecordingNetwork.h"
#include "SteerableNetwork.h"
#include "TemporarySettingsStore.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkNeeds.h"

#include <QAction>

// Shared helpers of the view-context tests: a context over a network that the
// test steers, and a few ways to fill its model.
namespace view_context_test {

// Keeps the commands the controller hands over.
using RecordingNetwork = CommandRecordingNetwork<SteerableNetwork>;

// The context calls the factory to get its network, which is how the recording one gets in.
// Without a parent the caller owns the returned context; the tests keep it in a unique_ptr.
inline ViewContext* createViewContext(Profile* profile, QObject* parent = nullptr)
{
    return new ViewContext(
        profile, [](NetworkNeeds* needs, QObject* networkParent) {
            auto* network = new RecordingNetwork(networkParent);
            // The needs object becomes a child of the network it serves, so it is deleted together
            // with that network.
            needs->setParent(network);
            return network;
        },
        parent);
}

inline RecordingNetwork* networkOf(ViewContext* viewContext)
{
    // The cast is not checked at run time. It holds only for a context made by createViewContext,
    // whose factory returns this very type.
    return static_cast<RecordingNetwork*>(viewContext->network());
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId,
                     RoomRelationType relationType = RoomRelationType::Talker)
{
    // The room is looked up by its id after the call, so the caller gets the object the pool holds
    // and can change it directly.
    RoomPool* pool = viewContext->model()->roomPool();
    pool->createOrUpdateRoom(roomId, relationType, QStringLiteral("room"), QStringLiteral("room"),
                             RoomStatus::Regular, QString(), true);
    return pool->roomByRoomId(roomId);
}

inline void addMessage(Room* room, qint64 textMessageId, qint64 authorId,
                       TextMessageType type = TextMessageType::Operator)
{
    // Only the id, author and type vary between test messages. The room id is taken from the room
    // itself, so a message cannot name a different room from the one it is added to.
    room->textMessagePool()->addTextMessage(TextMessage(textMessageId, room->roomId(), authorId, 0, 0, 0,
                                                        QStringLiteral("nick"), 0, QStringLiteral("text"),
                                                        QString(), type, 0));
}

// Logged in as the operator whose messages carry authorId, with the console
// state loaded and the edit permission as given.
inline void logIn(ViewContext* viewContext, qint64 authorId, bool canEditMessages = true)
{
    // Being logged in takes more than the network state: the console state must also have been
    // loaded, hence the start and end calls. Call this before adding rooms, since logging in
    // clears the model.
    Model* model = viewContext->model();
    networkOf(viewContext)->setNetworkState(NetworkState::LoggedIn);
    model->onStartOperatorConsoleStateLoading(authorId, 500, QStringLiteral("owner"), QString(), false);
    model->onEndOperatorConsoleStateLoading();
    model->myOperatorPermissions()->setEditMessages(canEditMessages);
}

// Remembers only its room id, which lets a test see for which room a set was made. It is created
// without a parent because the context insists on that before it adopts the set.
class FakeRoomActions : public RoomActions
{
public:
    explicit FakeRoomActions(qint64 roomId)
        : RoomActions(nullptr)
        , m_roomId(roomId)
    {
    }
    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() override { return nullptr; }
    QAction* copyLastMessageAction() override { return nullptr; }
    QAction* leaveRoomAction() override { return nullptr; }
    QAction* sendFileToRoomAction() override { return nullptr; }
    QAction* sendImageFromClipboardAction() override { return nullptr; }
    QAction* showOperatorsInvitationListAction() override { return nullptr; }
    QAction* snippingToolAction() override { return nullptr; }
    QAction* toggleRoomImagePreviewAction() override { return nullptr; }
    QAction* blockVisitorByIPAction() override { return nullptr; }
    void fillContextMenu(QMenu*) override { }
    QAction* createInviteOperatorToRoomAction(qint64, QObject*) override { return nullptr; }

private:
    qint64 m_roomId;
};

// Inherits the base constructors, so the test chooses the parent and with it who deletes the set.
class FakeCoreActions : public CoreActions
{
public:
    using CoreActions::CoreActions;
    QAction* setPresenceStatusToOnlineAction() override { return nullptr; }
    QAction* setPresenceStatusToAwayAction() override { return nullptr; }
    QAction* sendErrorReportAction() override { return nullptr; }
    QAction* checkForNewVersionAction() override { return nullptr; }
    QAction* toggleDarkModeAction() override { return nullptr; }
    QAction* networkDiagnosticsAction() override { return nullptr; }
    QAction* loginLogoutAction() override { return nullptr; }
    QAction* forceLogoutAction() override { return nullptr; }
};

// Takes its parent from the test too, so it can belong to a window object instead of the context.
class FakeMainWindowActions : public MainWindowActions
{
public:
    using MainWindowActions::MainWindowActions;
    QAction* closeAction() override { return nullptr; }
    QAction* toggleMenuBarAction() override { return nullptr; }
    QAction* toggleSideBarAction() override { return nullptr; }
    QAction* toggleStatusBarAction() override { return nullptr; }
    QAction* toggleSplitModeAction() override { return nullptr; }
    QAction* showCannedResponsesAction() override { return nullptr; }
    QAction* showAccessRestrictionsAction() override { return nullptr; }
    QAction* showFileTransferManagerAction() override { return nullptr; }
    QAction* optionsAction() override { return nullptr; }
    QAction* aboutAction() override { return nullptr; }
    QAction* showHideMainWindowAction() override { return nullptr; }
    QAction* mainMenuAction() override { return nullptr; }
};

} // namespace view_context_test
