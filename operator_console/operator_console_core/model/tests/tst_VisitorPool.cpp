/*
 * Runs a real Model against a fake clock and checks how its visitor pool reacts to snapshots,
 * navigation updates, the monitoring switch, clearing and ageing. The recorder turns the model's
 * events into strings, so a test asserts both the resulting state and the exact order of events.
 * Tests share no data, because init() builds a new model for each run and cleanup() destroys it.
 * Within a test, take() hands over the recorded events and empties the list, so it is called after
 * the setup steps to leave only the events of the step under test.
 */
#include "ModelEventRecorder.h"
#include "FakeWallClock.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"

#include "OcTest.h"
#include <QTest>
#include <QTimer>

namespace tst_visitor_pool_cpp {

// Passed to QTest::ignoreMessage as plain text, so it must equal the logged warning character for
// character. A test that announces the message and does not receive it fails.
const QString kWithoutRoom = QStringLiteral("Visitor without Room update while visitor monitoring is off.");

// The defaults describe a visitor with one page and presence 1, which onSiteCountFollowsThePool()
// shows is counted as on site. Pass an empty page list to get an update without navigation.
VisitorSnapshot poolSnapshot(qint64 visitorId, const QList<WebPage>& pages = {WebPage(1, "http://a", 0, 0)},
                             const QString& sessionId = "s")
{
    return VisitorSnapshot(visitorId, 1, sessionId, "agent", "1.2.3.4", "", "", pages, VisitorCustomFields(),
                           GeoLocationInfo(), 1000);
}

} // namespace tst_visitor_pool_cpp

class tst_VisitorPool : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each data row, so
    // every loadingPercent row starts with an empty pool.
    void init();
    void cleanup();

    void loadingPercent_data();
    void loadingPercent();
    void updatesWhileMonitoringOff();
    void firstSnapshotNeedsAPage();
    void updateAnnouncesOldState();
    void navigationUpdates();
    void monitoringSwitch();
    void monitoringSwitchOffTimer();
    void clearKeepsVisitorsInRooms();
    void staleVisitorsDropped();
    void onSiteCountFollowsThePool();
    void relationsDiff();
    void relationLookups();

private:
    void putInRoom(qint64 visitorId, qint64 roomId);

    FakeWallClock* m_clock = nullptr;
    Model* m_model = nullptr;
    VisitorPool* m_pool = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

void tst_VisitorPool::init()
{
    // The clock comes first and is deleted last, so it is in place for the whole life of the
    // model. The times in the tests are offsets from this start of 1000000 ms.
    m_clock = new FakeWallClock(1000000);
    m_model = new Model;
    m_pool = m_model->visitorPool();
    m_recorder = new ModelEventRecorder(m_model);
}

void tst_VisitorPool::cleanup()
{
    // Tear down in reverse order of creation, since the recorder was built on the model.
    delete m_recorder;
    delete m_model;
    delete m_clock;
}

// setRelations() replaces the whole mapping, so a second call to this helper takes the earlier
// visitor out of its room. Both steps can leave events in the recorder, which callers discard with
// take() before they compare.
void tst_VisitorPool::putInRoom(qint64 visitorId, qint64 roomId)
{
    m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "R", "", RoomStatus::Regular, "", false);
    QHash<qint64, qint64> relations{{visitorId, roomId}};
    m_model->visitorToRoomRelations()->setRelations(relations);
}

// The percentage is pooled * 100 / expected, cut to an integer: 1 of 3 gives 33. It is not capped,
// so 3 of 2 gives 150. When loading is off or nothing is expected the result is 100, which also
// avoids a division by zero.
void tst_VisitorPool::loadingPercent_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pooled");
    QTest::addColumn<int>("percent");

    QTest::newRow("not loading") << false << 3 << 1 << 100;
    QTest::newRow("nothing expected") << true << 0 << 1 << 100;
    QTest::newRow("one of three") << true << 3 << 1 << 33;
    QTest::newRow("three of two") << true << 2 << 3 << 150;
}

void tst_VisitorPool::loadingPercent()
{
    using namespace tst_visitor_pool_cpp;
    QFETCH(bool, loading);
    QFETCH(int, expected);
    QFETCH(int, pooled);
    QFETCH(int, percent);

    // With monitoring off the pool would refuse these roomless snapshots and the pooled count
    // would stay at zero.
    m_pool->setVisitorMonitoringOn();
    m_pool->onStartVisitorPoolLoading(expected);
    for (int id = 1; id <= pooled; ++id) {
        m_pool->addOrUpdateVisitor(poolSnapshot(id));
    }
    // Ending the load is what makes the first row report 100; its 1 of 3 visitors would otherwise
    // give 33.
    if (!loading) {
        m_pool->onEndVisitorPoolLoading();
    }
    QCOMPARE(m_pool->isLoading(), loading);
    QCOMPARE(m_pool->loadingPercent(), percent);
}

void tst_VisitorPool::updatesWhileMonitoringOff()
{
    using namespace tst_visitor_pool_cpp;
    // The expected warning has to be registered before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, kWithoutRoom.toUtf8());
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    QVERIFY(m_recorder->events().isEmpty());
    QVERIFY(!m_pool->containsVisitor(1));
    QCOMPARE(m_pool->lastUpdateUtcMillis(), qint64(1000000));

    // Being in a room is enough for a visitor to be accepted while monitoring is off.
    putInRoom(2, 20);
    m_recorder->take();
    m_pool->addOrUpdateVisitor(poolSnapshot(2));
    // Page 2 is added to the page 1 already stored, so the history grows to two entries instead of
    // being replaced.
    m_pool->addOrUpdateVisitor(poolSnapshot(2, {WebPage(2, "http://b", 0, 0)}));
    QCOMPARE(m_pool->visitorByVisitorId(2)->navigations().pages().size(), 2);
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolUpdatedModelEvent(created=2 old= deleted=)", "VisitorPoolUpdatedModelEvent(created= old=2 deleted=)"}));
}

void tst_VisitorPool::firstSnapshotNeedsAPage()
{
    using namespace tst_visitor_pool_cpp;
    m_pool->setVisitorMonitoringOn();
    m_recorder->take();
    // A pattern is used here because the warning contains the whole snapshot as text; only the
    // visitor id and the zero page count matter.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Invalid new visitor - at least one visitor navigation expected; "
                                            "visitorSnapshot=VisitorSnapshot\\[m_visitorId=1, .*m_pages.size\\(\\)=0"));
    m_pool->addOrUpdateVisitor(poolSnapshot(1, {}));
    QVERIFY(m_recorder->events().isEmpty());
    QVERIFY(!m_pool->containsVisitor(1));
    // The refused snapshot leaves nothing behind, so the same id is accepted once it brings a
    // page.
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    QVERIFY(m_pool->containsVisitor(1));
}

void tst_VisitorPool::updateAnnouncesOldState()
{
    using namespace tst_visitor_pool_cpp;
    m_pool->setVisitorMonitoringOn();
    m_pool->addOrUpdateVisitor(poolSnapshot(1, {WebPage(1, "http://a", 0, 0)}, "old"));
    QString oldSeen;
    QString newSeen;
    // Connected after the first snapshot, so it sees only the update. The cast is unchecked and
    // relies on that update emitting no other event type. The handler runs inside the emitting
    // call: the event carries the visitor as it was, while the pool already returns the new one.
    connect(m_model, &Model::modelEvent, this, [&](const ModelEvent& event) {
        const auto& updated = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
        oldSeen = updated.oldUpdatedVisitors().value(0).sessionId();
        newSeen = m_pool->visitorByVisitorId(1)->sessionId();
    });
    // An empty page list is fine for a visitor the pool already knows; only the first snapshot
    // needs a page.
    m_pool->addOrUpdateVisitor(poolSnapshot(1, {}, "new"));
    QCOMPARE(oldSeen, QStringLiteral("old"));
    QCOMPARE(newSeen, QStringLiteral("new"));
}

void tst_VisitorPool::navigationUpdates()
{
    using namespace tst_visitor_pool_cpp;
    // Navigation for an unknown visitor is dropped without an event and does not create the
    // visitor.
    m_pool->updateVisitorNavigations(1, {WebPage(2, "http://b", 0, 0)});
    QVERIFY(m_recorder->events().isEmpty());

    putInRoom(1, 10);
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    // Removing the relation leaves visitor 1 in the pool but without a room, the state in which
    // navigation updates are refused while monitoring is off.
    m_model->visitorToRoomRelations()->setRelations({});
    m_recorder->take();
    m_clock->advance(5000);
    QTest::ignoreMessage(QtWarningMsg, kWithoutRoom.toUtf8());
    m_pool->updateVisitorNavigations(1, {WebPage(2, "http://b", 0, 0)});
    // The refused update does not count as an update: the clock is at 1005000, yet the stored time
    // is still 1000000.
    QCOMPARE(m_pool->lastUpdateUtcMillis(), qint64(1000000));
    QVERIFY(m_recorder->events().isEmpty());

    m_pool->setVisitorMonitoringOn();
    m_recorder->take();
    // Page 1 is known and takes the new address, while page 2 is added, so the history ends with
    // two pages and not three.
    m_pool->updateVisitorNavigations(1, {WebPage(2, "http://b", 0, 0), WebPage(1, "http://a2", 0, 0)});
    QCOMPARE(m_pool->lastUpdateUtcMillis(), qint64(1005000));
    const VisitorNavigations& history = m_pool->visitorByVisitorId(1)->navigations();
    QCOMPARE(history.pages().size(), 2);
    QCOMPARE(history.pageByIndex(1).location(), QStringLiteral("http://a2"));
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolUpdatedModelEvent(created= old=1 deleted=)"}));
}

void tst_VisitorPool::monitoringSwitch()
{
    using namespace tst_visitor_pool_cpp;
    m_pool->setVisitorMonitoringOn();
    // Switching on twice is announced once.
    m_pool->setVisitorMonitoringOn();
    QCOMPARE(m_recorder->take(), QStringList({"VisitorMonitoringChangedModelEvent"}));

    m_pool->scheduleVisitorMonitoringOff();
    const QTimer* pending = m_pool->visitorMonitoringOffTimer();
    QVERIFY(pending);
    QCOMPARE(pending->interval(), 60000);
    QVERIFY(pending->isSingleShot());
    // A second request keeps the pending timer instead of creating another one.
    m_pool->scheduleVisitorMonitoringOff();
    QCOMPARE(m_pool->visitorMonitoringOffTimer(), pending);

    // Switching on cancels the pending switch-off. Monitoring was never off in between, so no
    // event is sent.
    m_pool->setVisitorMonitoringOn();
    QVERIFY(!m_pool->visitorMonitoringOffTimer());
    QVERIFY(m_pool->isVisitorMonitoringOn());
    QVERIFY(m_recorder->events().isEmpty());

    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    putInRoom(2, 20);
    m_pool->addOrUpdateVisitor(poolSnapshot(2));
    m_recorder->take();
    // Starts true and turns false for good if any event arrives while monitoring still reads as
    // on. This proves that the flag changes before the first event is sent.
    bool offDuringEvents = true;
    connect(m_model, &Model::modelEvent, this, [&] { offDuringEvents &= !m_pool->isVisitorMonitoringOn(); });
    m_pool->setVisitorMonitoringOff();
    QVERIFY(offDuringEvents);
    // The order is part of the contract: first the removed visitors, then the clearing, then the
    // monitoring change. Visitor 2 is absent from the deleted list because it is in a room.
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolUpdatedModelEvent(created= old= deleted=1)", "VisitorPoolClearedModelEvent", "VisitorMonitoringChangedModelEvent"}));
    QVERIFY(m_pool->containsVisitor(2));

    m_pool->setVisitorMonitoringOff();
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_VisitorPool::monitoringSwitchOffTimer()
{
    // With a zero delay the timer fires as soon as the event loop runs, which QTRY_VERIFY does
    // while it waits.
    m_pool->setVisitorMonitoringOffDelayMillis(0);
    m_pool->setVisitorMonitoringOn();
    m_pool->scheduleVisitorMonitoringOff();
    QTRY_VERIFY(!m_pool->isVisitorMonitoringOn());
    QVERIFY(!m_pool->visitorMonitoringOffTimer());
}

void tst_VisitorPool::clearKeepsVisitorsInRooms()
{
    using namespace tst_visitor_pool_cpp;
    putInRoom(1, 10);
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    m_pool->onStartVisitorPoolLoading(5);
    m_recorder->take();
    // Clearing also ends a running load, so the percentage returns to 100. No visitor is removed
    // here, hence no update event before the cleared event.
    m_pool->clear();
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolClearedModelEvent"}));
    QVERIFY(m_pool->containsVisitor(1));
    QVERIFY(!m_pool->isLoading());
    QCOMPARE(m_pool->loadingPercent(), 100);
}

// A visitor is dropped once its last update is more than 300000 ms old; at exactly 300000 it
// stays. The updates are stamped 1000000, 1000001 and 1000002. At 1300001 only visitor 1 is too
// old, and at 1300002 visitor 2 follows. Its room does not protect it, unlike in clear().
void tst_VisitorPool::staleVisitorsDropped()
{
    using namespace tst_visitor_pool_cpp;
    m_pool->setVisitorMonitoringOn();
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    putInRoom(2, 20);
    m_clock->advance(1);
    m_pool->addOrUpdateVisitor(poolSnapshot(2));
    m_clock->advance(1);
    m_pool->addOrUpdateVisitor(poolSnapshot(3));
    m_recorder->take();

    m_clock->set(1000000 + 1 + 300000);
    m_pool->onService();
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolUpdatedModelEvent(created= old= deleted=1)"}));
    m_clock->advance(1);
    m_pool->onService();
    QCOMPARE(m_recorder->take(), QStringList({"VisitorPoolUpdatedModelEvent(created= old= deleted=2)"}));
    QCOMPARE(m_pool->visitors().size(), 1);
    // This is the time the clock already shows. Visitor 3 is exactly 300000 ms old, so a repeated
    // run finds nothing to drop and sends no event.
    m_clock->set(1000000 + 2 + 300000);
    m_pool->onService();
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_VisitorPool::onSiteCountFollowsThePool()
{
    const auto snapshot = [](qint64 visitorId, int presence) {
        return VisitorSnapshot(visitorId, presence, "s", "agent", "1.2.3.4", "", "", {WebPage(1, "http://a", 0, 0)},
                               VisitorCustomFields(), GeoLocationInfo(), 1000);
    };
    // Compares the count with the list of on-site visitors. A failing QCOMPARE returns only from
    // the lambda, so the failure is recorded but the test goes on.
    const auto counted = [this] {
        QCOMPARE(m_pool->onSiteVisitorCount(), int(m_pool->onSiteVisitors().size()));
    };
    m_pool->setVisitorMonitoringOn();
    m_pool->addOrUpdateVisitor(snapshot(1, 1));
    m_pool->addOrUpdateVisitor(snapshot(2, 1));
    m_pool->addOrUpdateVisitor(snapshot(3, 2)); // arrives off the site
    counted();
    QCOMPARE(m_pool->onSiteVisitorCount(), 2);
    // Leaving the site, coming back, and an update that changes nothing.
    m_pool->addOrUpdateVisitor(snapshot(1, 2));
    counted();
    m_pool->addOrUpdateVisitor(snapshot(3, 1));
    // Visitor 1 left and visitor 3 arrived, so the count is 2 again; the repeated snapshot must
    // not count visitor 3 twice.
    m_pool->addOrUpdateVisitor(snapshot(3, 1));
    counted();
    QCOMPARE(m_pool->onSiteVisitorCount(), 2);
    // Stale visitors go, and so does their count.
    m_clock->advance(1);
    m_pool->addOrUpdateVisitor(snapshot(4, 1));
    // Visitors 1 to 3 are now 300001 ms old and go, while visitor 4, updated one millisecond
    // later, stays.
    m_clock->set(1000000 + 300001);
    m_pool->onService();
    counted();
    QCOMPARE(m_pool->onSiteVisitorCount(), 1);
    // Clearing keeps only the visitor in a room.
    putInRoom(5, 50);
    m_pool->addOrUpdateVisitor(snapshot(5, 1));
    m_pool->clear();
    counted();
    QCOMPARE(m_pool->onSiteVisitorCount(), 1);
}

void tst_VisitorPool::relationsDiff()
{
    VisitorToRoomRelations* relations = m_model->visitorToRoomRelations();
    relations->setRelations({{1, 10}, {2, 20}, {3, 30}});
    QCOMPARE(m_recorder->take(), QStringList({"VisitorToRoomRelationUpdatedModelEvent(added=1:10,2:20,3:30 removed=)"}));
    // A visitor who changes rooms appears on both sides, here 2:20 as removed and 2:21 as added.
    // The unchanged pair 1:10 is not listed.
    relations->setRelations({{1, 10}, {2, 21}, {4, 40}});
    QCOMPARE(m_recorder->take(),
             QStringList({"VisitorToRoomRelationUpdatedModelEvent(added=2:21,4:40 removed=2:20,3:30)"}));
    // Setting equal relations still sends an event, with both lists empty.
    relations->setRelations({{1, 10}, {2, 21}, {4, 40}});
    QCOMPARE(m_recorder->take(), QStringList({"VisitorToRoomRelationUpdatedModelEvent(added= removed=)"}));
}

void tst_VisitorPool::relationLookups()
{
    using namespace tst_visitor_pool_cpp;
    m_pool->setVisitorMonitoringOn();
    m_pool->addOrUpdateVisitor(poolSnapshot(1));
    m_model->roomPool()->createOrUpdateRoom(10, RoomRelationType::Talker, "R", "", RoomStatus::Regular, "", false);
    VisitorToRoomRelations* relations = m_model->visitorToRoomRelations();
    // Visitors 1 and 3 share room 10. Room 50 is not in the room pool and visitor 5 is not in the
    // visitor pool, so that pair exists only as ids.
    relations->setRelations({{1, 10}, {5, 50}, {3, 10}});

    // A failed lookup must leave the output untouched, so it starts with a value that no relation
    // here contains.
    qint64 out = -7;
    QVERIFY(!relations->visitorIdByRoomId(99, &out));
    QCOMPARE(out, qint64(-7));
    QVERIFY(relations->visitorIdByRoomId(10, &out));
    QCOMPARE(out, qint64(1));
    QVERIFY(relations->roomIdByVisitorId(5, &out));
    QCOMPARE(out, qint64(50));
    // The id lookup succeeds for visitor 5, but the object lookup returns null because no such
    // room exists. Callers must check for null even when a relation is known.
    QVERIFY(!relations->roomByVisitorId(5));
    QCOMPARE(relations->roomByVisitorId(1)->roomId(), qint64(10));
    QCOMPARE(relations->visitorByRoomId(10)->visitorId(), qint64(1));
    QVERIFY(!relations->visitorByRoomId(50));
}

// The moc output is included after this because the Q_OBJECT class is declared in this source file
// and not in a header.
OC_TEST_GUILESS_MAIN(tst_VisitorPool)
#include "tst_VisitorPool.moc"
