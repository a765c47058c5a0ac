#include "ModelEventRecorder.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"

#include "OcTest.h"
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace tst_room_event_routing_cpp {

TextMessage message(qint64 textMessageId, qint64 roomId)
{
    return TextMessage(textMessageId, roomId, 1, 1000, 0, 5, "Visitor", 0, "hello", "", TextMessageType::Visitor, 0);
}

using EventFactory = std::function<std::unique_ptr<ModelEvent>()>;

template <typename Event, typename... Args>
EventFactory make(Args... args)
{
    return [=]() -> std::unique_ptr<ModelEvent> { return std::make_unique<Event>(args...); };
}

// A listener whose slot is a member function that writes to the object.
class CountingListener : public QObject
{
public:
    void onModelEvent(const ModelEvent&) { ++m_calls; }
    int m_calls = 0;
};

} // namespace tst_room_event_routing_cpp

Q_DECLARE_METATYPE(tst_room_event_routing_cpp::EventFactory)

// A room's events reach the receivers of every event and that room's own
// listeners, in a fixed order, and stay safe while listeners come and go
// inside a delivery.
class tst_RoomEventRouting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roomEventReachesOnlyItsRoomsListeners_data();
    void roomEventReachesOnlyItsRoomsListeners();
    void everyRoomEventTypeIsRouted_data();
    void everyRoomEventTypeIsRouted();
    void orderOfListeners();
    void listenerSubscribedDuringDeliveryWaitsForTheNextEvent();
    void receiverDeletedDuringDeliveryIsNotCalled();
    void roomDeletionReachesTheRoomAndForgetsGoneListeners();

private:
    void addRoom(qint64 roomId);
    void addMessage(qint64 textMessageId, qint64 roomId);
    // A listener of the room that appends "name:type" to m_calls.
    QObject* addListener(qint64 roomId, const QString& name);

    Model* m_model = nullptr;
    QStringList m_calls;
};

void tst_RoomEventRouting::init()
{
    m_model = new Model;
    m_calls.clear();
}

void tst_RoomEventRouting::cleanup()
{
    delete m_model;
    m_model = nullptr;
}

void tst_RoomEventRouting::addRoom(qint64 roomId)
{
    m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "label", RoomStatus::Regular,
                                            "seg", true);
}

void tst_RoomEventRouting::addMessage(qint64 textMessageId, qint64 roomId)
{
    m_model->roomPool()->roomByRoomId(roomId)->textMessagePool()->addTextMessage(
        tst_room_event_routing_cpp::message(textMessageId, roomId));
}

QObject* tst_RoomEventRouting::addListener(qint64 roomId, const QString& name)
{
    auto* receiver = new QObject(m_model);
    m_model->connectRoomEvents(roomId, receiver, [this, name](const ModelEvent& event) {
        m_calls.append(name + ':' + event.type().name());
    });
    return receiver;
}

void tst_RoomEventRouting::roomEventReachesOnlyItsRoomsListeners_data()
{
    QTest::addColumn<int>("rooms");
    QTest::newRow("two rooms") << 2;
    QTest::newRow("forty rooms") << 40;
}

// However many rooms are open, a message of one room calls the receivers of
// every event and that room's listeners, and nobody else's.
void tst_RoomEventRouting::roomEventReachesOnlyItsRoomsListeners()
{
    QFETCH(int, rooms);
    for (qint64 roomId = 1; roomId <= rooms; ++roomId) {
        addRoom(roomId);
        for (int i = 0; i < 3; ++i)
            addListener(roomId, QString::number(roomId));
    }
    int globalCalls = 0;
    connect(m_model, &Model::modelEvent, m_model, [&globalCalls](const ModelEvent&) { ++globalCalls; });

    addMessage(100, 2);
    QCOMPARE(globalCalls, 1);
    QCOMPARE(m_calls, QStringList(3, "2:TextMessageCreatedModelEvent"));
    QCOMPARE(m_model->roomEventListenerCount(2), 1 + 3);

    // An event of the whole login reaches no room's listeners.
    m_calls.clear();
    m_model->setBillingMessages(BillingMessageList());
    QCOMPARE(globalCalls, 2);
    QCOMPARE(m_calls, QStringList());
}

void tst_RoomEventRouting::everyRoomEventTypeIsRouted_data()
{
    using namespace tst_room_event_routing_cpp;
    QTest::addColumn<EventFactory>("event");
    QTest::addColumn<bool>("isRoomEvent");
    // clang-format off
    QTest::newRow("room deleted") << make<RoomDeletedModelEvent>(qint64(7)) << true;
    QTest::newRow("room created") << make<RoomCreatedModelEvent>(qint64(7)) << true;
    QTest::newRow("room loaded") << make<RoomLoadedModelEvent>(qint64(7)) << true;
    QTest::newRow("display name") << make<RoomDisplayNameChangedModelEvent>(qint64(7)) << true;
    QTest::newRow("relation type") << make<RoomRelationTypeChangedModelEvent>(qint64(7), RoomRelationType::Talker, RoomRelationType::Monitor) << true;
    QTest::newRow("status") << make<RoomStatusChangedModelEvent>(qint64(7), RoomStatus::Regular, RoomStatus::VisitorCalling) << true;
    QTest::newRow("proactive pending") << make<RoomProactivePendingChangedModelEvent>(qint64(7)) << true;
    QTest::newRow("message created") << make<TextMessageCreatedModelEvent>(qint64(1), qint64(7)) << true;
    QTest::newRow("typing") << make<TypingNickNamesUpdatedModelEvent>(qint64(7)) << true;
    QTest::newRow("talkers") << make<TalkersUpdatedModelEvent>(qint64(7)) << true;
    QTest::newRow("accept sent") << make<AcceptVisitorCallCommandSentModelEvent>(qint64(7)) << true;
    QTest::newRow("message deleted") << make<TextMessageDeletedModelEvent>(qint64(1), qint64(7)) << true;
    QTest::newRow("message updated") << make<TextMessageUpdatedModelEvent>(qint64(1), qint64(7)) << true;
    QTest::newRow("translation settings") << make<RoomTranslationSettingsChangedModelEvent>(qint64(7)) << true;
    QTest::newRow("visitor to room relations") << make<VisitorToRoomRelationUpdatedModelEvent>(QHash<qint64, qint64>{{7, 7}}, QHash<qint64, qint64>{}) << false;
    QTest::newRow("appeal") << make<AppealToUserModelEvent>(QString("t"), QString("x")) << false;
    QTest::newRow("presence") << make<MyOperatorPresenceStatusChangedModelEvent>() << false;
    // clang-format on
}

// The events whose type names a room reach that room's listeners, with the
// room's id; the others reach none.
void tst_RoomEventRouting::everyRoomEventTypeIsRouted()
{
    QFETCH(tst_room_event_routing_cpp::EventFactory, event);
    QFETCH(bool, isRoomEvent);
    addListener(7, "seven");
    addListener(8, "eight");
    const std::unique_ptr<ModelEvent> built = event();
    m_model->emitModelEvent(*built);
    QCOMPARE(m_calls, isRoomEvent ? QStringList{"seven:" + built->type().name()} : QStringList());
}

// The receivers of every event first, in their connection order (also one
// connected after the room's listeners), then the room's listeners in their
// subscription order; an event emitted by a listener is delivered whole
// before the rest of the one in hand.
void tst_RoomEventRouting::orderOfListeners()
{
    addRoom(1);
    addRoom(2);
    connect(m_model, &Model::modelEvent, m_model,
            [this](const ModelEvent& event) { m_calls.append("global:" + event.type().name()); });
    auto* nesting = new QObject(m_model);
    m_model->connectRoomEvents(1, nesting, [this](const ModelEvent& event) {
        m_calls.append("first:" + event.type().name());
        if (event.type() == ModelEventType::TextMessageCreatedModelEvent)
            m_model->roomPool()->roomByRoomId(2)->setTypingNickNames("Ann");
    });
    addListener(1, "second");
    addListener(2, "other");
    connect(m_model, &Model::modelEvent, m_model,
            [this](const ModelEvent& event) { m_calls.append("late global:" + event.type().name()); });

    addMessage(100, 1);
    QCOMPARE(m_calls, QStringList({"global:TextMessageCreatedModelEvent", "late global:TextMessageCreatedModelEvent", "first:TextMessageCreatedModelEvent", "global:TypingNickNamesUpdatedModelEvent", "late global:TypingNickNamesUpdatedModelEvent", "other:TypingNickNamesUpdatedModelEvent", "second:TextMessageCreatedModelEvent"}));
}

// A listener made inside a delivery, by a receiver of every event or by a
// listener of the room, does not get the event in hand, and gets the next.
void tst_RoomEventRouting::listenerSubscribedDuringDeliveryWaitsForTheNextEvent()
{
    addRoom(1);
    bool made = false;
    connect(m_model, &Model::modelEvent, m_model, [&](const ModelEvent&) {
        if (!made)
            addListener(1, "made by global");
        made = true;
    });
    auto* maker = new QObject(m_model);
    bool madeByListener = false;
    m_model->connectRoomEvents(1, maker, [&](const ModelEvent&) {
        if (!madeByListener)
            addListener(1, "made by listener");
        madeByListener = true;
    });

    addMessage(100, 1);
    QCOMPARE(m_calls, QStringList());
    addMessage(101, 1);
    QCOMPARE(m_calls,
             QStringList({"made by global:TextMessageCreatedModelEvent", "made by listener:TextMessageCreatedModelEvent"}));
}

// A listener that deletes itself and the next listeners' receivers (one a
// function object, one a member function): the deleted ones are not called,
// the one after them is, once.
void tst_RoomEventRouting::receiverDeletedDuringDeliveryIsNotCalled()
{
    using namespace tst_room_event_routing_cpp;
    addRoom(1);
    auto* deleter = new QObject(m_model);
    QPointer<QObject> victim;
    QPointer<CountingListener> memberVictim;
    m_model->connectRoomEvents(1, deleter, [&, deleter](const ModelEvent&) {
        m_calls.append("deleter");
        delete victim;
        delete memberVictim;
        delete deleter;
    });
    victim = addListener(1, "victim");
    memberVictim = new CountingListener;
    m_model->connectRoomEvents(1, memberVictim.data(), &CountingListener::onModelEvent);
    addListener(1, "after");

    addMessage(100, 1);
    QCOMPARE(m_calls, QStringList({"deleter", "after:TextMessageCreatedModelEvent"}));
    QVERIFY(!memberVictim);
    QCOMPARE(m_model->roomEventListenerCount(1), 0 + 1);
    m_calls.clear();
    addMessage(101, 1);
    QCOMPARE(m_calls, QStringList({"after:TextMessageCreatedModelEvent"}));
}

// The room's deletion reaches its listeners after the room is gone; a
// listener whose receiver goes with it is forgotten, one that stays hears
// the room again when it comes back.
void tst_RoomEventRouting::roomDeletionReachesTheRoomAndForgetsGoneListeners()
{
    addRoom(1);
    QObject* goes = nullptr;
    goes = addListener(1, "goes");
    addListener(1, "stays");
    auto* closer = new QObject(m_model);
    m_model->connectRoomEvents(1, closer, [this, &goes](const ModelEvent& event) {
        if (event.type() != ModelEventType::RoomDeletedModelEvent)
            return;
        QVERIFY(!m_model->roomPool()->roomByRoomId(1));
        delete std::exchange(goes, nullptr);
    });

    m_model->roomPool()->deleteRoom(1);
    QCOMPARE(m_calls, QStringList({"goes:RoomDeletedModelEvent", "stays:RoomDeletedModelEvent"}));
    QCOMPARE(m_model->roomEventListenerCount(1), 2);

    m_calls.clear();
    addRoom(1);
    addMessage(100, 1);
    QCOMPARE(m_calls, QStringList({"stays:RoomCreatedModelEvent", "stays:TextMessageCreatedModelEvent"}));
}

OC_TEST_GUILESS_MAIN(tst_RoomEventRouting)
#include "tst_RoomEventRouting.moc"
