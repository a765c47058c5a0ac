/*
 * Checks when an operator may edit an own message and which reason is given when not. Before each
 * test a fresh context is logged in and filled with two rooms, so that message 13 in the talker
 * room is editable. A test then changes one condition, asks the checker again and compares both
 * the answer and the reason. Where several conditions fail at once, the expected reason also pins
 * down the order in which the rule looks at them.
 */
#include "ViewContextFixture.h"

#include "view_context/CanMyOperatorEditOwnTextMessagesPermissionChecker.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include <QTest>

#include <memory>

using namespace view_context_test;

namespace tst_edit_permission {

// The expected texts are the English ones, so the comparisons hold only while the phrases come out
// in English.
const QString loggedInText = "You must be logged in to perform this action";
const QString adminText = "This option is currently disabled for you and can be enabled by the account admin";
const QString threeLatestText = "You can edit three latest text messages";
const qint64 me = 77;
const qint64 colleague = 88;
const qint64 talkerRoom = 10;
const qint64 monitorRoom = 20;

} // namespace tst_edit_permission

class TestEditPermission : public QObject
{
    Q_OBJECT

private:
    // Declared before the context and therefore destroyed after it, so the store outlasts an
    // object that may still use the settings.
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;

    ViewContext* context() { return m_context.get(); }

    // Own operator messages 10 to 13 with visitor, colleague and system
    // messages between them, in a talker room; one own message in a
    // monitored room.
    void fillRooms()
    {
        using namespace tst_edit_permission;
        Room* room = addRoom(context(), talkerRoom);
        // This message carries the operator's own id, so its type alone must keep it from being
        // editable.
        addMessage(room, 5, me, TextMessageType::System);
        addMessage(room, 10, me);
        addMessage(room, 11, me);
        addMessage(room, 14, 1234, TextMessageType::Visitor);
        addMessage(room, 12, me);
        addMessage(room, 15, colleague);
        addMessage(room, 13, me);
        addMessage(room, 16, 1234, TextMessageType::Visitor);
        Room* monitored = addRoom(context(), monitorRoom, RoomRelationType::Monitor);
        addMessage(monitored, 30, me);
    }

    CanMyOperatorEditOwnTextMessagesPermissionChecker check(qint64 roomId, qint64 textMessageId)
    {
        // A new checker is made on each call, so a test that changes the model has to call this
        // again to see the effect.
        return CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(context(), roomId, textMessageId);
    }

private slots:
    void init()
    {
        using namespace tst_edit_permission;
        // A new context for each test keeps deleted messages and changed permissions from leaking
        // into the next one.
        m_context.reset(createViewContext(defaultProfile()));
        // Logging in clears the model, so the rooms come afterwards.
        logIn(context(), me);
        fillRooms();
    }

    void cleanup() { m_context.reset(); }

    void onlyTheThreeLatestOwnOperatorMessagesMayBeEdited_data()
    {
        using namespace tst_edit_permission;
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<qint64>("textMessageId");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("latest") << talkerRoom << qint64(13) << true << QString();
        QTest::newRow("second latest") << talkerRoom << qint64(12) << true << QString();
        QTest::newRow("third latest, visitor messages between") << talkerRoom << qint64(11) << true << QString();
        // Counting the own operator messages from the newest gives 13, 12, 11 and then 10. Visitor
        // message 14 and colleague message 15 lie between them and use up no place.
        QTest::newRow("fourth latest") << talkerRoom << qint64(10) << false << threeLatestText;
        QTest::newRow("a visitor's") << talkerRoom << qint64(16) << false << threeLatestText;
        QTest::newRow("a colleague's") << talkerRoom << qint64(15) << false << threeLatestText;
        QTest::newRow("a system message") << talkerRoom << qint64(5) << false << threeLatestText;
        QTest::newRow("no such message") << talkerRoom << qint64(999) << false << threeLatestText;
        // Message 30 is the operator's own and the only one in its room, so the refusal comes from
        // merely monitoring the room. No reason is given for it.
        QTest::newRow("a monitored room") << monitorRoom << qint64(30) << false << QString();
    }

    void onlyTheThreeLatestOwnOperatorMessagesMayBeEdited()
    {
        QFETCH(qint64, roomId);
        QFETCH(qint64, textMessageId);
        QFETCH(bool, allowed);
        QFETCH(QString, reason);
        const auto result = check(roomId, textMessageId);
        QCOMPARE(result.isAllowed(), allowed);
        QCOMPARE(result.reason(), reason);
    }

    void deletingALaterMessageMakesAnEarlierOneEditable()
    {
        using namespace tst_edit_permission;
        // At first 13, 12 and 11 fill the three places and 10 is refused. Once 13 is removed, the
        // three latest are 12, 11 and 10.
        QVERIFY(!check(talkerRoom, 10).isAllowed());
        context()->model()->roomPool()->roomByRoomId(talkerRoom)->textMessagePool()->removeTextMessageByTextMessageId(13);
        QVERIFY(check(talkerRoom, 10).isAllowed());
    }

    void everyStateButLoggedInIsRefused_data()
    {
        QTest::addColumn<int>("networkState");
        // The states are listed by number, leaving out 5. A state added to NetworkState is not
        // covered until its number is put in this list.
        for (int state : {0, 1, 2, 3, 4, 6})
            QTest::newRow(qPrintable(NetworkState(state).name())) << state;
    }

    void everyStateButLoggedInIsRefused()
    {
        using namespace tst_edit_permission;
        QFETCH(int, networkState);
        networkOf(context())->setNetworkState(NetworkState(networkState));
        // Message 13 was editable after init, so the network state is the only thing that can
        // cause the refusal.
        const auto result = check(talkerRoom, 13);
        QVERIFY(!result.isAllowed());
        QCOMPARE(result.reason(), loggedInText);
    }

    void loggedInBeforeTheConsoleStateHasLoadedIsRefused()
    {
        using namespace tst_edit_permission;
        // This context has a logged-in network and the permission, but the console state was never
        // loaded. It has no rooms either, so getting the login reason shows that the login is
        // checked before the room is looked up.
        m_context.reset(createViewContext(defaultProfile()));
        networkOf(context())->setNetworkState(NetworkState::LoggedIn);
        context()->model()->myOperatorPermissions()->setEditMessages(true);
        QCOMPARE(check(talkerRoom, 13).reason(), loggedInText);
    }

    void withoutThePermissionEveryMessageIsRefused()
    {
        using namespace tst_edit_permission;
        context()->model()->myOperatorPermissions()->setEditMessages(false);
        // With the permission, 10 and 999 would be refused with the text about the three latest
        // messages. Getting the admin text for them shows that the permission is checked first.
        for (qint64 id : {10, 13, 999}) {
            const auto result = check(talkerRoom, id);
            QVERIFY(!result.isAllowed());
            QCOMPARE(result.reason(), adminText);
        }
    }

    void aPendingInvitationPlaceholderIsRefusedSilently()
    {
        using namespace tst_edit_permission;
        Room* placeholder = addRoom(context(), Room::kProactiveRoomId);
        addMessage(placeholder, 40, me);
        // The message is editable before the room is marked as pending, which proves that the mark
        // alone turns the answer around.
        QVERIFY(check(Room::kProactiveRoomId, 40).isAllowed());
        placeholder->setProactivePending();
        const auto result = check(Room::kProactiveRoomId, 40);
        QVERIFY(!result.isAllowed());
        QCOMPARE(result.reason(), QString());
    }

    void anUnknownRoomIsLoggedAndNamed()
    {
        // The capture has to exist before the check runs, or the logged message would be missed.
        MessageCapture capture;
        const auto result = check(4242, 13);
        QVERIFY(!result.isAllowed());
        // The returned reason and the critical log entry carry the same text, including the id
        // that was asked for.
        QCOMPARE(result.reason(), QString("Room not found by roomId=4242."));
        QVERIFY(capture.contains(QtCriticalMsg, "Room not found by roomId=4242."));
    }
};

OC_TEST_GUI_MAIN(TestEditPermission)
#include "tst_EditPermission.moc"
