/*
 * Builds a RoomActionsWindow for each test, takes a room's action set from it and compares the
 * actions' state, texts and effects with what the kind of room calls for. Rooms are added or
 * changed through the window's model, and the set is expected to react to that by itself. The
 * system clipboard is shared by the whole process, so init() puts plain text on it before each
 * test and a test that needs an image sets one. Table-driven tests take their rows from the
 * function of the same name ending in _data.
 */
#include "RoomActionsFixture.h"

#include "room_actions/impl/ClipboardImageWatcher.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "config/TextMessagePaneConfig.h"
#include "view_context/RoomToImagePreviewRelations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace room_actions_test;

// The kinds of room an action set is made for; the rows of the tables.
enum class RoomKind
{
    UnknownId,
    Monitor,
    Talker,
    ProactivePlaceholder
};
// Test data columns go through QMetaType, so addColumn<RoomKind>() and QFETCH need the enum to be
// declared to it.
Q_DECLARE_METATYPE(RoomKind)

// The set as a whole: which action is enabled and visible in which kind of
// room, the texts, the context menu, the base rule, the copy actions and
// the image-preview toggle.
class TestRoomActionSet : public QObject
{
    Q_OBJECT

private:
    // A member, so it exists before the first test function runs and until the last one is done.
    TemporarySettingsStore m_store;

    // Returns the id to ask the window's action set for. Rooms are added through the window, so w
    // must outlive whatever is done with the id.
    static qint64 makeRoom(RoomActionsWindow& w, RoomKind kind)
    {
        switch (kind) {
        case RoomKind::UnknownId:
            // Adds nothing: the window is new and the other kinds are not made beside this one, so
            // no room answers to this id.
            return 77;
        case RoomKind::Monitor:
            return w.addRoom(3, RoomRelationType::Monitor)->roomId();
        case RoomKind::Talker:
            return w.addRoom(3)->roomId();
        case RoomKind::ProactivePlaceholder:
            return w.addProactiveRoom()->roomId();
        }
        // Reached only with a value outside the enumerators, since each of those returns above.
        return -1;
    }

    // Gives the names of the enabled actions in the order of the list below, whatever order they
    // were enabled in. The result is compared as a list, so the table rows must name the actions
    // in this same order. An action added here has to be added to the rows in which it is enabled.
    static QStringList enabledNames(RoomActions* a)
    {
        const QList<QPair<const char*, QAction*>> all{
            {"copyNickname", a->copyNicknameAction()},
            {"copyLastMessage", a->copyLastMessageAction()},
            {"leave", a->leaveRoomAction()},
            {"sendFile", a->sendFileToRoomAction()},
            {"sendImage", a->sendImageFromClipboardAction()},
            {"inviteList", a->showOperatorsInvitationListAction()},
            {"screenshot", a->snippingToolAction()},
            {"imagePreviews", a->toggleRoomImagePreviewAction()},
            {"block", a->blockVisitorByIPAction()},
        };
        QStringList names;
        for (const auto& [name, action] : all) {
            if (action->isEnabled())
                names << QString::fromLatin1(name);
        }
        return names;
    }

    // Replaces the clipboard's content and waits until the watcher's own test agrees, as some
    // platforms deliver a clipboard change late. A failed wait returns from this helper only; the
    // calling test is marked as failed but runs on.
    static void setClipboardImage(bool withImage)
    {
        if (withImage) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QGuiApplication::clipboard()->setImage(image);
        } else {
            // Setting text replaces all clipboard content, so an image left by an earlier test is
            // gone as well.
            QGuiApplication::clipboard()->setText(QStringLiteral("text only"));
        }
        QTRY_COMPARE(room_actions_impl::ClipboardImageWatcher::clipboardHasImage(), withImage);
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the image set by the row before it.
    void init()
    {
        setClipboardImage(false);
    }

    // One row for each RoomKind. sendImage is in none of them, because the names are collected
    // while the clipboard holds only text.
    void enablingByRoomKind_data()
    {
        QTest::addColumn<RoomKind>("kind");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<bool>("leaveVisible");
        QTest::addColumn<bool>("logsRoomNotFound");
        // Without a room the leave action stays visible but disabled, and block is the one action
        // that is still enabled, as it is in the other rows too.
        QTest::newRow("unknown id") << RoomKind::UnknownId << QStringList{"block"} << true << true;
        // Of the four kinds only a monitored room hides the leave action; what is left enabled
        // works on what the operator can already see.
        QTest::newRow("monitor") << RoomKind::Monitor
                                 << QStringList{"copyNickname", "copyLastMessage", "imagePreviews", "block"} << false
                                 << false;
        QTest::newRow("talker") << RoomKind::Talker
                                << QStringList{"copyNickname", "copyLastMessage", "leave", "sendFile", "inviteList",
                                               "screenshot", "imagePreviews", "block"}
                                << true << false;
        // Differs from the talker row in one name: sendFile is missing.
        QTest::newRow("proactive placeholder")
            << RoomKind::ProactivePlaceholder
            << QStringList{"copyNickname", "copyLastMessage", "leave", "inviteList", "screenshot", "imagePreviews",
                           "block"}
            << true << false;
    }

    void enablingByRoomKind()
    {
        QFETCH(RoomKind, kind);
        QFETCH(QStringList, enabled);
        QFETCH(bool, leaveVisible);
        QFETCH(bool, logsRoomNotFound);
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        // Granted so that block is enabled in the rows. textsShortcutAndToolTips() does not grant
        // it and gets the tool tip that says the option is disabled.
        w.model()->myOperatorPermissions()->setBlockVisitors(true);
        const qint64 roomId = makeRoom(w, kind);
        // Has to exist before the set is asked for, or messages logged while the set is being made
        // would be missed by the count below.
        MessageCapture capture;
        RoomActions* actions = w.actions(roomId);
        QCOMPARE(actions->roomId(), roomId);
        QCOMPARE(enabledNames(actions), enabled);
        QCOMPARE(actions->leaveRoomAction()->isVisible(), leaveVisible);
        const QString notFound = QStringLiteral("Room not found by roomId=%1.").arg(roomId);
        // Leave, send file and send image each say so once.
        QCOMPARE(capture.texts().count(notFound), logsRoomNotFound ? 3 : 0);

        // With an image on the clipboard, sending it follows send file.
        setClipboardImage(true);
        // The watcher looks at the clipboard on timers, so the action may follow late. In the
        // talker row both sides must become true; in the other three send file is disabled, and
        // sending the image has to stay disabled in spite of the image.
        QTRY_COMPARE(actions->sendImageFromClipboardAction()->isEnabled(),
                     actions->sendFileToRoomAction()->isEnabled());
    }

    void textsShortcutAndToolTips()
    {
        RoomActionsWindow w;
        w.addRoom(3);
        RoomActions* a = w.actions(3);
        QCOMPARE(a->copyNicknameAction()->text(), QStringLiteral("Copy Nickname"));
        QCOMPARE(a->copyLastMessageAction()->text(), QStringLiteral("Copy Last Message"));
        QCOMPARE(a->leaveRoomAction()->text(), QStringLiteral("Leave this room"));
        QCOMPARE(a->sendFileToRoomAction()->text(), QStringLiteral("Send file"));
        QCOMPARE(a->sendFileToRoomAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(a->sendImageFromClipboardAction()->text(), QStringLiteral("Send image from Clipboard"));
        QCOMPARE(a->showOperatorsInvitationListAction()->text(), QStringLiteral("Invite operator to current room"));
        QCOMPARE(a->snippingToolAction()->text(), QStringLiteral("Take a screenshot"));
        // The text names what a trigger would do, so "Hide" means that previews are shown now.
        // That is the default setting, which imagePreviewToggle() changes and saves. Qt Test runs
        // the functions in the order of their declaration, so this one comes first.
        QCOMPARE(a->toggleRoomImagePreviewAction()->text(), QStringLiteral("Hide image previews"));
        QCOMPARE(a->blockVisitorByIPAction()->text(), QStringLiteral("Block this visitor by IP"));
        QCOMPARE(a->blockVisitorByIPAction()->toolTip(),
                 QStringLiteral("This option is currently disabled for you and can be enabled by the account admin"));
        // Looks at every QAction below the set, not only those with a getter. The preview toggle
        // is included: it shows its state by its text and not by a check mark.
        for (QAction* action : a->findChildren<QAction*>()) {
            QVERIFY(!action->isCheckable());
            QVERIFY(action->icon().isNull());
        }
    }

    void becomingATalkerEnablesAtOnce()
    {
        RoomActionsWindow w;
        // Set before the room exists, so that the room's kind is the only thing that keeps sending
        // the image disabled.
        setClipboardImage(true);
        w.addRoom(3, RoomRelationType::Monitor);
        RoomActions* a = w.actions(3);
        QList<QAction*> followers{a->leaveRoomAction(), a->sendFileToRoomAction(), a->snippingToolAction(),
                                  a->sendImageFromClipboardAction()};
        for (QAction* action : followers)
            QVERIFY(!action->isEnabled());
        QVERIFY(!a->leaveRoomAction()->isVisible());
        // The id is already in the pool, so this turns the monitored room into a talker's. The
        // checks that follow do not wait or run the event loop: the actions must have changed by
        // the time the call returns.
        w.model()->roomPool()->createOrUpdateRoom(3, RoomRelationType::Talker, QStringLiteral("room 3"), QString(),
                                                  RoomStatus::Regular, QString(), true);
        for (QAction* action : followers)
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(a->leaveRoomAction()->isVisible());
    }

    void contextMenuContents_data()
    {
        QTest::addColumn<int>("calls");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }

    void contextMenuContents()
    {
        QFETCH(int, calls);
        RoomActionsWindow w;
        w.addRoom(3);
        RoomActions* a = w.actions(3);
        QMenu menu;
        for (int i = 0; i < calls; ++i)
            a->fillContextMenu(&menu);
        // The expected entries of one fill, with nullptr standing for a separator: eight actions
        // and three separators, eleven in all.
        const QList<QAction*> once{a->copyNicknameAction(), a->copyLastMessageAction(), nullptr,
                                   a->sendFileToRoomAction(), a->sendImageFromClipboardAction(),
                                   a->snippingToolAction(), a->toggleRoomImagePreviewAction(), nullptr,
                                   a->showOperatorsInvitationListAction(), nullptr, a->leaveRoomAction()};
        // A widget holds an action once: a second fill moves the actions to
        // the end (the menu folds the separators left in front of them).
        QList<QAction*> entries = menu.actions();
        // One call gives 11 + 0 * 3 = 11 entries. Two calls give 11 + 1 * 3 = 14, since the eight
        // actions move while the first fill's three separators stay.
        QCOMPARE(entries.size(), once.size() + (calls - 1) * once.count(nullptr));
        // Keeps the last fill only: for 14 entries it drops the first 3, the separators left
        // behind.
        entries = entries.mid(entries.size() - once.size());
        for (int i = 0; i < entries.size(); ++i) {
            if (once.at(i) == nullptr)
                QVERIFY(entries.at(i)->isSeparator());
            else
                QCOMPARE(entries.at(i), once.at(i));
        }
        // Blocking has an action in the set but no entry in this menu.
        QVERIFY(!entries.contains(a->blockVisitorByIPAction()));
    }

    // Destroying the room turns off what the rules had turned on, before the
    // context drops the set; an invite action made for a view outlives it.
    void roomDestructionDisablesAndTheSetGoes()
    {
        RoomActionsWindow w;
        model_fixture::setOperators(w.model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
        Room* room = w.addRoom(3);
        // A QPointer becomes null when the set is deleted, which is how its end is seen below.
        QPointer<RoomActions> set = w.actions(3);
        // Owns the invite action, so that the action does not go with the set. Declared after w,
        // it is destroyed before the window.
        QObject owner;
        QAction* invite = set->createInviteOperatorToRoomAction(2, &owner);
        follow(invite, &owner);
        QAction* leave = set->leaveRoomAction();
        QVERIFY(invite->isEnabled() && leave->isEnabled());
        // Both start as true, so the checks below also fail if the handler never runs.
        bool leaveEnabledAtDestruction = true;
        bool inviteEnabledAtDestruction = true;
        // Reads the actions while the room is being destroyed. The leave action belongs to the set
        // and may only be touched here, before the set is dropped; after deleteRoom() the pointer
        // must not be used.
        connect(room, &QObject::destroyed, this, [&] {
            leaveEnabledAtDestruction = leave->isEnabled();
            inviteEnabledAtDestruction = invite->isEnabled();
        });
        // The base connected first, so it has run when this handler runs.
        w.model()->roomPool()->deleteRoom(3);
        QVERIFY(!leaveEnabledAtDestruction);
        QVERIFY(!inviteEnabledAtDestruction);
        QVERIFY(set.isNull());
        QVERIFY(!invite->isEnabled());
        QCOMPARE(invite->parent(), &owner);
        // Back under the same id: a new set, and the old invite action follows the new room.
        w.addRoom(3);
        QVERIFY(w.actions(3) != nullptr);
        // Nobody touched the invite action in between: it finds the room again by its id, and both
        // operators are still online.
        QCOMPARE(invite->isEnabled(), true);
    }

    // The numbers are cast to TextMessageType, and the texts count from 1. With {1, 2, 0} the
    // newest is "message 3" of type 0; it is passed over and "message 2" is copied.
    void copyActions_data()
    {
        QTest::addColumn<QList<int>>("messageTypes");
        QTest::addColumn<QString>("lastMessage");
        QTest::newRow("no messages") << QList<int>{} << QString();
        QTest::newRow("visitor then operator") << QList<int>{1, 2} << QStringLiteral("message 2");
        QTest::newRow("newest is a system message") << QList<int>{1, 2, 0} << QStringLiteral("message 2");
        QTest::newRow("only system messages") << QList<int>{0, 0} << QString();
    }

    void copyActions()
    {
        QFETCH(QList<int>, messageTypes);
        QFETCH(QString, lastMessage);
        RoomActionsWindow w;
        Room* room = w.addRoom(3);
        for (int i = 0; i < messageTypes.size(); ++i)
            w.addMessage(room, i + 1, TextMessageType(messageTypes.at(i)), QStringLiteral("message %1").arg(i + 1));
        RoomActions* a = w.actions(3);
        QClipboard* clipboard = QGuiApplication::clipboard();
        a->copyNicknameAction()->trigger();
        QCOMPARE(clipboard->text(), room->displayName());
        // Makes sure that something is on the clipboard, so that an empty result after the next
        // trigger means it was really overwritten.
        QVERIFY(!clipboard->text().isEmpty());
        // Where there is no message to copy, the nickname must not stay behind: the clipboard is
        // expected to end up empty.
        a->copyLastMessageAction()->trigger();
        QCOMPARE(clipboard->text(), lastMessage);
    }

    void imagePreviewToggle_data()
    {
        QTest::addColumn<bool>("byDefault");
        QTest::newRow("shown by default") << true;
        QTest::newRow("hidden by default") << false;
    }

    void imagePreviewToggle()
    {
        QFETCH(bool, byDefault);
        TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(defaultProfile());
        config.setShowImagePreviewsByDefault(byDefault);
        // Saved before the window is made, so that the window starts with this default.
        config.saveTo(defaultProfile());
        RoomActionsWindow w;
        // Monitoring is enough here, as the toggle does not depend on being a talker.
        w.addRoom(3, RoomRelationType::Monitor);
        QAction* toggle = w.actions(3)->toggleRoomImagePreviewAction();
        RoomToImagePreviewRelations* relations = w.viewContext()->roomToImagePreviewRelations();
        const QString hide = QStringLiteral("Hide image previews");
        const QString show = QStringLiteral("Show image previews");
        QVERIFY(toggle->isEnabled());
        QCOMPARE(toggle->text(), byDefault ? hide : show);
        toggle->trigger();
        // Shown by default, the first trigger stores false and the text becomes "Show image
        // previews"; the second stores true and brings "Hide" back. The other row runs the same
        // steps the other way round.
        QCOMPARE(relations->get(3), !byDefault);
        QCOMPARE(toggle->text(), byDefault ? show : hide);
        toggle->trigger();
        QCOMPARE(relations->get(3), byDefault);
        QCOMPARE(toggle->text(), byDefault ? hide : show);
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included here,
// after the class.
OC_TEST_MAIN(TestRoomActionSet)
#include "tst_RoomActionSet.moc"
