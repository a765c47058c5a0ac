/*
 * Drives the tabs of a room pane from outside and reads back what they show: presses, context menu
 * events, messages, typing names, relation changes and options go in; fill, label texts, badge,
 * dots and the leave button come out. Each test gets its own shown pane from init and adds the
 * rooms it needs. Some effects are there as soon as the call returns and are compared directly;
 * others come at a later turn of the event loop and are awaited with the QTRY macros. The first
 * room becomes current by itself at such a turn, so tests that depend on the current room set it
 * or wait for it.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/LeaveRoomButton.h"
#include "room_tab_pane/impl/NewMessagesIndicator.h"
#include "room_tab_pane/impl/RoomTabLabels.h"
#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

class TestRoomTab : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_pane;

    static QColor paletteTextColor(const QWidget* widget, int level) { return MPalette::fromObject(widget)->text(level); }
    // The dots show, where their widget has room for them.
    static bool dotsAreSeen(const TypingIndicatorWidget* typing)
    {
        // The indicator's geometry is in the coordinates of its parent, so it can be held against
        // the parent's rect. An indicator that exists and is visible still does not count when its
        // widget has been given too little room, which is how the dots leave the row without being
        // hidden. The null check has to come before the two uses of the pointer.
        return typing->showsDots() && typing->isVisible() && typing->typingIndicator() != nullptr
            && typing->typingIndicator()->isVisible() && typing->rect().contains(typing->typingIndicator()->geometry());
    }
    fake_action_sets::FakeRoomActions* roomActions(qint64 roomId) const { return m_pane->roomActions(roomId); }

private slots:
    void init()
    {
        m_pane = std::make_unique<PaneWindow>();
        m_pane->show();
    }
    void cleanup()
    {
        m_pane.reset();
        // A failed check leaves a test at once, perhaps between switching an option off and on
        // again. Putting both back here keeps the next test from starting with an option off.
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) {
            c.setShowHasNewMessageIcon(true);
            c.setShowPartyTypingIcon(true);
        });
    }

    void leftPressMakesCurrentAndRepaintsBothTabs()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        const MPalette* palette = MPalette::fromObject(m_pane->tab(1));
        // No room is current yet, because no turn of the event loop has passed since the rooms
        // were added. A wait before this line would let room 1 become current and change its fill.
        QCOMPARE(m_pane->tab(1)->fillColor(), palette->stateColor(palette->bg(1), true, false, false));

        // A press without a release: the room has to become current on the press itself.
        QTest::mousePress(m_pane->tab(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 1);
        QCOMPARE(m_pane->tab(1)->fillColor(), palette->stateColor(palette->accent(), true, false, false));
        QTest::mousePress(m_pane->tab(2), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 2);
        QCOMPARE(m_pane->tab(1)->fillColor(), palette->stateColor(palette->bg(1), true, false, false));

        // Room 2 is current here, so a middle press that switched rooms would show up as 1.
        QTest::mousePress(m_pane->tab(1), Qt::MiddleButton, {}, QPoint(5, 5));
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 2);
    }

    void hoverChangesTheFill()
    {
        m_pane->addRoom(1);
        RoomTab* tab = m_pane->tab(1);
        const QColor normal = tab->fillColor();
        // The attribute is what QWidget::underMouse() reads, so setting it by hand stands for
        // hovering without moving a real pointer.
        tab->setAttribute(Qt::WA_UnderMouse, true);
        QVERIFY(tab->fillColor() != normal);
        tab->setAttribute(Qt::WA_UnderMouse, false);
        QCOMPARE(tab->fillColor(), normal);
    }

    void onlyTheFirstTabHasATopLine()
    {
        for (qint64 id : {1, 2, 3})
            m_pane->addRoom(id);
        QVERIFY(m_pane->tab(1)->isFirstInLayout());
        QVERIFY(!m_pane->tab(2)->isFirstInLayout());
        QVERIFY(!m_pane->tab(3)->isFirstInLayout());
    }

    void contextMenuMakesCurrentAndListsTheRoomActions()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        // Room 2 is made current first, so that the change to room 1 can only come from the
        // context menu event.
        m_pane->viewContext()->setCurrentRoomId(2);
        RoomTab* tab = m_pane->tab(1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), tab->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers before it returns, so the current room can be checked on the next
        // line. The menu itself opens later and is awaited.
        QApplication::sendEvent(tab, &event);
        QCOMPARE(m_pane->viewContext()->currentRoomId(), 1);
        auto* menu = tab->findChild<ContextMenuBase*>();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->actions().first()->text(), QString("room 1"));
        // The guard turns null when the menu is deleted. The menu is a child of the tab, so one
        // that did not go after closing would stay until the tab does.
        QPointer<ContextMenuBase> guard(menu);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTRY_VERIFY(guard.isNull());
    }

    void labelsTurnWhiteOnTheCurrentTab()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        RoomTab* tab = m_pane->tab(1);
        const QList<AbstractRoomTabLabel*> labels = {tab->roomNameLabel(), tab->lastMessageTextLabel(),
                                                     tab->lastMessageTimeLabel()};
        m_pane->viewContext()->setCurrentRoomId(1);
        for (AbstractRoomTabLabel* label : labels)
            QCOMPARE(label->textColor(), QColor(Qt::white));
        m_pane->viewContext()->setCurrentRoomId(2);
        // Off the current tab the labels return an invalid QColor, meaning no colour of their own,
        // rather than a palette colour. Code that reads textColor() must allow for that.
        for (AbstractRoomTabLabel* label : labels)
            QVERIFY(!label->textColor().isValid());
    }

    void messageLabelsShowTheLastNonSystemMessage()
    {
        Room* room = m_pane->addRoom(1);
        RoomTab* tab = m_pane->tab(1);
        // Tabs that nobody can see put off their work, so the tab has to be on screen before label
        // texts can be read straight after a message is added.
        m_pane->waitShown(1);
        QCOMPARE(tab->roomNameLabel()->text(), room->displayName());
        QCOMPARE(tab->lastMessageTextLabel()->text(), QString());
        QCOMPARE(tab->lastMessageTimeLabel()->text(), QString());

        // Built in local time and turned into UTC milliseconds, so the label, which shows local
        // time, should read 23:59 whatever the time zone of the machine.
        const QDateTime lateEvening(QDate(2026, 3, 4), QTime(23, 59));
        m_pane->addMessage(room, lateEvening.toMSecsSinceEpoch(), false, "from the visitor");
        QCOMPARE(tab->lastMessageTextLabel()->text(), QString("from the visitor"));
        QCOMPARE(tab->lastMessageTimeLabel()->text(), QLocale().toString(QTime(23, 59), QLocale::ShortFormat));

        // The notice is a minute later, at 00:00 of the next day. Were the newest entry of
        // whatever kind taken, it would replace the visitor's text.
        m_pane->addNotice(room, lateEvening.toMSecsSinceEpoch() + 60000);
        QCOMPARE(tab->lastMessageTextLabel()->text(), QString("from the visitor"));

        // This message has the same time as the visitor's and is earlier than the notice, yet it
        // takes over the label: with equal times the one added last wins.
        m_pane->addMessage(room, lateEvening.toMSecsSinceEpoch(), true, "mine");
        QCOMPARE(tab->lastMessageTextLabel()->text(), QString("You: mine"));

        // An edit does not refresh the labels until the next message.
        TextMessage edited = room->textMessagePool()->textMessageByTextMessageId(m_pane->lastMessageId());
        room->textMessagePool()->updateTextMessage(TextMessage(edited.textMessageId(), 1, edited.messageAuthorId(),
                                                               edited.createdUtcMillis(), 1, edited.originatorSessionId(), "Me", 0, "changed", QString(),
                                                               TextMessageType::Operator, 1));
        QCOMPARE(tab->lastMessageTextLabel()->text(), QString("You: mine"));
    }

    void nameLabelFollowsTheDisplayName()
    {
        Room* room = m_pane->addRoom(1);
        room->setName("renamed");
        // The expected text is displayName() and not the bare name, as the check below asks only
        // that the one contains the other.
        QTRY_COMPARE(m_pane->tab(1)->roomNameLabel()->text(), room->displayName());
        QVERIFY(room->displayName().contains("renamed"));
        QVERIFY(m_pane->tab(1)->roomNameLabel()->font().bold());
    }

    // A name or message of a megabyte: the labels lay out what a tab shows,
    // ending in an ellipsis.
    void longNameAndMessageAreCutForTheLabels()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->waitShown(1);
        // 1 << 20 is 1048576 characters.
        room->setName(QString(1 << 20, QLatin1Char('N')));
        m_pane->addMessage(room, 1000, false, QString(1 << 20, QLatin1Char('m')));
        RoomTab* tab = m_pane->tab(1);
        QTRY_VERIFY(tab->roomNameLabel()->text().startsWith("NNNN"));
        for (const QString& shown : {tab->roomNameLabel()->text(), tab->lastMessageTextLabel()->text()}) {
            // 1001 leaves room for 1000 characters and the single ellipsis character.
            QVERIFY(shown.size() <= 1001);
            QVERIFY(shown.endsWith(QChar(0x2026)));
        }
        // The cut is made for the label alone: the room keeps its name in full.
        QVERIFY(room->displayName().size() >= 1 << 20);
    }

    void badgeCountsNewMessagesOfTalkerRooms()
    {
        Room* room = m_pane->addRoom(1);
        NewMessagesIndicator* badge = m_pane->tab(1)->newMessagesIndicator();
        m_pane->waitShown(1);
        // isHidden() reads the badge's own state, while isVisible() would also depend on the tab
        // and window around it.
        QVERIFY(badge->isHidden());
        m_pane->addMessage(room, 1000);
        QVERIFY(!badge->isHidden());
        // A copy that keeps the picture for one message. QImage compares by pixels, so the badge
        // for two messages must really look different.
        const QImage one = badge->image();
        m_pane->addMessage(room, 2000);
        QVERIFY(badge->image() != one);
        QCOMPARE(room->newIncomingMessagesCount(), 2);

        // The window sets the count back without an event: a resize catches up.
        room->setNewIncomingMessagesCount(0);
        m_pane->tab(1)->resize(m_pane->tab(1)->width() + 1, m_pane->tab(1)->height());
        QVERIFY(badge->isHidden());

        // Setting the count raises no event, so the badge is still hidden from before. The 5 is
        // picked up when the option is switched back on.
        room->setNewIncomingMessagesCount(5);
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowHasNewMessageIcon(false); });
        QVERIFY(badge->isHidden());
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowHasNewMessageIcon(true); });
        QVERIFY(!badge->isHidden());
    }

    void badgeWidthIsCapped()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->waitShown(1);
        // The setter alone does not refresh the badge; the message added after it does. The order
        // of these two lines matters.
        room->setNewIncomingMessagesCount(123456);
        m_pane->addMessage(room, 1000);
        NewMessagesIndicator* badge = m_pane->tab(1)->newMessagesIndicator();
        QVERIFY(!badge->isHidden());
        // The limit of 20 is scaled for the badge's screen, so the check also holds on displays
        // with another scale.
        QVERIFY(badge->width() <= DpiInfo(badge).scaledX(20));
    }

    void monitoredRoomHasNoBadgeUntilItBecomesTalker()
    {
        m_pane->model()->myOperatorPermissions()->setMonitorChats(true);
        Room* room = m_pane->addRoom(1, RoomRelationType::Monitor);
        m_pane->addMessage(room, 1000);
        // A monitored room has its tab in the monitor section's own list, so it is fetched from
        // there and not through tab().
        RoomTab* monitorTab = m_pane->splitter()->monitorSectionWidget()->roomTabListWidget()->roomTabByRoomId(1);
        QVERIFY(monitorTab->newMessagesIndicator()->isHidden());
        room->setRelationType(RoomRelationType::Talker);
        // The tab is looked up again, as the room has changed section and monitorTab need not be
        // its tab any longer. No further message is added: the one that came while the room was
        // monitored is enough for the badge.
        QVERIFY(!m_pane->tab(1)->newMessagesIndicator()->isHidden());
    }

    // The tab of a left room waits for its deferred deletion; a change of
    // the current room away from it passes without a critical line.
    void aLeftRoomsTypingDotsStayQuiet()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(1);
        room->setTypingNickNames("Ann");
        QPointer<TypingIndicatorWidget> typing = m_pane->tab(1)->typingIndicatorWidget();
        // Capturing starts after the setup, so that only lines from the deletion and the switch
        // are counted. Nothing may run the event loop between those two calls: it would let the
        // tab be deleted, and the switch would no longer meet a tab awaiting deletion.
        MessageCapture capture;
        m_pane->model()->roomPool()->deleteRoom(1);
        m_pane->viewContext()->setCurrentRoomId(2);
        QCOMPARE(capture.count(QtCriticalMsg), 0);
        QTRY_VERIFY(typing.isNull());
    }

    void typingDotsFollowTheNickNamesAndTheOption()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->addRoom(2);
        // With room 2 current, the dots of room 1 start in the colour for a tab that is not
        // current.
        m_pane->viewContext()->setCurrentRoomId(2);
        TypingIndicatorWidget* typing = m_pane->tab(1)->typingIndicatorWidget();
        QVERIFY(!dotsAreSeen(typing));
        room->setTypingNickNames("Ann");
        QTRY_VERIFY(dotsAreSeen(typing));
        const MPalette* palette = MPalette::fromObject(typing);
        // The accent colour is expected in a light palette only. In a dark one the test asks
        // merely that the dots are not white once the room is no longer current.
        if (!palette->isDark())
            QCOMPARE(typing->dotColor(), palette->accent());

        m_pane->viewContext()->setCurrentRoomId(1);
        // dotColor() gives the new colour at once, whereas the indicator takes it over later and
        // so has to be awaited.
        QCOMPARE(typing->dotColor(), QColor(Qt::white));
        QTRY_COMPARE(typing->typingIndicator()->color(), QColor(Qt::white));
        m_pane->viewContext()->setCurrentRoomId(2);
        QVERIFY(typing->dotColor() != QColor(Qt::white));

        // Gone and back, the dots are the same ones.
        QPointer<TypingIndicator> dots = typing->typingIndicator();
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(false); });
        QTRY_VERIFY(!dotsAreSeen(typing));
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(true); });
        QTRY_VERIFY(dotsAreSeen(typing));

        room->setTypingNickNames(QString());
        QTRY_VERIFY(!dotsAreSeen(typing));
        QCOMPARE(typing->typingIndicator(), dots.data());
    }

    // A burst of typing news within a turn shows or hides the dots once:
    // the tab is laid out once, and ends as the last news says. The dots'
    // widget stays shown all along: only its place in the row changes.
    void typingNewsOfATurnLayOutTheTabOnce()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(2);
        // The filters go on after the window is exposed and has had a little time, so the events
        // of its first showing are not counted.
        QVERIFY(QTest::qWaitForWindowExposed(m_pane->window()));
        RoomTab* tab = m_pane->tab(1);
        TypingIndicatorWidget* typing = tab->typingIndicatorWidget();
        QTest::qWait(20);
        // Each counter writes into the map it is given, under the object that got the event, so
        // the maps are declared first and outlive the counters.
        QMap<QObject*, int> shows;
        QMap<QObject*, int> hides;
        QMap<QObject*, int> layouts;
        EventCounter showCounter(QEvent::Show, &shows);
        EventCounter hideCounter(QEvent::Hide, &hides);
        EventCounter layoutCounter(QEvent::LayoutRequest, &layouts);
        typing->installEventFilter(&showCounter);
        typing->installEventFilter(&hideCounter);
        tab->installEventFilter(&layoutCounter);
        // The loop ends at i = 19 with no typist, so the news after it decides the result. All 21
        // changes fall into one turn, as nothing here runs the event loop.
        for (int i = 0; i < 20; ++i)
            room->setTypingNickNames(i % 2 == 0 ? QStringLiteral("Ann") : QString());
        room->setTypingNickNames(QStringLiteral("Ann, Bob"));
        QTRY_VERIFY(dotsAreSeen(typing));
        // Extra time for late events, so that one arriving after the dots are seen still counts.
        QTest::qWait(20);
        QCOMPARE(shows.value(typing), 0);
        QCOMPARE(hides.value(typing), 0);
        // Up to two requests are let through, far from the 21 that one layout for each change
        // would give. The count is printed on failure.
        QVERIFY2(layouts.value(tab) <= 2, qPrintable(QString::number(layouts.value(tab))));
    }

    // News that a typist still types leaves the dots as they are; a new
    // dot colour recolours them.
    void typingDotsStayWhileTheTypingGoesOn()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(2);
        TypingIndicatorWidget* typing = m_pane->tab(1)->typingIndicatorWidget();
        room->setTypingNickNames("Ann");
        QTRY_VERIFY(typing->typingIndicator() != nullptr);
        QPointer<TypingIndicator> dots = typing->typingIndicator();
        room->setTypingNickNames("Ann, Bob");
        // A replacement would be made at a later turn, so the pointer is compared after giving it
        // time to happen.
        QTest::qWait(20);
        QCOMPARE(typing->typingIndicator(), dots.data());
        m_pane->viewContext()->setCurrentRoomId(1);
        QTRY_COMPARE(dots->color(), QColor(Qt::white));
        QCOMPARE(typing->typingIndicator(), dots.data());
    }

    // A tick of the typing dots repaints the dots alone: they paint the
    // tab's fill under them, so neither the tab nor the list below it paints.
    void typingDotsRepaintTheirTabOnly()
    {
        Room* room = m_pane->addRoom(1);
        m_pane->addRoom(2);
        room->setTypingNickNames("Ann");
        QVERIFY(QTest::qWaitForWindowExposed(m_pane->window()));
        // The first room becomes current at the next turn of the event loop
        // and its tab makes white dots in place of the accent-coloured ones:
        // the dots are taken once the current room has settled.
        QTRY_COMPARE(m_pane->viewContext()->currentRoomId(), 1);
        RoomTab* tab = m_pane->tab(1);
        QTRY_VERIFY(tab->typingIndicatorWidget()->typingIndicator() != nullptr
                    && tab->typingIndicatorWidget()->typingIndicator()->color() == QColor(Qt::white));
        QPointer<TypingIndicator> dots = tab->typingIndicatorWidget()->typingIndicator();
        QVERIFY(dots);
        QTRY_VERIFY(dots && dots->isVisible());
        QMap<QObject*, int> paints;
        // One counter serves all four widgets, as its map is keyed by widget.
        EventCounter counter(QEvent::Paint, &paints);
        for (QObject* watched : {static_cast<QObject*>(dots.data()), static_cast<QObject*>(tab),
                                 static_cast<QObject*>(tab->parentWidget()), static_cast<QObject*>(m_pane->window())})
            watched->installEventFilter(&counter);
        // Waiting for three paints of the dots proves that the animation runs. Without it, the
        // zeros below would hold simply because nothing had happened yet.
        QTRY_VERIFY(paints.value(dots.data()) >= 3);
        QCOMPARE(paints.value(tab), 0);
        QCOMPARE(paints.value(tab->parentWidget()), 0);
        QCOMPARE(paints.value(m_pane->window()), 0);
    }

    void leaveButtonFollowsTheLeaveActionAndTurnsLightWhenCurrent()
    {
        m_pane->addRoom(1);
        m_pane->addRoom(2);
        LeaveRoomButton* leave = m_pane->tab(1)->leaveRoomButton();
        QVERIFY(!leave->isHidden());
        // The button carries no text; what it does is told by its tool tip.
        QCOMPARE(leave->text(), QString());
        QCOMPARE(leave->toolTip(), QString("Leave room 1"));
        leave->click();
        QCOMPARE(roomActions(1)->leaveTriggers(), 1);

        // Disabled and hidden like its action (a monitored room's).
        roomActions(1)->leaveAction()->setVisible(false);
        QVERIFY(leave->isHidden());
        roomActions(1)->leaveAction()->setVisible(true);

        // static_cast does no check at run time, so this relies on the button having been given a
        // LeaveRoomButtonStyle.
        auto* style = static_cast<LeaveRoomButtonStyle*>(leave->buttonStyle());
        // Read before any turn of the event loop, while room 1 is not current yet. A wait above
        // this line would make it the light colour, and the last comparison would fail.
        const QColor normal = style->textColor(leave);
        m_pane->viewContext()->setCurrentRoomId(1);
        QCOMPARE(style->textColor(leave), MPalette::fromObject(leave)->qPalette().color(QPalette::HighlightedText));
        m_pane->viewContext()->setCurrentRoomId(2);
        QCOMPARE(style->textColor(leave), normal);
    }
};

OC_TEST_MAIN(TestRoomTab)

#include "tst_RoomTab.moc"
