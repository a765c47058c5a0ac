/*
 * Drives a Model's room pool through creating, joining, inviting, loading, deleting and looking up
 * rooms, and checks both the pool's state and the model events it sends. Calls go in through
 * m_pool, and the events come back through m_recorder, which is attached to the same model and
 * gives them as text in order of arrival. Calling take() hands over the recorded events and
 * empties the recorder, so a test calls it after its setup to leave just the events of the step it
 * checks. Comparing complete lists makes an extra, missing or reordered event fail the test.
 */
#include "ModelEventRecorder.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"

#include "OcTest.h"
#include <QTest>

namespace tst_room_pool_cpp {

// The largest qint64 as text. Proactive rooms carry this id in their events whichever visitor they
// are for, so the id alone does not tell two invitations apart.
const QString kProactive = QStringLiteral("9223372036854775807");

// Makes a visitor known to the model with presence value 1 and one page. The proactive room tests
// need this, since an invitation names its visitor by id.
void addVisitor(Model* model, qint64 visitorId)
{
    model->visitorPool()->setVisitorMonitoringOn();
    model->visitorPool()->addOrUpdateVisitor(VisitorSnapshot(visitorId, 1, "", "", "", "", "",
                                                             {WebPage(1, "http://a", 0, 0)}, VisitorCustomFields(),
                                                             GeoLocationInfo(), 1));
}

} // namespace tst_room_pool_cpp

class tst_RoomPool : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createThenJoinMonitoredRoom();
    void proactiveRoomRefusedWhileAway();
    void proactiveRoomRefusedWhileVisitorChats();
    void proactiveRoomReplacesEarlierOne();
    void endOfRoomStateLoading();
    void resetDeletesInCreationOrder();
    void lookups();
    void lookupsFollowDeletes();
    void endOfLoadingSkipsARoomAReceiverDeleted();
    void notFoundTexts();

private:
    void createRoom(qint64 roomId, RoomRelationType relationType, const QString& name = "Room");

    Model* m_model = nullptr;
    RoomPool* m_pool = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

// Qt Test runs this before each test function, so no rooms, visitors or recorded events carry over
// from one test to the next.
void tst_RoomPool::init()
{
    m_model = new Model;
    m_pool = m_model->roomPool();
    m_recorder = new ModelEventRecorder(m_model);
}

void tst_RoomPool::cleanup()
{
    // Reverse order of init: the recorder goes while the model it was built on still exists.
    delete m_recorder;
    delete m_model;
}

// Fixes the label, status, segment and last flag, so that tests vary just the id, relation and
// name. The pool call is the same one that updates a room, so repeating an id is not automatically
// an error.
void tst_RoomPool::createRoom(qint64 roomId, RoomRelationType relationType, const QString& name)
{
    m_pool->createOrUpdateRoom(roomId, relationType, name, "label", RoomStatus::Regular, "seg", false);
}

void tst_RoomPool::createThenJoinMonitoredRoom()
{
    createRoom(7, RoomRelationType::Monitor, "Old");
    // The same id with Talker in place of Monitor is taken as joining the monitored room: the
    // existing room is updated, and the pool still holds one.
    m_pool->createOrUpdateRoom(7, RoomRelationType::Talker, "New", "label2", RoomStatus::VisitorMissed, "seg2", true);
    QCOMPARE(m_pool->rooms().size(), 1);
    const Room* room = m_pool->roomByRoomId(7);
    QCOMPARE(room->name(), QStringLiteral("New"));
    QCOMPARE(room->displayName(), QStringLiteral("New"));
    QCOMPARE(room->label(), QStringLiteral("label2"));
    QCOMPARE(room->fileTransferSegment(), QStringLiteral("seg2"));
    // Joining does not count as loading the room's state; that is left to onEndRoomStateLoading.
    QVERIFY(!room->isRoomStateLoaded());
    // The relation change comes last, so a receiver of that event already finds the new name and
    // status. In the numbers, status goes from Regular (1) to VisitorMissed (3) and relation from
    // Monitor (2) to Talker (1).
    QCOMPARE(m_recorder->take(), QStringList({"RoomCreatedModelEvent(7)", "RoomDisplayNameChangedModelEvent(7)", "DisplayEventListUpdatedModelEvent(added=1 removed=0)", "RoomStatusChangedModelEvent(7 new=3 old=1)", "RoomRelationTypeChangedModelEvent(7 new=1 old=2)"}));

    // Must be set before the call that logs it. The test also fails if this exact text never
    // appears, so the line checks the complaint as well as hiding it.
    QTest::ignoreMessage(QtCriticalMsg, "Room with roomId= 7 already exists");
    // The room is a Talker room by now, so a second Talker call is refused as a duplicate: no
    // event is sent and the name stays "New".
    createRoom(7, RoomRelationType::Talker, "Other");
    QVERIFY(m_recorder->events().isEmpty());
    QCOMPARE(room->name(), QStringLiteral("New"));
}

void tst_RoomPool::proactiveRoomRefusedWhileAway()
{
    using namespace tst_room_pool_cpp;
    addVisitor(m_model, 5);
    m_model->setMyPresenceStatus(OperatorPresenceStatus::Away);
    // Drops the events of the setup, so that the list below shows the refusal alone.
    m_recorder->take();
    m_pool->createProactiveRoom(5);
    QCOMPARE(m_recorder->take(), QStringList({"AppealToUserModelEvent(Cannot Initiate Proactive Chat)"}));
    QVERIFY(m_pool->isEmpty());
}

void tst_RoomPool::proactiveRoomRefusedWhileVisitorChats()
{
    using namespace tst_room_pool_cpp;
    addVisitor(m_model, 5);
    // The relation to room 300 is enough to refuse the invitation, although the pool holds no such
    // room.
    m_model->visitorToRoomRelations()->setRelations({{5, 300}});
    QString text;
    // The recorder's line for an appeal shows its title but not its text, so the text is caught
    // here by a separate receiver.
    connect(m_model, &Model::modelEvent, this, [&](const ModelEvent& event) {
        // The type is compared first because static_cast does no check of its own at run time.
        if (event.type() == ModelEventType::AppealToUserModelEvent) {
            text = static_cast<const AppealToUserModelEvent&>(event).text();
        }
    });
    m_pool->createProactiveRoom(5);
    QCOMPARE(text, QStringLiteral("Cannot initiate proactive chat.\r\n\r\nThis visitor is already chatting with "
                                  "other operator(s)."));
    QVERIFY(m_pool->isEmpty());
}

void tst_RoomPool::proactiveRoomReplacesEarlierOne()
{
    using namespace tst_room_pool_cpp;
    addVisitor(m_model, 5);
    addVisitor(m_model, 6);
    m_recorder->take();
    m_pool->createProactiveRoom(5);
    m_pool->createProactiveRoom(6);
    // The earlier invitation is deleted before the new one is created. Both have the same id, so
    // the other order would put two rooms under one id for a moment.
    QCOMPARE(m_recorder->take(), QStringList({"RoomCreatedModelEvent(" + kProactive + ")", "RoomDeletedModelEvent(" + kProactive + ")", "RoomCreatedModelEvent(" + kProactive + ")"}));
    QCOMPARE(m_pool->rooms().size(), 1);
    const Room* room = m_pool->rooms().first();
    QCOMPARE(room->visitorId(), qint64(6));
    QCOMPARE(room->name(), QStringLiteral("INVITATION"));
    QCOMPARE(room->label(), QStringLiteral("INVITATION"));
    QVERIFY(!m_pool->proactiveRoomByVisitorId(5));
    QCOMPARE(m_pool->proactiveRoomByVisitorId(6), room);
    // An invitation counts as a Talker room.
    QCOMPARE(m_pool->roomCount(RoomRelationType::Talker), 1);
    // Visitor 6 now has the pending invitation and cannot be invited again, while visitor 5 is
    // free once more because its room was replaced.
    QVERIFY(!m_model->canInviteVisitorToChat(6));
    QVERIFY(m_model->canInviteVisitorToChat(5));
}

// The end of loading reports just the rooms not yet loaded. Room 1 is loaded by the first call, so
// the second reports room 2 alone and the third reports nothing.
void tst_RoomPool::endOfRoomStateLoading()
{
    createRoom(1, RoomRelationType::Talker);
    m_pool->onEndRoomStateLoading();
    createRoom(2, RoomRelationType::Monitor);
    m_recorder->take();
    m_pool->onEndRoomStateLoading();
    QCOMPARE(m_recorder->take(), QStringList({"RoomLoadedModelEvent(2)"}));
    m_pool->onEndRoomStateLoading();
    QVERIFY(m_recorder->events().isEmpty());
}

// The ids 3, 1, 2 and the mixed relations make creation order differ from both id order and
// grouping by relation, so sorting by either would fail the test.
void tst_RoomPool::resetDeletesInCreationOrder()
{
    createRoom(3, RoomRelationType::Talker);
    createRoom(1, RoomRelationType::Monitor);
    createRoom(2, RoomRelationType::Talker);
    m_recorder->take();
    // Deleting an unknown id does nothing and sends no event.
    m_pool->deleteRoom(42);
    QVERIFY(m_recorder->events().isEmpty());
    m_pool->reset();
    QCOMPARE(m_recorder->take(), QStringList({"RoomDeletedModelEvent(3)", "RoomDeletedModelEvent(1)", "RoomDeletedModelEvent(2)"}));
    QVERIFY(m_pool->isEmpty());
}

void tst_RoomPool::lookups()
{
    createRoom(1, RoomRelationType::Talker);
    createRoom(2, RoomRelationType::Monitor);
    createRoom(3, RoomRelationType::Talker);
    RoomTalkerList two;
    two << RoomTalker(10, "A", TalkerDetails(), true) << RoomTalker(11, "B", TalkerDetails(), false);
    m_pool->roomByRoomId(3)->setOnlineTalkers(two);
    RoomTalkerList three = two;
    three << RoomTalker(12, "C", TalkerDetails(), true);
    m_pool->roomByRoomId(1)->setOnlineTalkers(three);

    // The two ids must be the room's complete set of online talkers, in either order. Room 1 comes
    // first and also holds 10 and 11, but its third talker, 12, rules it out, so room 3 is found.
    QCOMPARE(m_pool->roomByTalkerSessionIds(11, 10), m_pool->roomByRoomId(3));
    // Sessions 10 and 12 meet just in room 1, which has three talkers, so there is no match.
    QVERIFY(!m_pool->roomByTalkerSessionIds(10, 12));
    QCOMPARE(m_pool->roomIds(), QList<qint64>({1, 2, 3}));
    QCOMPARE(m_pool->roomCount(RoomRelationType::Talker), 2);
    QCOMPARE(m_pool->roomsByRelationType(RoomRelationType::Monitor).first()->roomId(), qint64(2));
    QVERIFY(m_pool->containsRoom(2));
    QVERIFY(!m_pool->containsRoom(4));
}

void tst_RoomPool::lookupsFollowDeletes()
{
    createRoom(1, RoomRelationType::Talker);
    createRoom(2, RoomRelationType::Talker);
    createRoom(3, RoomRelationType::Monitor);
    m_pool->deleteRoom(2);
    QVERIFY(!m_pool->roomByRoomId(2));
    QVERIFY(!m_pool->containsRoom(2));
    createRoom(2, RoomRelationType::Monitor, "Again");
    QCOMPARE(m_pool->roomByRoomId(2)->name(), QStringLiteral("Again"));
    // A room created again under a deleted id goes to the end and does not get its old place back:
    // 1, 2, 3 becomes 1, 3 and then 1, 3, 2.
    QCOMPARE(m_pool->roomIds(), QList<qint64>({1, 3, 2}));
    // The lookup by id must be emptied along with the list, or it would return a pointer to a
    // deleted room.
    m_pool->reset();
    QVERIFY(!m_pool->roomByRoomId(1));
}

// A receiver may delete rooms while the pool is still going through them. The pool must then
// neither touch the deleted room nor lose its place.
void tst_RoomPool::endOfLoadingSkipsARoomAReceiverDeleted()
{
    createRoom(1, RoomRelationType::Talker);
    createRoom(2, RoomRelationType::Talker);
    createRoom(3, RoomRelationType::Talker);
    connect(m_model, &Model::modelEvent, this, [this](const ModelEvent& event) {
        // The containsRoom check makes the deletion happen once, during the event for room 1; the
        // later event for room 3 finds room 2 already gone.
        if (event.type() == ModelEventType::RoomLoadedModelEvent && m_pool->containsRoom(2)) {
            m_pool->deleteRoom(2);
        }
    });
    m_recorder->take();
    m_pool->onEndRoomStateLoading();
    // The recorder was connected in init, ahead of the receiver above, so it notes the loading of
    // room 1 before the deletion this causes.
    QCOMPARE(m_recorder->take(), QStringList({"RoomLoadedModelEvent(1)", "RoomDeletedModelEvent(2)", "RoomLoadedModelEvent(3)"}));
}

// Compares the complete wording, including the final full stop. The id -3 shows that a negative id
// is printed with its sign.
void tst_RoomPool::notFoundTexts()
{
    QCOMPARE(ModelUtil::roomNotFoundText(42), QStringLiteral("Room not found by roomId=42."));
    QCOMPARE(ModelUtil::textMessageNotFoundText(-3), QStringLiteral("TextMessage not found by textMessageId=-3."));
    QCOMPARE(ModelUtil::talkerNotFoundText(1), QStringLiteral("Talker not found by sessionId=1."));
    QCOMPARE(ModelUtil::visitorNotFoundText(2), QStringLiteral("Visitor not found by visitorId=2."));
    QCOMPARE(ModelUtil::operatorNotFoundText(3), QStringLiteral("Operator not found by operatorNumber=3."));
}

OC_TEST_GUILESS_MAIN(tst_RoomPool)
#include "tst_RoomPool.moc"
