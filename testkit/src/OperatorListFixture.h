/*
 * Builds a view context around a recording network, logs an operator in and lets tests fill the
 * model and read back the commands sent. The window class owns both the main window and the
 * context; the context's factory makes the network, and room action sets are created on request
 * through a signal. A test sets operators and rooms, calls settle() so that queued updates arrive,
 * acts on the view and then takes the commands. Sessions tie the parts together: a room's talkers
 * are given by the session ids that the operators carry.
 */
#pragma once

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "QuietNetwork.h"
#include "RecordingNetwork.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/TalkerDetails.h"
#include "network_events/NetworkCommand.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QWidget>

#include <memory>

// A view context whose room action sets are the real ones, over a network
// that records its commands, and helpers that put operators and rooms into
// the model the way the server events would.
namespace operator_list_test {

// A logged-in network that keeps every command.
using RecordingNetwork = CommandRecordingNetwork<QuietNetwork>;

// The logged-in operator's session.
constexpr qint64 kMySessionId = 100;

// Describes one operator for setOperators(), with defaults for what a test does not care about.
// Op(2, "bob") becomes an online operator with session 102, full name "bob Full" and no rooms.
struct Op
{
    Op(qint64 number, const QString& nick, int presence = OperatorPresenceStatus::Online, const QString& email = {},
       const QString& departments = {}, int roomCount = 0, const QString& fullName = {}, qint64 sessionId = 0)
        : number(number)
        , nick(nick)
        , presence(presence)
        , email(email)
        , departments(departments)
        , roomCount(roomCount)
        , fullName(fullName)
        , sessionId(sessionId)
    {
    }

    qint64 number;
    QString nick;
    int presence;
    QString email;
    QString departments;
    int roomCount;
    QString fullName;
    // 100 + number unless given.
    qint64 sessionId;
};

class OperatorListWindow
{
public:
    OperatorListWindow()
        : m_window(std::make_unique<QWidget>())
        , m_viewContext(std::make_unique<ViewContext>(
              defaultProfile(),
              [](NetworkNeeds* needs, QObject* parent) {
                  auto* network = new RecordingNetwork(parent);
                  // Parented to the network, so that the needs live as long as the network that
                  // was made with them and are deleted with it.
                  needs->setParent(network);
                  return network;
              },
              nullptr))
    {
        m_window->resize(760, 300);
        m_viewContext->setMainWindowWidget(m_window.get());
        m_viewContext->setCoreActions(new FakeCoreActions(m_viewContext.get()));
        // The answer goes back through the out pointer, so the slot has to run during the emit;
        // sender and receiver are the same object, which makes the call direct as long as the
        // signal comes from its own thread.
        QObject::connect(m_viewContext.get(), &ViewContext::createRoomActionsRequested, m_viewContext.get(),
                         [this](qint64 roomId, RoomActions** out) {
                             *out = RoomActions::create(roomId, m_viewContext.get(), nullptr);
                         });
        // Logs in operator 1 as "me" with session 100, the session addRoom() puts into every room.
        m_viewContext->model()->onStartOperatorConsoleStateLoading(1, kMySessionId, QStringLiteral("me"), QString(),
                                                                   false);
    }

    ~OperatorListWindow()
    {
        // The context goes before the window, because it was given that window as its main window.
        m_viewContext.reset();
        m_window.reset();
    }

    ViewContext* viewContext() const { return m_viewContext.get(); }
    Model* model() const { return m_viewContext->model(); }
    QWidget* window() const { return m_window.get(); }
    QStringList takeCommands() const
    {
        // The cast holds because the factory in the constructor makes only this type of network.
        // Taking empties the record, so each call returns the commands since the last one.
        return static_cast<RecordingNetwork*>(m_viewContext->network())->takeCommands();
    }

    void setOperators(const QList<Op>& ops)
    {
        QList<Operator> operators;
        // A session of 0 means not given and becomes 100 + number, so operator 1 gets 101 and does
        // not collide with kMySessionId. An empty full name is likewise filled in from the nick.
        for (const Op& op : ops)
            operators.append(Operator(op.number, op.sessionId != 0 ? op.sessionId : 100 + op.number, op.nick, op.nick,
                                      op.fullName.isEmpty() ? op.nick + QStringLiteral(" Full") : op.fullName,
                                      op.email, op.departments, op.roomCount, OperatorPresenceStatus(op.presence)));
        // A separate loop, since appending to the operators could move those already pointed to.
        QList<Operator*> pointers;
        for (Operator& op : operators)
            pointers.append(&op);
        model()->operatorPool()->setOperators(pointers);
    }

    // A talker room of the logged-in operator with the given other sessions.
    Room* addRoom(qint64 roomId, const QList<qint64>& otherSessions)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker,
                                                QStringLiteral("room %1").arg(roomId), QString(), RoomStatus::Regular,
                                                QString(), true);
        Room* room = model()->roomPool()->roomByRoomId(roomId);
        RoomTalkerList talkers;
        // The logged-in operator is always a talker, even when no other sessions are given. With
        // {102, 103} the room has three talkers: me, s102 and s103.
        talkers.append(RoomTalker(kMySessionId, QStringLiteral("me"), TalkerDetails(), true));
        for (qint64 session : otherSessions)
            talkers.append(RoomTalker(session, QStringLiteral("s%1").arg(session), TalkerDetails(), true));
        room->setOnlineTalkers(talkers);
        return room;
    }

private:
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
};

// Runs the queued calls (profile updates are announced on the next turn).
inline void settle()
{
    // Handles what is pending and returns without waiting, so a timer that is not yet due does not
    // fire here.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace operator_list_test
