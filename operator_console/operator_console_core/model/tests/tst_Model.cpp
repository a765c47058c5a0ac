/*
 * Tests Model as a whole: the pools it owns, the loading of the state at login, and the events it
 * emits. Each test gets a fresh Model with a ModelEventRecorder attached, brings the model into a
 * state through its pools, clears the recorder with take() and then compares the events of the
 * next step as texts. Loading runs in a fixed order that several tests follow:
 * onStartOperatorConsoleStateLoading(), then operators and rooms, then
 * onEndOperatorConsoleStateLoading(). Expected error messages are registered before the call that
 * logs them.
 */
#include "ModelEventRecorder.h"

#include "model_core/AccessRestrictionsPool.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QPointer>
#include <QTest>

namespace tst_model_cpp {

// Session id of the operator logged in; it links the login to an entry in the operator pool. The
// expected message in endOfStateLoadingWithoutOwnOperator() spells out the 20, so the two have to
// change together.
constexpr qint64 kMySession = 20;

// Smallest useful snapshot, with one page and no texts; visitors made with it differ in their id
// alone.
VisitorSnapshot snapshot(qint64 visitorId)
{
    return VisitorSnapshot(visitorId, 1, "", "", "", "", "", {WebPage(1, "http://a", 0, 0)}, VisitorCustomFields(),
                           GeoLocationInfo(), 1);
}

} // namespace tst_model_cpp

class tst_Model : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resetAnnouncesAndKeepsDisplayEvents();
    void startOfStateLoadingKeepsTheLoginsValues();
    void endOfStateLoading();
    void endOfStateLoadingWithoutOwnOperator();
    void presenceAndBillingMessages();
    void visitorChatStatus();
    void canInviteVisitorToChat();
    void displayEventCap();
    void cannedResponses();
    void accessRestrictions();
    void accessRestrictionsReplacedInLinearTime();
    void permissions();
    void unsentTextsWaitForTheirRoomAcrossAReload();

private:
    Model* m_model = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

// Qt Test calls init() before and cleanup() after every test function, so no state or recorded
// event passes from one test to the next.
void tst_Model::init()
{
    m_model = new Model;
    m_recorder = new ModelEventRecorder(m_model);
}

void tst_Model::cleanup()
{
    // Deleting the recorder first ends its connection, so nothing the model may emit while being
    // destroyed is recorded.
    delete m_recorder;
    delete m_model;
}

void tst_Model::resetAnnouncesAndKeepsDisplayEvents()
{
    using namespace tst_model_cpp;
    // Puts something into the parts of the model, so that the reset below has a value to clear or
    // keep in each of them.
    m_model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    m_model->roomPool()->createOrUpdateRoom(4, RoomRelationType::Talker, "R", "", RoomStatus::Regular, "", false);
    m_model->visitorPool()->setVisitorMonitoringOn();
    m_model->visitorPool()->addOrUpdateVisitor(snapshot(1));
    Operator ann(1, 21, "ann", "Ann", "", "", "", 0, OperatorPresenceStatus::Online);
    m_model->operatorPool()->setOperators({&ann});
    m_model->accessRestrictionsPool()->setIpAddresses({new AccessRestrictionsIpAddress("1.2.3.4", "")});
    m_model->visitorToRoomRelations()->setRelations({{1, 4}});
    m_model->displayEventList()->addWarning("kept");
    // Discards the events of the setup.
    m_recorder->take();

    m_model->reset();
    // The comparison fixes the order of the events as well. Presence, blocked addresses and room
    // relations have no entry in it, although the checks below find them cleared, so a listener
    // must not wait for an event of their own.
    QCOMPARE(m_recorder->take(),
             QStringList({"BillingMessagesChangedModelEvent", "RoomDeletedModelEvent(4)",
                          "VisitorPoolUpdatedModelEvent(created= old= deleted=1)", "VisitorPoolClearedModelEvent",
                          "DisplayEventListUpdatedModelEvent(added=1 removed=0)",
                          "OperatorPoolUpdatedModelEvent(created= deleted=1 old=)",
                          "CannedResponsePoolUpdatedModelEvent", "MyOperatorPermissionsChangedModelEvent"}));
    QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus(OperatorPresenceStatus::Offline));
    QVERIFY(m_model->accessRestrictionsPool()->ipAddresses().isEmpty());
    qint64 roomId = 0;
    QVERIFY(!m_model->visitorToRoomRelations()->roomIdByVisitorId(1, &roomId));
    // The old display event is still the first one; the reset itself added another behind it.
    QCOMPARE(m_model->displayEventList()->displayEvents().first().text(), QStringLiteral("kept"));
    // Visitor monitoring stays on across a reset, although the visitors are removed.
    QVERIFY(m_model->visitorPool()->isVisitorMonitoringOn());
}

void tst_Model::startOfStateLoadingKeepsTheLoginsValues()
{
    using namespace tst_model_cpp;
    m_model->onStartOperatorConsoleStateLoading(11, kMySession, "Acme", "seg", true);
    // The event that opens a reset also comes first here. The login's values have to be stored
    // after that clearing, or the getters below would return empty ones.
    QCOMPARE(m_recorder->take().first(), QStringLiteral("BillingMessagesChangedModelEvent"));
    QCOMPARE(m_model->myMessageAuthorId(), qint64(11));
    QCOMPARE(m_model->myOperatorSessionId(), kMySession);
    QCOMPARE(m_model->cannedResponseOwnerName(), QStringLiteral("Acme"));
    QCOMPARE(m_model->fileTransferSegment(), QStringLiteral("seg"));
    m_model->reset();
    // A plain reset() does clear them: the session id returns to 0 and the owner name is empty.
    QCOMPARE(m_model->myOperatorSessionId(), qint64(0));
    QVERIFY(m_model->cannedResponseOwnerName().isEmpty());
}

void tst_Model::endOfStateLoading()
{
    using namespace tst_model_cpp;
    m_model->onStartOperatorConsoleStateLoading(11, kMySession, "", "", false);
    // Carries the login's session id, which is how the model finds its own operator at the end of
    // loading.
    Operator me(1, kMySession, "me", "Me", "", "", "", 0, OperatorPresenceStatus::Away);
    m_model->operatorPool()->setOperators({&me});
    m_recorder->take();

    m_model->onEndOperatorConsoleStateLoading();
    QVERIFY(m_model->isOperatorConsoleStateLoaded());
    // The own status is taken over from the pool entry: Offline before, Away now, hence the
    // presence event after the one for the loaded state.
    QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus(OperatorPresenceStatus::Away));
    QCOMPARE(m_recorder->take(), QStringList({"IsOperatorConsoleStateLoadedUpdatedModelEvent", "MyOperatorPresenceStatusChangedModelEvent"}));

    // ignoreMessage() must come before the call, and the test fails if the message does not
    // appear. A second end of loading is refused with this error and emits nothing.
    QTest::ignoreMessage(QtCriticalMsg, "Operator console state is already loaded");
    m_model->onEndOperatorConsoleStateLoading();
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_Model::endOfStateLoadingWithoutOwnOperator()
{
    using namespace tst_model_cpp;
    m_model->onStartOperatorConsoleStateLoading(11, kMySession, "", "", false);
    m_recorder->take();
    // The pool is empty, so the session id finds no operator. The state still counts as loaded and
    // is announced, but the presence stays Offline without an event.
    QTest::ignoreMessage(QtCriticalMsg, "Operator not found by m_myOperatorSessionId= 20");
    m_model->onEndOperatorConsoleStateLoading();
    QCOMPARE(m_recorder->take(), QStringList({"IsOperatorConsoleStateLoadedUpdatedModelEvent"}));
    QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus(OperatorPresenceStatus::Offline));
}

void tst_Model::presenceAndBillingMessages()
{
    // A new model is already Offline, so setting that again changes nothing and is not announced.
    m_model->setMyPresenceStatus(OperatorPresenceStatus::Offline);
    QVERIFY(m_recorder->events().isEmpty());
    m_model->setMyPresenceStatus(OperatorPresenceStatus::Online);
    BillingMessageList billing;
    billing << BillingMessage(BillingMessageType::Custom, "pay now");
    m_model->setBillingMessages(billing);
    // Billing messages are announced on every call, even when the same list is set twice, unlike
    // the presence above.
    m_model->setBillingMessages(billing);
    QCOMPARE(m_recorder->take(), QStringList({"MyOperatorPresenceStatusChangedModelEvent", "BillingMessagesChangedModelEvent", "BillingMessagesChangedModelEvent"}));
    QCOMPARE(m_model->billingMessages().messageByType(BillingMessageType::Custom).text(), QStringLiteral("pay now"));
}

void tst_Model::visitorChatStatus()
{
    using namespace tst_model_cpp;
    m_model->visitorPool()->setVisitorMonitoringOn();
    for (qint64 id = 1; id <= 4; ++id) {
        m_model->visitorPool()->addOrUpdateVisitor(snapshot(id));
    }
    m_model->roomPool()->createOrUpdateRoom(10, RoomRelationType::Talker, "", "", RoomStatus::Regular, "", false);
    m_model->roomPool()->createOrUpdateRoom(20, RoomRelationType::Monitor, "", "", RoomStatus::Regular, "", false);
    // Visitor 1 has no room, 2 is in a room where the operator talks, 3 in one that is monitored,
    // and 4 in room 30, which the pool does not hold.
    m_model->visitorToRoomRelations()->setRelations({{2, 10}, {3, 20}, {4, 30}});

    QCOMPARE(m_model->visitorChatStatus(1), VisitorChatStatus(VisitorChatStatus::NotInChat));
    QCOMPARE(m_model->visitorChatStatus(2), VisitorChatStatus(VisitorChatStatus::MyChat));
    QCOMPARE(m_model->visitorChatStatus(3), VisitorChatStatus(VisitorChatStatus::OtherOperatorsChat));
    // A relation to an unknown room counts as a chat of other operators, so a visitor is not
    // reported as free just because the room is not in the pool.
    QCOMPARE(m_model->visitorChatStatus(4), VisitorChatStatus(VisitorChatStatus::OtherOperatorsChat));
    // Visitor 5 is not in the visitor pool: the model logs an error and falls back to NotInChat.
    QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId=5.");
    QCOMPARE(m_model->visitorChatStatus(5), VisitorChatStatus(VisitorChatStatus::NotInChat));
}

void tst_Model::canInviteVisitorToChat()
{
    using namespace tst_model_cpp;
    m_model->visitorPool()->setVisitorMonitoringOn();
    m_model->visitorPool()->addOrUpdateVisitor(snapshot(1));
    m_model->visitorPool()->addOrUpdateVisitor(snapshot(2));
    m_model->roomPool()->createOrUpdateRoom(10, RoomRelationType::Talker, "", "", RoomStatus::Regular, "", false);
    m_model->visitorToRoomRelations()->setRelations({{2, 10}});
    QVERIFY(m_model->canInviteVisitorToChat(1));
    QVERIFY(!m_model->canInviteVisitorToChat(2));
    // Visitor 3 was never added, and an unknown visitor cannot be invited.
    QVERIFY(!m_model->canInviteVisitorToChat(3));
    // Once the proactive room exists, the same visitor 1 who could be invited three lines above no
    // longer can.
    m_model->roomPool()->createProactiveRoom(1);
    QVERIFY(!m_model->canInviteVisitorToChat(1));
}

void tst_Model::displayEventCap()
{
    DisplayEventList* list = m_model->displayEventList();
    // Fills the list exactly to its limit; the check that follows shows that the last one to fit
    // pushes nothing out.
    for (int i = 0; i < DisplayEventList::kMaxDisplayEvents; ++i) {
        list->addInfo(QString::number(i));
    }
    QCOMPARE(m_recorder->events().last(), QStringLiteral("DisplayEventListUpdatedModelEvent(added=1 removed=0)"));
    const qint64 firstId = list->displayEvents().first().displayEventId();
    const qint64 secondId = list->displayEvents().at(1).displayEventId();
    m_recorder->take();

    QList<qint64> removed;
    QList<qint64> added;
    // The recorder writes down just the counts, so a second listener picks up the ids. It casts
    // without looking at the type, so nothing but display events may be emitted while it is
    // connected.
    connect(m_model, &Model::modelEvent, this, [&](const ModelEvent& event) {
        const auto& updated = static_cast<const DisplayEventListUpdatedModelEvent&>(event);
        removed = updated.removedDisplayEventIds();
        added = updated.addedDisplayEventIds();
    });
    list->addWarning("overflow");
    // One more than the limit leaves the size unchanged: the oldest entry goes, the second becomes
    // the first, and a single event reports both the removal and the addition.
    QCOMPARE(list->displayEvents().size(), DisplayEventList::kMaxDisplayEvents);
    QCOMPARE(removed, QList<qint64>({firstId}));
    QCOMPARE(added, QList<qint64>({list->displayEvents().last().displayEventId()}));
    QCOMPARE(list->displayEvents().first().displayEventId(), secondId);
    QCOMPARE(list->displayEventById(added.first()).text(), QStringLiteral("overflow"));
    QVERIFY(list->displayEventById(firstId).isNull());
}

void tst_Model::cannedResponses()
{
    CannedResponsePool* pool = m_model->cannedResponsePool();
    // Both responses have the title "Greeting" and differ in the path, which is what the lookups
    // below have to tell apart.
    const QList<CannedResponse> responses{CannedResponse("1", 1, "[Sales]Greeting", "a"),
                                          CannedResponse("2", 1, "Greeting", "b")};
    pool->setCannedResponses(responses);
    // Setting the same list again is announced again; the pool does not compare.
    pool->setCannedResponses(responses);
    QCOMPARE(m_recorder->take(), QStringList({"CannedResponsePoolUpdatedModelEvent", "CannedResponsePoolUpdatedModelEvent"}));
    // The lookup matches the full form with the path, so plain "Greeting" finds response 2 and not
    // the one under Sales.
    QCOMPARE(pool->cannedResponseByTitleWithPath("Greeting").cannedResponseId(), QStringLiteral("2"));
    QCOMPARE(pool->cannedResponseByTitleWithPath("[Sales]Greeting").cannedResponseId(), QStringLiteral("1"));
    QVERIFY(pool->cannedResponseByTitleWithPath("[Other]Greeting").isNull());
    QCOMPARE(pool->cannedResponseById("1").text(), QStringLiteral("a"));
    QVERIFY(pool->cannedResponseById("3").isNull());
}

void tst_Model::accessRestrictions()
{
    AccessRestrictionsPool* pool = m_model->accessRestrictionsPool();
    auto* first = new AccessRestrictionsIpAddress("1.2.3.4", "spam");
    pool->setIpAddresses({first});
    // Compares pointers: the pool holds the very objects it was given, not copies.
    QCOMPARE(pool->ipAddresses(), QList<AccessRestrictionsIpAddress*>({first}));
    pool->setIpAddresses({});
    QVERIFY(pool->ipAddresses().isEmpty());
    QCOMPARE(m_recorder->take(), QStringList({"AccessRestrictionsPoolUpdatedModelEvent", "AccessRestrictionsPoolUpdatedModelEvent"}));
    pool->setIpAddresses({new AccessRestrictionsIpAddress("5.6.7.8", "")});
    // Passes the pool its own list. Entries that are in the new list too must survive the
    // replacement, or the next line would read a destroyed object.
    pool->setIpAddresses(pool->ipAddresses());
    QCOMPARE(pool->ipAddresses().first()->ipAddress(), QStringLiteral("5.6.7.8"));
    m_recorder->take();
    // reset() empties the pool without an event, whereas setting an empty list above is announced.
    pool->reset();
    QVERIFY(pool->ipAddresses().isEmpty());
    QVERIFY(m_recorder->events().isEmpty());
}

// Reloads of the company's blocked addresses, 4 000 and 32 000 of them, each
// over as many: every address held was looked for among all the new ones.
void tst_Model::accessRestrictionsReplacedInLinearTime()
{
    AccessRestrictionsPool* pool = m_model->accessRestrictionsPool();
    // Allocates new objects on every call, so no address of the previous load is found in the next
    // one.
    const auto load = [pool](int count) {
        QList<AccessRestrictionsIpAddress*> addresses;
        addresses.reserve(count);
        for (int i = 0; i < count; ++i)
            addresses.append(new AccessRestrictionsIpAddress(QString::number(i), QString()));
        pool->setIpAddresses(addresses);
    };
    const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
        load(factor * 4000);
        // The second load replaces a full list, which is the step being measured. Comparing all
        // pairs would take 16 million steps for 4 000 addresses and about 1 billion for 32 000, 64
        // times as many, where linear work grows eightfold.
        load(factor * 4000);
        // Empties the pool, so that the next run starts from the same state.
        pool->reset();
    });
    m_recorder->take();
    // On failure the measured ratio is printed.
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
}

void tst_Model::permissions()
{
    MyOperatorPermissions* permissions = m_model->myOperatorPermissions();
    permissions->setBlockVisitors(true);
    permissions->setBlockVisitors(true);
    permissions->setSuperviseChats("all");
    permissions->setSuperviseChats("all");
    QVERIFY(permissions->canBlockVisitors());
    QCOMPARE(permissions->superviseChats(), QStringLiteral("all"));
    // Four setter calls give two events: repeating a value already set is silent.
    QCOMPARE(m_recorder->take(), QStringList({"MyOperatorPermissionsChangedModelEvent", "MyOperatorPermissionsChangedModelEvent"}));
    permissions->reset();
    permissions->reset();
    QVERIFY(!permissions->canBlockVisitors());
    QVERIFY(permissions->superviseChats().isEmpty());
    // reset() is announced both times, even when there is nothing left to clear.
    QCOMPARE(m_recorder->take(), QStringList({"MyOperatorPermissionsChangedModelEvent", "MyOperatorPermissionsChangedModelEvent"}));
}

OC_TEST_GUILESS_MAIN(tst_Model)
#include "tst_Model.moc"

// An unsent text waits for its room while the login's state is loaded
// again; a room that does not come back, or closes, hands it whole to the
// Events page.
void tst_Model::unsentTextsWaitForTheirRoomAcrossAReload()
{
    using namespace tst_model_cpp;
    // Starts a login and sets the own operator, but leaves the loading open, so the test decides
    // which rooms arrive before it ends.
    auto logIn = [this] {
        m_model->onStartOperatorConsoleStateLoading(41, kMySession, "owner", QString(), false);
        Operator me(1, kMySession, "me", "Me", "", "", "", 0, OperatorPresenceStatus::Online);
        m_model->operatorPool()->setOperators({&me});
    };
    auto addRoom = [this](qint64 roomId) {
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "room", QString(),
                                                RoomStatus::Regular, QString(), true);
    };
    auto texts = [this](qint64 roomId) {
        QStringList result;
        for (const UnsentTextMessages::Entry& entry : m_model->unsentTextMessages()->entries(roomId))
            result.append(entry.text);
        return result;
    };
    // Collects the warnings alone, so informational display events do not disturb the comparison.
    auto displayTexts = [this] {
        QStringList result;
        for (const DisplayEvent& event : m_model->displayEventList()->displayEvents()) {
            if (event.severity() == DisplayEventSeverity(DisplayEventSeverity::Warn))
                result.append(event.text());
        }
        return result;
    };
    const QString closed = "Your message was not sent, and its chat has closed. The whole text: \"%1\"";
    // Long enough to show that the text reaches the display event uncut.
    const QString longText = QString(30000, QLatin1Char('y'));

    logIn();
    addRoom(5);
    addRoom(6);
    m_model->onEndOperatorConsoleStateLoading();
    m_model->keepUnsentTextMessage(5, "first", true);
    m_model->keepUnsentTextMessage(6, longText, true);
    QCOMPARE(texts(5), QStringList{"first"});

    // The login's state is loaded again: room 5 comes back, room 6 does not.
    logIn();
    // A text can be added while loading is under way and before its room is back; it lines up
    // behind the one kept from before.
    m_model->keepUnsentTextMessage(5, "draft", false);
    QCOMPARE(texts(5), (QStringList{"first", "draft"}));
    addRoom(5);
    // Room 6 has not come back yet, but that is not judged until loading ends, since the room
    // could still arrive.
    QCOMPARE(displayTexts(), QStringList());
    // Starting the login again must have cleared the loaded flag, or this call would be refused as
    // in endOfStateLoading(). Now the text of room 6 moves to the display events, and room 5 keeps
    // both of its own.
    m_model->onEndOperatorConsoleStateLoading();
    QCOMPARE(texts(5), (QStringList{"first", "draft"}));
    QCOMPARE(texts(6), QStringList());
    QCOMPARE(displayTexts(), QStringList{closed.arg(longText)});

    // Room 5 closes in the running login.
    m_model->roomPool()->deleteRoom(5);
    // No entry may stay behind for a closed room.
    QCOMPARE(m_model->unsentTextMessages()->roomIds(), QList<qint64>());
    // The list covers the whole test: the text of room 6 from the reload, then one warning for
    // each text of room 5, in the order they were kept.
    QCOMPARE(displayTexts(), (QStringList{closed.arg(longText), closed.arg("first"), closed.arg("draft")}));
}
