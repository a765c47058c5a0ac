/*
 * Runs message and room events through the fixture and checks the stored rooms and messages, the
 * model events and the log. Nearly every test first starts room 5, because messages, typing names
 * and translation settings are kept in a room and events for an unknown room change nothing. The
 * room tests follow its life from start through loading and state changes to removal, with talker
 * and monitor rooms obeying different rules. Several tests send a few bad events in a row and read
 * the log once at the end, so the expected lines stand in the order of sending.
 */
#include "ArgsStrings.h"
#include "EventHandlerFixture.h"

#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/RoomTranslationLanguageCodeRegistry.h"
#include "model_core/model_entities/TextMessage.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>

namespace tst_message_and_room_events_cpp {

// The fourteen values of a created message, message id before room id. The blanks around the
// nickname and the type, and the entities in the translated text, are there to be removed by the
// decoding. The ninth and tenth values, "any thing" and the empty text, do not appear in the
// stored message.
QStringList messageArgs(const QString& textMessageId, const QString& roomId, const QString& text = "hello")
{
    return {textMessageId, roomId, "1000", "31", " Nick ", "5", text, " visitor ", "any thing", "",
            "41", "0", "&lt;t&gt;", "1"};
}

// Gives five values without a relation type and six with one. The number matters, since a room
// started with five values becomes a talker room. Name and segment contain the room id, so "5"
// yields "Room 5" and "seg5".
QString startRoomArgs(const QString& roomId, const QString& relationType = QString())
{
    QStringList args{roomId, "Room " + roomId, "info", "regular", "seg" + roomId};
    if (!relationType.isEmpty()) {
        args.append(relationType);
    }
    return argsString(args);
}

} // namespace tst_message_and_room_events_cpp

// Each test, and each data row, starts with its own fixture and thus without rooms. The language
// code registry is the exception: it is reached through instance() and not through the fixture.
class TestMessageAndRoomEvents : public QObject
{
    Q_OBJECT

private slots:
    void createdMessageIsDecodedAndStored();
    void createdMessageRejects_data();
    void createdMessageRejects();
    void createdMessageForUnknownRoomOrKnownIdChangesNothing();
    void updatedMessageKeepsOriginatorAndType();
    void updatedMessageNotFound();
    void deletedMessage();
    void syncPassesRoomIdsToController();

    void startRoomStateLoading_data();
    void startRoomStateLoading();
    void startingRoomAgain();
    void endRoomStateLoadingLoadsEachRoomOnce();
    void roomStateAndStatusChanges();
    void leavingAndClosingRooms_data();
    void leavingAndClosingRooms();
    void typingStatus();
    void translationStateAddsUnknownLanguageCode();
};

void TestMessageAndRoomEvents::createdMessageIsDecodedAndStored()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    // The text has a plain blank in front and a blank written as an entity at the end. Only the
    // first is removed, so trimming happens before the entities are decoded; the other way round
    // both would be lost.
    QCOMPARE(fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "5", " &lt;b&gt;x&lt;/b&gt;&nbsp;"))),
             QStringList{"TextMessageCreatedModelEvent"});
    QCOMPARE(fixture.takeLog(), QStringList());
    const TextMessage message =
        fixture.model.roomPool()->roomByRoomId(5)->textMessagePool()->textMessageByTextMessageId(8);
    // Comparing the complete text form checks all fields at once, among them the trimmed nickname
    // and type and the decoded translation.
    QCOMPARE(message.toString(),
             QStringLiteral("TextMessage[m_textMessageId=8, m_roomId=5, m_messageAuthorId=41, m_createdUtcMillis=1000, "
                            "m_editedUtcMillis=0, m_originatorSessionId=31, m_originatorNickName=Nick, "
                            "m_clientTimestamp=5, m_text=<b>x</b> , m_translatedText=<t>, "
                            "m_messageType.name()=visitor, m_modCount=1]"));
}

void TestMessageAndRoomEvents::createdMessageRejects_data()
{
    using namespace tst_message_and_room_events_cpp;
    QTest::addColumn<QStringList>("args");
    QStringList thirteen = messageArgs("8", "5");
    // Without the last value, the modification count, thirteen remain and the event is refused.
    thirteen.removeLast();
    QTest::newRow("thirteen arguments") << thirteen;
    QStringList badAuthor = messageArgs("8", "5");
    // Index 10 holds the author id, 41 in the valid message. The count of values stays right, so
    // only the number check can fail.
    badAuthor[10] = "author";
    QTest::newRow("author id not a number") << badAuthor;
}

void TestMessageAndRoomEvents::createdMessageRejects()
{
    using namespace tst_message_and_room_events_cpp;
    QFETCH(QStringList, args);
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    QCOMPARE(fixture.send("MessageCreatedEvent", argsString(args)), QStringList());
    // One line for the rejected event, and below the room's message list is still empty: a partly
    // readable message is not stored.
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine(args)});
    QVERIFY(fixture.model.roomPool()->roomByRoomId(5)->textMessagePool()->textMessages().isEmpty());
}

void TestMessageAndRoomEvents::createdMessageForUnknownRoomOrKnownIdChangesNothing()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    // Room 9 was never started. The message is dropped with a warning and no room is created for
    // it.
    QCOMPARE(fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "9"))), QStringList());
    QCOMPARE(fixture.takeLog(),
             QStringList{"warning Room not found by roomId= 9 . Probably room has been deleted."});

    fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "5", "first")));
    // Message id 8 is already in the room, so the second message sends no event and the text stays
    // "first". Changing a message takes the update event.
    QCOMPARE(fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "5", "second"))), QStringList());
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->textMessagePool()->textMessageByTextMessageId(8).text(),
             QStringLiteral("first"));
}

void TestMessageAndRoomEvents::updatedMessageKeepsOriginatorAndType()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "5")));
    // Here the room id comes before the message id, the reverse of the created event. Then follow
    // the modification count, the edit time, the text and its translation, which are decoded as
    // for a new message: " new&#33; " becomes "new!".
    QCOMPARE(fixture.send("MessageUpdatedEvent", argsString({"5", "8", "2", "3000", " new&#33; ", "tr&amp;"})),
             QStringList{"TextMessageUpdatedModelEvent"});
    QCOMPARE(fixture.takeLog(), QStringList());
    const TextMessage message =
        fixture.model.roomPool()->roomByRoomId(5)->textMessagePool()->textMessageByTextMessageId(8);
    QCOMPARE(message.text(), QStringLiteral("new!"));
    QCOMPARE(message.translatedText(), QStringLiteral("tr&"));
    QCOMPARE(message.modCount(), qint64(2));
    QCOMPARE(message.editedUtcMillis(), qint64(3000));
    // From here on the values come from the created message. The update does not carry them, so
    // they have to be taken over from the stored one.
    QCOMPARE(message.originatorNickName(), QStringLiteral("Nick"));
    QCOMPARE(message.messageType().value(), 1);
    QCOMPARE(message.createdUtcMillis(), qint64(1000));
    QCOMPARE(message.messageAuthorId(), qint64(41));
}

void TestMessageAndRoomEvents::updatedMessageNotFound()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    // Three failures in turn: room 5 has no message 8, room 9 does not exist, and the last event
    // lacks its sixth value. The first two give warnings, the third counts as invalid input.
    QCOMPARE(fixture.send("MessageUpdatedEvent", argsString({"5", "8", "2", "3000", "t", "tr"})), QStringList());
    QCOMPARE(fixture.send("MessageUpdatedEvent", argsString({"9", "8", "2", "3000", "t", "tr"})), QStringList());
    QCOMPARE(fixture.send("MessageUpdatedEvent", argsString({"5", "8", "2", "3000", "t"})), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{"warning TextMessage not found by textMessageId= 8", "warning Room not found by roomId= 9", invalidArgsLine({"5", "8", "2", "3000", "t"})}));
}

void TestMessageAndRoomEvents::deletedMessage()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    fixture.send("MessageCreatedEvent", argsString(messageArgs("8", "5")));
    // Room id first, then message id. Plain numbers need no encoding, so the argument string is
    // written out directly.
    QCOMPARE(fixture.send("MessageDeletedEvent", "5 8"), QStringList{"TextMessageDeletedModelEvent"});
    QVERIFY(fixture.model.roomPool()->roomByRoomId(5)->textMessagePool()->textMessages().isEmpty());
    // An unknown room gives a warning, and an unreadable message id is invalid input; neither
    // sends a model event.
    QCOMPARE(fixture.send("MessageDeletedEvent", "9 8"), QStringList());
    QCOMPARE(fixture.send("MessageDeletedEvent", "5 x"), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{"warning Room not found by roomId= 9 . Probably room has been deleted.", invalidArgsLine({"5", "x"})}));
}

// The first argument is a list of room ids separated by commas, and later arguments are ignored.
// Negative ids pass through, and the order is kept.
void TestMessageAndRoomEvents::syncPassesRoomIdsToController()
{
    EventHandlerFixture fixture;
    QCOMPARE(fixture.send("SyncEvent", "7,-2,5 ignored"), QStringList());
    // An empty text means no rooms, which is still a request: the controller is called with an
    // empty list.
    QCOMPARE(fixture.send("SyncEvent", argsString({""})), QStringList());
    // One unreadable id spoils the whole list. The controller is not called with the readable
    // part, so only two requests are recorded.
    QCOMPARE(fixture.send("SyncEvent", "1,x"), QStringList());
    QCOMPARE(fixture.controller.syncRequests, (QList<QList<qint64>>{{7, -2, 5}, {}}));
    QCOMPARE(fixture.takeLog(), QStringList{invalidArgsLine({"1,x"})});
}

// The relation is read only when there are exactly six values. With five or seven the room is a
// talker room, even if the sixth says monitor. In the column, 1 stands for talker, 2 for monitor
// and 0 for no room expected.
void TestMessageAndRoomEvents::startRoomStateLoading_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("relationType");
    QTest::addColumn<QStringList>("log");
    const QStringList five{"5", "Room", "info", "visitor-calling", "seg"};
    QTest::newRow("five arguments: talker") << five << 1 << QStringList();
    QTest::newRow("six with monitor") << five + QStringList{"monitor"} << 2 << QStringList();
    // An unknown relation name prevents the room from being created, whereas an unknown status
    // name, as the test of a repeated start shows, is replaced by a default.
    QTest::newRow("six with unknown relation: nothing") << five + QStringList{"boss"} << 0
                                                        << QStringList{"critical Unexpected name: \"boss\""};
    QTest::newRow("seven: talker") << five + QStringList{"monitor", "x"} << 1 << QStringList();
    QTest::newRow("four: rejected") << five.mid(0, 4) << 0 << QStringList{invalidArgsLine(five.mid(0, 4), true)};
}

void TestMessageAndRoomEvents::startRoomStateLoading()
{
    QFETCH(QStringList, args);
    QFETCH(int, relationType);
    QFETCH(QStringList, log);
    EventHandlerFixture fixture;
    const QStringList events = fixture.send("StartRoomStateLoadingEvent", argsString(args));
    QCOMPARE(fixture.takeLog(), log);
    Room* pRoom = fixture.model.roomPool()->roomByRoomId(5);
    // For the rejected rows it is enough that no room exists and nothing was announced; the checks
    // below need a room to look at.
    if (relationType == 0) {
        QVERIFY(!pRoom);
        QCOMPARE(events, QStringList());
        return;
    }
    QVERIFY(pRoom);
    QCOMPARE(events, QStringList{"RoomCreatedModelEvent"});
    QCOMPARE(pRoom->relationType().value(), relationType);
    QCOMPARE(pRoom->name(), QStringLiteral("Room"));
    QCOMPARE(pRoom->label(), QStringLiteral("info"));
    // The status visitor-calling is stored as 2.
    QCOMPARE(pRoom->status().value(), 2);
    QCOMPARE(pRoom->fileTransferSegment(), QStringLiteral("seg"));
    // A started room does not count as loaded until the end event arrives.
    QVERIFY(!pRoom->isRoomStateLoaded());
}

void TestMessageAndRoomEvents::startingRoomAgain()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5", "monitor"));
    // Starting an existing room again as a monitor is refused with one log line, and the room
    // keeps its first name, "Room 5".
    QCOMPARE(fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Other", "i2", "regular", "s2", "monitor"})),
             QStringList());
    QCOMPARE(fixture.takeLog().size(), 1);
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->name(), QStringLiteral("Room 5"));

    // With five values the same room is started as a talker, and this does go through: the monitor
    // room becomes a talker room and takes all the new values.
    fixture.send("StartRoomStateLoadingEvent", argsString({"5", "Other", "i2", "bogus", "s2"}));
    QCOMPARE(fixture.takeLog(), QStringList{"critical Unexpected name: \"bogus\""});
    // Looked up again after the event, so the checks hold for whatever room object the pool has
    // now.
    Room* pRoom = fixture.model.roomPool()->roomByRoomId(5);
    QCOMPARE(pRoom->relationType().value(), 1);
    QCOMPARE(pRoom->name(), QStringLiteral("Other"));
    QCOMPARE(pRoom->label(), QStringLiteral("i2"));
    // The unknown status "bogus" is logged and stored as 1, the value of a regular room, and does
    // not stop the event.
    QCOMPARE(pRoom->status().value(), 1);
    QCOMPARE(pRoom->fileTransferSegment(), QStringLiteral("s2"));
}

void TestMessageAndRoomEvents::endRoomStateLoadingLoadsEachRoomOnce()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    // The end event names no room; it marks the rooms still loading as loaded.
    QCOMPARE(fixture.send("EndRoomStateLoadingEvent", QString()), QStringList{"RoomLoadedModelEvent"});
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("6"));
    // Only one event, for room 6: room 5 was finished before and is not announced a second time.
    // The argument is not looked at.
    QCOMPARE(fixture.send("EndRoomStateLoadingEvent", "ignored"), QStringList{"RoomLoadedModelEvent"});
    // With no room left to finish, the event does nothing and logs nothing.
    QCOMPARE(fixture.send("EndRoomStateLoadingEvent", QString()), QStringList());
    QVERIFY(fixture.model.roomPool()->roomByRoomId(5)->isRoomStateLoaded());
    QVERIFY(fixture.model.roomPool()->roomByRoomId(6)->isRoomStateLoaded());
}

void TestMessageAndRoomEvents::roomStateAndStatusChanges()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    const QStringList stateEvents =
        fixture.send("RoomStateChangedEvent", argsString({"5", "Renamed", "new info", "visitor-calling"}));
    // Searched and not compared as a whole, because name and label change as well and may bring
    // events of their own.
    QVERIFY(stateEvents.contains("RoomStatusChangedModelEvent"));
    Room* pRoom = fixture.model.roomPool()->roomByRoomId(5);
    QCOMPARE(pRoom->name(), QStringLiteral("Renamed"));
    QCOMPARE(pRoom->label(), QStringLiteral("new info"));
    QCOMPARE(pRoom->status().value(), 2);

    // The status is already visitor-calling, so no event is sent; listeners hear only of real
    // changes.
    QCOMPARE(fixture.send("RoomStatusChangedEvent", "5 visitor-calling"), QStringList());
    QVERIFY(fixture.send("RoomStatusChangedEvent", "5 visitor-missed").contains("RoomStatusChangedModelEvent"));
    // Read through the pointer fetched earlier, so the status change has to alter the existing
    // room object and not replace it.
    QCOMPARE(pRoom->status().value(), 3);
    QCOMPARE(fixture.takeLog(), QStringList());

    // For both events an unknown room is merely a debug line, while a missing status is invalid
    // input.
    QCOMPARE(fixture.send("RoomStatusChangedEvent", "9 regular"), QStringList());
    QCOMPARE(fixture.send("RoomStateChangedEvent", argsString({"9", "n", "i", "regular"})), QStringList());
    QCOMPARE(fixture.send("RoomStatusChangedEvent", "5"), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{"debug Room not found by roomId= 9", "debug Room not found by roomId= 9", invalidArgsLine({"5"})}));
}

// Each event removes only its own kind of room: RoomLeftEvent a talker room,
// MonitoredChatClosedEvent a monitor room. For the other kind the room stays and a warning is
// logged. An unknown room is passed over silently when left but gives a warning when closed.
void TestMessageAndRoomEvents::leavingAndClosingRooms_data()
{
    QTest::addColumn<QString>("relationType");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("roomId");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("talker left") << "talker"
                                 << "RoomLeftEvent"
                                 << "5" << true << QStringList();
    QTest::newRow("monitor left: kept")
        << "monitor"
        << "RoomLeftEvent"
        << "5" << false
        << QStringList{"warning Room is not RoomRelationType::Talker, but RoomLeftEvent is with this roomId= 5"};
    QTest::newRow("unknown room left: silent") << "talker"
                                               << "RoomLeftEvent"
                                               << "9" << false << QStringList();
    QTest::newRow("monitor closed") << "monitor"
                                    << "MonitoredChatClosedEvent"
                                    << "5" << true << QStringList();
    QTest::newRow("talker closed: kept")
        << "talker"
        << "MonitoredChatClosedEvent"
        << "5" << false
        << QStringList{"warning Room is not RoomRelationType::Monitor, but MonitoredChatClosedEvent is with this "
                       "roomId= 5"};
    QTest::newRow("unknown room closed") << "monitor"
                                         << "MonitoredChatClosedEvent"
                                         << "9" << false
                                         << QStringList{"warning Room not found by roomId= 9"};
    QTest::newRow("left without room id") << "talker"
                                          << "RoomLeftEvent"
                                          << "x" << false
                                          << QStringList{invalidArgsLine({"x"}, true)};
}

void TestMessageAndRoomEvents::leavingAndClosingRooms()
{
    using namespace tst_message_and_room_events_cpp;
    QFETCH(QString, relationType);
    QFETCH(QString, event);
    QFETCH(QString, roomId);
    QFETCH(bool, deleted);
    QFETCH(QStringList, log);
    EventHandlerFixture fixture;
    // Room 5 is started in every row, even where the event is for room 9 or has an unreadable id,
    // so the last check can show that the wrong room is not removed.
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5", relationType));
    QCOMPARE(fixture.send(event, roomId), deleted ? QStringList{"RoomDeletedModelEvent"} : QStringList());
    QCOMPARE(fixture.takeLog(), log);
    // The room must be gone exactly when the row expects a deletion, so both directions are
    // covered by one comparison.
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5) == nullptr, deleted);
}

void TestMessageAndRoomEvents::typingStatus()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    // The names arrive as one ready-made text, not as separate arguments, and are stored
    // unchanged.
    QCOMPARE(fixture.send("TypingStatusChangedEvent", argsString({"5", "Ann, Bob"})),
             QStringList{"TypingNickNamesUpdatedModelEvent"});
    // A missing second value is rejected, and the names stored before stay.
    QCOMPARE(fixture.send("TypingStatusChangedEvent", "5"), QStringList());
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->typingNickNames(), QStringLiteral("Ann, Bob"));
    // An empty text is valid, unlike a missing one, and clears the names.
    QCOMPARE(fixture.send("TypingStatusChangedEvent", argsString({"5", ""})), QStringList{"TypingNickNamesUpdatedModelEvent"});
    // Qt treats a null and an empty QString as equal, so this holds for either.
    QCOMPARE(fixture.model.roomPool()->roomByRoomId(5)->typingNickNames(), QString());
    QCOMPARE(fixture.send("TypingStatusChangedEvent", argsString({"9", "Ann"})), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{invalidArgsLine({"5"}), "debug Room not fond by roomId= 9"}));
}

void TestMessageAndRoomEvents::translationStateAddsUnknownLanguageCode()
{
    using namespace tst_message_and_room_events_cpp;
    EventHandlerFixture fixture;
    fixture.send("StartRoomStateLoadingEvent", startRoomArgs("5"));
    RoomTranslationLanguageCodeRegistry* pRegistry = RoomTranslationLanguageCodeRegistry::instance();
    // The test makes sense only with a code the registry does not know yet. It outlives the
    // fixture, so no earlier test in this program may add "qq".
    QVERIFY(!pRegistry->contains("qq"));
    // Has to exist before the event is sent, as a spy records only signals emitted after it was
    // connected.
    QSignalSpy added(pRegistry, &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);
    // The values are the room id, available, the language code and enabled. Available is 1 and
    // enabled 0, so mixing up the two flags would be noticed.
    QCOMPARE(fixture.send("RoomTranslationStateChangedEvent", "5 1 qq 0"),
             QStringList{"RoomTranslationSettingsChangedModelEvent"});
    QCOMPARE(added.size(), 1);
    // An unknown code gets its upper-case form as its name.
    QCOMPARE(pRegistry->languageNameByCode("qq"), QStringLiteral("QQ"));
    const RoomTranslationSettings settings = fixture.model.roomPool()->roomByRoomId(5)->translationSettings();
    QVERIFY(settings.isAvailable());
    QVERIFY(!settings.isEnabled());
    QCOMPARE(settings.languageCode(), QStringLiteral("qq"));

    // The same settings once more: the model event is sent again, but the code is known by now, so
    // the registry's signal count stays at 1.
    QCOMPARE(fixture.send("RoomTranslationStateChangedEvent", "5 1 qq 0"),
             QStringList{"RoomTranslationSettingsChangedModelEvent"});
    QCOMPARE(added.size(), 1);
    // Room 9 does not exist and gives a warning; the next event lacks the enabled flag and is
    // invalid.
    QCOMPARE(fixture.send("RoomTranslationStateChangedEvent", "9 1 en 1"), QStringList());
    QCOMPARE(fixture.send("RoomTranslationStateChangedEvent", "5 1 en"), QStringList());
    QCOMPARE(fixture.takeLog(), (QStringList{"warning Room not found by roomId= 9", invalidArgsLine({"5", "1", "en"})}));
}

OC_TEST_MAIN(TestMessageAndRoomEvents)
#include "tst_MessageAndRoomEvents.moc"
