/*
 * Drives transcript selection in a message list with synthetic mouse events and direct calls to
 * the selection engine, then checks which records are selected and what text reaches the
 * clipboard. A new scene of six messages is built before each test and dropped after it. The
 * clipboard and the double-click interval belong to the whole application and outlive a scene, so
 * a test that depends on either sets it first.
 */
#include "TextMessagePaneTestScene.h"

#include "text_message_pane/impl/TextMessageWidgetsSelectionEngine.h"

#include "OcTest.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_transcript_selection_cpp {

constexpr int kMessages = 6;

// The line that copySelection() puts above a message's text when the selection spans several
// messages.
QString header(TextMessageWidgets* list, int index)
{
    return list->records().at(index).m_data.nickNameAndTimeText();
}

// Asks the list by record index instead of going through widgets, so selected messages that have
// no widget at the moment are counted too.
QList<int> selectedRecords(TextMessageWidgets* list)
{
    QList<int> selected;
    for (int i = 0; i < list->records().count(); ++i) {
        if (list->recordHasSelection(i))
            selected.append(i);
    }
    return selected;
}

// Sends no move between press and release, so this is not a drag. Repeated calls at one point
// within the double-click interval add up to double and triple clicks.
void click(TextMessageWidgets* list, const QPoint& point)
{
    sendMouse(list, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    sendMouse(list, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// As in real Qt move events, the moves name no button of their own and report the held left button
// only in the button state. The halfway move gives the list an intermediate position before the
// final one.
void drag(TextMessageWidgets* list, const QPoint& from, const QPoint& to)
{
    sendMouse(list, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(list, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(list, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace tst_transcript_selection_cpp

class TestTranscriptSelection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PaneScene> m_scene;
    // Both pointers are taken from m_scene in init() and are not reset by cleanup(), so they are
    // good only while a test runs.
    TextMessagePaneImpl* m_pane = nullptr;
    TextMessageWidgets* m_list = nullptr;

    TextMessageWidgetsSelectionEngine* engine() const { return m_list->selectionEngine(); }

private slots:
    void init()
    {
        using namespace tst_transcript_selection_cpp;
        m_scene.reset(new PaneScene);
        m_scene->addMany(kMessages);
        m_pane = m_scene->showPane(1, QSize(460, 600));
        m_list = PaneScene::list(m_pane);
        // Heights must be settled before a test aims at points inside records, or a later height
        // change could move the records under those points.
        QTRY_VERIFY(m_list->allHeightsKnown());
    }

    void cleanup() { m_scene.reset(); }

    void dragAcrossMessages_data()
    {
        QTest::addColumn<bool>("upwards");
        QTest::newRow("down") << false;
        QTest::newRow("up") << true;
    }

    void dragAcrossMessages()
    {
        using namespace tst_transcript_selection_cpp;
        QFETCH(bool, upwards);
        // Kept short because the end of this test has to wait for the interval to pass.
        QApplication::setDoubleClickInterval(100);
        // Both ends lie inside a message's text, so records 1 and 3 are selected in part and
        // record 2 between them in full.
        const QPoint start = pointInRecord(m_list, 1, 0.4);
        const QPoint end = pointInRecord(m_list, 3, 0.4);
        // Either direction must give the same selection, so all checks below are shared by both
        // data rows.
        upwards ? drag(m_list, end, start) : drag(m_list, start, end);
        QCOMPARE(selectedRecords(m_list), (QList<int>{1, 2, 3}));
        const QString second = m_list->recordSelectedText(1);
        const QString fourth = m_list->recordSelectedText(3);
        QVERIFY(!second.isEmpty() && second != m_list->recordMessageText(1));
        // The upper message is selected from the drag point to its end, the lower one (record 3)
        // from its start to the drag point.
        QVERIFY(m_list->recordMessageText(1).endsWith(second));
        QCOMPARE(m_list->recordSelectedText(2), m_list->recordMessageText(2));
        QVERIFY(!fourth.isEmpty() && m_list->recordMessageText(3).startsWith(fourth));

        // Each message is copied as header, line break and selected text, with a blank line
        // between messages and no line break after the last.
        const QString expected = header(m_list, 1) + "\r\n" + second + "\r\n\r\n" + header(m_list, 2) + "\r\n"
            + m_list->recordMessageText(2) + "\r\n\r\n" + header(m_list, 3) + "\r\n" + fourth;
        engine()->copySelection();
        QCOMPARE(QApplication::clipboard()->text(), expected);

        // A click without movement, not taken for a double click, clears every message.
        QElapsedTimer sinceRelease;
        // Started after the drag's release: a click within 100 ms of it could count as the second
        // click of a double click and select a word instead of clearing.
        sinceRelease.start();
        QTRY_VERIFY(sinceRelease.elapsed() > QApplication::doubleClickInterval());
        click(m_list, pointInRecord(m_list, 0));
        QVERIFY(selectedRecords(m_list).isEmpty());
    }

    // Clicks at one point step through a cycle: the second selects the word, the third the whole
    // message, and the fourth clears the selection.
    void doubleAndTripleClick()
    {
        using namespace tst_transcript_selection_cpp;
        // Quick enough on a loaded machine too.
        QApplication::setDoubleClickInterval(3000);
        const QPoint point = pointInRecord(m_list, 2, 0.1);
        click(m_list, point);
        click(m_list, point);
        QCOMPARE(selectedRecords(m_list), QList<int>{2});
        QCOMPARE(m_list->recordSelectedText(2), QStringLiteral("Message"));
        // With only one message selected, the copy is the bare text without the header line.
        engine()->copySelection();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Message"));
        click(m_list, point);
        QCOMPARE(m_list->recordSelectedText(2), m_list->recordMessageText(2));
        click(m_list, point);
        QVERIFY(selectedRecords(m_list).isEmpty());
    }

    void copyWithNothingSelectedKeepsTheClipboard()
    {
        // Known text goes in first, so that overwriting the clipboard with an empty string would
        // show.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        engine()->copySelection();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void selectAllAndCopyReachMessagesOutsideTheViewport()
    {
        using namespace tst_transcript_selection_cpp;
        // Uses its own scene, since the six messages from init() are too few: 200 messages in a
        // pane 240 pixels high leave the first one without a widget.
        PaneScene scene;
        scene.addMany(200);
        TextMessagePaneImpl* pane = scene.showPane(1, QSize(420, 240));
        TextMessageWidgets* list = PaneScene::list(pane);
        QTRY_VERIFY(list->allHeightsKnown());
        QVERIFY(!list->textMessageWidgetByTextMessageId(1));
        list->selectionEngine()->selectAll();
        QCOMPARE(selectedRecords(list).size(), 200);
        list->selectionEngine()->copySelection();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(header(list, 0) + "\r\nMessage number 1 of the transcript\r\n\r\n"));
        QVERIFY(copied.endsWith(header(list, 199) + "\r\nMessage number 200 of the transcript"));
        // 200 messages have 199 gaps, so this also shows that no separator follows the last one.
        QCOMPARE(copied.count(QStringLiteral("\r\n\r\n")), 199);

        // Scrolled into view, a message selected without a widget shows its selection.
        PaneScene::bar(pane)->setValue(0);
        TextMessageWidget* first = list->textMessageWidgetByTextMessageId(1);
        QVERIFY(first);
        QVERIFY(first->hasSelection());
        QCOMPARE(first->selectedText(), QStringLiteral("Message number 1 of the transcript"));
    }

    // After a left press, a move extends the selection only while the left button alone is held.
    // Moves with the right button, or with both, must leave every record unselected.
    void otherButtonsChangeNothing()
    {
        using namespace tst_transcript_selection_cpp;
        const QPoint start = pointInRecord(m_list, 1);
        const QPoint end = pointInRecord(m_list, 4);
        sendMouse(m_list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(m_list, QEvent::MouseMove, end, Qt::NoButton, Qt::RightButton);
        sendMouse(m_list, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        QVERIFY(selectedRecords(m_list).isEmpty());
    }
};

OC_TEST_MAIN(TestTranscriptSelection)
#include "tst_TranscriptSelection.moc"
