/*
 * Follows a text between the model's store of unsent messages and the editor of a room's pane. A
 * returned message enters the store, and the pane moves it in front of the draft as soon as it is
 * showing no edit; a pane that goes puts its draft back for the room's next pane. When a room is
 * deleted in a running login its store entries go too, and a returned message is then reported as
 * a display event. Every test runs logged in, on a context from init(), with one window at a time.
 */
#include "InputPaneFixture.h"

#include "input_pane/impl/InputPanePhrases.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "model_core/DisplayEventList.h"
#include "model_core/UnsentTextMessages.h"
#include "qtaux_widgets_base/toast/Toast.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace input_pane_test;
using input_pane_impl::InputPaneImpl;

// A message that did not reach the chat server comes back whole into its
// room's editor, before what the operator typed since, and the pane says
// so; a draft outlives its pane while the login's state is loaded again.
class TestUnsentMessages : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ViewContext> m_context;
    std::unique_ptr<QWidget> m_window;

    // Valid between init() and cleanup() only, like model().
    ViewContext* context() { return m_context.get(); }
    Model* model() { return m_context->model(); }

    InputPaneImpl* showPane(qint64 roomId)
    {
        // The assignment deletes the previous window with its pane before the new pane is built,
        // so a draft left by the old pane is already waiting for the new one.
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        InputPaneImpl* pane = createPane(roomId, context(), m_window.get());
        layout->addWidget(pane);
        m_window->resize(700, 240);
        m_window->show();
        // QVERIFY cannot be used in a function that returns a value, so a window that is not
        // exposed just leaves a warning.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("window not exposed");
        return pane;
    }

    // Inserts at the cursor. After a message has come back the cursor is at the end, so writing "
    // and more" gives "lost answer and more".
    static void write(InputPaneImpl* pane, const QString& text) { pane->textMessageEditor()->insertText(text); }
    static QString textOf(InputPaneImpl* pane) { return pane->textMessageEditor()->text(); }
    int noticeCount() const { return int(m_window->findChildren<Toast*>().size()); }
    // The last argument marks the text as a message that had been sent; it comes back as wasSent
    // in the store's entry and sets it apart from a mere draft.
    void returnMessage(qint64 roomId, const QString& text) { model()->keepUnsentTextMessage(roomId, text, true); }

private slots:
    void init()
    {
        m_context.reset(createViewContext());
        logIn(context());
    }

    void cleanup()
    {
        // The window goes first, because its pane hands its draft to the model, which belongs to
        // the context.
        m_window.reset();
        m_context.reset();
    }

    void messageComesBackWholeBeforeTheDraft_data()
    {
        QTest::addColumn<QStringList>("returned");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("expected");
        // 9000 + 2 + 10998 = 20000 characters, with an empty line in between that must survive.
        const QString longText = QString(9000, QLatin1Char('a')) + "\n\n" + QString(10998, QLatin1Char('b'));
        QTest::newRow("into an empty editor") << QStringList{"lost answer"} << QString() << "lost answer";
        QTest::newRow("before what was typed since")
            << QStringList{"lost answer"} << "typed since"
            << "lost answer\ntyped since";
        // Returned texts keep their order and are joined with line breaks, with the draft last.
        QTest::newRow("several, oldest first") << QStringList{"one", "two"} << "three"
                                               << "one\ntwo\nthree";
        QTest::newRow("the longest message, with its line breaks") << QStringList{longText} << QString() << longText;
    }

    void messageComesBackWholeBeforeTheDraft()
    {
        QFETCH(QStringList, returned);
        QFETCH(QString, draft);
        QFETCH(QString, expected);
        addRoom(context(), 5);
        addRoom(context(), 6);
        InputPaneImpl* pane = showPane(5);
        write(pane, draft);
        // Empties the record of controller calls, so that typing the draft does not show up in the
        // check further down.
        controllerOf(context())->takeCalls();

        // Room 6 has no pane, so its message must stay in the store and leave this editor alone.
        returnMessage(6, "for another room");
        QCOMPARE(textOf(pane), draft);
        for (const QString& text : returned)
            returnMessage(5, text);

        QTRY_COMPARE(textOf(pane), expected);
        // The text has moved: once it is in the editor the store no longer holds it, or the next
        // pane would show it twice.
        QCOMPARE(model()->unsentTextMessages()->entries(5).size(), 0);
        QCOMPARE(model()->unsentTextMessages()->entries(6).size(), 1);
        // Putting it back is no typing of the operator's.
        QCOMPARE(controllerOf(context())->takeCalls(), QStringList());
        // One notice is enough, also in the row where two messages come back.
        QCOMPARE(noticeCount(), 1);
        pane->sendTextMessage(textOf(pane));
        QCOMPARE(controllerOf(context())->takeCalls(), QStringList{"send 5 " + expected});
    }

    void messageWaitsForTheEndOfAnEditAndForThePaneToShow()
    {
        Room* room = addRoom(context(), 5);
        addOwnMessage(room, 100, "old text");
        InputPaneImpl* pane = showPane(5);
        write(pane, "my draft");
        // The edit puts the old message into the editor and holds the draft aside.
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(5, 100));
        QCOMPARE(pane->editMode(), 1);

        returnMessage(5, "lost answer");
        // Lets queued work run first; otherwise the next checks could pass merely because nothing
        // had been delivered yet.
        QCoreApplication::processEvents();
        QCOMPARE(textOf(pane), QStringLiteral("old text"));
        QCOMPARE(noticeCount(), 0);
        // Hidden before the edit ends, so that the text is put back while nobody can see the pane
        // and the notice has to wait.
        m_window->hide();
        context()->setCurrentTextMessageEdit(CurrentTextMessageEdit());
        QCOMPARE(textOf(pane), QStringLiteral("lost answer\nmy draft"));
        // Told when the room is on show again.
        QCOMPARE(noticeCount(), 0);
        m_window->show();
        QCOMPARE(noticeCount(), 1);
        QCOMPARE(input_pane_impl::InputPanePhrases::messageNotSent(),
                 QStringLiteral("Your message was not sent. It is back in the editor."));
    }

    // The login's state is loaded again after an outage: every room goes
    // with its pane and comes back with a new one.
    void draftOutlivesAReloadOfTheLoginsState_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("writing") << false;
        QTest::newRow("editing an own message") << true;
    }

    void draftOutlivesAReloadOfTheLoginsState()
    {
        QFETCH(bool, editing);
        Room* room = addRoom(context(), 5);
        addOwnMessage(room, 100, "old text");
        // A QPointer, because the pane may go together with its room.
        QPointer<InputPaneImpl> pane = showPane(5);
        returnMessage(5, "lost answer");
        QTRY_COMPARE(textOf(pane), QStringLiteral("lost answer"));
        write(pane, " and more");
        if (editing)
            context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(5, 100));

        // Removes the rooms from the model, so the Room pointer above must not be used any more.
        // The pane itself is still there.
        model()->onStartOperatorConsoleStateLoading(kMyAuthorId, 500, QStringLiteral("owner"), QString(), false);
        QVERIFY(!model()->roomPool()->roomByRoomId(5));
        // The pane that goes takes nothing more.
        returnMessage(5, "second lost answer");
        QCoreApplication::processEvents();
        // Holds for the editing row as well: the edit has ended and the draft is back in place of
        // "old text".
        QCOMPARE(textOf(pane), QStringLiteral("lost answer and more"));
        delete pane;
        // One entry is the old editor's text, the other the message that arrived after the room
        // had gone.
        QCOMPARE(model()->unsentTextMessages()->entries(5).size(), 2);

        addRoom(context(), 5);
        InputPaneImpl* next = showPane(5);
        // The old draft comes before the message returned later, and both are joined as in a
        // single pane.
        QCOMPARE(textOf(next), QStringLiteral("lost answer and more\nsecond lost answer"));
        QCOMPARE(model()->unsentTextMessages()->roomIds(), QList<qint64>());
    }

    // A chat that closes in a running login while its editor holds a
    // message that came back undelivered: the Events page keeps the whole
    // text, also when the message went through a reload of the login's
    // state (a new pane) before.
    void closedChatKeepsAReturnedMessageOnTheEventsPage_data()
    {
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("in the same login") << false;
        QTest::newRow("after a reload of the login's state") << true;
    }

    void closedChatKeepsAReturnedMessageOnTheEventsPage()
    {
        QFETCH(bool, reloaded);
        addRoom(context(), 5);
        QPointer<InputPaneImpl> pane = showPane(5);
        returnMessage(5, "lost answer");
        QTRY_COMPARE(textOf(pane), QStringLiteral("lost answer"));
        if (reloaded) {
            // Sends the message through the store and into a second pane, where it must still
            // count as returned and not as an ordinary draft.
            model()->onStartOperatorConsoleStateLoading(kMyAuthorId, 500, QStringLiteral("owner"), QString(), false);
            delete pane;
            addRoom(context(), 5);
            // Ends the loading, so that deleting the room below happens in a running login and is
            // no part of the reload.
            model()->onEndOperatorConsoleStateLoading();
            pane = showPane(5);
            QCOMPARE(textOf(pane), QStringLiteral("lost answer"));
        }
        write(pane, " and more");
        // Earlier steps may have added events of their own, so just those after this count are
        // compared.
        const qsizetype eventsBefore = model()->displayEventList()->displayEvents().size();
        model()->roomPool()->deleteRoom(5);
        QCOMPARE(model()->unsentTextMessages()->roomIds(), QList<qint64>());
        QStringList added;
        const QList<DisplayEvent> events = model()->displayEventList()->displayEvents();
        for (qsizetype i = eventsBefore; i < events.size(); ++i)
            added.append(events.at(i).text());
        // Exactly one event, quoting the editor's whole text with the words typed after the
        // message came back.
        QCOMPARE(added, QStringList{"Your message was not sent, and its chat has closed. The whole text: \"lost answer and more\""});
    }

    // The pane goes while its room stays (its window goes, to be opened
    // again): what its editor holds waits for the room's next editor.
    void paneThatGoesLeavesItsDraft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returned");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("kept");
        QTest::newRow("an empty editor") << QString() << false << false << QString();
        QTest::newRow("a draft") << "my draft" << false << false << "my draft";
        // What was typed and what came back form one entry, which keeps the mark of a sent
        // message.
        QTest::newRow("a message back in the editor") << " and more" << true << false << "lost answer and more (sent)";
        // The text of the edited message is not kept, just the draft behind it.
        QTest::newRow("during an edit, the draft held aside") << "my draft" << false << true << "my draft";
    }

    void paneThatGoesLeavesItsDraft()
    {
        QFETCH(QString, typed);
        QFETCH(bool, returned);
        QFETCH(bool, editing);
        QFETCH(QString, kept);
        Room* room = addRoom(context(), 5);
        addOwnMessage(room, 100, "old text");
        InputPaneImpl* pane = showPane(5);
        if (returned) {
            returnMessage(5, "lost answer");
            QTRY_COMPARE(textOf(pane), QStringLiteral("lost answer"));
        }
        write(pane, typed);
        if (editing)
            context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(5, 100));

        // Deletes the pane while the room and the context live on.
        m_window.reset();
        QStringList entries;
        for (const UnsentTextMessages::Entry& entry : model()->unsentTextMessages()->entries(5))
            entries << entry.text + (entry.wasSent ? " (sent)" : "");
        // An empty editor must leave no entry at all, not an entry with an empty text.
        QCOMPARE(entries, kept.isEmpty() ? QStringList() : QStringList{kept});
        InputPaneImpl* next = showPane(5);
        // Cuts the test's own mark: "lost answer and more (sent)" becomes "lost answer and more",
        // and a text without the mark stays whole.
        QCOMPARE(textOf(next), kept.section(" (sent)", 0, 0));
    }

    // A chat that closes in a running login takes its draft along.
    void closedChatTakesItsDraftAlong()
    {
        // Counterpart of the returned message: a text that was never sent is dropped from the
        // store when its room is deleted.
        addRoom(context(), 5);
        InputPaneImpl* pane = showPane(5);
        write(pane, "never sent");
        model()->roomPool()->deleteRoom(5);
        QCOMPARE(model()->unsentTextMessages()->roomIds(), QList<qint64>());
        // The pane outlives the room here, and its editor is not cleared.
        QCOMPARE(textOf(pane), QStringLiteral("never sent"));
    }
};

OC_TEST_MAIN(TestUnsentMessages)
#include "tst_UnsentMessages.moc"
