/*
 * Drives a room's leave and invite actions and compares them with the model and with the commands
 * the window's network recorded. The tests that leave a room first save the ask-before-closing
 * option, because it decides whether a trigger leaves at once or opens a box. The invite tests
 * change operators, talkers or rooms in the model and then check an action's state and tool tip
 * against InviteOperatorToRoomRule. What matters there is whether anything follows the action: a
 * followed one is refreshed as the model changes, while an unfollowed one may show an old state
 * until it is followed or triggered.
 */
#include "RoomActionsFixture.h"

#include "room_actions/impl/InviteOperatorToRoomRule.h"
#include "room_actions/impl/LeaveRoomAction.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "PlainTips.h"
#include "TemporarySettingsStore.h"

#include "config/RoomTabPaneConfig.h"
#include "model_core/model_entities/Operator.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace room_actions_test;
using room_actions_impl::LeaveRoomAction;
using room_actions_impl::LeaveRoomConfirmationMessageBox;

// Leaving a room, with and without asking, and the invitation rules.
class TestLeaveAndInviteActions : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so it spans all tests. Each test that leaves a room
    // therefore sets the option itself and does not count on what an earlier one saved.
    TemporarySettingsStore m_store;

    static void setAskBeforeLeaving(bool ask)
    {
        // Loads the stored config, changes one option and writes it back, so the pane's other
        // settings keep their values.
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(defaultProfile());
        config.setAskBeforeClosingRoom(ask);
        config.saveTo(defaultProfile());
    }

    static LeaveRoomConfirmationMessageBox* leaveBox(RoomActionsWindow& w, qint64 roomId)
    {
        // The key holds the view context as well as the room id, so equal room ids in two windows
        // lead to different boxes. Null when no such box is open.
        return openBox<LeaveRoomConfirmationMessageBox>(LeaveRoomAction::confirmationKey(w.viewContext(), roomId));
    }

private slots:
    void leaveWithoutAsking()
    {
        setAskBeforeLeaving(false);
        RoomActionsWindow w;
        w.addRoom(3);
        // Guarded because leaving destroys the room's whole action set. The check at the end does
        // not wait for the event loop, so the set must not be used once trigger() has returned.
        QPointer<RoomActions> set = w.actions(3);
        set->leaveRoomAction()->trigger();
        QCOMPARE(w.takeCommands(), QStringList{QStringLiteral("LEAVEROOM(3)")});
        QVERIFY(!w.model()->roomPool()->containsRoom(3));
        QVERIFY(set.isNull());
    }

    void leaveAsksOncePerRoom()
    {
        setAskBeforeLeaving(true);
        RoomActionsWindow w;
        w.window()->show();
        // A widget has keyboard focus only in an active window, so the focus check on "Yes" below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        w.addRoom(3);
        w.addRoom(4);
        w.actions(3)->leaveRoomAction()->trigger();
        LeaveRoomConfirmationMessageBox* first = leaveBox(w, 3);
        QVERIFY(first != nullptr);
        QCOMPARE(first->windowTitle(), QStringLiteral("Are you sure you want to close this room?"));
        // "Yes" takes the focus when the box opens, so the keyboard can confirm at once.
        QTRY_VERIFY(first->yesButton()->hasFocus());
        QCOMPARE(static_cast<QAbstractButton*>(first->yesButton())->text(), QStringLiteral("Yes"));
        QCOMPARE(static_cast<QAbstractButton*>(first->noButton())->text(), QStringLiteral("No"));
        // Opening the box sends nothing; only its "Yes" may leave the room.
        QVERIFY(w.takeCommands().isEmpty());

        // The same room again: the open box; another room: a box of its own.
        w.actions(3)->leaveRoomAction()->trigger();
        QCOMPARE(leaveBox(w, 3), first);
        w.actions(4)->leaveRoomAction()->trigger();
        QPointer<LeaveRoomConfirmationMessageBox> second = leaveBox(w, 4);
        QVERIFY(second != nullptr && second != first);

        // "No" keeps the room; "Yes" leaves the box's own room.
        QPointer<LeaveRoomConfirmationMessageBox> firstGuard = first;
        click(first->noButton());
        // Polled, because the box may go only after the event loop has run.
        QTRY_VERIFY(firstGuard.isNull());
        QVERIFY(w.model()->roomPool()->containsRoom(3));
        click(second->yesButton());
        // Commands were last taken before either button was clicked, so a LEAVEROOM(3) caused by
        // "No" would show up in this list too.
        QCOMPARE(w.takeCommands(), QStringList{QStringLiteral("LEAVEROOM(4)")});
        QTRY_VERIFY(second.isNull());
        QVERIFY(w.model()->roomPool()->containsRoom(3));
    }

    void yesAfterTheRoomWent()
    {
        // Covers a room that disappears while its box is still open.
        setAskBeforeLeaving(true);
        RoomActionsWindow w;
        w.addRoom(3);
        w.actions(3)->leaveRoomAction()->trigger();
        QPointer<LeaveRoomConfirmationMessageBox> box = leaveBox(w, 3);
        QVERIFY(box);
        w.model()->roomPool()->deleteRoom(3);
        // The box outlives its room, so it has to cope with a room id that is no longer in the
        // pool.
        QVERIFY(box);
        click(box->yesButton());
        QTRY_VERIFY(box.isNull());
        // "Yes" then only closes the box; no LEAVEROOM goes out for a room that is already gone.
        QVERIFY(w.takeCommands().isEmpty());
    }

    // Two windows of two profiles keep their boxes for the same room id apart.
    void boxesOfTwoProfilesAreApart()
    {
        setAskBeforeLeaving(true);
        // The profile may already be in the config, so it is looked up first and created only when
        // absent.
        Profile* second = Config::instance()->findProfile(QStringLiteral("second"));
        if (second == nullptr)
            second = Config::instance()->createProfile(QStringLiteral("second"));
        QVERIFY(second != nullptr);
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(second);
        config.setAskBeforeClosingRoom(true);
        config.saveTo(second);
        RoomActionsWindow a;
        RoomActionsWindow b(second);
        a.addRoom(3);
        b.addRoom(3);
        a.actions(3)->leaveRoomAction()->trigger();
        b.actions(3)->leaveRoomAction()->trigger();
        // Both boxes are open at the same time for room 3, so the second trigger neither reused
        // nor closed the first box.
        QVERIFY(leaveBox(a, 3) != nullptr);
        QVERIFY(leaveBox(b, 3) != nullptr);
        QVERIFY(leaveBox(a, 3) != leaveBox(b, 3));
    }

    void inviteRule_data()
    {
        // Cast to RoomRelationType: the rows use 1 for a room the operator talks in and 2 for a
        // monitored one.
        QTest::addColumn<int>("relation"); // 0: no room
        // Cast to OperatorPresenceStatus; in the rows 1 is online, 2 offline and 3 away.
        QTest::addColumn<QList<int>>("presences"); // of operators 1.. (operator 1 is the logged-in one)
        QTest::addColumn<int>("talkerOperator"); // operator whose session talks in the room, or 0
        QTest::addColumn<bool>("talkerOnline");
        QTest::addColumn<qint64>("operatorNumber");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("toolTip");

        // Operators 1 and 2 are online and operator 3 is away.
        const QList<int> meAndTwo{1, 1, 3};
        QTest::newRow("is you") << 1 << meAndTwo << 0 << false << qint64(1) << int(InviteOperatorToRoomRule::IsMe)
                                << "Cannot invite operator op1 to current room because op1 is you";
        // Operator 1 is both the logged-in one and offline here, which fixes the order of the
        // checks: the tip names "is you", not "is Offline".
        QTest::newRow("is you and offline, you comes first")
            << 1 << QList<int>{2, 1} << 0 << false << qint64(1) << int(InviteOperatorToRoomRule::IsMe)
            << "Cannot invite operator op1 to current room because op1 is you";
        QTest::newRow("offline") << 1 << QList<int>{1, 2} << 0 << false << qint64(2)
                                 << int(InviteOperatorToRoomRule::IsOffline)
                                 << "Cannot invite operator op2 to current room because op2 is Offline";
        // Away is no obstacle to an invitation; only offline is.
        QTest::newRow("away, not in the room") << 1 << meAndTwo << 0 << false << qint64(3)
                                               << int(InviteOperatorToRoomRule::CanInvite)
                                               << "Invite operator op3 to current room";
        QTest::newRow("online in the room") << 1 << meAndTwo << 2 << true << qint64(2)
                                            << int(InviteOperatorToRoomRule::AlreadyInRoom)
                                            << "Cannot invite operator op2 to current room because op2 is already "
                                               "in current room";
        // Having been in the room is not enough to be refused: an operator whose talker entry is
        // offline can be invited again.
        QTest::newRow("talker entry offline") << 1 << meAndTwo << 2 << false << qint64(2)
                                              << int(InviteOperatorToRoomRule::CanInvite)
                                              << "Invite operator op2 to current room";
        // This row and the two after it have a verdict that disables the action while the tip
        // gives no reason and names no operator.
        QTest::newRow("unknown operator") << 1 << meAndTwo << 0 << false << qint64(99)
                                          << int(InviteOperatorToRoomRule::NoOperator)
                                          << "Invite operator to current room";
        QTest::newRow("monitor room") << 2 << meAndTwo << 0 << false << qint64(3)
                                      << int(InviteOperatorToRoomRule::NotTalkerRoom)
                                      << "Invite operator to current room";
        QTest::newRow("no room") << 0 << meAndTwo << 0 << false << qint64(3)
                                 << int(InviteOperatorToRoomRule::NoRoom) << "Invite operator to current room";
    }

    void inviteRule()
    {
        QFETCH(int, relation);
        QFETCH(QList<int>, presences);
        QFETCH(int, talkerOperator);
        QFETCH(bool, talkerOnline);
        QFETCH(qint64, operatorNumber);
        QFETCH(int, verdict);
        QFETCH(QString, toolTip);
        RoomActionsWindow w;
        QList<OperatorPresenceStatus> statuses;
        for (int p : presences)
            statuses << OperatorPresenceStatus(p);
        // Operators are numbered from 1 in the order of this list, so the first status belongs to
        // the logged-in one.
        model_fixture::setOperators(w.model(), statuses);
        if (relation != 0) {
            Room* room = w.addRoom(3, RoomRelationType(relation));
            if (talkerOperator != 0) {
                // Operator n has session 100 + n - 1, so talkerOperator 2 gives session 101.
                RoomActionsWindow::setTalkers(room, TalkerDetails(), {kMySessionId + talkerOperator - 1});
                // Two steps are needed: the operator is first put online in the room, then an
                // empty online list turns that entry offline.
                if (!talkerOnline)
                    room->setOnlineTalkers(RoomTalkerList());
            }
        }
        QCOMPARE(int(InviteOperatorToRoomRule::verdict(w.model(), 3, operatorNumber)), verdict);
        // Declared after w and so destroyed before it, while the window and its model still exist.
        QObject owner;
        QAction* invite = w.actions(3)->createInviteOperatorToRoomAction(operatorNumber, &owner);
        QAction* twin = w.actions(3)->createInviteOperatorToRoomAction(operatorNumber, &owner);
        // Each call makes a new action, so several views can each hold and delete their own.
        QVERIFY(invite != twin);
        QCOMPARE(invite->text(), QStringLiteral("Invite"));
        QCOMPARE(invite->toolTip(), toolTip);
        // CanInvite is the only verdict that enables the action; the other six leave it disabled.
        QCOMPARE(invite->isEnabled(), verdict == InviteOperatorToRoomRule::CanInvite);
        QCOMPARE(twin->isEnabled(), invite->isEnabled());

        if (invite->isEnabled()) {
            invite->trigger();
            // The command carries the operator's session id, not the operator number: inviting
            // operator 3 to room 3 sends INVOP(102,3).
            const Operator* op = w.model()->operatorPool()->operatorByOperatorNumber(operatorNumber);
            QCOMPARE(w.takeCommands(),
                     QStringList{QStringLiteral("INVOP(%1,3)").arg(op->operatorSessionId())});
        }
    }

    void inviteTipsShowTheNicknameAsTyped_data()
    {
        // These shared rows have to provide the column "text" that the test below fetches.
        plain_tips::addOutsideTextRows();
    }

    void inviteTipsShowTheNicknameAsTyped()
    {
        QFETCH(QString, text);
        RoomActionsWindow w;
        // Built by hand, because the operators of model_fixture are named op1, op2 and so on, and
        // this test needs a nickname taken from the row.
        Operator me(1, kMySessionId, QStringLiteral("me"), QStringLiteral("me"), QStringLiteral("me"), QString(),
                    QString(), 0, OperatorPresenceStatus::Online);
        Operator colleague(2, kMySessionId + 1, QStringLiteral("colleague"), text, text, QString(), QString(), 0,
                           OperatorPresenceStatus::Online);
        w.model()->operatorPool()->setOperators({&me, &colleague});
        Room* room = w.addRoom(3);
        QObject owner;
        QAction* invite = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        // Without a follower the action would not be refreshed when the talkers change below, and
        // the second tip would be an old one.
        follow(invite, &owner);
        QString expected = QStringLiteral("Invite operator %1 to current room").arg(text);
        QVERIFY2(plain_tips::showsAsTyped(invite->toolTip(), expected),
                 plain_tips::describe(invite->toolTip(), expected).constData());
        RoomActionsWindow::setTalkers(room, TalkerDetails(), {kMySessionId + 1});
        // A single arg() call fills both places of %1 and does not expand markers inside the
        // inserted text, so a nickname containing "%1" stays as it is.
        expected = QStringLiteral("Cannot invite operator %1 to current room because %1 is already in current room")
                       .arg(text);
        QVERIFY2(plain_tips::showsAsTyped(invite->toolTip(), expected),
                 plain_tips::describe(invite->toolTip(), expected).constData());
    }

    // Every followed invite action (one shown in a menu, one mirrored by a
    // button) follows events of any room and of the operators.
    void inviteActionsFollowTheModel()
    {
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        Room* room = w.addRoom(3);
        QObject owner;
        QAction* invite = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        QAction* twin = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        QMenu menu;
        // The two actions are followed in different ways, invite by a menu and twin by a plain
        // connection, and both must be refreshed.
        menu.addAction(invite);
        follow(twin, &owner);
        QAction* list = w.actions(3)->showOperatorsInvitationListAction();
        QVERIFY(invite->isEnabled() && list->isEnabled());
        // Session 101 is operator 2, the only colleague, so the list action has nobody left to
        // offer and goes off together with the invite actions.
        RoomActionsWindow::setTalkers(room, TalkerDetails(), {101});
        QVERIFY(!invite->isEnabled() && !twin->isEnabled() && !list->isEnabled());
        QCOMPARE(invite->toolTip(),
                 QStringLiteral("Cannot invite operator op2 to current room because op2 is already in current room"));
        // An empty list means that nobody is online in the room any more, which makes operator 2
        // available again.
        room->setOnlineTalkers(RoomTalkerList());
        QVERIFY(invite->isEnabled() && twin->isEnabled() && list->isEnabled());
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        QVERIFY(!invite->isEnabled() && !twin->isEnabled() && !list->isEnabled());
        QCOMPARE(invite->toolTip(), QStringLiteral("Cannot invite operator op2 to current room because op2 is Offline"));
        // The refresh after this must pass over the deleted action and still reach the one in the
        // menu.
        delete twin;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Away});
        QVERIFY(invite->isEnabled() && list->isEnabled());
    }

    // An action that nothing follows is left alone by the model's events;
    // whatever starts to follow it finds it current: after its operator
    // went offline, and after its room went and came back (the room's
    // destruction turned it off).
    void unfollowedInviteActionsCatchUp_data()
    {
        QTest::addColumn<QString>("follower");
        QTest::newRow("button") << "button";
        QTest::newRow("menu") << "menu";
        QTest::newRow("tool button") << "tool button";
    }

    void unfollowedInviteActionsCatchUp()
    {
        QFETCH(QString, follower);
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        w.addRoom(3);
        QObject owner;
        QAction* offline = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        QAction* recreated = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        QVERIFY(offline->isEnabled() && recreated->isEnabled());
        // The room's end disables the action even though nothing follows it; the operator changes
        // below are different, as they leave an unfollowed action alone.
        w.model()->roomPool()->deleteRoom(3);
        QVERIFY(!recreated->isEnabled());
        // The same id but a new room object: the existing actions have to find it by its id.
        w.addRoom(3);
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        // The last change counts: operator 2 is offline when the first follower arrives.
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});

        QMenu menu;
        QToolButton toolButton;
        // The three ways a view can take up an action: its own connection to the changed signal, a
        // menu entry, or a tool button's default action.
        const auto startFollowing = [&](QAction* action) {
            if (follower == QLatin1String("button"))
                follow(action, &owner);
            else if (follower == QLatin1String("menu"))
                menu.addAction(action);
            else
                toolButton.setDefaultAction(action);
        };
        startFollowing(offline);
        // Checked without waiting, so the action has to be brought up to date during the call that
        // starts following it.
        QVERIFY(!offline->isEnabled());
        QCOMPARE(offline->toolTip(), QStringLiteral("Cannot invite operator op2 to current room because op2 is Offline"));
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        // From here on the action has a follower, so the change in the model is enough to turn it
        // on.
        QVERIFY(offline->isEnabled());
        // Followed only now, with room 3 back and operator 2 online, so it must recover from the
        // state the room's end left it in.
        startFollowing(recreated);
        QVERIFY(recreated->isEnabled());
        QCOMPARE(recreated->toolTip(), QStringLiteral("Invite operator op2 to current room"));
        // A tool button copies the enabled state of its default action, so a catch-up during
        // setDefaultAction must reach the button as well.
        if (follower == QLatin1String("tool button"))
            QCOMPARE(toolButton.isEnabled(), true);
    }

    // A trigger acts on the rule's answer now, not on what an action that
    // nothing followed still shows; from then on the action is kept current.
    void triggeringAnUnfollowedInviteActionAsksTheRule()
    {
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        w.addRoom(3);
        QObject owner;
        QAction* invite = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        // Nothing follows the action, so it may still look enabled although operator 2 has just
        // gone offline.
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        invite->trigger();
        QCOMPARE(w.takeCommands(), QStringList());
        // The refused trigger also corrected the action's own state.
        QVERIFY(!invite->isEnabled());
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        // QAction ignores trigger() while disabled, so this sends a command only if the model's
        // change has enabled the action again. That shows it is kept current after its first
        // trigger, still without a follower.
        invite->trigger();
        const Operator* op = w.model()->operatorPool()->operatorByOperatorNumber(2);
        QCOMPARE(w.takeCommands(), QStringList{QStringLiteral("INVOP(%1,3)").arg(op->operatorSessionId())});
    }

    // A view may drop or make invite actions while they are being refreshed.
    void actionsComeAndGoDuringARefresh()
    {
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        w.addRoom(3);
        w.addRoom(4);
        QObject owner;
        QAction* first = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        // Guarded because the slot below deletes it in the middle of a refresh.
        QPointer<QAction> dropped = w.actions(4)->createInviteOperatorToRoomAction(2, &owner);
        QList<QAction*> spares;
        // Twenty more followed actions, so the refresh still has others to go through when the set
        // of actions changes under it.
        for (int i = 0; i < 20; ++i) {
            spares << w.actions(4)->createInviteOperatorToRoomAction(2, &owner);
            follow(spares.last(), &owner);
        }
        QAction* made = nullptr;
        // This connection also makes first a followed action, so the coming change of operators is
        // certain to run the slot.
        connect(first, &QAction::changed, this, [&] {
            // The signal can come more than once. Deleting the cleared pointer then does nothing,
            // and the null check keeps made to a single action.
            delete dropped.data();
            if (made == nullptr)
                made = w.actions(3)->createInviteOperatorToRoomAction(2, &owner);
        });
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline});
        QVERIFY(dropped.isNull());
        QVERIFY(made != nullptr);
        follow(made, &owner);
        // The action made during the refresh must end up with the new state, not the one from
        // before operator 2 went offline.
        QVERIFY(!first->isEnabled() && !made->isEnabled());
        // Neither the deletion nor the addition may make the refresh skip one of the remaining
        // actions.
        for (QAction* spare : spares)
            QVERIFY(!spare->isEnabled());
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        // A second round shows that the new action has joined those being refreshed and that the
        // deleted one has left no trace.
        QVERIFY(first->isEnabled() && made->isEnabled());
        for (QAction* spare : spares)
            QVERIFY(spare->isEnabled());
    }

    void inviteListCountsThenAsksTheRule_data()
    {
        QTest::addColumn<QList<int>>("presences");
        QTest::addColumn<QList<int>>("inRoom"); // operators online in the room
        QTest::addColumn<bool>("enabled");
        // Two conditions stand behind the rows: at least two operators, the logged-in one
        // included, must not be offline, and the rule must allow at least one of them to be
        // invited.
        QTest::newRow("only me online") << QList<int>{1} << QList<int>{} << false;
        QTest::newRow("me and two offline") << QList<int>{1, 2, 2} << QList<int>{} << false;
        QTest::newRow("me online, another away") << QList<int>{1, 3} << QList<int>{} << true;
        // The count passes with two operators, but operator 2 is already in the room, so the rule
        // leaves nobody to invite.
        QTest::newRow("me online, the away one already in the room") << QList<int>{1, 3} << QList<int>{2} << false;
        QTest::newRow("me away, another online") << QList<int>{3, 1} << QList<int>{} << true;
        // Operator 2 alone could be invited, yet only one operator is not offline, so the count
        // already says no.
        QTest::newRow("me offline, another online") << QList<int>{2, 1} << QList<int>{} << false;
    }

    void inviteListCountsThenAsksTheRule()
    {
        QFETCH(QList<int>, presences);
        QFETCH(QList<int>, inRoom);
        QFETCH(bool, enabled);
        RoomActionsWindow w;
        QList<OperatorPresenceStatus> statuses;
        for (int p : presences)
            statuses << OperatorPresenceStatus(p);
        model_fixture::setOperators(w.model(), statuses);
        Room* room = w.addRoom(3);
        QList<qint64> sessions;
        // Operator n becomes session 100 + n - 1, so 2 in the row gives 101.
        for (int n : inRoom)
            sessions << kMySessionId + n - 1;
        // With no sessions the visitor is the only talker, so no operator counts as being in the
        // room.
        RoomActionsWindow::setTalkers(room, TalkerDetails(), sessions);
        QAction* list = w.actions(3)->showOperatorsInvitationListAction();
        QCOMPARE(list->isEnabled(), enabled);
        // The action and the rule must agree, since the action only shows what the rule answers.
        QCOMPARE(InviteOperatorToRoomRule::canInviteAnyone(w.model(), 3), enabled);
        if (enabled) {
            // The list action does not invite anyone itself; it asks the view context to let the
            // operator choose, and the spy catches that request.
            QSignalSpy requests(w.viewContext(), &ViewContext::chooseAndInviteOperatorToRoom);
            list->trigger();
            QCOMPARE(requests.size(), 1);
            // The request's first argument is the room id, so whoever answers it knows where to
            // invite the chosen operator.
            QCOMPARE(requests.at(0).at(0).toLongLong(), 3);
        }
    }
};

// As the Q_OBJECT class lives in this .cpp file, its moc output has to be included below for the
// test to link.
OC_TEST_MAIN(TestLeaveAndInviteActions)
#include "tst_LeaveAndInviteActions.moc"
