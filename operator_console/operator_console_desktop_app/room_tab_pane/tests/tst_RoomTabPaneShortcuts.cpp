/*
 * Triggers the pane's shortcut actions on a fixture pane and checks their effects: the current
 * room, the acceptances counted, the leave triggers counted and the rooms left in the pool. A
 * fresh pane is built before each test function and destroyed after it, while the configuration is
 * shared, so the two options that tests change are put back in cleanup(). Apart from one real key
 * press, the tests trigger the QActions directly. The confirmation for closing all chats is not
 * reached through the pane but looked up by a key that contains the profile's name.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/Actions.h"
#include "room_tab_pane/impl/LeaveAllRoomsConfirmationMessageBox.h"

#include "OcTest.h"

#include "model_core/model_events/ModelEvent.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

class TestRoomTabPaneShortcuts : public QObject
{
    Q_OBJECT

private:
    // Declared before m_pane and therefore destroyed after it, so a pane still alive when the test
    // object goes does not outlive the store.
    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_pane;

    Actions* actions() const { return m_pane->pane()->shortcutActions(); }
    // The confirmation name is the same for all profiles; the profile name is what makes two
    // windows of different profiles find two different tool widgets.
    static ToolWidgetKey confirmationKey(const Profile* profile)
    {
        return ToolWidgetKey(Actions::closeAllConfirmationName(), profile->profileName());
    }
    // Null when no tool is registered under the profile's key, which
    // closeAllWithoutAskingLeavesOwnChatsOnly() takes as proof that no question was asked.
    static LeaveAllRoomsConfirmationMessageBox* confirmation(const Profile* profile)
    {
        ToolWidget* tool = ToolWidget::find(confirmationKey(profile));
        return tool != nullptr ? findWidget<LeaveAllRoomsConfirmationMessageBox>(tool) : nullptr;
    }
    void setAsk(bool on)
    {
        changeSection<RoomTabPaneConfig>([on](RoomTabPaneConfig& c) { c.setAskBeforeClosingRoom(on); });
    }

private slots:
    // Qt Test calls this before each test function and also before each data row, so the rooms of
    // one row are not there in the next.
    void init()
    {
        m_pane = std::make_unique<PaneWindow>(true);
        m_pane->show();
    }
    // Qt Test calls this even after a failed check, so an option changed by an aborted test does
    // not reach the next one. The pane goes first, so it does not react to the resets. The values
    // are fixed ones (ask on, newest at the top off), not the ones found before the test.
    void cleanup()
    {
        m_pane.reset();
        setAsk(true);
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowChatRoomsWithNewIncomingMessagesAtTheTop(false); });
    }

    void shortcutsAreWindowActionsOfThePane()
    {
        const QList<QAction*> list = m_pane->pane()->actions();
        QStringList shortcuts;
        for (QAction* action : list) {
            shortcuts << action->shortcut().toString();
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        }
        // Compares the whole list, so adding, removing or reordering an action of the pane needs a
        // change here too.
        QCOMPARE(shortcuts, QStringList({"Ctrl+Shift+A", "Ctrl+Shift+D", "Ctrl+E", "Ctrl+Shift+X", "Ctrl+Shift+Q"}));

        // A real key press in the active window.
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(1);
        // A shortcut with window context fires only in the active window, so the key press has to
        // wait for the activation, which the window system may deliver later.
        QApplication::setActiveWindow(m_pane->window());
        QVERIFY(QTest::qWaitForWindowActive(m_pane->window()));
        QTest::keyClick(m_pane->window(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 2);
    }

    void acceptChatAcceptsAnUnansweredCallOnce()
    {
        m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(1);
        actions()->acceptChatAction()->trigger();
        // The second trigger comes when the call is already accepted, so the count has to stay at
        // 1.
        actions()->acceptChatAction()->trigger();
        QCOMPARE(m_pane->acceptances(), 1);
        // Room 2 was not added as a calling visitor, so accepting there must leave the count at 1.
        m_pane->viewContext()->setCurrentRoomId(2);
        actions()->acceptChatAction()->trigger();
        QCOMPARE(m_pane->acceptances(), 1);
    }

    void denyAndCloseTriggerTheLeaveAction()
    {
        m_pane->addRoom(1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        m_pane->addRoom(2);
        m_pane->addRoom(3, RoomRelationType::Monitor, RoomStatus::VisitorCalling);
        // A disabled leave action has to hold back both shortcuts, even though this room is
        // calling.
        m_pane->roomActions(3)->leaveAction()->setEnabled(false);

        m_pane->viewContext()->setCurrentRoomId(2);
        actions()->denyChatAction()->trigger();
        // Denying is for calls: in room 2, which was not added as calling, it triggers nothing,
        // while closing the same room raises the count from 0 to 1.
        QCOMPARE(m_pane->roomActions(2)->leaveTriggers(), 0);
        actions()->closeChatAction()->trigger();
        QCOMPARE(m_pane->roomActions(2)->leaveTriggers(), 1);

        m_pane->viewContext()->setCurrentRoomId(1);
        actions()->denyChatAction()->trigger();
        QCOMPARE(m_pane->roomActions(1)->leaveTriggers(), 1);

        m_pane->viewContext()->setCurrentRoomId(3);
        actions()->denyChatAction()->trigger();
        actions()->closeChatAction()->trigger();
        QCOMPARE(m_pane->roomActions(3)->leaveTriggers(), 0);
        QCOMPARE(m_pane->acceptances(), 0);
    }

    // Each row gives the option, the starting room and the current room expected after each
    // trigger. From room 2 in pool order the visits are 3, 4, 1, 2: after 4 the cycle wraps to 1
    // and skips the monitored rooms 5 and 6. In shown order 3, 1, 2, 4 a start at 3 gives 1, 2, 4
    // and 3 again.
    void nextRoomCyclesWithinTheRelationInShownOrder_data()
    {
        QTest::addColumn<bool>("ordering");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<qint64>>("visits");
        QTest::newRow("pool order") << false << qint64(2) << QList<qint64>({3, 4, 1, 2});
        QTest::newRow("monitored only") << false << qint64(5) << QList<qint64>({6, 5});
        QTest::newRow("shown order") << true << qint64(3) << QList<qint64>({1, 2, 4, 3});
    }

    void nextRoomCyclesWithinTheRelationInShownOrder()
    {
        QFETCH(bool, ordering);
        QFETCH(qint64, start);
        QFETCH(QList<qint64>, visits);
        changeSection<RoomTabPaneConfig>([ordering](RoomTabPaneConfig& c) {
            c.setShowChatRoomsWithNewIncomingMessagesAtTheTop(ordering);
        });
        for (qint64 id : {1, 2, 3, 4})
            m_pane->addRoom(id);
        m_pane->addRoom(5, RoomRelationType::Monitor);
        m_pane->addRoom(6, RoomRelationType::Monitor);
        // Shown order with the option on: 3 (newest), 1, 2 (quiet), 4 (empty).
        m_pane->addMessage(m_pane->model()->roomPool()->roomByRoomId(1), 100);
        m_pane->addMessage(m_pane->model()->roomPool()->roomByRoomId(3), 200);
        // Room 2 gets the latest time, 300, but its message is passed with true and does not count
        // as new incoming, so the room still comes after 3 (200) and 1 (100).
        m_pane->addMessage(m_pane->model()->roomPool()->roomByRoomId(2), 300, true);
        m_pane->viewContext()->setCurrentRoomId(start);
        QList<qint64> visited;
        // The length of the expected list sets the number of triggers. Each row ends on its
        // starting room, so the wrap is tested as well.
        for (int i = 0; i < visits.size(); ++i) {
            actions()->switchToNextRoomAction()->trigger();
            visited.append(m_pane->viewContext()->currentRoomId());
        }
        QCOMPARE(visited, visits);
    }

    void nextRoomNeedsTwoRooms()
    {
        m_pane->addRoom(1);
        actions()->switchToNextRoomAction()->trigger();
        // The id is -1 while no room is current; a lone room is not selected by the shortcut, and
        // once current it stays so.
        QCOMPARE(m_pane->viewContext()->currentRoomId(), -1);
        m_pane->viewContext()->setCurrentRoomId(1);
        actions()->switchToNextRoomAction()->trigger();
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 1);
    }

    void closeAllWithoutAskingLeavesOwnChatsOnly()
    {
        setAsk(false);
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->addRoom(3, RoomRelationType::Monitor);
        actions()->closeAllChatsAction()->trigger();
        // Checked without waiting: with the question turned off, the rooms have to be gone when
        // trigger() returns. The monitored room 3 stays.
        QCOMPARE(m_pane->model()->roomPool()->roomIds(), QList<qint64>({3}));
        QVERIFY(confirmation(defaultProfile()) == nullptr);
    }

    void closeAllAsksOnceAndYesLeaves()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(3, RoomRelationType::Monitor);
        actions()->closeAllChatsAction()->trigger();
        QPointer<LeaveAllRoomsConfirmationMessageBox> box = confirmation(defaultProfile());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Are you sure you want to close all rooms?"));
        // Focus can arrive only after further events are handled, hence the retrying check.
        QTRY_VERIFY(box->yesButton()->hasFocus() || QApplication::focusWidget() == box->yesButton());
        // Triggering again while the question is open must find the same box, not open a second
        // one, and must not count as a Yes: both rooms are still there.
        actions()->closeAllChatsAction()->trigger();
        QCOMPARE(confirmation(defaultProfile()), box.data());
        QCOMPARE(m_pane->model()->roomPool()->roomIds().size(), 2);

        static_cast<QAbstractButton*>(box->yesButton())->click();
        QCOMPARE(m_pane->model()->roomPool()->roomIds(), QList<qint64>({3}));
        // The rooms leave during the click but the box is deleted later, so the QPointer is polled
        // until it turns null.
        QTRY_VERIFY(box.isNull());
    }

    void closeAllNoLeavesNothing()
    {
        m_pane->addRoom(1);
        actions()->closeAllChatsAction()->trigger();
        QPointer<LeaveAllRoomsConfirmationMessageBox> box = confirmation(defaultProfile());
        QVERIFY(box);
        static_cast<QAbstractButton*>(box->noButton())->click();
        // Waiting for the box to go first makes sure that a late effect of its closing would show
        // in the room list checked next.
        QTRY_VERIFY(box.isNull());
        QCOMPARE(m_pane->model()->roomPool()->roomIds(), QList<qint64>({1}));
    }

    // Each window of its own profile keeps its own confirmation: Yes in one
    // leaves only that profile's rooms.
    void twoProfilesKeepTheirOwnConfirmation()
    {
        // Looked up before it is created, so a profile of this name that already exists is used
        // again.
        Profile* second = Config::instance()->findProfile("second desk");
        if (second == nullptr)
            second = Config::instance()->createProfile("second desk");
        PaneWindow other(false, second);
        other.show();
        m_pane->addRoom(1);
        other.addRoom(7);
        actions()->closeAllChatsAction()->trigger();
        other.pane()->shortcutActions()->closeAllChatsAction()->trigger();
        QPointer<LeaveAllRoomsConfirmationMessageBox> mine = confirmation(defaultProfile());
        QPointer<LeaveAllRoomsConfirmationMessageBox> theirs = confirmation(second);
        QVERIFY(mine && theirs);
        QVERIFY(mine != theirs);
        static_cast<QAbstractButton*>(theirs->yesButton())->click();
        QCOMPARE(other.model()->roomPool()->roomIds(), QList<qint64>());
        QCOMPARE(m_pane->model()->roomPool()->roomIds(), QList<qint64>({1}));
        QTRY_VERIFY(theirs.isNull());
        // The Yes given in the other window must leave this box open, as the key of each box holds
        // its own profile's name.
        QVERIFY(mine);
        static_cast<QAbstractButton*>(mine->noButton())->click();
        QTRY_VERIFY(mine.isNull());
    }
};

OC_TEST_MAIN(TestRoomTabPaneShortcuts)

#include "tst_RoomTabPaneShortcuts.moc"
