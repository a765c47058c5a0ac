/*
 * Gives controller tests a real model and controller over a fake network, fake needs and fake idle
 * source. A test sets public fields or calls the emitting helpers, drives the controller, and then
 * reads back the recorded commands and boxes. Values are read through the overridden getters at
 * the time of the call, so a field changed in mid-test is seen by the next read. The fixture
 * builds these objects in dependency order and tears the controller down before the objects it
 * works on.
 */
#pragma once

// Test doubles of the controller's surroundings: a network that records the
// commands it is given, needs with settable values, a settable idle source
// and a settable wall clock.

#include "controller/ControllerNeeds.h"
#include "controller/impl/ControllerImpl.h"
#include "qtaux_core/misc/IdleStateSource.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "network_events/AuthenticationRequiredEvent.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommand.h"
#include "network_events/NetworkStateChangedNetworkEvent.h"
#include "FakeWallClock.h"
#include "QuietNetwork.h"
#include "RecordingNetwork.h"

#include <QStringList>

#include <functional>

// Records every command (see CommandRecordingNetwork), with a network state,
// reconnections and network events that the test drives.
class RecordingNetwork : public CommandRecordingNetwork<QuietNetwork>
{
public:
    NetworkState networkState() override { return m_state; }
    void reconnectToChatServer() override { ++m_reconnectCount; }

    // Stores the state before emitting, so a handler that calls networkState() from the signal
    // sees the new value. The event is emitted even if the state is the same as before.
    void setState(NetworkState state)
    {
        m_state = state;
        emit networkEvent(NetworkStateChangedNetworkEvent());
    }
    void requireAuthentication() { emit networkEvent(AuthenticationRequiredEvent()); }
    void reportNotDelivered(const QList<NetworkCommand>& commands)
    {
        emit networkEvent(CommandsNotDeliveredNetworkEvent(commands));
    }

    int reconnectCount() const { return m_reconnectCount; }

private:
    // A test that needs a login must call setState() itself.
    NetworkState m_state = NetworkState::SteadyOffline;
    int m_reconnectCount = 0;
};

// Changing a field emits nothing. A test that wants the controller to react to new options sets
// the fields first and then calls the matching emit method.
class FakeControllerNeeds : public ControllerNeeds
{
public:
    FakeControllerNeeds(Model* model, Network* network)
        : ControllerNeeds(model, network, nullptr)
    {
    }

    QString companyLogin() override { return m_companyLogin; }
    QString operatorLogin() override { return m_operatorLogin; }
    QString operatorPassword() override { return m_operatorPassword; }
    bool showAwayWhenInactive() override { return m_showAwayWhenInactive; }
    int showAwayWhenInactiveMin() override { return m_showAwayWhenInactiveMin; }
    bool showAwayWhenLogin() override { return m_showAwayWhenLogin; }
    bool showAwayWhenScreenSaverIsActive() override { return m_showAwayWhenScreenSaverIsActive; }
    bool showAwayWhenSystemIsLocked() override { return m_showAwayWhenSystemIsLocked; }

    void emitLoginOptionsChanged() { emit loginOptionsChanged(); }
    void emitAwayOptionsChanged() { emit awayOptionsChanged(); }

    QString m_companyLogin = QStringLiteral("acme");
    QString m_operatorLogin = QStringLiteral("john");
    QString m_operatorPassword = QStringLiteral("secret");
    bool m_showAwayWhenInactive = true;
    int m_showAwayWhenInactiveMin = 15;
    bool m_showAwayWhenLogin = false;
    bool m_showAwayWhenScreenSaverIsActive = false;
    bool m_showAwayWhenSystemIsLocked = false;
};

class FakeIdleStateSource : public IdleStateSource
{
public:
    qint64 msSinceLastInput() override { return m_msSinceLastInput; }
    bool isScreenSaverRunning() override { return m_screenSaverRunning; }
    bool isSessionLocked() override { return m_sessionLocked; }

    qint64 m_msSinceLastInput = 0;
    bool m_screenSaverRunning = false;
    bool m_sessionLocked = false;
};

// A controller whose information box only records what it would show, and
// runs what a test puts in m_whileBoxIsOpen as if it came from the box's
// event loop.
class TestControllerImpl : public controller_impl::ControllerImpl
{
public:
    using ControllerImpl::ControllerImpl;
    QStringList m_shownBoxes;
    std::function<void()> m_whileBoxIsOpen;

protected:
    void showInformationBox(const QString& title, const QString& text) override
    {
        // Title and text are joined as "title|text", the form that tests compare against.
        m_shownBoxes << title + QLatin1Char('|') + text;
        // The hook comes last, after the box is recorded, and no member is touched once it
        // returns: a test may delete this controller from inside it.
        if (m_whileBoxIsOpen)
            m_whileBoxIsOpen();
    }
};

// A model, a recording network and a controller over them.
struct ControllerFixture
{
    // Members are initialised in the order of their declaration, so model and network exist before
    // the needs that take them, and the needs and idleSource before the controller.
    ControllerFixture()
        : model(new Model)
        , network(new RecordingNetwork)
        , needs(new FakeControllerNeeds(model, network))
        , controller(new TestControllerImpl(needs, nullptr, &idleSource))
    {
    }
    // The controller goes first, while the network, the model and idleSource still exist. A test
    // that deletes the controller itself must set the pointer to null, which makes this delete do
    // nothing.
    ~ControllerFixture()
    {
        delete controller;
        delete network;
        delete model;
    }

    Room* addRoom(qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker,
                  RoomStatus status = RoomStatus::Regular)
    {
        model->roomPool()->createOrUpdateRoom(roomId, relationType, QStringLiteral("room"), QString(), status,
                                              QString(), true);
        // The room is looked up again by its id, so the caller gets the pool's own object.
        return model->roomPool()->roomByRoomId(roomId);
    }

    // Static because the room alone is enough: the message takes its room id from it. Tests choose
    // authorId to make a message their own or somebody else's.
    static void addMessage(Room* room, qint64 textMessageId, qint64 authorId, qint64 modCount = 0)
    {
        room->textMessagePool()->addTextMessage(TextMessage(textMessageId, room->roomId(), authorId, 0, 0, 0,
                                                            QStringLiteral("nick"), 0, QStringLiteral("text"),
                                                            QString(), TextMessageType::Operator, modCount));
    }

    FakeWallClock clock;
    // Held by value and passed to the controller by address, so it must stay declared before the
    // controller.
    FakeIdleStateSource idleSource;
    Model* model;
    RecordingNetwork* network;
    FakeControllerNeeds* needs;
    TestControllerImpl* controller;
};
