/*
 * Drives the transcript pane of a chat room through real widgets and checks how messages are
 * grouped, which of them have widgets, where the view scrolls and when the typing strip shows.
 * Nearly every test builds a PaneScene, feeds its model, opens a pane with showPane and then reads
 * the TextMessageWidgets list, its records and the scroll bar. Records are in place at once while
 * heights may settle later, so positions are compared after a wait for allHeightsKnown. The
 * profile is shared between tests, so a setting saved in one of them can reach the next.
 */
#include "TextMessagePaneTestScene.h"

#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageRecords.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"
#include "text_message_pane/impl/TypingIndicatorWidget.h"

#include "application_config_core/Profile.h"
#include "config/RegionalConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "qtaux_gui/MPalette.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_pane_cpp {

// Searches the direct children of the pane, so it finds the strip only while that is parented to
// the pane itself. Returns null when there is none; typingTexts checks for that before the other
// uses rely on it.
TypingIndicatorWidget* typingOf(QWidget* pane)
{
    for (QObject* child : pane->children()) {
        if (auto* found = dynamic_cast<TypingIndicatorWidget*>(child))
            return found;
    }
    return nullptr;
}

// Reads the records rather than the widgets, so the result covers messages outside the viewport
// too and shows their order as well as their presence.
QList<qint64> recordIds(TextMessageWidgets* list)
{
    QList<qint64> ids;
    for (int i = 0; i < list->records().count(); ++i)
        ids.append(list->records().at(i).m_data.m_textMessageId);
    return ids;
}

// A pane of 40 messages that overflow it, shown at the bottom of its
// transcript once every height is known; a failed wait fails the test.
TextMessagePaneImpl* showOverflowingPane(PaneScene& scene)
{
    scene.addMany(40);
    TextMessagePaneImpl* pane = scene.showPane();
    // The QTest macros leave the enclosing function with a plain return, which a function that
    // returns a pointer cannot contain, hence the lambda. A failure therefore ends only the
    // lambda, and callers have to ask QTest::currentTestFailed() before they go on.
    [pane] {
        TextMessageWidgets* list = PaneScene::list(pane);
        QScrollBar* bar = PaneScene::bar(pane);
        QTRY_VERIFY(list->allHeightsKnown());
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }();
    return pane;
}

// Reads the whole section first and changes one flag in it, so the other regional settings are
// written back as they were read.
void saveSection(Profile* profile, bool rtl)
{
    RegionalConfig regional = RegionalConfig::getFrom(profile);
    regional.setUseRTL(rtl);
    regional.saveTo(profile);
}

} // namespace tst_text_message_pane_cpp

// Qt Test runs the private slots in the order of their declaration and repeats a test for each row
// of the matching _data slot. Each test makes its own scene, except
// groupingOfServerTimesAtTheirEnds, which calls the grouping rule directly.
class TestTextMessagePane : public QObject
{
    Q_OBJECT

private slots:
    void grouping_data();
    void grouping();
    void groupingOfServerTimesAtTheirEnds_data();
    void groupingOfServerTimesAtTheirEnds();
    void emptyMessagesAreSkippedAndDoNotBreakAGroup();
    void updateReplacesInPlaceAndDeletionRegroups();
    void layoutSwitchRecreatesWidgetsOtherChangesDoNot();
    void storedZoomStaysInTheOfferedRange_data();
    void storedZoomStaysInTheOfferedRange();
    void eventsOfOtherRoomsChangeNothing();
    void onlyMessagesNearTheViewportHaveWidgets();
    void reboundWidgetsShowTheirOwnMessages();
    void stickToBottom();
    void rightToLeftViewportMargins();
    void typingTexts_data();
    void typingTexts();
    void typingFollowsTheCurrentRoom();
    void aLeftRoomsPaneHidesItsTypingQuietly();
    void typingLeavesTheLastMessageReadable();
};

void TestTextMessagePane::grouping_data()
{
    QTest::addColumn<qint64>("secondAuthor");
    QTest::addColumn<qint64>("difference");
    QTest::addColumn<bool>("grouped");
    // The limit of one minute is inclusive: 60000 ms still groups and 60001 ms does not.
    QTest::newRow("same author 60000 ms later") << qint64(500) << qint64(60000) << true;
    QTest::newRow("same author 60001 ms later") << qint64(500) << qint64(60001) << false;
    // Only a later creation time is limited. A difference of -300000, five minutes back, is still
    // not above 60000, so the message joins the group.
    QTest::newRow("same author, earlier creation") << qint64(500) << qint64(-300000) << true;
    QTest::newRow("another author") << qint64(501) << qint64(1000) << false;
}

void TestTextMessagePane::grouping()
{
    QFETCH(qint64, secondAuthor);
    QFETCH(qint64, difference);
    QFETCH(bool, grouped);
    PaneScene scene;
    const qint64 start = localMillis(14, 0);
    scene.add(1, TextMessageType::Visitor, 500, "Ann", "first", start);
    scene.add(2, TextMessageType::Visitor, secondAuthor, "Ann", "second", start + difference);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    QTRY_VERIFY(list->allHeightsKnown());
    // The first record has no predecessor to be grouped with, so it shows its nickname in every
    // row; the second shows it exactly when it is not grouped.
    QCOMPARE(list->records().at(0).m_nickNameVisible, true);
    QCOMPARE(list->records().at(1).m_nickNameVisible, !grouped);
    TextMessageWidget* second = list->textMessageWidgetByTextMessageId(2);
    QVERIFY(second);
    // The record's flag and the nickname line on screen are checked separately, so a flag that
    // never reaches the widget fails here.
    QCOMPARE(second->nickNameWidget()->isVisible(), !grouped);
    // The first message sits at the top of a short transcript.
    QCOMPARE(list->textMessageWidgetByTextMessageId(1)->y(), list->contentsMargins().top());
}

// Creation times are the server's: the minute between two of them is
// measured without overflow at the ends of the 64-bit range.
void TestTextMessagePane::groupingOfServerTimesAtTheirEnds_data()
{
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<bool>("grouped");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("a minute later") << qint64(0) << qint64(60000) << true;
    // The true distance is 2^64 - 1, which a signed 64-bit subtraction would wrap to -1. That
    // would look like an earlier message and group the two, so the row expects false.
    QTest::newRow("int64 min, then max") << min << max << false;
    // Here max - (-1) is 2^63, one more than the type can hold; wrapped it would be negative and
    // wrongly count as earlier.
    QTest::newRow("-1, then int64 max") << qint64(-1) << max << false;
    QTest::newRow("int64 max, then min") << max << min << true;
    // Catches the opposite shortcut: adding a minute to the previous time instead of subtracting
    // would overflow here, although the two times are equal.
    QTest::newRow("both int64 max") << max << max << true;
    QTest::newRow("a minute past int64 min") << min << min + 60000 << true;
    QTest::newRow("just over a minute past int64 min") << min << min + 60001 << false;
}

void TestTextMessagePane::groupingOfServerTimesAtTheirEnds()
{
    QFETCH(qint64, previous);
    QFETCH(qint64, current);
    QFETCH(bool, grouped);
    TextMessageWidgetData first;
    first.m_messageAuthorId = 500;
    first.m_createdUtcMillis = previous;
    // Copied from the first, so author and all other fields agree and the creation time alone
    // decides the result.
    TextMessageWidgetData second = first;
    second.m_createdUtcMillis = current;
    QCOMPARE(TextMessageRecords::isGrouped(first, second), grouped);
}

// An empty message from Bob stands between two of Ann's. If it counted as a predecessor, message 3
// would follow another author and need a nickname; since it gets no record, message 3 follows
// message 1 by 2000 ms and stays grouped.
void TestTextMessagePane::emptyMessagesAreSkippedAndDoNotBreakAGroup()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    const qint64 start = localMillis(14, 0);
    scene.add(1, TextMessageType::Visitor, 500, "Ann", "first", start);
    scene.add(2, TextMessageType::Visitor, 501, "Bob", "", start + 1000);
    scene.add(3, TextMessageType::Visitor, 500, "Ann", "third", start + 2000);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    // Needs no wait, unlike the positions below: the records have to be complete when showPane
    // returns.
    QCOMPARE(recordIds(list), (QList<qint64>{1, 3}));
    QCOMPARE(list->records().at(1).m_nickNameVisible, false);
    QTRY_VERIFY(list->allHeightsKnown());
    // No gap where the empty message would be.
    QCOMPARE(list->textMessageWidgetByTextMessageId(3)->y(),
             list->textMessageWidgetByTextMessageId(1)->geometry().bottom() + 1 + list->spacing());
}

void TestTextMessagePane::updateReplacesInPlaceAndDeletionRegroups()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    const qint64 start = localMillis(14, 0);
    scene.add(1, TextMessageType::Visitor, 500, "Ann", "one", start);
    scene.add(2, TextMessageType::Visitor, 500, "Ann", "two", start + 1000);
    scene.add(3, TextMessageType::Visitor, 500, "Ann", "three", start + 2000);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    QTRY_VERIFY(list->allHeightsKnown());
    // The neighbours' widgets are remembered before the update, so that the later comparisons
    // prove they were kept and not built again.
    TextMessageWidget* first = list->textMessageWidgetByTextMessageId(1);
    TextMessageWidget* third = list->textMessageWidgetByTextMessageId(3);

    // Keeps id 2, author 500 and the time start + 1000 of the message it replaces, so neither
    // order nor grouping changes; the longer text is there to change the height and push message 3
    // down.
    TextMessage updated(2, 1, 500, start + 1000, start + 5000, 102, "Ann", 0,
                        "two, corrected and made long enough to wrap onto a second line of the pane for sure",
                        QString(), TextMessageType::Visitor, 0);
    scene.room(1)->textMessagePool()->updateTextMessage(updated);
    QCOMPARE(recordIds(list), (QList<qint64>{1, 2, 3}));
    QVERIFY(list->textMessageWidgetByTextMessageId(2)->messageText().startsWith("two, corrected"));
    QCOMPARE(list->textMessageWidgetByTextMessageId(1), first);
    QCOMPARE(list->textMessageWidgetByTextMessageId(3), third);
    // QRect::bottom() is top + height - 1, hence the + 1. A widget at y 10 that is 20 high has its
    // bottom at 29, and with a spacing of 4 the next one starts at 34. The wait allows for the new
    // height being found later.
    QTRY_COMPARE(third->y(), list->textMessageWidgetByTextMessageId(2)->geometry().bottom() + 1 + list->spacing());

    // Deleting the head of the group gives the next message its nickname.
    scene.room(1)->textMessagePool()->removeTextMessageByTextMessageId(1);
    // Message 2 now has index 0 and no predecessor, so its nickname flag turns on, while message 3
    // still follows it within the minute and keeps its nickname hidden.
    QCOMPARE(recordIds(list), (QList<qint64>{2, 3}));
    QCOMPARE(list->records().at(0).m_nickNameVisible, true);
    QCOMPARE(list->records().at(1).m_nickNameVisible, false);
    QTRY_VERIFY(list->textMessageWidgetByTextMessageId(2)->nickNameWidget()->isVisible());
    QTRY_COMPARE(list->textMessageWidgetByTextMessageId(2)->y(), list->contentsMargins().top());
}

void TestTextMessagePane::layoutSwitchRecreatesWidgetsOtherChangesDoNot()
{
    PaneScene scene;
    scene.addMany(3);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    QTRY_VERIFY(list->allHeightsKnown());
    // A QPointer turns null when the widget is destroyed. A plain pointer could not tell that from
    // a new widget allocated at the same address.
    QPointer<TextMessageWidget> before = list->textMessageWidgetByTextMessageId(1);
    // QFont::pixelSize() is -1 for a font sized in points. The point size is then taken times ten,
    // so that a change of a tenth of a point is still seen in the integer: 9.5 becomes 95.
    const int fontSize = pane->font().pixelSize() > 0 ? pane->font().pixelSize() : int(pane->font().pointSizeF() * 10);

    TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(scene.context->profile());
    config.setZoomPercent(150);
    config.saveTo(scene.context->profile());
    QTRY_VERIFY(fontSize != (pane->font().pixelSize() > 0 ? pane->font().pixelSize() : int(pane->font().pointSizeF() * 10)));
    // The zoom has reached the pane's font by now, and the message must still have the very same
    // widget.
    QCOMPARE(list->textMessageWidgetByTextMessageId(1), before.data());

    config.setUseLeftAlignedChatLayout(!config.useLeftAlignedChatLayout());
    config.saveTo(scene.context->profile());
    // The old widget must really be destroyed before the new one is looked for; otherwise the next
    // wait could be satisfied by the old one.
    QTRY_VERIFY(before.isNull());
    QTRY_VERIFY(list->textMessageWidgetByTextMessageId(1));
    QTRY_VERIFY(list->allHeightsKnown());
}

// The zoom is a stored setting a user can edit: the transcript's text is
// sized within the range the options page offers.
void TestTextMessagePane::storedZoomStaysInTheOfferedRange_data()
{
    // Each row pairs a stored value outside 75 to 250 with the end of that range it has to act as:
    // 0 looks like 75, 1000000 like 250. The int32 ends also cover arithmetic done on the value
    // before it is limited.
    QTest::addColumn<int>("storedZoom");
    QTest::addColumn<int>("appliedZoom");
    QTest::newRow("zero") << 0 << 75;
    QTest::newRow("int32 min") << std::numeric_limits<int>::min() << 75;
    QTest::newRow("a million") << 1000000 << 250;
    QTest::newRow("int32 max") << std::numeric_limits<int>::max() << 250;
}

void TestTextMessagePane::storedZoomStaysInTheOfferedRange()
{
    QFETCH(int, storedZoom);
    QFETCH(int, appliedZoom);
    PaneScene scene;
    TextMessagePaneImpl* pane = scene.showPane();
    Profile* profile = scene.context->profile();
    // The size of the spy grows with each save, so waiting for 1, 2 and 3 in turn makes sure each
    // change has been announced before the font is read.
    QSignalSpy updated(profile, &Profile::profileUpdated);
    TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(profile);
    const int zoomBefore = config.zoomPercent();
    // The permitted value is saved first to get a reference font. In the row "zero" that is the
    // font at 75, and storing 0 afterwards must give an equal one.
    config.setZoomPercent(appliedZoom);
    config.saveTo(profile);
    QTRY_COMPARE(updated.size(), 1);
    const QFont applied = pane->font();
    config.setZoomPercent(storedZoom);
    config.saveTo(profile);
    QTRY_COMPARE(updated.size(), 2);
    const QFont shown = pane->font();
    // The profile outlives the scene: the later tests get their zoom back.
    config.setZoomPercent(zoomBefore);
    config.saveTo(profile);
    QTRY_COMPARE(updated.size(), 3);
    // Compared only after the zoom is restored: a failing QCOMPARE returns at once and would leave
    // the changed setting to the following tests.
    QCOMPARE(shown, applied);
}

// Messages and a typing name in room 2 must leave the records of the shown pane at ids 1 and 2.
void TestTextMessagePane::eventsOfOtherRoomsChangeNothing()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    scene.addMany(2);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    scene.addMany(2, 10, 3, 2);
    scene.room(2)->setTypingNickNames("Zed");
    QCOMPARE(recordIds(list), (QList<qint64>{1, 2}));
}

void TestTextMessagePane::onlyMessagesNearTheViewportHaveWidgets()
{
    PaneScene scene;
    scene.addMany(300);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    QTRY_VERIFY(list->allHeightsKnown());
    QScrollBar* bar = PaneScene::bar(pane);
    QCOMPARE(bar->value(), bar->maximum());
    // The list is as tall as the whole transcript, although few messages have widgets: its height
    // follows from the geometry of the last record, index 299 for message 300, plus the bottom
    // margin.
    QCOMPARE(list->height(), list->recordGeometry(299).bottom() + 1 + list->contentsMargins().bottom());
    QVERIFY(list->textMessageWidgets().size() < 40);
    QVERIFY(list->textMessageWidgetByTextMessageId(300));
    QVERIFY(!list->textMessageWidgetByTextMessageId(1));
    // Scrolled to the top, the first messages get widgets at their places.
    bar->setValue(0);
    // There is no wait after setValue, so the widgets for the new viewport have to be made while
    // the scroll bar changes; a later idle turn would be too late.
    TextMessageWidget* first = list->textMessageWidgetByTextMessageId(1);
    QVERIFY(first);
    QCOMPARE(first->geometry(), list->recordGeometry(0));
    QVERIFY(!list->textMessageWidgetByTextMessageId(300));
    QVERIFY(list->textMessageWidgets().size() < 40);
}

// Scrolling a page at a time binds the widgets of messages that scroll out
// to messages that scroll in, long and short, grouped and not, with and
// without an idle turn between the steps: each widget then shows its own
// message's text and nickname line, wrapped within the list, at its
// record's place; after an idle turn the page above the viewport has its
// widgets already.
void TestTextMessagePane::reboundWidgetsShowTheirOwnMessages()
{
    PaneScene scene;
    const QString longText = QStringLiteral("A long message that wraps over several lines of the bubble, ").repeated(4);
    for (int i = 1; i <= 120; ++i) {
        // The authors alternate in runs of three: 3, 4 and 5 are by 501, then 6, 7 and 8 by 500.
        // At ten seconds apart only the first of a run shows its nickname. Every fifth text is
        // long, so long messages fall on different places within the runs: 5 ends one, 10 is in
        // the middle, 15 begins one.
        const qint64 author = 500 + (i / 3) % 2;
        const QString text = i % 5 == 0 ? longText + QString::number(i) : QStringLiteral("Short %1").arg(i);
        scene.add(i, TextMessageType::Visitor, author, QStringLiteral("Visitor %1").arg(author), text,
                  localMillis(14, 0) + i * 10000);
    }
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgets* list = PaneScene::list(pane);
    QTRY_VERIFY(list->allHeightsKnown());
    QScrollBar* bar = PaneScene::bar(pane);
    int steps = 0;
    // setValue stops at the minimum, so the last step lands on 0 and ends the loop. The first step
    // and every second one after it get an idle turn beforehand.
    while (bar->value() > 0) {
        const bool idle = steps++ % 2 == 0;
        if (idle) {
            QCoreApplication::processEvents();
            // The list's negative y is the distance it is scrolled, and taking off the top margin
            // turns that into a position among the records. A list at y -500 with a margin of 10
            // gives 490. One less than the record found there is the nearest message above the
            // viewport, or -1 at the start of the transcript.
            const int above = list->records().indexAtY(-list->y() - list->contentsMargins().top()) - 1;
            if (above >= 0)
                QVERIFY(list->widgetOf(above) != nullptr);
        }
        bar->setValue(bar->value() - bar->pageStep());
        for (TextMessageWidget* widget : list->textMessageWidgets()) {
            // The id the widget holds picks the record, and everything the widget shows is then
            // measured against that record, so a leftover from the message it showed before is
            // noticed.
            const int index = list->records().indexOf(widget->data().m_textMessageId);
            const TextMessageRecords::Record& record = list->records().at(index);
            const qint64 id = record.m_data.m_textMessageId;
            QCOMPARE(widget->geometry(), list->recordGeometry(index));
            QCOMPARE(widget->messageText(),
                     id % 5 == 0 ? longText + QString::number(id) : QStringLiteral("Short %1").arg(id));
            // A long text that was not wrapped again for this list would ask for more width than
            // the widget has.
            QVERIFY(widget->contentWidget()->sizeHint().width() < widget->width());
            // isVisibleTo leaves out whether the ancestors are shown and asks only about the
            // nickname line within its own widget.
            QCOMPARE(widget->nickNameWidget()->isVisibleTo(widget), record.m_nickNameVisible);
            if (record.m_nickNameVisible)
                QCOMPARE(widget->nickNameWidget()->text(), record.m_data.nickNameAndTimeText());
        }
    }
    // Without enough steps the loop would have checked little or nothing and the test would still
    // pass.
    QVERIFY(steps > 4);
}

// The steps build on each other: each one starts from the scroll position the one before it left
// behind.
void TestTextMessagePane::stickToBottom()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    TextMessagePaneImpl* pane = showOverflowingPane(scene);
    TextMessageWidgets* list = PaneScene::list(pane);
    QScrollBar* bar = PaneScene::bar(pane);
    // Stops here if a check inside showOverflowingPane failed, since that failure did not end this
    // function.
    QVERIFY(!QTest::currentTestFailed());

    // At the bottom, a visitor's message is followed.
    int maximum = bar->maximum();
    // The old maximum is kept so that the next wait proves the transcript has grown. Without it,
    // value and maximum would already be equal from before and the comparison would prove nothing.
    scene.add(41, TextMessageType::Visitor, 900, "Zed", "hello there", localMillis(15, 0));
    QTRY_VERIFY(bar->maximum() > maximum);
    QTRY_COMPARE(bar->value(), bar->maximum());

    // One pixel above the bottom, it is not.
    bar->setValue(bar->maximum() - 1);
    const int above = bar->value();
    maximum = bar->maximum();
    scene.add(42, TextMessageType::Visitor, 900, "Zed", "still there?", localMillis(15, 1));
    QTRY_VERIFY(bar->maximum() > maximum);
    // Heights found late could still move the view, so the position is compared only when none is
    // outstanding.
    QTRY_VERIFY(list->allHeightsKnown());
    QCOMPARE(bar->value(), above);

    // The operator's own message in another room sends every pane down.
    scene.add(100, TextMessageType::Operator, myOperatorNumber, "Me", "elsewhere", localMillis(15, 2), 2);
    // The step before left the view above the bottom, so this shows a real jump, and the missing
    // wait demands that it happens during the add.
    QCOMPARE(bar->value(), bar->maximum());

    // While the slider is held, a growing transcript does not move the view.
    bar->setSliderDown(true);
    // The view is at the bottom here, where new messages were followed in the first step, so only
    // the held slider can account for its staying put.
    const int held = bar->value();
    maximum = bar->maximum();
    scene.add(43, TextMessageType::Visitor, 900, "Zed", "anyone?", localMillis(15, 3));
    QTRY_VERIFY(bar->maximum() > maximum);
    QCOMPARE(bar->value(), held);
    bar->setSliderDown(false);

    // The operator's own message here moves the view to the new bottom.
    bar->setValue(0);
    scene.add(44, TextMessageType::Operator, myOperatorNumber, "Me", "here I am", localMillis(15, 4));
    QTRY_VERIFY(list->allHeightsKnown());
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(list->textMessageWidgetByTextMessageId(44));
}

void TestTextMessagePane::rightToLeftViewportMargins()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    scene.addMany(40);
    TextMessagePaneImpl* pane = scene.showPane();
    TextMessageWidgetsScrollArea* area = pane->scrollArea();
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    // In a left-to-right layout the margins stay zero even with the bar visible, which is the
    // state the end of the test must return to.
    QCOMPARE(area->viewportMargins(), QMargins());

    saveSection(scene.context->profile(), true);
    QTRY_COMPARE(pane->layoutDirection(), Qt::RightToLeft);
    // The bar is on the left in this layout. A bar 12 pixels wide gives a left margin of -12,
    // which extends the viewport beneath it.
    QTRY_COMPARE(area->viewportMargins(), QMargins(-area->verticalScrollBar()->width(), 0, 0, 0));

    // The margin belongs to the visible bar: it has to go and come back together with it, without
    // waiting for another layout change.
    area->verticalScrollBar()->hide();
    QCOMPARE(area->viewportMargins(), QMargins());
    area->verticalScrollBar()->show();
    QCOMPARE(area->viewportMargins().left(), -area->verticalScrollBar()->width());

    // Besides checking the way back, this leaves the shared profile left-to-right for the tests
    // that follow.
    saveSection(scene.context->profile(), false);
    QTRY_COMPARE(pane->layoutDirection(), Qt::LeftToRight);
    QTRY_COMPARE(area->viewportMargins(), QMargins());
}

void TestTextMessagePane::typingTexts_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("one name") << "Ann"
                              << "Ann is typing...";
    QTest::newRow("two names") << "Ann, Bob"
                               << "Ann, Bob are typing...";
    // A comma in the string is what selects the plural, so this single name reads "are" just as
    // "Ann, Bob" does.
    QTest::newRow("a name with a comma") << "Smith,J"
                                         << "Smith,J are typing...";
    QTest::newRow("markup stays text") << "<b>Ann</b>"
                                       << "<b>Ann</b> is typing...";
}

void TestTextMessagePane::typingTexts()
{
    using namespace tst_text_message_pane_cpp;
    QFETCH(QString, names);
    QFETCH(QString, text);
    PaneScene scene;
    TextMessagePaneImpl* pane = scene.showPane();
    TypingIndicatorWidget* typing = typingOf(pane);
    QVERIFY(typing);
    QVERIFY(!typing->isVisible());
    scene.room(1)->setTypingNickNames(names);
    QVERIFY(typing->isVisible());
    QCOMPARE(typing->label()->text(), text);
    // At the pane's bottom-left corner, 28 pixels wider than the text at 96 DPI.
    QCOMPARE(typing->geometry().bottomLeft(), QPoint(0, pane->height() - 1));
    if (typing->logicalDpiX() == 96)
        QCOMPARE(typing->width(), typing->label()->width() + 28);
    // The strip is placed by hand at the bottom edge and must follow a resize. The last row inside
    // a pane 400 high is 399, hence height() - 1.
    pane->resize(pane->width() + 40, pane->height() + 50);
    QCOMPARE(typing->geometry().bottomLeft(), QPoint(0, pane->height() - 1));

    scene.room(1)->setTypingNickNames(QString());
    // Once nobody types, the label and the indicator are gone as well as hidden, so their pointers
    // must be asked for afresh each time the strip shows.
    QVERIFY(!typing->isVisible());
    QVERIFY(!typing->label());
    QVERIFY(!typing->typingIndicator());
}

void TestTextMessagePane::typingFollowsTheCurrentRoom()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    TextMessagePaneImpl* first = scene.showPane(1);
    TextMessagePaneImpl* second = scene.showPane(2);
    // Room 2 is not current yet, so its strip stays hidden, but the name has to be kept: it shows
    // as soon as the room becomes current, without being set again.
    scene.room(2)->setTypingNickNames("Bob");
    QVERIFY(!typingOf(second)->isVisible());
    scene.context->setCurrentRoomId(2);
    QVERIFY(typingOf(second)->isVisible());
    QCOMPARE(typingOf(second)->label()->text(), QStringLiteral("Bob is typing..."));
    QVERIFY(!typingOf(first)->isVisible());
}

// A left room's pane lives until its deferred deletion and still hears of
// the current room and the palette; its strip hides without a word, since
// over a long shift every left room would otherwise log a critical line.
void TestTextMessagePane::aLeftRoomsPaneHidesItsTypingQuietly()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    TextMessagePaneImpl* pane = scene.showPane(1);
    scene.room(1)->setTypingNickNames("Ann");
    QVERIFY(typingOf(pane)->isVisible());
    // Created after the setup, so that only messages logged from the deletion onwards are counted.
    MessageCapture capture;
    scene.model()->roomPool()->deleteRoom(1);
    scene.context->setCurrentRoomId(2);
    // Going back to the deleted room's id is the delicate case, as the strip had names to show
    // when that room was last current. No waiting macro may be put in before the last check: pane
    // is still used, and a turn of the event loop could carry out its deletion.
    scene.context->setCurrentRoomId(1);
    emit MPalette::fromObject(pane)->changed();
    QVERIFY(!typingOf(pane)->isVisible());
    QCOMPARE(capture.count(QtCriticalMsg), 0);
}

// The strip floats over the bottom of a transcript that fills the pane: the
// list makes room below its last message while the strip shows, so the view
// at the bottom keeps the last message clear of the strip, also when a
// message arrives meanwhile; the room goes when nobody types any more.
void TestTextMessagePane::typingLeavesTheLastMessageReadable()
{
    using namespace tst_text_message_pane_cpp;
    PaneScene scene;
    TextMessagePaneImpl* pane = showOverflowingPane(scene);
    TextMessageWidgets* list = PaneScene::list(pane);
    QScrollBar* bar = PaneScene::bar(pane);
    QVERIFY(!QTest::currentTestFailed());
    const int heightWithoutStrip = list->height();
    TypingIndicatorWidget* typing = pane->typingIndicator();
    // Brings the widget's rectangle into the pane's coordinates, those of the strip. A message
    // without a widget gives a null rectangle, which readable takes as not readable.
    auto rectInPane = [&](qint64 id) {
        TextMessageWidget* widget = list->textMessageWidgetByTextMessageId(id);
        return widget ? QRect(widget->mapTo(pane, QPoint(0, 0)), widget->size()) : QRect();
    };
    // In view from top to bottom, and clear of the strip.
    auto readable = [&](qint64 id) {
        const QRect rect = rectInPane(id);
        const QRect viewport = pane->scrollArea()->viewport()->geometry();
        // A hidden widget keeps its geometry, so the overlap counts only while the strip is
        // visible.
        const bool covered = typing->isVisible() && rect.intersects(typing->geometry());
        return !rect.isNull() && !covered && rect.top() >= viewport.top()
            && rect.bottom() <= viewport.bottom();
    };

    scene.room(1)->setTypingNickNames("Ann");
    QVERIFY(typing->isVisible());
    QVERIFY(typing->height() > 0);
    // The list grows by exactly the height of the strip, which is what lets the view scroll far
    // enough to lift the last message above it.
    QCOMPARE(list->height(), heightWithoutStrip + typing->height());
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTRY_VERIFY(readable(40));

    scene.add(41, TextMessageType::Visitor, 900, "Zed", "typed while Ann types", localMillis(15, 0));
    QTRY_VERIFY(list->allHeightsKnown());
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTRY_VERIFY(readable(41));

    // Scrolled up, the strip floats over the list as before.
    bar->setValue(0);
    // A change in the names while the view is away from the bottom must not scroll it, even though
    // the strip is updated.
    const int above = bar->value();
    scene.room(1)->setTypingNickNames("Ann, Bob");
    QCOMPARE(bar->value(), above);

    // Returns to the bottom before the strip goes, so that the shrinking list is seen to keep the
    // view at its new, smaller maximum.
    bar->setValue(bar->maximum());
    scene.room(1)->setTypingNickNames(QString());
    QVERIFY(!typing->isVisible());
    QCOMPARE(list->bottomReserve(), 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTRY_VERIFY(readable(41));
}

OC_TEST_MAIN(TestTextMessagePane)
#include "tst_TextMessagePane.moc"
