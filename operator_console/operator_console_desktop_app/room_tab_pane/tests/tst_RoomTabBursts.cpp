/*
 * Checks that a pane put through many quick changes ends up just like one given the final state
 * directly. Both tests feed a bursty pane step by step, letting it settle after each step, while
 * event filters count what its widgets go through. They then build a fresh pane with the same
 * starting rooms and compare geometry, colours, texts and grabbed pixels. The counts show that the
 * dots are not made, shown or hidden again, and that a tab is laid out just as often as its labels
 * ask for another size.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/RoomTabLabels.h"
#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "qtaux_mstyle/MStyle.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

// A busy site's typists start and stop, and its visitors write, many times
// a second across the rooms: each tab makes its dots once and ends as a tab
// built fresh with the final state shows it.
class TestRoomTabBursts : public QObject
{
    Q_OBJECT

private:
    // Two rooms that type and take turns at being current, and a third that stays without typists
    // for comparison.
    static constexpr int kRooms = 3;

    TemporarySettingsStore m_store;

    static void addRooms(PaneWindow* pane)
    {
        for (qint64 id = 1; id <= kRooms; ++id)
            pane->addMessage(pane->addRoom(id), 1000 * id, false, QStringLiteral("hello from room %1").arg(id));
    }

    static QString rect(const QWidget* widget)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height());
    }

    // The second row as it looks: the dots (where, in which colour) and the
    // text beside them, and the tab around them.
    static QStringList look(const RoomTab* tab)
    {
        const TypingIndicatorWidget* typing = tab->typingIndicatorWidget();
        const TypingIndicator* indicator = typing->typingIndicator();
        QString dots = QStringLiteral("no dots");
        // The widget can be visible and still have no place in the row, so an empty size counts as
        // no dots too.
        if (typing->isVisible() && !typing->size().isEmpty()) {
            dots = QStringLiteral("dots %1, %2 in %3")
                       .arg(rect(typing), indicator != nullptr ? rect(indicator) : "-",
                            indicator != nullptr && indicator->isVisible() ? indicator->color().name() : "-");
        }
        return {dots, "text " + rect(tab->lastMessageTextLabel()), "tab " + rect(tab)};
    }

private slots:
    void initTestCase()
    {
        // The style is set once for all tests, and left alone where the program already runs with
        // an MStyle.
        if (qobject_cast<MStyle*>(QApplication::style()) == nullptr)
            rendering::useProgramStyle();
    }

    void cleanup()
    {
        changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(true); });
    }

    void typingBurstsKeepTheDotsAndEndAsAFreshTab_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qint64>("currentRoomId");
        QTest::addColumn<bool>("isIconOn");
        QTest::addColumn<bool>("endsTyping");
        QTest::newRow("other room, light") << false << qint64(2) << true << true;
        QTest::newRow("other room, dark") << true << qint64(2) << true << true;
        QTest::newRow("current room, light") << false << qint64(1) << true << true;
        QTest::newRow("current room, dark") << true << qint64(1) << true << true;
        // The last two rows end without dots for different reasons: here the typists are gone,
        // below they still type but the option is off.
        QTest::newRow("typing stopped") << false << qint64(2) << true << false;
        QTest::newRow("icon switched off") << true << qint64(2) << false << true;
    }

    // Rooms 1 and 2 type on and off, turn after turn, while the current room
    // moves between them; room 3 never types.
    void typingBurstsKeepTheDotsAndEndAsAFreshTab()
    {
        QFETCH(bool, dark);
        QFETCH(qint64, currentRoomId);
        QFETCH(bool, isIconOn);
        QFETCH(bool, endsTyping);
        // Declared before the panes, which take a pointer to it, so it outlives them. Both panes
        // use this one palette, as the pixel comparison needs.
        MPalette palette(nullptr);
        rendering::buildPalette(&palette, dark);
        PaneWindow bursty(false, defaultProfile(), &palette);
        addRooms(&bursty);
        bursty.show();
        settle();
        auto typists = [&bursty](const QString& names) {
            for (qint64 id : {1, 2})
                bursty.model()->roomPool()->roomByRoomId(id)->setTypingNickNames(names);
        };
        // The dots of rooms 1 and 2 are made here, before the counters are installed. What the
        // counters see later would be dots made anew.
        typists(QStringLiteral("Ann"));
        settle();

        // Nothing made, shown or hidden: the dots only take or leave their
        // place in the row (a show would ask the window system where the
        // pointer is).
        QMap<QObject*, int> made;
        // Filled by two counters, so shows and hides add up under one widget and a single zero
        // rules out both.
        QMap<QObject*, int> shownOrHidden;
        EventCounter madeCounter(QEvent::ChildAdded, &made);
        EventCounter showCounter(QEvent::Show, &shownOrHidden);
        EventCounter hideCounter(QEvent::Hide, &shownOrHidden);
        for (qint64 id = 1; id <= kRooms; ++id) {
            for (EventCounter* counter : {&madeCounter, &showCounter, &hideCounter})
                bursty.tab(id)->typingIndicatorWidget()->installEventFilter(counter);
        }
        // Even steps stop the typing and odd ones resume it. The current room changes at steps 0,
        // 3 and 6, to rooms 1, 2 and 1, so it moves both while dots are showing and while they are
        // not. Step 7 leaves both rooms typing.
        for (int step = 0; step < 8; ++step) {
            typists(step % 2 == 0 ? QString() : QStringLiteral("Ann, Bob"));
            if (step % 3 == 0)
                bursty.viewContext()->setCurrentRoomId(step % 2 == 0 ? 1 : 2);
            settle();
        }
        typists(endsTyping ? QStringLiteral("Bob") : QString());
        bursty.viewContext()->setCurrentRoomId(currentRoomId);
        if (!isIconOn)
            changeSection<RoomTabPaneConfig>([](RoomTabPaneConfig& c) { c.setShowPartyTypingIcon(false); });
        settle();
        for (qint64 id = 1; id <= kRooms; ++id) {
            QCOMPARE(made.value(bursty.tab(id)->typingIndicatorWidget()), 0);
            QCOMPARE(shownOrHidden.value(bursty.tab(id)->typingIndicatorWidget()), 0);
        }

        // Built after the option may have been switched off and given its names before it is
        // shown, so it goes straight to the final state.
        PaneWindow fresh(false, defaultProfile(), &palette);
        addRooms(&fresh);
        for (qint64 id : {1, 2})
            fresh.model()->roomPool()->roomByRoomId(id)->setTypingNickNames(endsTyping ? QStringLiteral("Bob") : QString());
        fresh.viewContext()->setCurrentRoomId(currentRoomId);
        fresh.show();
        settle();
        for (qint64 id = 1; id <= kRooms; ++id) {
            QCOMPARE(look(bursty.tab(id)), look(fresh.tab(id)));
            // And to the pixel, the dots at one phase.
            for (PaneWindow* pane : {&bursty, &fresh}) {
                // The dots are animated, and two panes caught at different ticks would differ in
                // pixels. Nothing should run the event loop between setting the tick and the grab.
                if (TypingIndicator* indicator = pane->tab(id)->typingIndicatorWidget()->typingIndicator())
                    indicator->setTick(0);
            }
            QCOMPARE(bursty.tab(id)->grab().toImage(), fresh.tab(id)->grab().toImage());
        }
        const bool showsDots = endsTyping && isIconOn;
        QCOMPARE(bursty.tab(1)->typingIndicatorWidget()->showsDots(), showsDots);
        QVERIFY(!bursty.tab(3)->typingIndicatorWidget()->showsDots());
        if (showsDots) {
            const QColor white(Qt::white);
            QCOMPARE(bursty.tab(currentRoomId)->typingIndicatorWidget()->typingIndicator()->color(), white);
            // 3 - currentRoomId is the other typing room: 2 for 1, and 1 for 2.
            QVERIFY(bursty.tab(3 - currentRoomId)->typingIndicatorWidget()->typingIndicator()->color() != white);
        }
    }

    void messageBurstsEndAsAFreshLabel_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<qint64>("millisStep");
        // Tells whether the last text of the row is too long for the label, so that only part of
        // it is laid out.
        QTest::addColumn<bool>("laysOutAPart");
        const QString base = QStringLiteral("Message %1 from the busy site: is item %2 in stock?");
        QStringList same;
        QStringList longer;
        QStringList shorter;
        QStringList elided;
        // The numbers 1000 to 1011 and 100 to 111 keep the texts in same equally long. The texts
        // in longer grow from 2 to 24 characters, and shorter runs the other way. Those in elided
        // switch between three and four repeats, so the length changes although each is cut.
        for (int i = 0; i < 12; ++i) {
            same.append(base.arg(1000 + i).arg(100 + i));
            longer.append(QStringLiteral("ok").repeated(i + 1));
            shorter.append(QStringLiteral("no").repeated(12 - i));
            elided.append(base.arg(i).arg(i).repeated(3 + i % 2));
        }
        QTest::newRow("same length, same second") << same << qint64(10) << true;
        QTest::newRow("longer") << longer << qint64(10) << false;
        QTest::newRow("shorter") << shorter << qint64(10) << false;
        QTest::newRow("elided") << elided << qint64(10) << true;
        // 61000 ms is a minute and a second, so each message falls into a new minute and the time
        // label changes every time. Steps of 10 ms keep all twelve within 110 ms.
        QTest::newRow("time text changing") << same << qint64(61000) << true;
        QTest::newRow("an emoji between") << QStringList{same.at(0), QStringLiteral("thanks \U0001F600"), same.at(1)}
                                          << qint64(1000) << true;
    }

    // The operator's own messages (no badge) in a shown tab, one a turn.
    void messageBurstsEndAsAFreshLabel()
    {
        QFETCH(QStringList, texts);
        QFETCH(qint64, millisStep);
        QFETCH(bool, laysOutAPart);
        PaneWindow bursty;
        addRooms(&bursty);
        bursty.show();
        settle();
        Room* room = bursty.model()->roomPool()->roomByRoomId(2);
        RoomTab* tab = bursty.tab(2);
        // Minimum sizes are read as well as preferred ones, since a change of either can call for
        // a new layout.
        auto hints = [tab] {
            return QList<QSize>{tab->lastMessageTextLabel()->sizeHint(), tab->lastMessageTextLabel()->minimumSizeHint(),
                                tab->lastMessageTimeLabel()->sizeHint(), tab->lastMessageTimeLabel()->minimumSizeHint()};
        };
        QMap<QObject*, int> layouts;
        EventCounter counter(QEvent::LayoutRequest, &layouts);
        tab->installEventFilter(&counter);
        int hintChanges = 0;
        qint64 at = 3600000;
        for (const QString& text : texts) {
            const QList<QSize> before = hints();
            bursty.addMessage(room, at, true, text);
            // Qt merges layout requests still waiting for the same widget, so each message gets
            // its own turn. Otherwise several changes would count as one layout.
            settle();
            // A message adds one at most, however many of the four sizes it changes.
            hintChanges += hints() != before ? 1 : 0;
            at += millisStep;
        }
        // The tab was laid out for each change of what its labels ask, and
        // for nothing else.
        QCOMPARE(layouts.value(tab), hintChanges);

        PaneWindow fresh;
        addRooms(&fresh);
        // The loop has moved the time one step past the last message, hence the subtraction:
        // twelve steps of 10 ms end at 3600120, and the last message was at 3600110.
        fresh.addMessage(fresh.model()->roomPool()->roomByRoomId(2), at - millisStep, true, texts.last());
        fresh.show();
        settle();
        const RoomTab* freshTab = fresh.tab(2);
        // The pairs hold plain MLabel pointers, so that two different label classes can go through
        // one loop.
        for (const auto& [label, freshLabel] :
             {std::pair<MLabel*, MLabel*>(tab->lastMessageTextLabel(), freshTab->lastMessageTextLabel()),
              std::pair<MLabel*, MLabel*>(tab->lastMessageTimeLabel(), freshTab->lastMessageTimeLabel())}) {
            QCOMPARE(label->text(), freshLabel->text());
            QCOMPARE(label->toolTip(), freshLabel->toolTip());
            QCOMPARE(label->sizeHint(), freshLabel->sizeHint());
            QCOMPARE(label->minimumSizeHint(), freshLabel->minimumSizeHint());
            QCOMPARE(rect(label), rect(freshLabel));
            QCOMPARE(label->grab().toImage(), freshLabel->grab().toImage());
        }
        // text() holds the whole message with its prefix, even where the label shows it cut.
        QCOMPARE(tab->lastMessageTextLabel()->text(), "You: " + texts.last());
        // A line cut well before its end lays out only what it shows.
        const int laidOut = tab->lastMessageTextLabel()->laidOutLength();
        // Checked in both directions: a cut line must lay out less than its text, and a short one,
        // such as "You: no" with 7 characters, must be laid out in full.
        QCOMPARE(laidOut < tab->lastMessageTextLabel()->text().size(), laysOutAPart);
        QCOMPARE(rect(tab), rect(freshTab));
    }
};

OC_TEST_MAIN(TestRoomTabBursts)

#include "tst_RoomTabBursts.moc"
