/*
 * Drives shown panes as an operator would, with clicks, keys and text, and compares the
 * controller's recorded requests with the expected lines. Each test gets a new view context from
 * init(), adds its rooms and messages, and only then calls showPanes(). Inserting text is itself
 * reported as typing, so tests empty the record with takeCalls() just before the step they
 * examine. Editing is started through the view context, which holds one current edit for all
 * rooms, and the panes follow it. The window must be destroyed before the context its panes point
 * to, which cleanup() sees to.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/ExitEditModeButton.h"
#include "input_pane/impl/InputPaneIcons.h"
#include "input_pane/impl/InputPanePhrases.h"
#include "input_pane/impl/SendTextMessageButton.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "emoticons_core/EmoticonList.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_widgets_base/toast/Toast.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace input_pane_test;
using input_pane_impl::InputPaneImpl;

// Sending, editing an own message, typing reports and the files and images
// the editor hands on, through a controller that records the requests.
class TestInputPane : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    // Declared before the window, so that the window goes first even if the test object is
    // destroyed without cleanup().
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window; valid from showPanes() until cleanup().
    QLineEdit* m_elsewhere = nullptr;

    ViewContext* context() { return m_context.get(); }
    RecordingController* controller() { return controllerOf(context()); }

    // A shown window with the pane of each room and a field outside them.
    QList<InputPaneImpl*> showPanes(const QList<qint64>& roomIds)
    {
        // The window owns the panes and the layout, so the returned pointers last only as long as
        // it does.
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        QList<InputPaneImpl*> panes;
        for (qint64 roomId : roomIds) {
            panes << createPane(roomId, context(), m_window.get());
            layout->addWidget(panes.last());
        }
        // Gives the focus a place outside the panes, so that tests can see whether it moves to an
        // editor or stays away.
        m_elsewhere = new QLineEdit(m_window.get());
        layout->addWidget(m_elsewhere);
        // Each pane gets 200 pixels of height and the field 40, so two panes make a window 440
        // high.
        m_window->resize(700, 200 * int(roomIds.size()) + 40);
        m_window->show();
        m_window->activateWindow();
        // Only a warning: tests that do not depend on the focus can still pass in a window that is
        // not active.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("window not active");
        return panes;
    }

    // The operator's own writing: one undo step at the cursor.
    static void write(InputPaneImpl* pane, const QString& text) { pane->textMessageEditor()->insertText(text); }
    static QString textOf(InputPaneImpl* pane) { return pane->textMessageEditor()->text(); }
    // The focus normally sits on a widget inside the editor, so descendants count as well; there
    // may also be no focus widget at all.
    static bool editorHasFocus(InputPaneImpl* pane)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr
            && (focus == pane->textMessageEditor() || pane->textMessageEditor()->isAncestorOf(focus));
    }

    // Asks the view context for the edit, not the pane, and checks that it was accepted. A failed
    // comparison marks the test as failed but returns only from this helper.
    void startEdit(qint64 roomId, qint64 textMessageId)
    {
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomId, textMessageId));
        QCOMPARE(context()->currentTextMessageEdit(), CurrentTextMessageEdit(roomId, textMessageId));
    }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
    }

    void cleanup()
    {
        // The panes use the context through plain pointers, so they are destroyed while it still
        // exists.
        m_window.reset();
        m_context.reset();
    }

    void trimmedWordIsSentAndTheEditorEmptied()
    {
        addRoom(context(), 5);
        InputPaneImpl* pane = showPanes({5}).first();
        // Blanks in front and a line break behind: the request below must carry the bare word.
        write(pane, "  word\n");
        controller()->takeCalls();
        // Moved away on purpose, so that the focus found in the editor at the end must come from
        // the click on the send button.
        m_elsewhere->setFocus();
        pane->sendTextMessageButton()->click();
        // The whole list is compared, so emptying the editor after the send must not be reported
        // as typing.
        QCOMPARE(controller()->takeCalls(), QStringList{"send 5 word"});
        QCOMPARE(textOf(pane), QString());
        QTRY_VERIFY(editorHasFocus(pane));

        // Enter sends the same way.
        write(pane, "again ");
        controller()->takeCalls();
        // The key goes to the widget that has the focus, since that inner widget, not the editor
        // around it, receives the keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(controller()->takeCalls(), QStringList{"send 5 again"});
    }

    void paneGoneWhileTheMessageIsSent_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("send button") << false;
        QTest::newRow("Enter in the editor") << true;
    }

    // The room's splitter, and the pane with it, goes while the controller's
    // box is open: nothing of the pane is used after the send.
    void paneGoneWhileTheMessageIsSent()
    {
        QFETCH(bool, byEnter);
        addRoom(context(), 5);
        // A guarded pointer: it turns null when the hook deletes the pane, where a plain one would
        // dangle.
        QPointer<InputPaneImpl> pane = showPanes({5}).first();
        write(pane, "hello");
        // Captures the local pointer by reference, so the hook is taken away again before the test
        // ends.
        controller()->whileSending = [&pane] { delete pane; };
        // Both ways into the send are covered, because each returns through different callers
        // after the pane is gone: the button's click or the editor's key handling.
        if (byEnter) {
            pane->textMessageEditor()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            pane->sendTextMessageButton()->click();
        }
        controller()->whileSending = nullptr;
        // Null only if the hook ran, so this also shows that the deletion happened during the
        // send.
        QVERIFY(pane.isNull());
        // Writing the text has left typing lines in the record; only the sends matter here.
        QCOMPARE(controller()->takeCalls().filter("send"), QStringList{"send 5 hello"});
    }

    void waitingCallIsAcceptedFirst_data()
    {
        // The status travels as an int and is cast back in the test.
        QTest::addColumn<int>("status");
        QTest::newRow("calling") << int(RoomStatus::VisitorCalling);
        QTest::newRow("missed") << int(RoomStatus::VisitorMissed);
    }

    void waitingCallIsAcceptedFirst()
    {
        QFETCH(int, status);
        addRoom(context(), 5)->setStatus(RoomStatus(status));
        InputPaneImpl* pane = showPanes({5}).first();
        pane->sendTextMessage("hello");
        // The order counts: the call is accepted before the text goes out. The text was passed in
        // directly, not written into the editor, so there are no typing lines.
        QCOMPARE(controller()->takeCalls(), (QStringList{"accept 5", "send 5 hello"}));
    }

    void nothingIsSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("roomExists");
        QTest::addColumn<QString>("critical");
        QTest::newRow("blanks and line breaks") << " \n  \n"
                                                << true << QString();
        // The third column is the expected critical message; it is empty where none is looked for.
        QTest::newRow("missing room") << "hello" << false << "Room not found by roomId=5.";
    }

    void nothingIsSent()
    {
        QFETCH(QString, text);
        QFETCH(bool, roomExists);
        QFETCH(QString, critical);
        // The visitor is calling, so a send that went too far would show up as an "accept 5" line
        // even without a message.
        addRoom(context(), 5)->setStatus(RoomStatus::VisitorCalling);
        InputPaneImpl* pane = showPanes({5}).first();
        write(pane, text);
        MessageCapture capture;
        // The room goes only after its pane was built, so it is the send that has to cope with its
        // absence.
        if (!roomExists)
            context()->model()->roomPool()->deleteRoom(5);
        controller()->takeCalls();
        pane->sendTextMessage(textOf(pane));
        QCOMPARE(controller()->takeCalls(), QStringList());
        // What was not sent stays in the editor exactly as written, blanks included.
        QCOMPARE(textOf(pane), text);
        if (!critical.isEmpty())
            QVERIFY(capture.contains(QtCriticalMsg, critical));
    }

    void textOverTheLimitIsRefusedWithANotice()
    {
        addRoom(context(), 5);
        InputPaneImpl* pane = showPanes({5}).first();
        // One character over the limit, so the text is still too long once the two blanks added
        // below are trimmed.
        const QString tooLong(Controller::kMaxTextMessageLength + 1, QLatin1Char('a'));
        write(pane, tooLong + "  ");
        controller()->takeCalls();
        pane->sendTextMessageButton()->click();
        QCOMPARE(controller()->takeCalls(), QStringList());
        // The refusal leaves the text untouched, down to the trailing blanks.
        QCOMPARE(textOf(pane), tooLong + "  ");
        // The notice may take a moment to appear, so the test waits for exactly one. Its wording
        // is checked separately below, with fixed numbers.
        QTRY_COMPARE(m_window->findChildren<Toast*>().size(), 1);
        QCOMPARE(input_pane_impl::InputPanePhrases::messageTooLong(20001, 20000),
                 QStringLiteral("The message is too long: 20001 characters, at most 20000 are allowed."));

        // At the limit it goes.
        pane->textMessageEditor()->undo();
        // Exactly the limit: the bound itself is still allowed.
        write(pane, QString(Controller::kMaxTextMessageLength, QLatin1Char('b')));
        controller()->takeCalls();
        pane->sendTextMessage(textOf(pane));
        QCOMPARE(controller()->takeCalls(), QStringList{"send 5 " + QString(Controller::kMaxTextMessageLength, 'b')});
    }

    void editUpdatesTheMessageAndBringsTheDraftBack()
    {
        // The message has to be the operator's own and the edit permission granted, so the login
        // comes before the edit.
        logIn(context());
        Room* room = addRoom(context(), 5);
        addOwnMessage(room, 100, "old text");
        InputPaneImpl* pane = showPanes({5}).first();
        write(pane, "my draft");
        // With the focus elsewhere, starting the edit has to bring it into the editor.
        m_elsewhere->setFocus();

        startEdit(5, 100);
        QCOMPARE(pane->editMode(), 1);
        QCOMPARE(textOf(pane), QStringLiteral("old text"));
        QVERIFY(pane->exitEditModeButton()->isVisible());
        QCOMPARE(pane->sendTextMessageButton()->svgIcon(), Glyphs::circleCheckMark());
        QTRY_VERIFY(editorHasFocus(pane));

        // Inserted at the cursor, and the request below ends with these words: loading the message
        // must leave the cursor behind its text.
        write(pane, " and more");
        controller()->takeCalls();
        pane->sendTextMessageButton()->click();
        QCOMPARE(controller()->takeCalls(), QStringList{"edit 5 100 old text and more"});
        // Sending the edit also ends it in the view context, and the pane returns to its normal
        // state and to the draft it had put aside.
        QVERIFY(context()->currentTextMessageEdit().isNull());
        QCOMPARE(pane->editMode(), 0);
        QVERIFY(pane->exitEditModeButton()->isHidden());
        QCOMPARE(pane->sendTextMessageButton()->svgIcon(), input_pane_impl::InputPaneIcons::instance().send);
        QCOMPARE(textOf(pane), QStringLiteral("my draft"));
        // The draft's own history came back with it.
        QVERIFY(pane->textMessageEditor()->isUndoAvailable());
    }

    void editMovesToAnotherRoom()
    {
        logIn(context());
        addOwnMessage(addRoom(context(), 5), 100, "in five");
        addOwnMessage(addRoom(context(), 6), 200, "in six");
        const QList<InputPaneImpl*> panes = showPanes({5, 6});
        write(panes[0], "draft five");

        startEdit(5, 100);
        QCOMPARE(textOf(panes[0]), QStringLiteral("in five"));
        // There is one current edit for all rooms, so starting this one ends the one in room 5,
        // whose pane must give back its draft.
        startEdit(6, 200);
        QCOMPARE(panes[0]->editMode(), 0);
        QVERIFY(panes[0]->exitEditModeButton()->isHidden());
        QCOMPARE(textOf(panes[0]), QStringLiteral("draft five"));
        QCOMPARE(panes[1]->editMode(), 1);
        QCOMPARE(textOf(panes[1]), QStringLiteral("in six"));

        controller()->takeCalls();
        // The pane is out of edit mode, so this is an ordinary send, and it must not end the edit
        // running in room 6.
        panes[0]->sendTextMessage(textOf(panes[0]));
        QCOMPARE(controller()->takeCalls(), QStringList{"send 5 draft five"});
        QCOMPARE(context()->currentTextMessageEdit(), CurrentTextMessageEdit(6, 200));
    }

    void editIsCancelledByButtonAndByEscapeInTheEditor()
    {
        logIn(context());
        addOwnMessage(addRoom(context(), 5), 100, "old text");
        InputPaneImpl* pane = showPanes({5}).first();

        startEdit(5, 100);
        pane->exitEditModeButton()->click();
        QVERIFY(context()->currentTextMessageEdit().isNull());
        // There was no draft before the edit, so the editor comes back empty.
        QCOMPARE(textOf(pane), QString());

        startEdit(5, 100);
        m_elsewhere->setFocus();
        QTRY_VERIFY(m_elsewhere->hasFocus());
        // Escape pressed outside the editor must not cancel the edit.
        QTest::keyClick(m_elsewhere, Qt::Key_Escape);
        QCOMPARE(context()->currentTextMessageEdit(), CurrentTextMessageEdit(5, 100));

        // Focus given to the pane has to be passed on to its editor.
        pane->setFocus();
        QTRY_VERIFY(editorHasFocus(pane));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(context()->currentTextMessageEdit().isNull());
        QCOMPARE(pane->editMode(), 0);
    }

    void typingIsReportedForTheOperatorsOwnEditsOnly()
    {
        logIn(context());
        addOwnMessage(addRoom(context(), 5), 100, "old text");
        InputPaneImpl* pane = showPanes({5}).first();
        TextMessageEditor* editor = pane->textMessageEditor();
        // Every step below is one edit and must give exactly one report; takeCalls() empties the
        // record each time, so steps do not add up.
        const QStringList once{"typing 5"};

        editor->setFocus();
        QTRY_VERIFY(editorHasFocus(pane));
        QTest::keyClicks(QApplication::focusWidget(), "h");
        QCOMPARE(controller()->takeCalls(), once);
        // Text inserted through the pane, as for a canned response, counts as the operator's own
        // edit, and so do emoticons, undo and redo.
        pane->insertText(" canned");
        QCOMPARE(controller()->takeCalls(), once);
        editor->insertEmoticon(EmoticonList::instance()->symbolicEmoticons().first());
        QCOMPARE(controller()->takeCalls(), once);
        editor->undo();
        QCOMPARE(controller()->takeCalls(), once);
        editor->redo();
        QCOMPARE(controller()->takeCalls(), once);

        // The pane's own changes of the editor are no typing.
        startEdit(5, 100);
        QCOMPARE(controller()->takeCalls(), QStringList());
        // Leaving the edit puts the earlier text back, a change of the editor that must stay
        // unreported too.
        pane->exitEditModeButton()->click();
        QCOMPARE(controller()->takeCalls(), QStringList());
        pane->sendTextMessage(textOf(pane));
        // The send itself is in the record; the filter leaves just the typing lines, and clearing
        // the editor must add none.
        QCOMPARE(controller()->takeCalls().filter("typing"), QStringList());
        QCOMPARE(textOf(pane), QString());
    }

    void filesAndImagesGoToTheViewContextWithTheRoom()
    {
        logIn(context());
        addOwnMessage(addRoom(context(), 5), 100, "old text");
        InputPaneImpl* pane = showPanes({5}).first();
        QSignalSpy files(context(), &ViewContext::sendFilesToRoomRequested);
        QSignalSpy images(context(), &ViewContext::sendImageToRoomRequested);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);

        // The second pass runs with an edit open: files and images still go to the room and do not
        // become part of the edited message.
        for (bool editing : {false, true}) {
            if (editing)
                startEdit(5, 100);
            // The editor's signals are emitted directly, so neither a drop nor the clipboard is
            // needed.
            emit pane->textMessageEditor()->sendFiles({"/tmp/a.txt", "/tmp/b.png"});
            emit pane->textMessageEditor()->sendImage(image);
            QCOMPARE(files.size(), 1);
            // takeFirst() also empties the spy, so the count is 1 again in the second pass.
            QCOMPARE(files.takeFirst(), (QVariantList{qint64(5), QStringList{"/tmp/a.txt", "/tmp/b.png"}}));
            QCOMPARE(images.size(), 1);
            const QVariantList imageArgs = images.takeFirst();
            QCOMPARE(imageArgs.at(0).toLongLong(), qint64(5));
            QCOMPARE(imageArgs.at(1).value<QImage>(), image);
        }
    }

    void acceptedCallFocusesThePaneOfTheRoomOnShow()
    {
        addRoom(context(), 5)->setStatus(RoomStatus::VisitorCalling);
        addRoom(context(), 6)->setStatus(RoomStatus::VisitorCalling);
        const QList<InputPaneImpl*> panes = showPanes({5, 6});
        // Both visitors are calling, but only room 6 is on show, so only its pane may take the
        // focus.
        context()->setCurrentRoomId(6);
        m_elsewhere->setFocus();
        QTRY_VERIFY(m_elsewhere->hasFocus());

        // Not the room on show: the focus stays.
        context()->model()->roomPool()->roomByRoomId(5)->setAcceptVisitorCallCommandSent();
        QVERIFY(m_elsewhere->hasFocus());

        // The same step for the room on show; the focus may move a little later, so the test waits
        // for it.
        context()->model()->roomPool()->roomByRoomId(6)->setAcceptVisitorCallCommandSent();
        QTRY_VERIFY(editorHasFocus(panes[1]));
    }
};

OC_TEST_MAIN(TestInputPane)

#include "tst_InputPane.moc"
