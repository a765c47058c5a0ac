/*
 * Feeds operator-related server events to the event handler through EventHandlerFixture and checks
 * three things: the model events that come out, the log lines, and the state the model is left in.
 * send() returns the names of the model events one server event caused, and takeLog() hands over
 * the lines logged so far and empties the log, so the order of these calls decides which event a
 * line is attributed to. Each test starts with its own fixture. Malformed input gets as much
 * attention as good input, since the events differ in how much of a cut message they still apply.
 */
#include "ArgsStrings.h"
#include "EventHandlerFixture.h"

#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "model_core/model_entities/Operator.h"

#include "OcTest.h"
#include <QTest>

namespace tst_operator_events_cpp {

// The nine strings of one operator in the long wire form, in the order in which
// companyStateWithNineArguments hands the same values to the Operator constructor. The header in
// front of such records must therefore say 9 arguments per operator.
QStringList longOperator(const QString& number, const QString& sessionId, const QString& nickName,
                         const QString& presence = "1")
{
    return {number, sessionId, "login" + number, nickName, "Full " + nickName, nickName + "@x", "Sales", "2", presence};
}

// The seven-string form has neither operator number nor login, so the handler has to make up the
// number itself. The last string is the presence, fixed at 3 here.
QStringList shortOperator(const QString& sessionId, const QString& nickName)
{
    return {sessionId, nickName, "Full " + nickName, nickName + "@x", "Sales", "0", "3"};
}

// Joins the messages as "type=text" in the order the model lists them, so one string comparison
// covers types, texts and order.
QString billingMessages(const Model& model)
{
    QStringList texts;
    for (const BillingMessage& message : model.billingMessages()) {
        texts.append(message.type().name() + "=" + message.text());
    }
    return texts.join(", ");
}

} // namespace tst_operator_events_cpp

class TestOperatorEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order of declaration; a slot named like a
    // test with _data added supplies the rows of that test.
    void companyStateWithNineArguments();
    void companyStateWithSevenArgumentsHashesNickName();
    void companyStateWithOtherArgumentCount();
    void companyStateCutShortAppliesOperatorsReadBefore();
    void endOfConsoleStateTakesOwnPresence();
    void presenceStatus();
    void permissions_data();
    void permissions();
    void permissionsResetKeepsMonitoredRooms_data();
    void permissionsResetKeepsMonitoredRooms();
    void billingMessages();
    void forcedLogoutAndErrors();
};

void TestOperatorEvents::companyStateWithNineArguments()
{
    using namespace tst_operator_events_cpp;
    EventHandlerFixture fixture;
    const QStringList events = fixture.send(
        "ServerCompanyStateChangedEvent",
        argsString(QStringList{"2", "9"} + longOperator("11", "101", "Ann") + longOperator("12", "102", "Bob", "3")));
    QCOMPARE(events, QStringList{"OperatorPoolUpdatedModelEvent"});
    QCOMPARE(fixture.takeLog(), QStringList());
    const QList<Operator*>& operators = fixture.model.operatorPool()->operators();
    QCOMPARE(operators.size(), 2);
    QCOMPARE(*operators.at(1), Operator(12, 102, "login12", "Bob", "Full Bob", "Bob@x", "Sales", 2, OperatorPresenceStatus(3)));
}

void TestOperatorEvents::companyStateWithSevenArgumentsHashesNickName()
{
    using namespace tst_operator_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("ServerCompanyStateChangedEvent",
                 argsString(QStringList{"2", "7"} + shortOperator("101", "abc") + shortOperator("102", "abc")));
    const QList<Operator*>& operators = fixture.model.operatorPool()->operators();
    // Two operators with one nick name share one number.
    QCOMPARE(operators.size(), 1);
    // Without a number on the wire, the nick name is hashed by h = 31 * h + character code, as
    // Java's String.hashCode does: 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354.
    QCOMPARE(operators.first()->operatorNumber(), qint64(96354));
    QCOMPARE(operators.first()->login(), QString());
    QCOMPARE(operators.first()->nickName(), QStringLiteral("abc"));
    QCOMPARE(operators.first()->presenceStatus().value(), 3);
}

void TestOperatorEvents::companyStateWithOtherArgumentCount()
{
    using namespace tst_operator_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("ServerCompanyStateChangedEvent", argsString(QStringList{"1", "9"} + longOperator("11", "101", "Ann")));
    // The arguments per operator are checked even when the operator count is 0. The event is then
    // refused as a whole: an accepted list of no operators would have removed Ann.
    QCOMPARE(fixture.send("ServerCompanyStateChangedEvent", "0 8"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{"critical Wrong numberOfArgumentsPerOperator= 8"});
    QCOMPARE(fixture.model.operatorPool()->operators().size(), 1);
}

void TestOperatorEvents::companyStateCutShortAppliesOperatorsReadBefore()
{
    using namespace tst_operator_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("ServerCompanyStateChangedEvent",
                 argsString(QStringList{"2", "9"} + longOperator("11", "101", "Ann") + longOperator("12", "102", "Bob")));
    // Three operators are announced, but the list ends inside the second. Bob, read in full before
    // that, still becomes the new list, and Ann, who is not in it, is removed although the message
    // is logged as invalid.
    const QStringList args = QStringList{"3", "9"} + longOperator("12", "102", "Bob") + QStringList{"13", "103"};
    // Only the last event is compared because the removal of Ann can put other events in front of
    // it.
    QCOMPARE(fixture.send("ServerCompanyStateChangedEvent", argsString(args)).last(),
             QStringLiteral("OperatorPoolUpdatedModelEvent"));
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine(args)});
    const QList<Operator*>& operators = fixture.model.operatorPool()->operators();
    QCOMPARE(operators.size(), 1);
    QCOMPARE(operators.first()->nickName(), QStringLiteral("Bob"));

    // Bob leaves while online: the pool announces his presence change first.
    QCOMPARE(fixture.send("ServerCompanyStateChangedEvent", "-1 7"),
             (QStringList{"DisplayEventListUpdatedModelEvent", "OperatorPoolUpdatedModelEvent"}));
    QVERIFY(fixture.model.operatorPool()->operators().isEmpty());
}

void TestOperatorEvents::endOfConsoleStateTakesOwnPresence()
{
    using namespace tst_operator_events_cpp;
    EventHandlerFixture fixture;
    // The first argument is the session of this console's own operator. It has to be known, and
    // the operator with session 102 has to be in the pool, before the end event can take the
    // presence 3 from there.
    fixture.send("StartOperatorConsoleStateLoadingEvent", argsString({"102", "Owner", "0", "seg", "1"}));
    fixture.send("ServerCompanyStateChangedEvent",
                 argsString(QStringList{"1", "9"} + longOperator("12", "102", "Bob", "3")));
    const QStringList events = fixture.send("EndOperatorConsoleStateLoadingEvent", QString());
    QCOMPARE(events, (QStringList{"IsOperatorConsoleStateLoadedUpdatedModelEvent", "MyOperatorPresenceStatusChangedModelEvent"}));
    QVERIFY(fixture.model.isOperatorConsoleStateLoaded());
    QCOMPARE(fixture.model.myPresenceStatus().value(), 3);
    // A second end event changes nothing and emits nothing; it only leaves the critical line
    // checked below.
    QCOMPARE(fixture.send("EndOperatorConsoleStateLoadingEvent", QString()), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{"critical Operator console state is already loaded"});
}

void TestOperatorEvents::presenceStatus()
{
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send("PresenceStatusChangedEvent", "3"), QStringList{"MyOperatorPresenceStatusChangedModelEvent"});
    QCOMPARE(fixture.model.myPresenceStatus().value(), 3);
    // The same status again is no change, so no model event may follow.
    QCOMPARE(fixture.send("PresenceStatusChangedEvent", "3"), QStringList());
    QCOMPARE(fixture.send("PresenceStatusChangedEvent", "away"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine({"away"})});
    // A number that is no known status is not an argument error like "away": it falls back to 1,
    // and since the status was 3 until now, that counts as a change.
    QCOMPARE(fixture.send("PresenceStatusChangedEvent", "9"), QStringList{"MyOperatorPresenceStatusChangedModelEvent"});
    QCOMPARE(fixture.model.myPresenceStatus().value(), 1);
}

void TestOperatorEvents::permissions_data()
{
    QTest::addColumn<QStringList>("pairs");
    // Flags in setter order: auto-accept, block, monitor, operator, department,
    // company canned responses, delete, edit; then the supervise text.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("superviseChats");
    QTest::addColumn<bool>("monitoredRoomKept");
    // The presence of the name grants the permission, so even "false" and "0" switch it on. Block
    // and monitor are the second and third flag, hence 01100000.
    QTest::newRow("value of a flag is not looked at")
        << QStringList{"monitor-chats", "false", "block-visitors", "0"} << "01100000"
        << "" << true;
    // Owners are found with a comma between them here and with spaces in the next row. The names
    // of the permissions themselves are case-sensitive, as a later row shows.
    QTest::newRow("canned-response owners, any letter case")
        << QStringList{"update-canned-responses", "Operator,Company"} << "00010100"
        << "" << false;
    QTest::newRow("every permission")
        << QStringList{"auto-accept-chats", "", "block-visitors", "", "monitor-chats", "", "update-canned-responses",
                       "department operator company", "delete-messages", "", "edit-messages", "", "supervise-chats",
                       "all"}
        << "11111111"
        << "all" << true;
    QTest::newRow("unknown and differently cased names ignored")
        << QStringList{"Monitor-Chats", "1", "fly", "1"} << "00000000"
        << "" << false;
    QTest::newRow("repeated name keeps last value")
        << QStringList{"supervise-chats", "a", "supervise-chats", "b"} << "00000000"
        << "b" << false;
}

void TestOperatorEvents::permissions()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, flags);
    QFETCH(QString, superviseChats);
    QFETCH(bool, monitoredRoomKept);
    EventHandlerFixture fixture;
    // The sixth argument makes room 5 a monitored room; room 6 has none. Both must exist before
    // the permissions arrive, because the test is about what the new permissions do to rooms
    // already open.
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg", "monitor"}));
    fixture.send("StartRoomStateLoadingEvent", argsString({"6", "Room", "info", "regular", "seg"}));
    fixture.send("OperatorPermissionsEvent", argsString(QStringList{QString::number(pairs.size() / 2)} + pairs));
    QCOMPARE(fixture.takeLog(), QStringList());
    const MyOperatorPermissions* p = fixture.model.myOperatorPermissions();
    const QList<bool> actual{p->canAutoAcceptChats(),
                             p->canBlockVisitors(),
                             p->canMonitorChats(),
                             p->canUpdateOperatorCannedResponses(),
                             p->canUpdateDepartmentCannedResponses(),
                             p->canUpdateCompanyCannedResponses(),
                             p->canDeleteMessages(),
                             p->canEditMessages()};
    QString actualFlags;
    for (bool flag : actual) {
        actualFlags += flag ? '1' : '0';
    }
    QCOMPARE(actualFlags, flags);
    QCOMPARE(p->superviseChats(), superviseChats);
    // Room 5 survives only in the rows that grant monitor-chats, while the ordinary room 6 must
    // survive in all of them.
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5) != nullptr, monitoredRoomKept);
    QVERIFY(fixture.model.roomPool()->roomByRoomId(6));
}

void TestOperatorEvents::permissionsResetKeepsMonitoredRooms_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<bool>("monitoredRoomKept");
    QTest::newRow("count zero") << "0" << true;
    QTest::newRow("count not a number") << "x" << true;
    // Two pairs are announced and the second name is absent: not even the complete first pair is
    // applied, so monitor-chats ends up off.
    QTest::newRow("name missing") << "2 monitor-chats 1" << true;
    // Here only the value of the last pair is absent. As values of flags are not looked at, both
    // permissions are granted.
    QTest::newRow("last value missing") << "2 block-visitors 1 monitor-chats" << true;
    // Unlike zero or text that is no number, a negative count does remove the monitored room.
    QTest::newRow("negative count applies nothing") << "-1" << false;
}

void TestOperatorEvents::permissionsResetKeepsMonitoredRooms()
{
    QFETCH(QString, argsString);
    QFETCH(bool, monitoredRoomKept);
    EventHandlerFixture fixture;
    // Both permissions are granted first, so that a flag found off later was really reset by the
    // second event.
    fixture.send("OperatorPermissionsEvent", "2 monitor-chats 1 edit-messages 1");
    // The fetched variable argsString hides the function of that name, so the function needs the
    // leading "::".
    fixture.send("StartRoomStateLoadingEvent", ::argsString({"5", "Room", "info", "regular", "seg", "monitor"}));
    QVERIFY(fixture.send("OperatorPermissionsEvent", argsString).contains("MyOperatorPermissionsChangedModelEvent"));
    // None of these counts or cut lists is reported in the log, unlike cut lists of operators.
    QCOMPARE(fixture.takeLog(), QStringList());
    const MyOperatorPermissions* p = fixture.model.myOperatorPermissions();
    // Among the rows only the one with the missing last value ends in "monitor-chats", and it is
    // the only one that leaves any flag on.
    const bool lastValueMissing = argsString.endsWith("monitor-chats");
    QCOMPARE(p->canMonitorChats(), lastValueMissing);
    QCOMPARE(p->canBlockVisitors(), lastValueMissing);
    QVERIFY(!p->canEditMessages());
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5) != nullptr, monitoredRoomKept);
}

void TestOperatorEvents::billingMessages()
{
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send("OperatorBillingMessageEvent", argsString({"Pay now", "default"})),
             QStringList{"BillingMessagesChangedModelEvent"});
    fixture.send("OperatorBillingMessageEvent", argsString({"Custom note", "custom"}));
    // There is one message for each type: this one replaces "Pay now" and leaves the custom one
    // alone.
    fixture.send("OperatorBillingMessageEvent", argsString({"Pay today", "default"}));
    // Inside the class the plain name billingMessages finds the test slot, so the helper has to be
    // called with its namespace.
    QCOMPARE(tst_operator_events_cpp::billingMessages(fixture.model), QStringLiteral("custom=Custom note, default=Pay today"));
    // An empty text removes the message of that type instead of storing an empty one.
    fixture.send("OperatorBillingMessageEvent", argsString({"", "default"}));
    QCOMPARE(tst_operator_events_cpp::billingMessages(fixture.model), QStringLiteral("custom=Custom note"));
    QCOMPARE(fixture.takeLog(), QStringList());

    // An unknown type and a missing type are logged differently, yet neither may touch the stored
    // messages.
    QCOMPARE(fixture.send("OperatorBillingMessageEvent", argsString({"x", "urgent"})), QStringList());
    QCOMPARE(fixture.send("OperatorBillingMessageEvent", argsString({"x"})), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{"critical Unexpected name: \"urgent\"", invalidArgsLine({"x"})}));
    QCOMPARE(tst_operator_events_cpp::billingMessages(fixture.model), QStringLiteral("custom=Custom note"));
}

void TestOperatorEvents::forcedLogoutAndErrors()
{
    EventHandlerFixture fixture;
    // The argument plays no part; what counts is the single logout call seen by the fixture's
    // network object.
    QCOMPARE(fixture.send("OperatorForceLogoutEvent", "ignored"), QStringList());
    QCOMPARE(fixture.network.logoutCount, 1);
    fixture.send("ControllerError", "a b");
    fixture.send("OperatorLoginError", argsString({"Wrong password"}));
    fixture.send("PlaySoundEvent", "ring");
    // Three events were sent since the log was last empty, but only the controller error may leave
    // a line.
    QCOMPARE(fixture.takeLog(), QStringList{"critical Controller error. Args= \"Args[a, b]\""});
}

OC_TEST_MAIN(TestOperatorEvents)
#include "tst_OperatorEvents.moc"
