/*
 * Sends events by name with an argument string through the fixture and checks three results: the
 * model events that send returns, the log lines that takeLog hands over, and the state of the
 * model. The first tests cover the dispatch itself, meaning known names, unknown names and
 * argument strings that cannot be parsed. The later ones follow two events into the model, the
 * start of console loading and the replacement of the canned responses. A rejected event must
 * leave the model as it was, so those tests fill it first and then look for the old content. Both
 * send and takeLog report only what is new since their last call, which lets one test send several
 * events in a row.
 */
#include "ArgsStrings.h"
#include "EventHandlerFixture.h"

#include "model_core/CannedResponsePool.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/CannedResponse.h"

#include "OcTest.h"
#include <QTest>

namespace tst_chat_server_event_dispatch_cpp {

// Closes the log whenever no event object could be made, both for an unknown name and for
// unreadable arguments.
const QString factoryFailed = QStringLiteral("critical m_pChatServerEventFactory->createEvent(..) failed");

// The expected line for an event that got no arguments at all. The variant below has the
// additional blank after the colon.
QString invalid()
{
    return invalidArgsLine({});
}
QString invalidWithBlank()
{
    return invalidArgsLine({}, true);
}

} // namespace tst_chat_server_event_dispatch_cpp

// A new fixture in every test, and in every data row, gives an empty model, so rows cannot affect
// each other.
class TestChatServerEventDispatch : public QObject
{
    Q_OBJECT

private slots:
    void everyEventNameWithoutArguments_data();
    void everyEventNameWithoutArguments();
    void unknownNames_data();
    void unknownNames();
    void argsStringThatDoesNotParseCreatesNoEvent();
    void ldimsIsSilent();

    void startOfConsoleStateResetsModelAndStoresIdentity();
    void startOfConsoleStateRejects_data();
    void startOfConsoleStateRejects();
    void cannedResponseTitles_data();
    void cannedResponseTitles();
    void cannedResponsesReplacePoolInWireOrder();
    void cannedResponsesWithMissingGroupLeavePool();
    void cannedResponsesCountZeroEmptiesPool();
};

// One row for each event name, all sent without arguments. A name missing from the dispatch would
// show up as the two lines for an unknown name instead of the log listed here.
void TestChatServerEventDispatch::everyEventNameWithoutArguments_data()
{
    using namespace tst_chat_server_event_dispatch_cpp;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("modelEvents");
    const QStringList none;
    const QStringList invalidLine{invalid()};
    const QStringList invalidLineWithBlank{invalidWithBlank()};
    // An iterator read logs first, then each reading level above it.
    const QStringList iteratorThenEvent{invalidWithBlank(), invalid()};
    // Three levels report the same failure: the iterator, the list read above it and the event
    // itself. Only the innermost line has the additional blank.
    const QStringList iteratorListThenEvent{invalidWithBlank(), invalid(), invalid()};
    // The event name doubles as the row name, so a failing row says at once which event broke.
    const auto row = [](const char* name, const QStringList& log, const QStringList& modelEvents) {
        QTest::newRow(name) << QString::fromLatin1(name) << log << modelEvents;
    };
    row("StartOperatorConsoleStateLoadingEvent", invalidLine, none);
    row("LoadCannedResponseTitlesAndTextsEvent", invalidLine, none);
    row("ServerCompanyStateChangedEvent", invalidLine, none);
    row("CaughtVisitorsChangedEvent", invalidLine, none);
    // The loaded notification goes out even though no operator matches. The id in the log is 0
    // because no start event has set a session id in this fixture.
    row("EndOperatorConsoleStateLoadingEvent", {"critical Operator not found by m_myOperatorSessionId= 0"},
        {"IsOperatorConsoleStateLoadedUpdatedModelEvent"});
    row("PresenceStatusChangedEvent", invalidLine, none);
    row("StartVisitorPoolLoadingEvent", invalidLine, none);
    row("VisitorUpdateEvent", iteratorListThenEvent, none);
    // Needs no arguments, so an empty string is valid and the model event is sent.
    row("EndVisitorPoolLoadingEvent", none, {"VisitorPoolLoadingFinishedModelEvent"});
    row("VisitorNavigationsUpdateEvent", iteratorThenEvent, none);
    row("PlaySoundEvent", none, none);
    row("StartRoomStateLoadingEvent", invalidLineWithBlank, none);
    row("NumberOfTalkersChangedEvent", iteratorThenEvent, none);
    row("EndRoomStateLoadingEvent", none, none);
    row("MessageCreatedEvent", invalidLine, none);
    row("SyncEvent", invalidLine, none);
    row("TypingStatusChangedEvent", invalidLine, none);
    row("RoomLeftEvent", invalidLineWithBlank, none);
    row("RoomStatusChangedEvent", invalidLine, none);
    row("VisitorCallAcceptedEvent", none, none);
    row("VisitorCallAcceptedByOtherOperatorEvent", invalidLineWithBlank, none);
    row("OperatorLoginError", none, none);
    row("OperatorForceLogoutEvent", none, none);
    row("OperatorBillingMessageEvent", invalidLine, none);
    row("RoomStateChangedEvent", invalidLine, none);
    row("ParentBrowserPresenceEvent", invalidLine, none);
    // The arguments are logged as they are and not validated; an empty list gives "Args[]".
    row("ControllerError", {"critical Controller error. Args= \"Args[]\""}, none);
    row("ldims", none, none);
    row("LoadAccessRestrictionsIpAddressesEvent", iteratorListThenEvent, none);
    // An empty argument list is valid here and still announces a change, without a log line.
    row("OperatorPermissionsEvent", none, {"MyOperatorPermissionsChangedModelEvent"});
    row("MessageDeletedEvent", invalidLine, none);
    row("MonitoredChatClosedEvent", invalidLine, none);
    row("MessageUpdatedEvent", invalidLine, none);
    row("RoomTranslationStateChangedEvent", invalidLine, none);
}

void TestChatServerEventDispatch::everyEventNameWithoutArguments()
{
    QFETCH(QString, name);
    QFETCH(QStringList, log);
    QFETCH(QStringList, modelEvents);
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send(name, QString()), modelEvents);
    QCOMPARE(fixture.takeLog(), log);
    // Logout is checked in every row, so an event that wrongly triggers it is noticed too. The
    // expected count is 1 for the forced logout and 0 for the rest.
    QCOMPARE(fixture.network.logoutCount, name == QLatin1String("OperatorForceLogoutEvent") ? 1 : 0);
}

// Names must match exactly: a different case, a trailing blank or an empty name is not corrected.
void TestChatServerEventDispatch::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower-case first letter") << "startOperatorConsoleStateLoadingEvent";
    QTest::newRow("trailing blank") << "VisitorUpdateEvent ";
    QTest::newRow("empty") << "";
}

void TestChatServerEventDispatch::unknownNames()
{
    using namespace tst_chat_server_event_dispatch_cpp;
    QFETCH(QString, name);
    EventHandlerFixture fixture;
    // The arguments "1 2" parse well, so the name is the only reason for the failure.
    QCOMPARE(fixture.send(name, "1 2"), QStringList());
    QCOMPARE(fixture.takeLog(),
             (QStringList{QStringLiteral("critical Unexpected chatServerEventName: \"%1\"").arg(name), factoryFailed}));
}

void TestChatServerEventDispatch::argsStringThatDoesNotParseCreatesNoEvent()
{
    using namespace tst_chat_server_event_dispatch_cpp;
    EventHandlerFixture fixture;
    // An unknown and a known name give the same three lines. As no line about an unexpected name
    // appears for NoSuchEvent, the arguments must be parsed before the name is looked up.
    for (const QString& name : {QStringLiteral("NoSuchEvent"), QStringLiteral("ControllerError")}) {
        QCOMPARE(fixture.send(name, "1 .5"), QStringList());
        const QStringList log = fixture.takeLog();
        // The argument parser's own line comes first.
        QCOMPARE(log.size(), 3);
        // Only the beginning is compared, because the parser adds more text after the colon.
        QVERIFY(log.at(0).startsWith("critical Missing trailing dot in length prefix of commandString:"));
        QCOMPARE(log.mid(1), (QStringList{"critical Invalid argsString= \"1 .5\"", factoryFailed}));
    }
}

void TestChatServerEventDispatch::ldimsIsSilent()
{
    EventHandlerFixture fixture;
    // Blanks and an empty text among the arguments are accepted as well; the event leaves no trace
    // in the log or the model.
    QCOMPARE(fixture.send("ldims", argsString({"a", "b c", ""})), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestChatServerEventDispatch::startOfConsoleStateResetsModelAndStoresIdentity()
{
    EventHandlerFixture fixture;
    // Puts a room into the model so that the reset has something to remove.
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg5"}));
    // The values are the session id, the owner name, a numeric flag, the file transfer segment and
    // the author id. The flag 2 shows that numbers other than 0 and 1 are accepted.
    const QStringList events = fixture.send("StartOperatorConsoleStateLoadingEvent", argsString({"77", "Owner Name", "2", "up/load", "99"}));
    QCOMPARE(fixture.takeLog(), QStringList());
    // The events are searched and not compared as a whole, since this test does not fix which
    // others the reset sends or in what order.
    QVERIFY(events.contains("RoomDeletedModelEvent"));
    QVERIFY(events.contains("CannedResponsePoolUpdatedModelEvent"));
    QVERIFY(fixture.model.roomPool()->rooms().isEmpty());
    QCOMPARE(fixture.model.myOperatorSessionId(), qint64(77));
    QCOMPARE(fixture.model.myMessageAuthorId(), qint64(99));
    QCOMPARE(fixture.model.cannedResponseOwnerName(), QStringLiteral("Owner Name"));
    QCOMPARE(fixture.model.fileTransferSegment(), QStringLiteral("up/load"));
    // The start event only opens the loading phase, so the console does not count as loaded yet.
    QVERIFY(!fixture.model.isOperatorConsoleStateLoaded());
}

// Five values are needed, and the first and third have to be numbers. Each row breaks one of these
// rules.
void TestChatServerEventDispatch::startOfConsoleStateRejects_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("four arguments") << QStringList{"77", "Owner", "1", "seg"};
    QTest::newRow("flag not a number") << QStringList{"77", "Owner", "yes", "seg", "99"};
    QTest::newRow("session id not a number") << QStringList{"x", "Owner", "1", "seg", "99"};
}

void TestChatServerEventDispatch::startOfConsoleStateRejects()
{
    QFETCH(QStringList, args);
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg5"}));
    fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString({"1", "c1", "1", "Title", "Text"}));
    // Discards what the two preparing events logged, so the comparison below sees the rejected
    // event alone.
    fixture.takeLog();
    QCOMPARE(fixture.send("StartOperatorConsoleStateLoadingEvent", argsString(args)), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine(args)});
    // The room and the canned response are still there, so the arguments are checked before the
    // reset starts. Resetting first would empty the model on bad input.
    QCOMPARE(fixture.model.roomPool()->rooms().size(), 1);
    QCOMPARE(fixture.model.cannedResponsePool()->cannedResponses().size(), 1);
}

// A path exists only if the very first character is a left bracket and a right bracket follows. It
// ends at the first right bracket: "[a]b]c" gives path "a" and title "b]c". In all other cases the
// path is empty and the whole text is the title.
void TestChatServerEventDispatch::cannedResponseTitles_data()
{
    QTest::addColumn<QString>("titleWithPath");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("path and title") << "[Greetings]Hello"
                                    << "Greetings"
                                    << "Hello";
    QTest::newRow("path only") << "[Greetings]"
                               << "Greetings"
                               << "";
    QTest::newRow("empty path") << "[]Hello"
                                << ""
                                << "Hello";
    QTest::newRow("first right bracket counts") << "[a]b]c"
                                                << "a"
                                                << "b]c";
    QTest::newRow("no right bracket") << "[Greetings Hello"
                                      << ""
                                      << "[Greetings Hello";
    QTest::newRow("no leading left bracket") << "Hello]"
                                             << ""
                                             << "Hello]";
    // The leading blank hides the bracket, so no path is found, and the blanks stay in the title.
    QTest::newRow("nothing trimmed") << " [x] y "
                                     << ""
                                     << " [x] y ";
}

void TestChatServerEventDispatch::cannedResponseTitles()
{
    QFETCH(QString, titleWithPath);
    QFETCH(QString, path);
    QFETCH(QString, title);
    EventHandlerFixture fixture;
    // One group of four: id, owner type, title with path, text. The blanks in the id and around
    // the text must arrive unchanged.
    fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString({"1", "id 1", "2", titleWithPath, " text "}));
    QCOMPARE(fixture.takeLog(), QStringList());
    const QList<CannedResponse>& responses = fixture.model.cannedResponsePool()->cannedResponses();
    QCOMPARE(responses.size(), 1);
    QCOMPARE(responses.first().cannedResponseId(), QStringLiteral("id 1"));
    QCOMPARE(responses.first().ownerType().value(), 2);
    QCOMPARE(responses.first().path(), path);
    QCOMPARE(responses.first().title(), title);
    QCOMPARE(responses.first().text(), QStringLiteral(" text "));
}

void TestChatServerEventDispatch::cannedResponsesReplacePoolInWireOrder()
{
    EventHandlerFixture fixture;
    fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString({"1", "old", "1", "Old", "Old text"}));
    // Three groups in the order b, a, c, which is neither sorted nor sorted by owner type, so
    // keeping the wire order is visible. The surplus "extra" is ignored.
    const QStringList events = fixture.send(
        "LoadCannedResponseTitlesAndTextsEvent",
        argsString({"3", "b", "3", "B", "tb", "a", "7", "A", "ta", "c", "1", "C", "tc", "extra"}));
    // One event for the whole replacement, not one for each response.
    QCOMPARE(events, QStringList{"CannedResponsePoolUpdatedModelEvent"});
    QCOMPARE(fixture.takeLog(), QStringList{"critical Unexpected intValue: 7"});
    const QList<CannedResponse>& responses = fixture.model.cannedResponsePool()->cannedResponses();
    QCOMPARE(responses.size(), 3);
    QCOMPARE(responses.at(0).cannedResponseId(), QStringLiteral("b"));
    QCOMPARE(responses.at(0).ownerType().value(), 3);
    QCOMPARE(responses.at(1).cannedResponseId(), QStringLiteral("a"));
    // Owner type 7 is unknown: it is logged and replaced by 1, and the response is kept.
    QCOMPARE(responses.at(1).ownerType().value(), 1);
    QCOMPARE(responses.at(2).cannedResponseId(), QStringLiteral("c"));
}

void TestChatServerEventDispatch::cannedResponsesWithMissingGroupLeavePool()
{
    EventHandlerFixture fixture;
    fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString({"1", "old", "1", "Old", "Old text"}));
    // The count promises three groups, that is twelve values, but only eight follow.
    const QStringList args{"3", "a", "1", "A", "ta", "b", "1", "B", "tb"};
    QCOMPARE(fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString(args)), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine(args)});
    // Neither complete group is taken over. The pool is replaced only after every announced group
    // has been read, so "old" is still its single entry.
    QCOMPARE(fixture.model.cannedResponsePool()->cannedResponses().size(), 1);
    QCOMPARE(fixture.model.cannedResponsePool()->cannedResponses().first().cannedResponseId(), QStringLiteral("old"));
}

// A count of zero is a valid order to empty the pool, unlike a missing count, and listeners are
// told about it.
void TestChatServerEventDispatch::cannedResponsesCountZeroEmptiesPool()
{
    EventHandlerFixture fixture;
    fixture.send("LoadCannedResponseTitlesAndTextsEvent", argsString({"1", "old", "1", "Old", "Old text"}));
    QCOMPARE(fixture.send("LoadCannedResponseTitlesAndTextsEvent", "0"),
             QStringList{"CannedResponsePoolUpdatedModelEvent"});
    QVERIFY(fixture.model.cannedResponsePool()->cannedResponses().isEmpty());
}

OC_TEST_MAIN(TestChatServerEventDispatch)
#include "tst_ChatServerEventDispatch.moc"
