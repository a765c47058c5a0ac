/*
 * Calls the controller's operator commands and compares the exact text and order of what reaches
 * the recording network, along with critical log lines, display events and changes in the model.
 * takeCommands() hands over the commands recorded since its last call, so successive checks within
 * a test see separate steps. Refused operations are checked from both sides: the expected log line
 * or box appears and no command is sent. The later tests destroy the room or the controller in the
 * middle of a call, through the hook that runs while an information box is open.
 */
#include "ControllerFixture.h"
#include "MessageCapture.h"

#include "controller/impl/TypingManager.h"
#include "model_core/DisplayEventList.h"
#include "model_core/OperatorPool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/model_entities/DisplayEvent.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "network_events/NetworkCommandFactory.h"

#include "OcTest.h"
#include <QTest>

using controller_impl::ControllerImpl;
using controller_impl::TypingManager;

namespace tst_controller_commands_cpp {

// The text of the fake clock's time, read once during static initialisation. Expected commands
// that contain it match as long as the test does not move the clock.
const QString kNow = QString::number(FakeWallClock::now());

// Only the critical lines, in order.
QStringList criticalTexts(const MessageCapture& capture)
{
    QStringList result;
    for (const MessageCapture::Message& message : capture.messages()) {
        // Other severities are skipped, so additional debug or warning output does not upset the
        // exact comparisons.
        if (message.type == QtCriticalMsg)
            result << message.text;
    }
    return result;
}

} // namespace tst_controller_commands_cpp

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test of its
// own: it supplies rows to the slot with the same name, which runs once per row.
class tst_ControllerCommands : public QObject
{
    Q_OBJECT
private slots:
    void messageTextIsTrimmedAndCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString max(ControllerImpl::kMaxTextMessageLength, QLatin1Char('a'));
        QTest::newRow("blanks around") << "  hi there \n"
                                       << "hi there";
        QTest::newRow("exactly the limit") << max << max;
        QTest::newRow("one over the limit") << max + "b" << max;
        // Trimming has to come before cutting. Cut first, the three leading blanks would use up
        // part of the limit and three letters would be lost.
        QTest::newRow("blanks do not count") << "   " + max + "   " << max;
        const QString pair = QString::fromUtf16(u"\U0001F600");
        // The emoji takes two UTF-16 units, so this text is one unit over the limit and the cut
        // would fall between them. The whole pair is dropped, leaving one unit less than the limit
        // instead of half a character.
        const QString split = QString(ControllerImpl::kMaxTextMessageLength - 1, QLatin1Char('a')) + pair;
        QTest::newRow("surrogate pair across the limit")
            << split << QString(ControllerImpl::kMaxTextMessageLength - 1, QLatin1Char('a'));
        // The expected null QString compares equal to an empty one, so this row accepts either.
        QTest::newRow("blanks only") << " \t " << QString();
    }
    void messageTextIsTrimmedAndCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ControllerImpl::prepareTextMessage(text), expected);
    }

    void sendingAMessage()
    {
        using namespace tst_controller_commands_cpp;
        ControllerFixture f;
        f.addRoom(17);
        f.controller->sendTextMessageToChatServer("  hello  ", 17);
        // The blanks around the text are gone, and the second field is the time of the fake clock.
        QCOMPARE(f.network->takeCommands(), QStringList{"MESSAGE(17," + kNow + ",hello)"});

        // Typing, then sending: the message goes first, then the stop.
        f.controller->notifyTyping(17);
        f.controller->sendTextMessageToChatServer("again", 17);
        QCOMPARE(f.network->takeCommands(),
                 (QStringList{"TYPING(17,1)", "MESSAGE(17," + kNow + ",again)", "TYPING(17,0)"}));

        // A blank text sends nothing but still ends the typing report.
        f.controller->notifyTyping(17);
        f.controller->sendTextMessageToChatServer("   ", 17);
        QCOMPARE(f.network->takeCommands(), (QStringList{"TYPING(17,1)", "TYPING(17,0)"}));
    }

    void quotedTextStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int length = ControllerImpl::kQuotedTextLength;
        const QString full(length, QLatin1Char('a'));
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short") << "see you"
                               << "see you";
        QTest::newRow("exactly the length") << full << full;
        // The ellipsis is added after the kept text and not counted in the length, so the result
        // is one character longer than kQuotedTextLength.
        QTest::newRow("longer") << full + "bc" << full + ellipsis;
        const QString pair = QString::fromUtf16(u"\U0001F600");
        // The same rule as for the message limit: a pair that straddles the cut is left out whole,
        // and the ellipsis follows the last complete character.
        QTest::newRow("surrogate pair across the cut")
            << QString(length - 1, QLatin1Char('a')) + pair << QString(length - 1, QLatin1Char('a')) + ellipsis;
    }
    void quotedTextStart()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ControllerImpl::quotedTextStart(text), expected);
    }

    // A message that the network refuses, or takes and later drops
    // unacknowledged, is kept whole for its room's editor, and a warning
    // quoting its start says so; with its chat closed the warning holds the
    // whole text. An invitation's whole text stays in its warning. Other
    // commands are not reported.
    void undeliveredMessagesAreKeptForTheOperator()
    {
        ControllerFixture f;
        // Gives the model an operator of its own, with id 41 and session 100. The operator pool is
        // still empty, hence the critical message announced on the next line.
        f.model->onStartOperatorConsoleStateLoading(41, 100, "owner", QString(), false);
        QTest::ignoreMessage(QtCriticalMsg, "Operator not found by m_myOperatorSessionId= 100");
        f.model->onEndOperatorConsoleStateLoading();
        f.addRoom(17);
        // 555 is the visitor the invitation is meant for. The room itself is reached through
        // Room::kProactiveRoomId.
        f.model->roomPool()->createProactiveRoom(555);
        const QString backInEditor = "Your message may not have reached the chat server. It is back in its chat's "
                                     "editor: \"%1\"";
        const QString invitation = "Your chat invitation may not have reached the chat server. The whole text: \"%1\"";
        const QString chatClosed = "Your message was not sent, and its chat has closed. The whole text: \"%1\"";
        // Rebuilds the list on each call, in the order of the events and with warnings only, so it
        // can be used again after each step.
        auto warnings = [&f] {
            QStringList texts;
            for (const DisplayEvent& event : f.model->displayEventList()->displayEvents()) {
                if (event.severity() == DisplayEventSeverity(DisplayEventSeverity::Warn))
                    texts.append(event.text());
            }
            return texts;
        };
        // Entries that were never sent get the prefix "draft ". The plain texts expected below
        // therefore also show that wasSent is set.
        auto unsentTexts = [&f](qint64 roomId) {
            QStringList texts;
            for (const UnsentTextMessages::Entry& entry : f.model->unsentTextMessages()->entries(roomId))
                texts.append(entry.wasSent ? entry.text : "draft " + entry.text);
            return texts;
        };

        // First way to lose a message: the network refuses the command at once, while the
        // controller is still in the call.
        f.network->setRefusingCommands(true);
        f.controller->sendTextMessageToChatServer("  while offline  ", 17);
        f.controller->sendTextMessageToChatServer("an invitation", Room::kProactiveRoomId);
        f.controller->notifyTyping(17);
        QCOMPARE(warnings(), (QStringList{backInEditor.arg("while offline"), invitation.arg("an invitation")}));
        // The kept text is the trimmed one, as it would have been sent.
        QCOMPARE(unsentTexts(17), QStringList{"while offline"});

        f.network->setRefusingCommands(false);
        // The line break and the length make this text differ from its quoted start, so the check
        // can tell a shortened quote from a whole text.
        const QString longText = QString(70, QLatin1Char('x')) + "\nsecond line";
        // Second way: the network reports commands it had taken earlier. Typing and presence
        // commands must pass silently. The message for room 17 goes back to its editor, the popup
        // yields the invitation warning, and room 18 does not exist, so its message counts as one
        // whose chat has closed.
        f.network->reportNotDelivered({NetworkCommandFactory::createTypingCommand(17, true),
                                       NetworkCommandFactory::createMessageCommand(17, 1000, longText),
                                       NetworkCommandFactory::createPresenceCommand(1),
                                       NetworkCommandFactory::createPopupCommand(555, 1000, longText),
                                       NetworkCommandFactory::createMessageCommand(18, 1000, longText)});
        // The first two warnings belong to the refused commands above and are skipped.
        QCOMPARE(warnings().mid(2), (QStringList{backInEditor.arg(ControllerImpl::quotedTextStart(longText)), invitation.arg(longText), chatClosed.arg(longText)}));
        // Two warnings from the first step and three from the second make five. Counting events of
        // every severity shows that the typing and presence commands left none.
        QCOMPARE(f.model->displayEventList()->displayEvents().size(), 5);
        QCOMPARE(unsentTexts(17), (QStringList{"while offline", longText}));
        // Neither the invitation nor the message for the closed chat leaves an entry, since no
        // editor could take it back.
        QCOMPARE(f.model->unsentTextMessages()->roomIds(), QList<qint64>{17});
    }

    void unknownRoomsAndMessagesAreRefused_data()
    {
        // The number selects the case in the switch of the test body, so rows and cases must be
        // kept in step.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("log");
        QTest::newRow("send") << 0 << "Room not found by roomId= 99";
        QTest::newRow("edit, no room") << 1 << "Room not found by roomId= 99";
        QTest::newRow("edit, no message") << 2 << "TextMessage not found by textMessageId= 555";
        QTest::newRow("edit, other author") << 3 << "Can't edit TextMessage that belongs to other user, textMessageId= 100";
        QTest::newRow("delete, no room") << 4 << "Room not found by roomId:  99";
        QTest::newRow("delete, no message") << 5 << "TextMessage not found by textMessageId:  555";
        QTest::newRow("accept, no room") << 6 << "Room not found by roomId=99.";
        QTest::newRow("leave, no room") << 7 << "Room not found by roomId=99.";
        QTest::newRow("invite, no operator") << 8 << "Operator for invitation not found by sessionId:  4";
        QTest::newRow("invite, no room") << 9 << "Room for invitation not found by roomId:  99";
        QTest::newRow("translation, no room") << 10 << "Room not found by roomId:  99";
        QTest::newRow("translation, unavailable") << 11 << "Room Translations is not enabled, roomId:  17";
        QTest::newRow("accept, answered") << 12 << "Room 17 is already answered";
    }
    void unknownRoomsAndMessagesAreRefused()
    {
        using namespace tst_controller_commands_cpp;
        QFETCH(int, operation);
        QFETCH(QString, log);
        ControllerFixture f;
        // The defaults make this a regular room in which the operator is a talker, which is why
        // accepting its call in case 12 is refused as already answered. Its translation settings
        // are never set, which case 11 relies on.
        Room* room = f.addRoom(17);
        // Author 7 is somebody else here, because the model has not been told of an operator with
        // that id. Case 3 depends on this.
        ControllerFixture::addMessage(room, 100, 7);
        // The second argument is the session id by which invitations find an operator: 3 is known,
        // while 4 in case 8 is not.
        Operator colleague(1, 3, "jane", "Jane", "Jane Roe", "", "", 0, OperatorPresenceStatus::Online);
        f.model->operatorPool()->setOperators({&colleague});
        // Starts after the setup, so the capture holds the messages of the one operation under
        // test.
        MessageCapture capture;
        switch (operation) {
        case 0: f.controller->sendTextMessageToChatServer("hi", 99); break;
        case 1: f.controller->sendEditTextMessageCommandToChatServer("hi", 99, 100); break;
        case 2: f.controller->sendEditTextMessageCommandToChatServer("hi", 17, 555); break;
        case 3: f.controller->sendEditTextMessageCommandToChatServer("hi", 17, 100); break;
        case 4: f.controller->sendDeleteTextMessageCommandToChatServer(99, 100); break;
        case 5: f.controller->sendDeleteTextMessageCommandToChatServer(17, 555); break;
        case 6: f.controller->acceptVisitorCall(99); break;
        case 7: f.controller->leaveRoom(99); break;
        case 8: f.controller->sendInvitation(4, 17); break;
        case 9: f.controller->sendInvitation(3, 99); break;
        case 10: f.controller->sendChangeRoomTranslationSettingsToChatServer(99, true, "de"); break;
        case 11: f.controller->sendChangeRoomTranslationSettingsToChatServer(17, true, "de"); break;
        case 12: f.controller->acceptVisitorCall(17); break;
        }
        // The whole list is compared: a second critical line would fail the test just as a missing
        // one would.
        QCOMPARE(criticalTexts(capture), QStringList{log});
        QCOMPARE(f.network->takeCommands(), QStringList());
        // A refused accept or leave must also have no side effect, so the existing room stays in
        // the pool and is not marked as accepted.
        QVERIFY(f.model->roomPool()->roomByRoomId(17));
        QVERIFY(!room->isAcceptVisitorCallCommandSent());
    }

    void editingAndDeleting()
    {
        ControllerFixture f;
        // Makes the operator with id 7 the current one, so message 100 is the operator's own and
        // message 101, by author 8, is not.
        f.model->onStartOperatorConsoleStateLoading(7, 70, "me", "seg", false);
        Room* room = f.addRoom(17);
        ControllerFixture::addMessage(room, 100, 7);
        ControllerFixture::addMessage(room, 101, 8);
        f.controller->notifyTyping(17);
        // An edited text goes out untouched, with its blanks, unlike a new message, which is
        // trimmed. Like sending, the edit comes first and then ends the typing report.
        f.controller->sendEditTextMessageCommandToChatServer("  as typed ", 17, 100);
        QCOMPARE(f.network->takeCommands(),
                 (QStringList{"TYPING(17,1)", "EDIT_MESSAGE(17,100,  as typed )", "TYPING(17,0)"}));
        // Deleting has no author check.
        f.controller->sendDeleteTextMessageCommandToChatServer(17, 101);
        QCOMPARE(f.network->takeCommands(), QStringList{"DELETE_MESSAGE(17,101)"});
    }

    void acceptingACall_data()
    {
        QTest::addColumn<int>("relationType");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("command");
        // Relation and status together select the command. A monitored regular room is joined,
        // while a calling or missed visitor is accepted. The remaining pair of talker and regular
        // is the refused case in the previous table.
        QTest::newRow("monitored regular room") << int(RoomRelationType::Monitor) << int(RoomStatus::Regular)
                                                << "JOIN_CHAT(17)";
        QTest::newRow("calling") << int(RoomRelationType::Talker) << int(RoomStatus::VisitorCalling)
                                 << "ACCEPTVISCALL(17)";
        QTest::newRow("missed") << int(RoomRelationType::Talker) << int(RoomStatus::VisitorMissed)
                                << "ACCEPTVISCALL(17)";
    }
    void acceptingACall()
    {
        QFETCH(int, relationType);
        QFETCH(int, status);
        QFETCH(QString, command);
        ControllerFixture f;
        Room* room = f.addRoom(17, relationType, status);
        f.controller->acceptVisitorCall(17);
        QCOMPARE(f.network->takeCommands(), QStringList{command});
        // The room is marked as soon as the command is sent, without an answer from the server.
        QVERIFY(room->isAcceptVisitorCallCommandSent());
    }

    void leavingARoom()
    {
        ControllerFixture f;
        Room* room = f.addRoom(17, RoomRelationType::Talker, RoomStatus::VisitorCalling);
        // The online visitor supplies the nickname quoted in the display event.
        RoomTalkerList talkers;
        talkers.append(RoomTalker(555, "Visitor Bob", TalkerDetails(), true));
        room->setOnlineTalkers(talkers);
        // Taken as a baseline, so events from the setup do not count.
        const int displayEventsBefore = f.model->displayEventList()->displayEvents().size();
        f.controller->notifyTyping(17);
        // Discards the TYPING(17,1) command. The next check then shows that leaving sends
        // LEAVEROOM alone, without a closing TYPING(17,0).
        f.network->takeCommands();
        f.controller->leaveRoom(17);
        QCOMPARE(f.network->takeCommands(), QStringList{"LEAVEROOM(17)"});
        // The room is removed at once, without waiting for the server, so the test looks it up by
        // id and no longer uses its old pointer.
        QVERIFY(!f.model->roomPool()->roomByRoomId(17));
        const QList<DisplayEvent>& events = f.model->displayEventList()->displayEvents();
        QCOMPARE(events.size(), displayEventsBefore + 1);
        // The room was left while the visitor was still calling, and the event reports this as an
        // ignored call with a warning.
        QCOMPARE(events.last().text(), QString("Visitor call ignored. Nickname: \"Visitor Bob\"."));
        QCOMPARE(events.last().severity(), DisplayEventSeverity(DisplayEventSeverity::Warn));

        // A new room with the same id gets a fresh typing manager.
        Room* again = f.addRoom(17);
        f.controller->notifyTyping(17);
        // The start of typing is reported again. State carried over from the old room would have
        // suppressed it as already reported.
        QCOMPARE(f.network->takeCommands(), QStringList{"TYPING(17,1)"});
        // The typing manager is a child object of its room, which ties its lifetime to the room.
        QCOMPARE(again->findChildren<TypingManager*>().size(), 1);
    }

    void proactiveRoom()
    {
        using namespace tst_controller_commands_cpp;
        ControllerFixture f;
        f.model->roomPool()->createProactiveRoom(555);
        // The placeholder is stored under a fixed id and not under 555, the visitor id that shows
        // up later in the POPUP command.
        Room* room = f.model->roomPool()->roomByRoomId(Room::kProactiveRoomId);
        QVERIFY(room);
        const QString id = QString::number(Room::kProactiveRoomId);

        // No typing reports at all in the placeholder.
        f.controller->notifyTyping(Room::kProactiveRoomId);
        // The manager does note that the operator is typing and merely keeps it from the network.
        // The next check confirms this: its list holds neither a typing start nor a stop.
        QVERIFY(TypingManager::getOrCreateInstance(f.needs, room)->isTyping());

        f.controller->sendTextMessageToChatServer(" come chat ", Room::kProactiveRoomId);
        QCOMPARE(f.network->takeCommands(), QStringList{"POPUP(555," + kNow + ",come chat)"});
        // One invitation makes the room pending, and that state is what blocks the second message
        // below.
        QVERIFY(room->isProactivePending());

        MessageCapture capture;
        f.controller->sendTextMessageToChatServer("second", Room::kProactiveRoomId);
        QCOMPARE(criticalTexts(capture), QStringList{"Sending a message to the proactive pending room is prohibited."});
        QCOMPARE(f.network->takeCommands(), QStringList());

        // Leaving sends nothing but removes the room.
        f.controller->leaveRoom(Room::kProactiveRoomId);
        // The visitor has not joined any room on the server that could be left, so just the local
        // placeholder goes.
        QCOMPARE(f.network->takeCommands(), QStringList());
        QVERIFY(!f.model->roomPool()->roomByRoomId(Room::kProactiveRoomId));
    }

    void invitationBlockedForTestAccount()
    {
        ControllerFixture f;
        // Set after the controller was built, which works because the login is read from the needs
        // when it is wanted.
        f.needs->m_companyLogin = "quorvane_test";
        f.model->roomPool()->createProactiveRoom(555);
        Room* room = f.model->roomPool()->roomByRoomId(Room::kProactiveRoomId);
        const QString box =
            "Chat invitation is blocked|Chat invitation feature is blocked for account: \"quorvane_test\".";
        // Sent twice on purpose. The blocked first attempt must not mark the room as pending, or
        // the second would be refused with a log line instead of showing the box again.
        f.controller->sendTextMessageToChatServer("come chat", Room::kProactiveRoomId);
        f.controller->sendTextMessageToChatServer("come chat", Room::kProactiveRoomId);
        QCOMPARE(f.controller->m_shownBoxes, (QStringList{box, box}));
        QCOMPARE(f.network->takeCommands(), QStringList());
        QVERIFY(!room->isProactivePending());
    }

    // The connection drops while the box is open: the model is reset and the
    // room goes before the box returns.
    void roomGoneWhileTheBlockedInvitationBoxIsOpen()
    {
        ControllerFixture f;
        f.needs->m_companyLogin = "quorvane_test";
        f.model->roomPool()->createProactiveRoom(555);
        // Runs inside the controller's sendTextMessageToChatServer() call. When the box returns, a
        // Room pointer fetched before it is no longer valid.
        f.controller->m_whileBoxIsOpen = [&] { f.model->reset(); };
        f.controller->sendTextMessageToChatServer("come chat", Room::kProactiveRoomId);
        QCOMPARE(f.controller->m_shownBoxes.size(), 1);
        QVERIFY(!f.model->roomPool()->roomByRoomId(Room::kProactiveRoomId));
        // Having lost its room, the call must end quietly instead of sending the invitation.
        QCOMPARE(f.network->takeCommands(), QStringList());
    }

    // The window closes while the box is open, taking its controller along:
    // nothing of it is used after the box.
    void controllerGoneWhileTheBlockedInvitationBoxIsOpen()
    {
        ControllerFixture f;
        f.needs->m_companyLogin = "quorvane_test";
        f.model->roomPool()->createProactiveRoom(555);
        // A local copy to call through, since the hook sets f.controller to null in the middle of
        // that call.
        TestControllerImpl* controller = f.controller;
        // Counted in a local variable because m_shownBoxes is destroyed together with the
        // controller.
        int shown = 0;
        // The last step touches nothing of the lambda, which goes with the
        // controller that holds it.
        controller->m_whileBoxIsOpen = [&] {
            ++shown;
            TestControllerImpl* going = f.controller;
            // Cleared before the delete, so the fixture's destructor finds null and does not
            // delete the controller again.
            f.controller = nullptr;
            delete going;
        };
        controller->sendTextMessageToChatServer("come chat", Room::kProactiveRoomId);
        // From here on the test may use its own locals and the network, but not the controller
        // pointer, which now dangles.
        QCOMPARE(shown, 1);
        QCOMPARE(f.network->takeCommands(), QStringList());
    }

    void invitingAnOperator()
    {
        ControllerFixture f;
        f.addRoom(17);
        Operator colleague(1, 3, "jane", "Jane", "Jane Roe", "", "", 0, OperatorPresenceStatus::Online);
        f.model->operatorPool()->setOperators({&colleague});
        f.controller->sendInvitation(3, 17);
        // The command names the operator by session id 3, not by the first constructor argument,
        // 1.
        QCOMPARE(f.network->takeCommands(), QStringList{"INVOP(3,17)"});
    }

    void changingTranslationSettings_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("languageCode");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("logs");
        // The room starts with translation on and language "de", so asking for the same again must
        // send nothing and log nothing.
        QTest::newRow("same values") << true << "de" << QStringList() << QStringList();
        // The language is still sent when translation is switched off, and the last field carries
        // the switch as 0 or 1.
        QTest::newRow("switched off") << false << "de"
                                      << QStringList{"CHANGE_ROOM_TRANSLATION_SETTINGS(17,de,0)"} << QStringList();
        QTest::newRow("other language") << true << "fr"
                                        << QStringList{"CHANGE_ROOM_TRANSLATION_SETTINGS(17,fr,1)"} << QStringList();
        // An empty code is refused with a log line, although it differs from the current language.
        QTest::newRow("empty language") << true << "" << QStringList()
                                        << QStringList{"Invalid Language Code:  17"};
    }
    void changingTranslationSettings()
    {
        using namespace tst_controller_commands_cpp;
        QFETCH(bool, enabled);
        QFETCH(QString, languageCode);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, logs);
        ControllerFixture f;
        Room* room = f.addRoom(17);
        // Sets the starting point the rows are measured against. Without it the room would be
        // refused for lacking translation.
        room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
        MessageCapture capture;
        f.controller->sendChangeRoomTranslationSettingsToChatServer(17, enabled, languageCode);
        QCOMPARE(criticalTexts(capture), logs);
        QCOMPARE(f.network->takeCommands(), commands);
        // Holds for the rows that send a command as well: asking for "fr" leaves the local
        // settings at "de", so the controller does not apply the change to the model itself.
        QCOMPARE(room->translationSettings().languageCode(), QString("de"));
    }
};

OC_TEST_MAIN(tst_ControllerCommands)
#include "tst_ControllerCommands.moc"
