/*
 * Checks the server events about talkers, visitors, visitor-to-room relations and blocked
 * addresses by sending them through EventHandlerFixture and comparing emitted model events, log
 * lines and the resulting pools. Helpers build the argument lists, so a test can change or cut one
 * string at a known position. Many tests first bring the model into a needed state: loadConsole
 * makes the own operator known, a room must be started before talkers can be set, and visitor
 * monitoring must be on for visitors without a room to be kept. Several tests then send a cut list
 * to show that the earlier state survives it. CountingHeaderParser replaces the program's header
 * parser where the number of parses matters.
 */
#include "ArgsStrings.h"
#include "EventHandlerFixture.h"

#include "chat_server_event_handler/impl/VisitorHeaderParser.h"
#include "model_core/AccessRestrictionsPool.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"
#include "model_core/model_entities/DisplayEvent.h"
#include "model_core/model_entities/Visitor.h"
#include "model_core/model_events/VisitorModelEvents.h"

#include "OcTest.h"
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using chat_server_event_handler_impl::VisitorHeaderParser;

namespace tst_talker_and_visitor_events_cpp {

// Summaries that name what was parsed, with a count of the parses.
class CountingHeaderParser : public VisitorHeaderParser
{
public:
    // Registers itself as the parser in use for as long as it lives. Tests create it before the
    // fixture, so it is there for the first event and is destroyed after the fixture.
    CountingHeaderParser() { setInstance(this); }
    // Takes the registration back, so no pointer to a destroyed parser remains and the later
    // programParser tests get the program's own parser.
    ~CountingHeaderParser() override { setInstance(nullptr); }

    // The summary repeats its input, so a test can tell from a visitor which text was parsed last
    // and not only how often parsing happened.
    Visitor::UserAgentSummary userAgentSummary(const QString& userAgent) const override
    {
        ++userAgentParses;
        return Visitor::UserAgentSummary("browser of " + userAgent, QImage(), "system of " + userAgent, QImage());
    }

    Visitor::IconTextSummary referrerSummary(const QString& referrer) const override
    {
        ++referrerParses;
        return Visitor::IconTextSummary("source of " + referrer, QImage(), "text of " + referrer);
    }

    // The counters are mutable because the overridden methods that raise them are const.
    mutable int userAgentParses = 0;
    mutable int referrerParses = 0;
};

// A visitor with one page (or the given page list) on the wire.
QStringList visitorArgs(const QString& visitorId, const QString& userAgent, const QString& referrer,
                        const QStringList& pages = {"1", "0", "http://site.example/", "10", "20"})
{
    return QStringList{visitorId, "1", "sess", userAgent, "10.0.0.1", "host", referrer, "0"} + pages
        + QStringList{"DE", "BE", "Berlin", "52.5", "13.4", "10115", "60", "0", "Isp", "isp.example", "5"};
}

// Serves as the session of the console's own operator and of the single operator in the list, so a
// talker with this session counts as an operator and not as a visitor.
const QString operatorSessionId = QStringLiteral("100");

// A loaded console whose operator list holds the operator with session 100.
void loadConsole(EventHandlerFixture& fixture)
{
    fixture.send("StartOperatorConsoleStateLoadingEvent", argsString({operatorSessionId, "Owner", "0", "seg", "1"}));
    fixture.send("ServerCompanyStateChangedEvent",
                 argsString({"1", "9", "1", operatorSessionId, "op", "Oper", "Op Full", "op@x", "", "1", "1"}));
    fixture.send("EndOperatorConsoleStateLoadingEvent", QString());
    fixture.takeLog();
}

// Turns pairs of session and nick name into the wire form of three strings per talker: room 5 with
// {"200", "Anna"} gives 5, 1, 200, Anna, 0. The count is half the size of the list, so sessions
// and names must come in pairs.
QString talkerArgs(const QString& roomId, const QStringList& sessionsAndNicks)
{
    QStringList args{roomId, QString::number(sessionsAndNicks.size() / 2)};
    for (int i = 0; i + 1 < sessionsAndNicks.size(); i += 2) {
        args << sessionsAndNicks.at(i) << sessionsAndNicks.at(i + 1) << "0";
    }
    return argsString(args);
}

} // namespace tst_talker_and_visitor_events_cpp

class TestTalkerAndVisitorEvents : public QObject
{
    Q_OBJECT

private slots:
    void callingVisitorIsAnnounced_data();
    void callingVisitorIsAnnounced();
    void talkerUpdateClearsTyping();
    void talkerListCutShortLeavesRoom();
    void talkersForUnknownRoom();
    void callTakenByOtherOperator();
    void callTakenBeforeTalkersOrForUnknownRoom();

    void visitorPoolLoading();
    void headersAreParsedOnlyWhenNewOrChanged();
    void droppedUpdatesParseNoHeaders();
    void droppedUpdatesAreCheckedAsAnyOther_data();
    void droppedUpdatesAreCheckedAsAnyOther();
    void programParserFillsBrowserAndSystem();
    void programParserFillsReferrerSource();
    void visitorUpdateCutInPagesLeavesPool();
    void navigations();
    void caughtVisitors();
    void parentBrowserPresenceChangesNothing();
    void blockedIpAddresses();
};

void TestTalkerAndVisitorEvents::callingVisitorIsAnnounced_data()
{
    using namespace tst_talker_and_visitor_events_cpp;
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("talkers");
    QTest::addColumn<bool>("announced");
    QTest::newRow("visitor alone, loaded") << true << "visitor-calling" << QStringList{"200", "Anna"} << true;
    // In this row loadConsole is not called at all, so the console never counts as loaded. The
    // talkers are stored all the same, only the announcement is left out.
    QTest::newRow("before the end of loading") << false << "visitor-calling" << QStringList{"200", "Anna"} << false;
    // An operator among the talkers means the call is already being answered, so nothing is
    // announced.
    QTest::newRow("visitor and operator") << true << "visitor-calling"
                                          << QStringList{"200", "Anna", operatorSessionId, "Oper"} << false;
    QTest::newRow("regular room") << true << "regular" << QStringList{"200", "Anna"} << false;
    QTest::newRow("operator alone") << true << "visitor-calling" << QStringList{operatorSessionId, "Oper"} << false;
}

void TestTalkerAndVisitorEvents::callingVisitorIsAnnounced()
{
    using namespace tst_talker_and_visitor_events_cpp;
    QFETCH(bool, loaded);
    QFETCH(QString, status);
    QFETCH(QStringList, talkers);
    QFETCH(bool, announced);
    EventHandlerFixture fixture;
    if (loaded) {
        loadConsole(fixture);
    }
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", status, "seg"}));
    // Loading may already have added display events, so the test compares the growth of the list
    // and not its size.
    const int displayEventsBefore = int(fixture.model.displayEventList()->displayEvents().size());
    const QStringList events = fixture.send("NumberOfTalkersChangedEvent", talkerArgs("5", talkers));
    QVERIFY(events.contains("TalkersUpdatedModelEvent"));
    QCOMPARE(events.contains("DisplayEventListUpdatedModelEvent"), announced);
    const QList<DisplayEvent>& displayEvents = fixture.model.displayEventList()->displayEvents();
    QCOMPARE(int(displayEvents.size()), displayEventsBefore + (announced ? 1 : 0));
    if (announced) {
        QCOMPARE(displayEvents.last().text(), QStringLiteral("Visitor Anna is calling..."));
        QCOMPARE(displayEvents.last().severity().value(), 1);
    }
    // Announced or not, the room must hold the full list of talkers.
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->talkers().size(), talkers.size() / 2);
}

void TestTalkerAndVisitorEvents::talkerUpdateClearsTyping()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg"}));
    fixture.send("NumberOfTalkersChangedEvent", talkerArgs("5", {"200", "Anna"}));
    fixture.send("TypingStatusChangedEvent", argsString({"5", "Anna"}));
    // The talker list is the same as before, yet it still ends the typing state.
    const QStringList events = fixture.send("NumberOfTalkersChangedEvent", talkerArgs("5", {"200", "Anna"}));
    // Looks only at the part of the list that starts with the talkers event, to see that the
    // typing event follows it.
    QCOMPARE(events.mid(events.indexOf("TalkersUpdatedModelEvent")).contains("TypingNickNamesUpdatedModelEvent"), true);
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->typingNickNames(), QString());
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestTalkerAndVisitorEvents::talkerListCutShortLeavesRoom()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg"}));
    fixture.send("NumberOfTalkersChangedEvent", talkerArgs("5", {"200", "Anna"}));
    fixture.send("TypingStatusChangedEvent", argsString({"5", "Anna"}));
    fixture.takeLog();
    // Two talkers are announced and the second breaks off after its session. Bob is complete, but
    // must not get into the room.
    const QStringList args{"5", "2", "300", "Bob", "0", "301"};
    QCOMPARE(fixture.send("NumberOfTalkersChangedEvent", argsString(args)), QStringList());
    QCOMPARE(fixture.takeLog().last(), invalidArgsLine(args));
    Room* pRoom = fixture.model.roomPool()->roomByRoomId(5);
    // A talker list is applied whole or not at all: Anna is still the only talker, and her typing
    // state is not cleared either. The operator list behaves differently and keeps what was read
    // before the cut.
    QCOMPARE(pRoom->talkers().size(), 1);
    QCOMPARE(pRoom->talkers().first().nickName(), QStringLiteral("Anna"));
    QCOMPARE(pRoom->typingNickNames(), QStringLiteral("Anna"));
}

void TestTalkerAndVisitorEvents::talkersForUnknownRoom()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    // No room is created for the unknown id; the handler logs a warning and emits nothing.
    QCOMPARE(fixture.send("NumberOfTalkersChangedEvent", talkerArgs("9", {"200", "Anna"})), QStringList());
    QCOMPARE(fixture.takeLog(),
             QStringList{"warning CpsRoom not found by roomId= 9 . Probably this room has been already accepted by "
                         "other operator and removed from room pool."});
}

void TestTalkerAndVisitorEvents::callTakenByOtherOperator()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    loadConsole(fixture);
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "visitor-calling", "seg"}));
    fixture.send("NumberOfTalkersChangedEvent", talkerArgs("5", {"200", "Anna"}));
    const QStringList events = fixture.send("VisitorCallAcceptedByOtherOperatorEvent", "5");
    // The display event comes before the deletion and names Anna, which the handler can only learn
    // from the talkers of the room it is about to remove.
    QCOMPARE(events, (QStringList{"DisplayEventListUpdatedModelEvent", "RoomDeletedModelEvent"}));
    QCOMPARE(fixture.model.displayEventList()->displayEvents().last().text(),
             QStringLiteral("Visitor call accepted by other operator. Visitor nickname: Anna."));
    QVERIFY(!fixture.model.roomPool()->roomByRoomId(5));
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestTalkerAndVisitorEvents::callTakenBeforeTalkersOrForUnknownRoom()
{
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "visitor-calling", "seg"}));
    // No talker list has arrived for this room. The room is still removed and the message still
    // shown, only without the nickname part.
    QCOMPARE(fixture.send("VisitorCallAcceptedByOtherOperatorEvent", "5"),
             (QStringList{"DisplayEventListUpdatedModelEvent", "RoomDeletedModelEvent"}));
    QCOMPARE(fixture.model.displayEventList()->displayEvents().last().text(),
             QStringLiteral("Visitor call accepted by other operator."));
    // The first event has removed room 5, so the same event now meets an unknown room. That is
    // logged as critical, while a talker list for an unknown room is only a warning.
    QCOMPARE(fixture.send("VisitorCallAcceptedByOtherOperatorEvent", "5"), QStringList());
    QCOMPARE(fixture.takeLog(),
             (QStringList{"warning Talkers not set for room with roomId= 5 . Probably NumberOfTalkersChangedEvent has "
                          "been not received yet from chat server.",
                          "critical Room not found by roomId= 5"}));
}

void TestTalkerAndVisitorEvents::visitorPoolLoading()
{
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send("StartVisitorPoolLoadingEvent", "3"), QStringList{"VisitorPoolLoadingStartedModelEvent"});
    QVERIFY(fixture.model.visitorPool()->isLoading());
    // A count that is no number is refused without an event, even though loading is already under
    // way.
    QCOMPARE(fixture.send("StartVisitorPoolLoadingEvent", "many"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine({"many"})});
    // Three visitors were announced and none was sent; the end event finishes the loading
    // regardless.
    QCOMPARE(fixture.send("EndVisitorPoolLoadingEvent", QString()), QStringList{"VisitorPoolLoadingFinishedModelEvent"});
    QVERIFY(!fixture.model.visitorPool()->isLoading());
}

void TestTalkerAndVisitorEvents::headersAreParsedOnlyWhenNewOrChanged()
{
    using namespace tst_talker_and_visitor_events_cpp;
    CountingHeaderParser parser;
    EventHandlerFixture fixture;
    // The visitor belongs to no room, so without monitoring the pool would drop the update and
    // there would be nothing to compare.
    fixture.model.visitorPool()->setVisitorMonitoringOn();
    QCOMPARE(fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", "UA", "http://ref/"))),
             QStringList{"VisitorPoolUpdatedModelEvent"});
    QCOMPARE(parser.userAgentParses, 1);
    QCOMPARE(parser.referrerParses, 1);

    // Identical headers: the summaries of the stored visitor are used again and neither counter
    // moves.
    fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", "UA", "http://ref/")));
    QCOMPARE(parser.userAgentParses, 1);
    QCOMPARE(parser.referrerParses, 1);

    // Only the referrer differs, so only that one is parsed again. The two headers are compared
    // separately.
    fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", "UA", "http://other/")));
    QCOMPARE(parser.userAgentParses, 1);
    QCOMPARE(parser.referrerParses, 2);

    const Visitor* pVisitor = fixture.model.visitorPool()->visitorByVisitorId(7);
    QVERIFY(pVisitor);
    QCOMPARE(pVisitor->userAgentSummary().browserDisplayText(), QStringLiteral("browser of UA"));
    QCOMPARE(pVisitor->userAgentSummary().osDisplayText(), QStringLiteral("system of UA"));
    // The summary has to follow the new referrer, while the browser and system texts above are
    // still those of the first parse.
    QCOMPARE(pVisitor->referrerSummary().name(), QStringLiteral("source of http://other/"));
    QCOMPARE(pVisitor->referrerSummary().text(), QStringLiteral("text of http://other/"));
    QCOMPARE(fixture.takeLog(), QStringList());
}

// With monitoring off only the visitors of rooms are kept: the updates of
// the others are dropped as before (the warning, the update time moved,
// nothing emitted) without their headers parsed; a visitor of a room is
// parsed and pooled.
void TestTalkerAndVisitorEvents::droppedUpdatesParseNoHeaders()
{
    using namespace tst_talker_and_visitor_events_cpp;
    CountingHeaderParser parser;
    EventHandlerFixture fixture;
    VisitorPool* pPool = fixture.model.visitorPool();
    QVERIFY(!pPool->isVisitorMonitoringOn());
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Room", "info", "regular", "seg"}));
    // One pair of visitor and room: visitor 8 is in room 5. Visitor 7, used next, has no room.
    fixture.send("CaughtVisitorsChangedEvent", "1 8 5");
    fixture.takeLog();

    const qint64 before = pPool->lastUpdateUtcMillis();
    // The referrer differs each time, so a parse could not stay hidden behind a result kept for an
    // equal text.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", "UA", "http://ref/" + QString::number(i)))),
                 QStringList());
    }
    QCOMPARE(parser.userAgentParses, 0);
    QCOMPARE(parser.referrerParses, 0);
    QVERIFY(!pPool->containsVisitor(7));
    // The updates can fall into the same millisecond as the earlier time, so equality is allowed;
    // the second condition makes sure a time was set at all.
    QVERIFY(pPool->lastUpdateUtcMillis() >= before && pPool->lastUpdateUtcMillis() > 0);
    QCOMPARE(fixture.takeLog(),
             QStringList(3, QStringLiteral("warning Visitor without Room update while visitor monitoring is off.")));

    // Monitoring is still off, but visitor 8 has a room, so this update is parsed and stored, and
    // no warning is logged.
    QCOMPARE(fixture.send("VisitorUpdateEvent", argsString(visitorArgs("8", "UA", "http://ref/"))),
             QStringList{"VisitorPoolUpdatedModelEvent"});
    QCOMPARE(parser.userAgentParses, 1);
    QCOMPARE(parser.referrerParses, 1);
    QCOMPARE(pPool->visitorByVisitorId(8)->referrerSummary().name(), QStringLiteral("source of http://ref/"));
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestTalkerAndVisitorEvents::droppedUpdatesAreCheckedAsAnyOther_data()
{
    using namespace tst_talker_and_visitor_events_cpp;
    QTest::addColumn<QStringList>("args");
    const QStringList good = visitorArgs("7", "UA", "http://ref/");
    // Returns a copy with one string replaced, so each row differs from the good list in a single
    // position.
    auto with = [&good](int index, const QString& text) {
        QStringList args = good;
        args[index] = text;
        return args;
    };
    QStringList customFields = good;
    // The count at position 7 becomes 2, and the two name and value pairs go directly behind it,
    // which moves the page list back by four positions.
    customFields.replace(7, "2");
    customFields.insert(8, "k1");
    customFields.insert(9, "v1");
    customFields.insert(10, "k2");
    customFields.insert(11, "v2");
    QTest::newRow("well formed") << good;
    QTest::newRow("with custom fields") << customFields;
    // The page count is 0 and no page follows, so the list has 20 strings instead of 24 and is
    // still well formed.
    QTest::newRow("without pages") << visitorArgs("7", "UA", "http://ref/", {"0"});
    QTest::newRow("empty texts") << visitorArgs("7", "", "");
    // Position 4 is the last one left, so even the referrer is missing.
    QTest::newRow("cut in the fields") << good.mid(0, 5);
    // Keeps positions 0 to 10: the page has its address but not its two times.
    QTest::newRow("cut in the pages") << good.mid(0, 11);
    QTest::newRow("cut before the created time") << good.mid(0, good.size() - 1);
    QTest::newRow("presence not a number") << with(1, "online");
    QTest::newRow("more custom fields than arguments") << with(7, "50");
    QTest::newRow("custom field count not a number") << with(7, "some");
    QTest::newRow("page time not a number") << with(11, "later");
    QTest::newRow("latitude not a number") << with(16, "north");
    // A day has 1440 minutes, so 2000 is a valid number but no possible offset.
    QTest::newRow("time zone beyond a day") << with(19, "2000");
    QTest::newRow("created time not a number") << with(good.size() - 1, "now");
}

// An update the pool drops is read without its texts: whatever is wrong with
// it is logged exactly as for an update the pool takes.
void TestTalkerAndVisitorEvents::droppedUpdatesAreCheckedAsAnyOther()
{
    using namespace tst_talker_and_visitor_events_cpp;
    QFETCH(QStringList, args);
    EventHandlerFixture taken;
    taken.model.visitorPool()->setVisitorMonitoringOn();
    taken.send("VisitorUpdateEvent", argsString(args));
    // Only critical lines are kept for the comparison, as these tell what was wrong with the
    // arguments.
    const QStringList takenCritical = taken.takeLog().filter(QRegularExpression("^critical "));

    EventHandlerFixture dropping;
    QCOMPARE(dropping.send("VisitorUpdateEvent", argsString(args)), QStringList());
    QStringList droppedLog = dropping.takeLog();
    // A well-formed update gets as far as the pool and is dropped there with one warning; a
    // malformed one is refused earlier and must not cause it. removeAll also takes the warning out
    // of the log, so the comparison below sees only the remaining lines.
    QCOMPARE(droppedLog.removeAll(QStringLiteral("warning Visitor without Room update while visitor monitoring is off.")),
             takenCritical.isEmpty() ? 1 : 0);
    QCOMPARE(droppedLog, takenCritical);
    QVERIFY(!dropping.model.visitorPool()->containsVisitor(7));
}

void TestTalkerAndVisitorEvents::programParserFillsBrowserAndSystem()
{
    using namespace tst_talker_and_visitor_events_cpp;
    // No CountingHeaderParser here: the program's own parser has to produce the texts and icons.
    EventHandlerFixture fixture;
    fixture.model.visitorPool()->setVisitorMonitoringOn();
    const QString userAgent =
        "Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:109.0) Gecko/20100101 Firefox/115.0";
    fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", userAgent, "http://ref/")));

    const Visitor* pVisitor = fixture.model.visitorPool()->visitorByVisitorId(7);
    QVERIFY(pVisitor);
    const Visitor::UserAgentSummary& summary = pVisitor->userAgentSummary();
    QVERIFY(!summary.isNull());
    QCOMPARE(summary.browserDisplayText(), QStringLiteral("Firefox (115.0)"));
    // The system name comes from "Ubuntu" and the architecture from "x86_64" in the same text.
    QCOMPARE(summary.osDisplayText(), QStringLiteral("Ubuntu (x64)"));
    QVERIFY(!summary.browserIcon().isNull());
    QVERIFY(!summary.osIcon().isNull());
    // "http://ref/" is no source the referrer parser knows.
    QCOMPARE(pVisitor->referrerSummary().name(), QString());

    // Another visitor with the same text has the same summary, icons shared.
    const qint64 browserIcon = summary.browserIcon().cacheKey();
    fixture.send("VisitorUpdateEvent", argsString(visitorArgs("9", userAgent, "http://ref/")));
    const Visitor* pOther = fixture.model.visitorPool()->visitorByVisitorId(9);
    QVERIFY(pOther);
    QCOMPARE(pOther->userAgentSummary().browserDisplayText(), QStringLiteral("Firefox (115.0)"));
    QCOMPARE(pOther->userAgentSummary().osDisplayText(), QStringLiteral("Ubuntu (x64)"));
    QCOMPARE(pOther->userAgentSummary().browserIcon().cacheKey(), browserIcon);
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestTalkerAndVisitorEvents::programParserFillsReferrerSource()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    fixture.model.visitorPool()->setVisitorMonitoringOn();
    fixture.send("VisitorUpdateEvent",
                 argsString(visitorArgs("8", "agent", "http://www.google.com/search?q=Red%20Shoes")));

    const Visitor* pVisitor = fixture.model.visitorPool()->visitorByVisitorId(8);
    QVERIFY(pVisitor);
    const Visitor::IconTextSummary& summary = pVisitor->referrerSummary();
    QCOMPARE(summary.name(), QStringLiteral("Google"));
    // The search words are taken from the q parameter, with %20 decoded to a space and the letters
    // in lower case.
    QCOMPARE(summary.text(), QStringLiteral("red shoes"));
    QVERIFY(!summary.icon().isNull());
    QCOMPARE(fixture.takeLog(), QStringList());
}

void TestTalkerAndVisitorEvents::visitorUpdateCutInPagesLeavesPool()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    fixture.model.visitorPool()->setVisitorMonitoringOn();
    // Ends after the address of the only page. Nothing of the visitor may be stored, although the
    // fields before the pages were complete.
    const QStringList args = visitorArgs("7", "UA", "ref").mid(0, 11);
    QCOMPARE(fixture.send("VisitorUpdateEvent", argsString(args)), QStringList());
    QVERIFY(!fixture.model.visitorPool()->visitorByVisitorId(7));
    QCOMPARE(fixture.takeLog().last(), invalidArgsLine(args));
}

void TestTalkerAndVisitorEvents::navigations()
{
    using namespace tst_talker_and_visitor_events_cpp;
    EventHandlerFixture fixture;
    fixture.model.visitorPool()->setVisitorMonitoringOn();
    // A visitor the pool does not hold is the pool's business: it drops it.
    QCOMPARE(fixture.send("VisitorNavigationsUpdateEvent", argsString({"7", "1", "0", "http://a/", "1", "2"})),
             QStringList());
    fixture.send("VisitorUpdateEvent", argsString(visitorArgs("7", "UA", "ref")));
    // A page takes four strings after the page count. This one is added to the page that came with
    // the visitor update, which makes two.
    QCOMPARE(fixture.send("VisitorNavigationsUpdateEvent", argsString({"7", "1", "1", "http://a/b c", "30", "40"})),
             QStringList{"VisitorPoolUpdatedModelEvent"});
    const Visitor* pVisitor = fixture.model.visitorPool()->visitorByVisitorId(7);
    QCOMPARE(pVisitor->navigations().pages().size(), 2);
    // The space in the address arrives in the model as a plus sign.
    QCOMPARE(pVisitor->navigations().pages().last().location(), QStringLiteral("http://a/b+c"));
    QCOMPARE(fixture.takeLog(), QStringList());

    // Two pages are announced and only one follows. That one is complete, yet it is not added: the
    // pages of a navigation update are applied together or not at all.
    const QStringList cut{"7", "2", "2", "http://a/", "50", "60"};
    QCOMPARE(fixture.send("VisitorNavigationsUpdateEvent", argsString(cut)), QStringList());
    QCOMPARE(fixture.takeLog().last(), invalidArgsLine(cut));
    QCOMPARE(pVisitor->navigations().pages().size(), 2);
}

void TestTalkerAndVisitorEvents::caughtVisitors()
{
    EventHandlerFixture fixture;
    VisitorToRoomRelations* pRelations = fixture.model.visitorToRoomRelations();
    // Three pairs of visitor and room: 7 in 5, 8 in 6, 7 in 9. The last pair for a visitor wins,
    // so visitor 7 ends up in room 9.
    QCOMPARE(fixture.send("CaughtVisitorsChangedEvent", "3 7 5 8 6 7 9"),
             QStringList{"VisitorToRoomRelationUpdatedModelEvent"});
    qint64 roomId = 0;
    QVERIFY(pRelations->roomIdByVisitorId(7, &roomId));
    QCOMPARE(roomId, qint64(9));
    QVERIFY(pRelations->roomIdByVisitorId(8, &roomId));
    QCOMPARE(roomId, qint64(6));

    // The second pair has no room. The first is complete and would move visitor 7 to room 5, but a
    // cut list changes nothing.
    QCOMPARE(fixture.send("CaughtVisitorsChangedEvent", "2 7 5 8"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine({"2", "7", "5", "8"})});
    QVERIFY(pRelations->roomIdByVisitorId(7, &roomId));
    QCOMPARE(roomId, qint64(9));

    QList<QHash<qint64, qint64>> removed;
    // Connected only now, so the list receives nothing from the earlier updates. The name is
    // checked first because the cast to the derived event type is valid for that event only.
    QObject::connect(&fixture.model, &Model::modelEvent, &fixture.model, [&removed](const ModelEvent& event) {
        if (event.type().name() == QLatin1String("VisitorToRoomRelationUpdatedModelEvent")) {
            removed.append(static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event).removedOrChangedRelations());
        }
    });
    // Each list replaces all earlier relations, so a count of 0 clears them.
    QCOMPARE(fixture.send("CaughtVisitorsChangedEvent", "0"), QStringList{"VisitorToRoomRelationUpdatedModelEvent"});
    QCOMPARE(removed.size(), 1);
    // The event reports the old rooms of the removed visitors, as the model no longer holds them
    // afterwards.
    QCOMPARE(removed.first(), (QHash<qint64, qint64>{{7, 9}, {8, 6}}));
    QVERIFY(!pRelations->roomIdByVisitorId(7, &roomId));
}

void TestTalkerAndVisitorEvents::parentBrowserPresenceChangesNothing()
{
    EventHandlerFixture fixture;
    // The event has no effect on the model, but its arguments are still checked, as the second
    // call shows.
    QCOMPARE(fixture.send("ParentBrowserPresenceEvent", "5 1"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList());
    QCOMPARE(fixture.send("ParentBrowserPresenceEvent", "5 yes"), QStringList());
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine({"5", "yes"})});
}

void TestTalkerAndVisitorEvents::blockedIpAddresses()
{
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send("LoadAccessRestrictionsIpAddressesEvent", argsString({"2", "10.0.0.1", "spam", "10.0.0.2", ""})),
             QStringList{"AccessRestrictionsPoolUpdatedModelEvent"});
    // The third address has no description. The two complete pairs before it must not replace the
    // list loaded above.
    const QStringList cut{"3", "10.0.0.3", "a", "10.0.0.4", "b", "10.0.0.5"};
    QCOMPARE(fixture.send("LoadAccessRestrictionsIpAddressesEvent", argsString(cut)), QStringList());
    QCOMPARE(fixture.takeLog().last(), invalidArgsLine(cut));
    const QList<AccessRestrictionsIpAddress*>& ipAddresses = fixture.model.accessRestrictionsPool()->ipAddresses();
    QCOMPARE(ipAddresses.size(), 2);
    QCOMPARE(ipAddresses.at(0)->ipAddress(), QStringLiteral("10.0.0.1"));
    QCOMPARE(ipAddresses.at(0)->description(), QStringLiteral("spam"));
    // An empty description is accepted and does not count as a missing argument. QString
    // comparison treats null and empty as equal, so either passes here.
    QCOMPARE(ipAddresses.at(1)->description(), QString());
}

OC_TEST_MAIN(TestTalkerAndVisitorEvents)
#include "tst_TalkerAndVisitorEvents.moc"
