/*
 * Checks the order in which the pane lists its rooms, with the option that puts chats with new
 * incoming messages at the top switched off and on, and which messages count as incoming. The
 * tests change rooms, messages and settings through the model and the settings store, then compare
 * shownOrder() with the expected room ids. Every test and every data row gets a new pane, while
 * one settings store serves them all, so a setting that a test changes has to be put back.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/RoomTabPaneUtil.h"

#include "OcTest.h"

#include "model_core/model_events/TextMessageModelEvents.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

class TestRoomTabList : public QObject
{
    Q_OBJECT

private:
    // Declared before the pane, so it is created first and destroyed last, and the settings exist
    // for as long as a pane does.
    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_pane;

    // Changes the setting only and does not call the pane, so a new order shows that the pane
    // noticed the change by itself.
    void setOrdering(bool on)
    {
        changeSection<RoomTabPaneConfig>([on](RoomTabPaneConfig& c) { c.setShowChatRoomsWithNewIncomingMessagesAtTheTop(on); });
    }

private slots:
    void init() { m_pane = std::make_unique<PaneWindow>(); }
    void cleanup()
    {
        m_pane.reset();
        // The store outlives the test. Left on, the option would reach the next test, and
        // optionOffKeepsCreationOrder() never sets it itself.
        setOrdering(false);
    }

    // Room 3 gets a call and room 1 a message, both of which would reorder the list with the
    // option on; with it off the order stays 1, 2, 3, 4.
    void optionOffKeepsCreationOrder()
    {
        Room* r1 = m_pane->addRoom(1);
        m_pane->addRoom(2);
        Room* r3 = m_pane->addRoom(3);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3}));
        m_pane->addRoom(4);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3, 4}));
        r3->setStatus(RoomStatus::VisitorCalling);
        m_pane->addMessage(r1, 1000);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3, 4}));
    }

    // Each row builds rooms 1..4 with the option on and checks the order;
    // rooms tie at the same time of the last incoming message.
    void optionOnOrdersCallsNewsQuietAndEmpty_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<qint64>>("order");
        // A step without "@" happens at time 100. Rooms 2 and 4 have calls and keep their pool
        // order, room 1 has news, and room 3 has nothing and comes last.
        QTest::newRow("calls first, in pool order") << "call2 call4 news1" << QList<qint64>({2, 4, 1, 3});
        QTest::newRow("missed call counts as a call") << "missed3 news1" << QList<qint64>({3, 1, 2, 4});
        QTest::newRow("newest incoming first") << "news1@100 news2@300 news3@200" << QList<qint64>({2, 3, 1, 4});
        QTest::newRow("own message is quiet") << "own1 news4@100" << QList<qint64>({4, 1, 2, 3});
        // Room 2 stands before room 1 although it was created later: a room with only a notice
        // ranks below news but above a room without messages.
        QTest::newRow("notice is quiet") << "notice2 news3@100" << QList<qint64>({3, 2, 1, 4});
        // Room 4 gets its message first, yet comes after 2 and 3: at equal times the pool order
        // decides, not the order of arrival.
        QTest::newRow("ties keep pool order") << "news4@100 news2@100 news3@100" << QList<qint64>({2, 3, 4, 1});
    }

    void optionOnOrdersCallsNewsQuietAndEmpty()
    {
        QFETCH(QString, setup);
        QFETCH(QList<qint64>, order);
        setOrdering(true);
        QList<Room*> rooms;
        for (qint64 id = 1; id <= 4; ++id)
            rooms.append(m_pane->addRoom(id));
        for (const QString& step : setup.split(' ')) {
            // The kind is the text before the first digit: "news2@300" gives kind "news", id 2 and
            // time 300.
            const QString kind = step.left(step.indexOf(QRegularExpression("\\d")));
            // Reads one digit, so the room ids in a setup have to stay below 10; here they run
            // from 1 to 4 and index the list as id - 1.
            const int id = step.mid(kind.size(), 1).toInt();
            const qint64 at = step.contains('@') ? step.section('@', 1).toLongLong() : 100;
            Room* room = rooms.at(id - 1);
            if (kind == "call")
                room->setStatus(RoomStatus::VisitorCalling);
            else if (kind == "missed")
                room->setStatus(RoomStatus::VisitorMissed);
            else if (kind == "news")
                m_pane->addMessage(room, at);
            else if (kind == "own")
                m_pane->addMessage(room, at, true);
            else if (kind == "notice")
                m_pane->addNotice(room, at);
        }
        QCOMPARE(m_pane->shownOrder(), order);
        // The sort has to move the tabs without losing or doubling one.
        QCOMPARE(m_pane->talkerList()->roomTabs().size(), 4);
    }

    void optionOnMovesOnIncomingOnlyAndNotOnEdits()
    {
        setOrdering(true);
        Room* r1 = m_pane->addRoom(1);
        Room* r2 = m_pane->addRoom(2);
        Room* r3 = m_pane->addRoom(3);
        m_pane->addMessage(r1, 300);
        m_pane->addMessage(r2, 200);
        m_pane->addMessage(r3, 100);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3}));

        // The operator's own message must leave room 3 at its incoming time of 100, last behind
        // 300 and 200. The incoming one at 400 below then puts it first.
        m_pane->addMessage(r3, 50, true);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3}));
        m_pane->addMessage(r3, 400);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({3, 1, 2}));

        // An edit that changes the time does not re-sort.
        TextMessage edited(m_pane->lastMessageId(), 3, kVisitorAuthorId, 10, 20, kVisitorSessionId, "Ann", 0,
                           "edited", QString(), TextMessageType::Visitor, 1);
        // Works on the message at 400, the last one added. With its times now 10 and 20, a new
        // sort would put room 3 last, so an unchanged order shows that none took place.
        r3->textMessagePool()->updateTextMessage(edited);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({3, 1, 2}));

        // Deleting the newest incoming message moves the room down.
        r3->textMessagePool()->removeTextMessageByTextMessageId(m_pane->lastMessageId());
        // Room 3 is left with its incoming message at 100 and its own one at 50, so it falls
        // behind room 1 at 300 and room 2 at 200.
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2, 3}));
    }

    void optionChangeResortsAndOtherOptionsDoNot()
    {
        Room* r1 = m_pane->addRoom(1);
        Room* r2 = m_pane->addRoom(2);
        m_pane->addMessage(r1, 100);
        m_pane->addMessage(r2, 200);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2}));
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(false); });
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2}));
        // Nothing happens in the rooms here: the switch alone has to sort the messages already
        // present, and 200 in room 2 beats 100 in room 1.
        setOrdering(true);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({2, 1}));
        setOrdering(false);
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({1, 2}));
        // Put back by hand, since cleanup() resets only the ordering option and the store is
        // shared with the later tests.
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(true); });
    }

    void roomLeavingTheRelationLeavesTheListAtOnce()
    {
        // The window must be shown, or the check below that the tab is no longer visible would
        // hold without any change.
        m_pane->show();
        Room* r1 = m_pane->addRoom(1);
        m_pane->addRoom(2);
        // A guarded pointer, because the tab is deleted during the test and a plain pointer could
        // not tell when.
        QPointer<RoomTab> tab = m_pane->tab(1);
        m_pane->waitShown(1);
        r1->setRelationType(RoomRelationType::Monitor);
        QVERIFY(!tab->isVisible());
        QCOMPARE(m_pane->shownOrder(), QList<qint64>({2}));
        QVERIFY(m_pane->tab(1) == nullptr);
        // The tab is hidden and out of the list at once, but its deletion may come later from the
        // event loop, so this check waits.
        QTRY_VERIFY(tab.isNull());

        m_pane->model()->roomPool()->deleteRoom(2);
        QVERIFY(m_pane->shownOrder().isEmpty());
    }

    void emptyListIsTopAlignedWithoutHorizontalScrollBar()
    {
        // The cast is unchecked and holds only while the pane's content widget is the scroll area
        // itself, as with the single list.
        auto* area = static_cast<RoomTabPaneScrollArea*>(m_pane->pane()->contentWidget());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->listWidget()->layout()->alignment(), Qt::AlignTop);
        QCOMPARE(area->palette().color(QPalette::Window), QColor(Qt::transparent));
    }

    void incomingMeansNeitherOwnNorServerNotice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("author");
        QTest::addColumn<qint64>("session");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<bool>("incoming");
        QTest::newRow("visitor") << 1 << kVisitorAuthorId << kVisitorSessionId << "Ann" << true;
        // The casts are needed: the type of each value has to match its column exactly, and a
        // plain 0 would be an int.
        QTest::newRow("own") << 2 << qint64(0) << qint64(0) << "Me" << false;
        QTest::newRow("other operator") << 2 << qint64(9) << qint64(90) << "Bob" << true;
        // A server notice is recognised by its type, session and nick together: the two rows below
        // change only the nick or only the session, and both count as incoming.
        QTest::newRow("server notice") << 0 << qint64(-1) << qint64(-1) << "System" << false;
        QTest::newRow("system, other nick") << 0 << qint64(-1) << qint64(-1) << "Bot" << true;
        QTest::newRow("system with session") << 0 << qint64(-1) << qint64(5) << "System" << true;
    }

    void incomingMeansNeitherOwnNorServerNotice()
    {
        QFETCH(int, type);
        QFETCH(qint64, author);
        QFETCH(qint64, session);
        QFETCH(QString, nick);
        QFETCH(bool, incoming);
        const TextMessage message(1, 1, author, 0, 0, session, nick, 0, "t", QString(), TextMessageType(type), 0);
        QCOMPARE(RoomTabPaneUtil::isIncomingTextMessage(m_pane->viewContext(), message), incoming);
    }
};

OC_TEST_MAIN(TestRoomTabList)

#include "tst_RoomTabList.moc"
