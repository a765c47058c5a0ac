/*
 * Tests a room together with its message pool and its talkers, inside a real model. init() gives
 * the model its own session and three operators, because the room compares session ids with these
 * to tell the console's operator, the other operators and visitors apart. createRoom() then makes
 * a room through the room pool and drops the events of its creation. Each test changes the room
 * and compares both its state and the recorded events, in the order they were sent.
 */
#include "ModelEventRecorder.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"

#include "GrowthRatio.h"
#include "OcTest.h"
#include <QTest>

#include <limits>

namespace tst_room_cpp {

// The session handed to the model as its own. Messages from it are not counted as incoming, and
// its talker is left out of the display name.
constexpr qint64 kRoomTestSession = 20;
constexpr qint64 kAnnSession = 21;
constexpr qint64 kBobSession = 22;
// Belongs to none of the operators in the pool, which is what makes a talker with this session a
// visitor.
constexpr qint64 kVisitorSession = 99;
constexpr qint64 kRoomId = 1;

RoomTalker talker(qint64 sessionId, const QString& nickName, bool isOnline = true)
{
    return RoomTalker(sessionId, nickName, TalkerDetails(), isOnline);
}

// The message always names room 1. Tests vary the id, the sender's session and the type, and the
// remaining fields are fixed filler.
TextMessage roomMessage(qint64 id, qint64 originatorSessionId, TextMessageType type = TextMessageType::Visitor)
{
    return TextMessage(id, kRoomId, 0, 0, 0, originatorSessionId, "nick", 0, "text", "", type, 0);
}

// Keeps the order of the talkers and marks those offline, so one comparison covers both.
QString talkersText(const Room* room)
{
    QStringList texts;
    for (const RoomTalker& t : room->talkers()) {
        texts << t.nickName() + (t.isOnline() ? "" : "(off)");
    }
    return texts.join(' ');
}

} // namespace tst_room_cpp

class tst_Room : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messagesKeptInIdOrder();
    void messagesFoundWhateverTheirIds_data();
    void messagesFoundWhateverTheirIds();
    void incomingMessagesCounting();
    void updateAndRemoveMessages();
    void statusDisplayEvents_data();
    void statusDisplayEvents();
    void onlineTalkersMerge();
    void onlineTalkersMergedInLinearTime();
    void displayName();
    void settersAnnounceEvenWithoutChange();
    void onceOnlyFlags();

private:
    Room* createRoom(RoomStatus status = RoomStatus::Regular, bool loaded = true);

    Model* m_model = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

void tst_Room::init()
{
    using namespace tst_room_cpp;
    m_model = new Model;
    // Sets the console's own session before any room exists. It is the same as that of operator
    // "Me" below.
    m_model->onStartOperatorConsoleStateLoading(1, kRoomTestSession, "owner", "seg", false);
    Operator me(1, kRoomTestSession, "me", "Me", "", "", "", 0, OperatorPresenceStatus::Online);
    Operator ann(2, kAnnSession, "ann", "Ann", "", "", "", 0, OperatorPresenceStatus::Online);
    Operator bob(3, kBobSession, "bob", "Bob", "", "", "", 0, OperatorPresenceStatus::Online);
    // The operators live on the stack of this function; the pool keeps copies.
    m_model->operatorPool()->setOperators({&me, &ann, &bob});
    // Created after the setup, so the events of filling the operator pool are not recorded.
    m_recorder = new ModelEventRecorder(m_model);
}

void tst_Room::cleanup()
{
    delete m_recorder;
    delete m_model;
}

// Returns the room as the room pool holds it. With loaded false the room is left in its loading
// phase, during which messages are not counted as new.
Room* tst_Room::createRoom(RoomStatus status, bool loaded)
{
    using namespace tst_room_cpp;
    m_model->roomPool()->createOrUpdateRoom(kRoomId, RoomRelationType::Talker, "Room", "label", status, "seg", false);
    if (loaded) {
        m_model->roomPool()->onEndRoomStateLoading();
    }
    // Drops the events of creating and loading the room. Later comparisons rely on starting from
    // nothing.
    m_recorder->take();
    return m_model->roomPool()->roomByRoomId(kRoomId);
}

void tst_Room::messagesKeptInIdOrder()
{
    using namespace tst_room_cpp;
    TextMessagePool* pool = createRoom()->textMessagePool();
    pool->addTextMessage(roomMessage(5, kVisitorSession));
    pool->addTextMessage(roomMessage(3, kVisitorSession));
    pool->addTextMessage(roomMessage(4, kVisitorSession, TextMessageType::System));
    QCOMPARE(pool->textMessageIds(), QList<qint64>({3, 4, 5}));
    m_recorder->take();

    // Id 4 is in the pool already. The second message is dropped without an event, and the first
    // one stays, as its System type shows.
    pool->addTextMessage(roomMessage(4, kVisitorSession));
    QVERIFY(m_recorder->events().isEmpty());
    QCOMPARE(pool->textMessages().size(), 3);
    // Message 5 is the one with the highest id that is not a system message; it was added first,
    // so the order of arrival plays no part.
    QCOMPARE(pool->lastNonSystemTextMessage().textMessageId(), qint64(5));
    QCOMPARE(pool->textMessageByTextMessageId(4).messageType(), TextMessageType(TextMessageType::System));
}

void tst_Room::messagesFoundWhateverTheirIds_data()
{
    // The pool looks a message up where its id would be if the ids were
    // spread evenly: lists far from that must work as well.
    QTest::addColumn<QList<qint64>>("ids");
    QList<qint64> consecutive;
    QList<qint64> squares;
    QList<qint64> clusterFarAway;
    for (qint64 i = 1; i <= 200; ++i) {
        consecutive << 1000 + i;
        // The ids are cubes: 1, 8, 27 and so on up to 8 000 000, so an even spread puts most
        // guesses too far down the list.
        squares << i * i * i;
        // 190 small ids are followed by ten near 10^15. For id 190, at index 189, an even spread
        // over that range suggests an index near 0, so the search must recover from a guess that
        // is far off.
        clusterFarAway << (i <= 190 ? i : qint64(1000000000000000) + i);
    }
    QTest::newRow("consecutive") << consecutive;
    QTest::newRow("growing gaps") << squares;
    QTest::newRow("a few far away") << clusterFarAway;
    // The distance between the first and the last id does not fit into a qint64, so the position
    // must not be worked out with a plain signed difference. The last two ids are neighbours at
    // the very end of the range.
    QTest::newRow("whole range") << QList<qint64>{std::numeric_limits<qint64>::min(), -5, 0, 3,
                                                  std::numeric_limits<qint64>::max() - 1,
                                                  std::numeric_limits<qint64>::max()};
    // First and last id are the same, so there is no span to divide by.
    QTest::newRow("one") << QList<qint64>{42};
}

void tst_Room::messagesFoundWhateverTheirIds()
{
    using namespace tst_room_cpp;
    QFETCH(QList<qint64>, ids);
    TextMessagePool* pool = createRoom()->textMessagePool();
    // Added from both ends towards the middle: out of order.
    for (qsizetype low = 0, high = ids.size() - 1; low <= high; ++low, --high) {
        pool->addTextMessage(roomMessage(ids.at(high), kVisitorSession));
        // With an odd number of ids the two ends meet in the middle, and that id is added once.
        if (low != high) {
            pool->addTextMessage(roomMessage(ids.at(low), kVisitorSession));
        }
    }
    QCOMPARE(pool->textMessageIds(), ids);
    for (qint64 id : ids) {
        QCOMPARE(pool->textMessageByTextMessageId(id).textMessageId(), id);
        // Looks for an id that is not in the list, just behind one that is. The first condition
        // comes first because adding 1 to the largest qint64 would overflow.
        if (id != std::numeric_limits<qint64>::max() && !ids.contains(id + 1)) {
            QVERIFY(pool->textMessageByTextMessageId(id + 1).isNull());
        }
    }
    // Every message can be updated and removed; the list stays in order.
    for (qsizetype i = 0; i < ids.size(); i += 2) {
        pool->removeTextMessageByTextMessageId(ids.at(i));
    }
    // The ids at even places have been removed, so those at odd places remain: 100 of 200, three
    // of six, and none where there was one.
    QList<qint64> left;
    for (qsizetype i = 1; i < ids.size(); i += 2) {
        left << ids.at(i);
    }
    QCOMPARE(pool->textMessageIds(), left);
    for (qint64 id : left) {
        // The update finds its message by id and replaces the text. Doing it after the removals
        // shows that lookups still work on the thinned-out list.
        TextMessage edited(id, kRoomId, 0, 0, 5, kVisitorSession, "nick", 0, "edited", "", TextMessageType::Visitor, 2);
        pool->updateTextMessage(edited);
        QCOMPARE(pool->textMessageByTextMessageId(id).text(), QStringLiteral("edited"));
    }
}

void tst_Room::incomingMessagesCounting()
{
    using namespace tst_room_cpp;
    // The room is still loading, so message 1 below counts as history and not as new.
    Room* room = createRoom(RoomStatus::Regular, false);
    // -1 is no possible count, so it shows whether the receiver ran at all.
    qint64 countSeenByReceiver = -1;
    connect(m_model, &Model::modelEvent, this, [&](const ModelEvent&) {
        // Reads the count from within the event: it has to be raised before the message is
        // announced, or receivers would see the old number.
        countSeenByReceiver = room->newIncomingMessagesCount();
    });

    room->textMessagePool()->addTextMessage(roomMessage(1, kVisitorSession));
    QCOMPARE(room->newIncomingMessagesCount(), qint64(0));

    m_model->roomPool()->onEndRoomStateLoading();
    // Sent from the console's own session, so it does not count even though the room is loaded.
    room->textMessagePool()->addTextMessage(roomMessage(2, kRoomTestSession));
    QCOMPARE(room->newIncomingMessagesCount(), qint64(0));
    // From another operator and of type System, and still counted: what matters is that the room
    // is loaded and the sender is not this console.
    room->textMessagePool()->addTextMessage(roomMessage(3, kAnnSession, TextMessageType::System));
    QCOMPARE(countSeenByReceiver, qint64(1));
    QCOMPARE(m_recorder->take(), QStringList({"TextMessageCreatedModelEvent(1 room=1)", "RoomLoadedModelEvent(1)", "TextMessageCreatedModelEvent(2 room=1)", "TextMessageCreatedModelEvent(3 room=1)"}));

    // The message names room 77, which the model does not have, although it is added to the pool
    // of room 1. The failed lookup is logged as critical.
    TextMessage stray(9, 77, 0, 0, 0, kVisitorSession, "", 0, "", "", TextMessageType::Visitor, 0);
    QTest::ignoreMessage(QtCriticalMsg, "Room not found by roomId=77.");
    room->textMessagePool()->addTextMessage(stray);
}

void tst_Room::updateAndRemoveMessages()
{
    using namespace tst_room_cpp;
    TextMessagePool* pool = createRoom()->textMessagePool();
    pool->addTextMessage(roomMessage(1, kVisitorSession));
    pool->addTextMessage(roomMessage(2, kVisitorSession));
    m_recorder->take();

    // An unknown id is no error: updating or removing it writes a debug line and sends no event.
    // The expectation is registered twice because each one covers a single message.
    QTest::ignoreMessage(QtDebugMsg, "TextMessage not found by textMessageId: 9");
    pool->updateTextMessage(roomMessage(9, kVisitorSession));
    QTest::ignoreMessage(QtDebugMsg, "TextMessage not found by textMessageId: 9");
    pool->removeTextMessageByTextMessageId(9);
    QVERIFY(m_recorder->events().isEmpty());

    TextMessage edited(1, kRoomId, 0, 0, 50, kVisitorSession, "nick", 0, "edited", "", TextMessageType::Visitor, 1);
    pool->updateTextMessage(edited);
    pool->removeTextMessageByTextMessageId(2);
    QCOMPARE(pool->textMessageByTextMessageId(1).text(), QStringLiteral("edited"));
    QCOMPARE(pool->textMessageIds(), QList<qint64>({1}));
    // One update and one removal give one event each, with the id of the message and of its room.
    QCOMPARE(m_recorder->take(), QStringList({"TextMessageUpdatedModelEvent(1 room=1)", "TextMessageDeletedModelEvent(2 room=1)"}));
}

void tst_Room::statusDisplayEvents_data()
{
    QTest::addColumn<int>("oldStatus");
    QTest::addColumn<int>("newStatus");
    QTest::addColumn<bool>("withVisitor");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<int>("severity");

    // Entering status 3 reports a missed call as a warning (0), whether the room came from 2 or,
    // as in the next row, from 1. The nickname is added if a visitor is online.
    QTest::newRow("missed with visitor") << 2 << 3 << true << "Visitor call missed. Nickname: Anna." << 0;
    QTest::newRow("missed without visitor") << 1 << 3 << false << "Visitor call missed." << 0;
    // Entering status 1 is reported as an accepted call if the visitor was calling before (2).
    // From 3 it is silent, as the next row shows. An empty text stands for no display event, and
    // the severity is not looked at then.
    QTest::newRow("accepted") << 2 << 1 << true << "Visitor call accepted. Nickname: Anna." << 1;
    QTest::newRow("missed to regular") << 3 << 1 << true << "" << 0;
    QTest::newRow("regular to calling") << 1 << 2 << true << "" << 0;
}

void tst_Room::statusDisplayEvents()
{
    using namespace tst_room_cpp;
    QFETCH(int, oldStatus);
    QFETCH(int, newStatus);
    QFETCH(bool, withVisitor);
    QFETCH(QString, displayText);
    QFETCH(int, severity);

    Room* room = createRoom(oldStatus);
    if (withVisitor) {
        RoomTalkerList talkers;
        // Both talkers are online, but just Anna is a visitor, so the text must take her nickname
        // and not that of the operator.
        talkers << talker(kRoomTestSession, "Me") << talker(kVisitorSession, "Anna");
        room->setOnlineTalkers(talkers);
    }
    // Taken after the talkers are set, so the comparison below covers the status change alone.
    const qsizetype displayEventCount = m_model->displayEventList()->displayEvents().size();
    m_recorder->take();

    room->setStatus(newStatus);
    QCOMPARE(room->status().value(), newStatus);
    const QString statusEvent = QStringLiteral("RoomStatusChangedModelEvent(1 new=%1 old=%2)").arg(newStatus).arg(oldStatus);
    if (displayText.isEmpty()) {
        QCOMPARE(m_recorder->take(), QStringList({statusEvent}));
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), displayEventCount);
    } else {
        // The display event is sent first and the status event second.
        QCOMPARE(m_recorder->take(), QStringList({"DisplayEventListUpdatedModelEvent(added=1 removed=0)", statusEvent}));
        const DisplayEvent& added = m_model->displayEventList()->displayEvents().last();
        QCOMPARE(added.text(), displayText);
        QCOMPARE(added.severity().value(), severity);
    }

    // Setting the status the room already has sends nothing.
    room->setStatus(newStatus);
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_Room::onlineTalkersMerge()
{
    using namespace tst_room_cpp;
    Room* room = createRoom();
    RoomTalkerList first;
    first << talker(31, "Ann") << talker(33, "Cay");
    room->setOnlineTalkers(first);
    RoomTalkerList second;
    // Cay (33) is missing from the second list. She is not dropped but kept as offline, behind the
    // talkers now online.
    second << talker(31, "Ann") << talker(32, "Bob");
    room->setOnlineTalkers(second);
    QCOMPARE(talkersText(room), QStringLiteral("Ann Bob Cay(off)"));

    RoomTalkerList third;
    third << talker(32, "Bob");
    // Cay was offline before this update, and a talker already offline is logged when the lists
    // are merged; Ann, who goes offline now, is not. The pattern matches just the beginning, as
    // the log goes on with further fields.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Offline talker: RoomTalker\\[m_sessionId=33, m_nickName=Cay"));
    room->setOnlineTalkers(third);
    QCOMPARE(talkersText(room), QStringLiteral("Bob Ann(off) Cay(off)"));
    // None of these sessions belongs to an operator, so all three talkers are visitors. The one
    // online is preferred.
    QCOMPARE(room->visitorTalker().nickName(), QStringLiteral("Bob"));
    QCOMPARE(room->onlineVisitorTalker().nickName(), QStringLiteral("Bob"));
}

// 4 000 and 32 000 talkers reported over as many others: each talker held
// was looked for in the whole new list.
void tst_Room::onlineTalkersMergedInLinearTime()
{
    using namespace tst_room_cpp;
    // All session ids are different and consecutive. The shared nickname shows that talkers are
    // told apart by session.
    const auto talkers = [](qint64 firstSessionId, int count) {
        RoomTalkerList list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            list << talker(firstSessionId + i, "Ann");
        }
        return list;
    };
    int merged = 0;
    const double ratio = growth_ratio::overEightfoldInput([&](int factor) {
        const int count = factor * 4000;
        // A room made directly and not through the pool gives every run a fresh start and is gone
        // at its end.
        Room room(kRoomId, RoomRelationType::Talker, "Room", "label", RoomStatus::Regular, "seg", 0, true, m_model);
        room.setOnlineTalkers(talkers(1000, count));
        // The second list begins where the first ended, so no session is in both. Every earlier
        // talker must be kept as offline, which doubles the number held.
        room.setOnlineTalkers(talkers(1000 + count, count));
        merged = int(room.talkers().size());
    });
    // Twice the 32 000 talkers of the larger run, so the timed work did merge both lists.
    // Comparing every held talker with the whole new list would grow about 64-fold for eight times
    // the input.
    QCOMPARE(merged, 64000);
    QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
}

void tst_Room::displayName()
{
    using namespace tst_room_cpp;
    Room* room = createRoom();
    RoomTalkerList operators;
    operators << talker(kRoomTestSession, "Me") << talker(kAnnSession, "Ann") << talker(kBobSession, "Bob");
    room->setOnlineTalkers(operators);
    // The console's own operator is left out and the others are joined in the order of the list.
    QCOMPARE(room->displayName(), QStringLiteral("Ann, Bob"));
    QCOMPARE(m_recorder->take(), QStringList({"TalkersUpdatedModelEvent(1)", "RoomDisplayNameChangedModelEvent(1)"}));
    QVERIFY(room->onlineVisitorTalker().isNull());

    // With nobody else online there is no nickname to show, so the room's own name is used. Ann
    // and Bob are now kept as offline.
    RoomTalkerList onlyMe;
    onlyMe << talker(kRoomTestSession, "Me");
    room->setOnlineTalkers(onlyMe);
    QCOMPARE(room->displayName(), QStringLiteral("Room"));

    room->setName("Renamed");
    QCOMPARE(room->displayName(), QStringLiteral("Renamed"));
    m_recorder->take();

    RoomTalkerList withVisitor;
    withVisitor << talker(kAnnSession, "Ann") << talker(kVisitorSession, "Visitor");
    // Both operators went offline in the step before, so both are logged, including Ann, who is
    // back in the new list.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Offline talker: RoomTalker\\[m_sessionId=21"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Offline talker: RoomTalker\\[m_sessionId=22"));
    room->setOnlineTalkers(withVisitor);
    // Once a visitor is among the online talkers, the room's name is shown in place of nicknames.
    // It was shown before as well, so no event for the display name is sent.
    QCOMPARE(room->displayName(), QStringLiteral("Renamed"));
    QCOMPARE(m_recorder->take(), QStringList({"TalkersUpdatedModelEvent(1)"}));
}

void tst_Room::settersAnnounceEvenWithoutChange()
{
    Room* room = createRoom(RoomStatus::VisitorCalling);
    QVERIFY(room->isVisitorCallUnanswered());
    // Typing names, the accept command and the translation settings are announced on each call,
    // without comparing with the old value; the repeated calls give two events each.
    room->setTypingNickNames("Ann");
    room->setTypingNickNames("Ann");
    room->setAcceptVisitorCallCommandSent();
    room->setAcceptVisitorCallCommandSent();
    room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
    // The relation type is compared first: Talker is what the room has already, so only the change
    // to Monitor is announced.
    room->setRelationType(RoomRelationType::Talker);
    room->setRelationType(RoomRelationType::Monitor);
    // Label and file transfer segment change without an event, so a receiver has to read them from
    // the room.
    room->setLabel("new label");
    room->setFileTransferSegment("new seg");
    // The status is still VisitorCalling. The call counts as answered because the accept command
    // has been sent.
    QVERIFY(!room->isVisitorCallUnanswered());
    QCOMPARE(room->translationSettings().languageCode(), QStringLiteral("de"));
    QCOMPARE(m_recorder->take(),
             QStringList({"TypingNickNamesUpdatedModelEvent(1)", "TypingNickNamesUpdatedModelEvent(1)",
                          "AcceptVisitorCallCommandSentModelEvent(1)", "AcceptVisitorCallCommandSentModelEvent(1)",
                          "RoomTranslationSettingsChangedModelEvent(1)",
                          "RoomRelationTypeChangedModelEvent(1 new=2 old=1)"}));
}

void tst_Room::onceOnlyFlags()
{
    Room* room = createRoom();
    // createRoom() has ended the loading already, so this second call is logged and sends no
    // further event.
    QTest::ignoreMessage(QtCriticalMsg, "m_isRoomStateLoaded already is true.");
    room->setRoomStateLoaded();

    room->setProactivePending();
    // Registered after the setter, so the message has to come from isProactivePending(), which
    // complains about an ordinary room and returns false.
    QTest::ignoreMessage(QtCriticalMsg, "Only proactive room can be also proactive pending");
    QVERIFY(!room->isProactivePending());

    // There is no visitor 0. The lookup is logged, but the proactive room is created all the same.
    QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId=0.");
    m_model->roomPool()->createProactiveRoom(0);
    Room* proactive = m_model->roomPool()->roomByRoomId(Room::kProactiveRoomId);
    QVERIFY(proactive->isProactive());
    m_recorder->take();
    proactive->setProactivePending();
    // The second call changes nothing and sends no event, unlike the setters tested above.
    proactive->setProactivePending();
    QVERIFY(proactive->isProactivePending());
    // The id in the event is that of the proactive room, the largest qint64.
    QCOMPARE(m_recorder->take(), QStringList({"RoomProactivePendingChangedModelEvent(9223372036854775807)"}));
}

OC_TEST_GUILESS_MAIN(tst_Room)
#include "tst_Room.moc"
