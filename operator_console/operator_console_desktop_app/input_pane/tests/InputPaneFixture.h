/*
 * Lets a test drive a real input pane and read back, as plain strings, what the pane asked of the
 * controller. createViewContext() comes first; addRoom(), logIn() and addOwnMessage() then fill
 * its model, and createPane() builds a pane over it. The test acts on the pane and compares
 * takeCalls() with the lines it expects. The helpers that reach the controller and the network
 * cast without a check, so they fit only a context made here.
 */
#pragma once

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "ModelFixture.h"
#include "ViewTestNetwork.h"

#include "input_pane/InputPane.h"
#include "input_pane/impl/InputPaneImpl.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "config/Config.h"
#include "controller/Controller.h"
#include "controller/ControllerNeeds.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QStringList>

#include <functional>

#include <utility>

// A view context over the test kit's view network whose controller records the requests it gets, with fake
// action sets, and helpers that put rooms and own messages into its model.
namespace input_pane_test {

// Every request as one line: "send <room> <text>", "edit <room> <message> <text>",
// "accept <room>", "typing <room>" and so on, in the order made.
class RecordingController : public Controller
{
public:
    explicit RecordingController(QObject* parent)
        : Controller(parent)
    {
    }

    // Returns the recorded lines and leaves the list empty, so the next call sees only what was
    // requested in between; calls() leaves the list alone.
    QStringList takeCalls() { return std::exchange(m_calls, {}); }
    const QStringList& calls() const { return m_calls; }

    // Runs inside a send, as a box's event loop would run what happens meanwhile.
    std::function<void()> whileSending;

    // Requests with an empty body leave no line, so comparing the list says nothing about them.
    void setManualAway(bool) override { }
    void sync(const QList<qint64>&) override { }
    void sendTextMessageToChatServer(const QString& text, qint64 roomId) override
    {
        // The text is filled in last, so a place marker inside it stays as typed: room 5 with the
        // text "a %1" gives "send 5 a %1".
        m_calls << QStringLiteral("send %1 %2").arg(roomId).arg(text);
        // The line is recorded before the hook runs, so it is there even when the hook deletes the
        // pane that is sending.
        if (whileSending)
            whileSending();
    }
    void sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId) override
    {
        // The text comes last here too, for the same reason as in a send.
        m_calls << QStringLiteral("edit %1 %2 %3").arg(roomId).arg(textMessageId).arg(text);
    }
    void notifyTyping(qint64 roomId) override { m_calls << QStringLiteral("typing %1").arg(roomId); }
    void acceptVisitorCall(qint64 roomId) override { m_calls << QStringLiteral("accept %1").arg(roomId); }
    void leaveRoom(qint64 roomId) override { m_calls << QStringLiteral("leave %1").arg(roomId); }
    void sendInvitation(qint64, qint64) override { }
    void sendDeleteTextMessageCommandToChatServer(qint64, qint64) override { }
    void sendChangeRoomTranslationSettingsToChatServer(qint64, bool, const QString&) override { }
    // The requests that would return a job start nothing and return null.
    ControllerAsyncJob* createCannedResponse(const QString&, const QString&) override { return nullptr; }
    ControllerAsyncJob* deleteCannedResponse(const QString&) override { return nullptr; }
    ControllerAsyncJob* updateCannedResponse(const QString&, const QString&, const QString&) override
    {
        return nullptr;
    }
    ControllerAsyncJob* addAccessRestrictionsIpAddress(const QString&, const QString&) override { return nullptr; }
    ControllerAsyncJob* deleteAccessRestrictionsIpAddress(const QString&) override { return nullptr; }

private:
    QStringList m_calls;
};

// The caller owns the returned context.
inline ViewContext* createViewContext()
{
    using namespace fake_action_sets;
    auto* viewContext = new ViewContext(
        defaultProfile(),
        [](NetworkNeeds* needs, QObject* networkParent) {
            // The factory receives the needs object and gives it to the network it makes, so the
            // two are deleted together; the controller's factory below does the same.
            auto* network = new ViewTestNetwork(networkParent);
            needs->setParent(network);
            return network;
        },
        [](ControllerNeeds* needs, QObject* controllerParent) {
            auto* controller = new RecordingController(controllerParent);
            needs->setParent(controller);
            return controller;
        },
        nullptr);
    // The action sets must be in place before a pane is built: the tool bar's buttons read the
    // window's actions in their constructors.
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    viewContext->setMainWindowActions(new FakeMainWindowActions(viewContext));
    viewContext->setGlobalActions(new FakeGlobalActions(viewContext));
    // The answer goes back through the out pointer, so the slot has to run inside the emit; a
    // queued call would fill it after the asker had gone on.
    QObject::connect(viewContext, &ViewContext::createRoomActionsRequested, viewContext,
                     [](qint64 roomId, RoomActions** out) { *out = new FakeRoomActions(roomId); });
    return viewContext;
}

inline RecordingController* controllerOf(ViewContext* viewContext)
{
    // Valid because the factory in createViewContext() makes no other kind of controller.
    return static_cast<RecordingController*>(viewContext->controller());
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId,
                     RoomRelationType relationType = RoomRelationType::Talker)
{
    return model_fixture::addRoom(viewContext->model(), roomId, relationType);
}

// Logged in as the operator whose messages carry kMyAuthorId, allowed to edit.
constexpr qint64 kMyAuthorId = 77;

// Puts the network in the logged-in state, runs the state loading from start to end with
// kMyAuthorId as the operator, and grants the edit permission last. Tests that edit a message call
// this before they build the pane.
inline void logIn(ViewContext* viewContext)
{
    Model* model = viewContext->model();
    static_cast<SteerableNetwork*>(viewContext->network())->setNetworkState(NetworkState::LoggedIn);
    model->onStartOperatorConsoleStateLoading(kMyAuthorId, 500, QStringLiteral("owner"), QString(), false);
    model->onEndOperatorConsoleStateLoading();
    model->myOperatorPermissions()->setEditMessages(true);
}

inline void addOwnMessage(Room* room, qint64 textMessageId, const QString& text)
{
    // The room id is taken from the room itself, so the message cannot name another room than the
    // one whose pool holds it.
    room->textMessagePool()->addTextMessage(TextMessage(textMessageId, room->roomId(), kMyAuthorId, 0, 0, 0,
                                                        QStringLiteral("me"), 0, text, QString(),
                                                        TextMessageType::Operator, 0));
}

// The cast gives tests the implementation's own members, such as the editor, the buttons and the
// edit mode.
inline input_pane_impl::InputPaneImpl* createPane(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return static_cast<input_pane_impl::InputPaneImpl*>(InputPane::create(roomId, viewContext, parent));
}

} // namespace input_pane_test
