#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/AcceptCallButton.h"
#include "room_tab_pane/impl/RoomTabLabels.h"
#include "room_tab_pane/impl/RoomTabListLayout.h"
#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "OcTest.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

// How the changes of a room's tab reach the tab list around it: a change
// that leaves the tab's size as it was lays out that tab alone, one that
// changes it moves the tabs below, and a hidden list catches up when shown.
class TestRoomTabListLayout : public QObject
{
    Q_OBJECT

private:
    static constexpr int kRooms = 20;

    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_pane;

    RoomTabListWidget* list() const { return m_pane->talkerList(); }
    RoomTabPaneScrollArea* scrollArea() const
    {
        return static_cast<RoomTabPaneScrollArea*>(list()->parentWidget()->parentWidget());
    }
    Room* room(qint64 roomId) const { return m_pane->model()->roomPool()->roomByRoomId(roomId); }
    const RoomTabListLayout* listLayout() const { return static_cast<const RoomTabListLayout*>(list()->layout()); }

    // Rooms 1 to kRooms with a visitor message each, the last one current,
    // so every other tab shows a badge; more tabs than the window shows.
    void addRooms()
    {
        for (qint64 id = 1; id <= kRooms; ++id)
            m_pane->addMessage(m_pane->addRoom(id), 1000, false, QStringLiteral("hello %1").arg(id));
        m_pane->viewContext()->setCurrentRoomId(kRooms);
    }

    QList<QRect> tabGeometries() const
    {
        QList<QRect> result;
        for (const RoomTab* tab : list()->roomTabs())
            result.append(tab->geometry());
        return result;
    }

    // The tabs stand one below the other from the top, each as high as it
    // asks, and the scroll bar reaches the last one.
    void verifyStacked() const
    {
        int y = 0;
        for (const RoomTab* tab : list()->roomTabs()) {
            QCOMPARE(tab->y(), y);
            QCOMPARE(tab->height(), tab->sizeHint().height());
            QCOMPARE(tab->width(), list()->width());
            y += tab->height();
        }
        QCOMPARE(scrollArea()->verticalScrollBar()->maximum(), y - scrollArea()->viewport()->height());
    }

    // Applies a change of the given kind to a room; "before" makes the
    // state the change starts from.
    void change(const QString& kind, qint64 roomId, bool before)
    {
        Room* r = room(roomId);
        if (kind == "message count" && !before)
            m_pane->addMessage(r, 61000 + roomId, false, QStringLiteral("a longer message of room %1").arg(roomId));
        else if (kind == "typing shown" && !before)
            r->setTypingNickNames(QStringLiteral("Ann"));
        else if (kind == "typing hidden")
            r->setTypingNickNames(before ? QStringLiteral("Ann") : QString());
        else if (kind == "title" && !before)
            r->setName(QStringLiteral("renamed room %1").arg(roomId));
        else if (kind == "status")
            r->setStatus(before ? RoomStatus::VisitorCalling : RoomStatus::VisitorMissed);
    }

    // What the change shows on the room's tab.
    void verifyShown(const QString& kind, qint64 roomId) const
    {
        const RoomTab* tab = m_pane->tab(roomId);
        if (kind == "message count") {
            QCOMPARE(tab->lastMessageTextLabel()->text(), QStringLiteral("a longer message of room %1").arg(roomId));
            QCOMPARE(room(roomId)->newIncomingMessagesCount(), 2);
        } else if (kind == "typing shown") {
            QVERIFY(tab->typingIndicatorWidget()->showsDots());
            QVERIFY(tab->lastMessageTextLabel()->x() > tab->typingIndicatorWidget()->geometry().right());
            // The dots have a fixed size: the list and its scroll area never
            // measure the tab at several widths for them.
            QVERIFY(!tab->hasHeightForWidth());
        } else if (kind == "typing hidden") {
            QVERIFY(!tab->typingIndicatorWidget()->showsDots());
            QVERIFY(tab->typingIndicatorWidget()->size().isEmpty());
            QCOMPARE(tab->lastMessageTextLabel()->x(), tab->layout()->contentsRect().left());
        } else if (kind == "title") {
            QCOMPARE(tab->roomNameLabel()->text(), QStringLiteral("renamed room %1").arg(roomId));
        } else if (kind == "status") {
            QCOMPARE(room(roomId)->status(), RoomStatus::VisitorMissed);
            QVERIFY(tab->acceptCallButton()->isVisible());
        }
    }

private slots:
    void init() { m_pane = std::make_unique<PaneWindow>(); }
    void cleanup() { m_pane.reset(); }

    void sizeKeepingChangesLayOutTheirTabsOnly_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"message count", "typing shown", "typing hidden", "title", "status"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // A burst of changes over every tab but the current one, none of which
    // changes a tab's size: each tab shows its change, and neither the list
    // nor its scroll area is asked to lay out or measure the tabs again.
    void sizeKeepingChangesLayOutTheirTabsOnly()
    {
        QFETCH(QString, kind);
        addRooms();
        for (qint64 id = 1; id < kRooms; ++id)
            change(kind, id, true);
        m_pane->show();
        settle();
        verifyStacked();
        QVERIFY(!QTest::currentTestFailed());
        const QList<QRect> geometries = tabGeometries();

        QMap<QObject*, int> layouts;
        EventCounter counter(QEvent::LayoutRequest, &layouts);
        list()->installEventFilter(&counter);
        scrollArea()->viewport()->installEventFilter(&counter);
        scrollArea()->installEventFilter(&counter);
        const int measuredBefore = listLayout()->measuredTabCount();
        for (qint64 id = 1; id < kRooms; ++id)
            change(kind, id, false);
        settle();
        // The list reads the hints of the tabs that changed, not of all
        // tabs for each of them.
        QVERIFY2(listLayout()->measuredTabCount() - measuredBefore <= 2 * (kRooms - 1),
                 qPrintable(QString::number(listLayout()->measuredTabCount() - measuredBefore)));

        for (qint64 id = 1; id < kRooms && !QTest::currentTestFailed(); ++id)
            verifyShown(kind, id);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(tabGeometries(), geometries);
        QCOMPARE(layouts.value(list()), 0);
        QCOMPARE(layouts.value(scrollArea()->viewport()), 0);
        QCOMPARE(layouts.value(scrollArea()), 0);
    }

    void aNewTextLaysOutTheTextAlone_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("laysOutTheTab");
        QTest::newRow("longer text") << "hi"
                                     << "a much longer text than the line has room for, by far" << false;
        QTest::newRow("shorter text") << "a much longer text than the line has room for"
                                      << "ok" << false;
        QTest::newRow("first text of the room") << QString() << "hi" << true;
    }

    // The operator's own message at the same time changes only the text
    // line: the label shows it at the width the row gives it, and the tab
    // is not laid out again, unless the text's least width changed (the
    // first text of a room).
    void aNewTextLaysOutTheTextAlone()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, laysOutTheTab);
        Room* r = m_pane->addRoom(1);
        m_pane->addRoom(2);
        m_pane->viewContext()->setCurrentRoomId(2);
        if (!before.isEmpty())
            m_pane->addMessage(r, 1000, true, before);
        m_pane->show();
        settle();
        RoomTab* tab = m_pane->tab(1);
        const QRect textLine = tab->lastMessageTextLabel()->geometry();

        QMap<QObject*, int> layouts;
        EventCounter counter(QEvent::LayoutRequest, &layouts);
        tab->installEventFilter(&counter);
        m_pane->addMessage(r, 1000, true, after);
        settle();

        QCOMPARE(tab->lastMessageTextLabel()->text(), "You: " + after);
        QCOMPARE(layouts.value(tab) > 0, laysOutTheTab);
        if (!laysOutTheTab)
            QCOMPARE(tab->lastMessageTextLabel()->geometry(), textLine);
        const QRect line = tab->lastMessageTextLabel()->geometry();
        QCOMPARE(line.left(), tab->layout()->contentsRect().left());
        QCOMPARE(line.right(), tab->layout()->contentsRect().right());
    }

    // A call showing its button makes the tab taller: the tabs below move
    // down and the scroll range grows by as much, within the same turns.
    void aTabThatGrowsMovesTheTabsBelow()
    {
        addRooms();
        m_pane->show();
        settle();
        verifyStacked();
        const int oldHeight = m_pane->tab(3)->height();
        const int oldMaximum = scrollArea()->verticalScrollBar()->maximum();

        QMap<QObject*, int> layouts;
        EventCounter counter(QEvent::LayoutRequest, &layouts);
        list()->installEventFilter(&counter);
        room(3)->setStatus(RoomStatus::VisitorCalling);
        settle();

        QVERIFY(m_pane->tab(3)->acceptCallButton()->isVisible());
        QVERIFY(m_pane->tab(3)->height() > oldHeight);
        QVERIFY(layouts.value(list()) >= 1);
        verifyStacked();
        QCOMPARE(scrollArea()->verticalScrollBar()->maximum(), oldMaximum + m_pane->tab(3)->height() - oldHeight);

        room(3)->setStatus(RoomStatus::Regular);
        settle();
        QCOMPARE(m_pane->tab(3)->height(), oldHeight);
        verifyStacked();
    }

    // A larger font makes every tab taller: the tabs tell the list before
    // their layouts know, and the list places them again.
    void aNewFontMovesEveryTab()
    {
        addRooms();
        m_pane->show();
        settle();
        const int oldHeight = m_pane->tab(1)->height();

        QFont larger = list()->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        list()->setFont(larger);
        settle();

        QVERIFY(m_pane->tab(1)->height() > oldHeight);
        verifyStacked();
    }

    // A tab scrolled out of view paints nothing for its changes, also one
    // that makes it taller; scrolled back, it shows them and the tabs below
    // stand where its new height puts them.
    void aTabOutOfViewPaintsNothingAndIsRightWhenScrolledIn()
    {
        addRooms();
        m_pane->show();
        settle();
        QScrollBar* bar = scrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        settle();
        RoomTab* tab = m_pane->tab(1);
        QVERIFY(tab->visibleRegion().isEmpty());

        QMap<QObject*, int> paints;
        EventCounter counter(QEvent::Paint, &paints);
        tab->installEventFilter(&counter);
        change("message count", 1, false);
        change("typing shown", 1, false);
        room(1)->setStatus(RoomStatus::VisitorCalling);
        settle();
        QCOMPARE(paints.value(tab), 0);

        bar->setValue(0);
        settle();
        QTRY_VERIFY(paints.value(tab) > 0);
        verifyShown("message count", 1);
        verifyShown("typing shown", 1);
        QVERIFY(tab->acceptCallButton()->isVisible());
        verifyStacked();
    }

    // While the window is hidden the tabs paint and lay out nothing; shown
    // again, they show every change, a tab that grew meanwhile included.
    void aHiddenWindowCatchesUpWhenShown()
    {
        addRooms();
        m_pane->show();
        settle();
        m_pane->window()->hide();
        settle();

        QMap<QObject*, int> paints;
        QMap<QObject*, int> resizes;
        EventCounter paintCounter(QEvent::Paint, &paints);
        EventCounter resizeCounter(QEvent::Resize, &resizes);
        for (RoomTab* tab : list()->roomTabs()) {
            tab->installEventFilter(&paintCounter);
            tab->installEventFilter(&resizeCounter);
        }
        for (qint64 id = 1; id < kRooms; ++id) {
            change("message count", id, false);
            if (id % 2 == 0)
                change("typing shown", id, false);
        }
        room(5)->setStatus(RoomStatus::VisitorCalling);
        settle();
        QCOMPARE(paints.size(), 0);
        QCOMPARE(resizes.size(), 0);

        m_pane->show();
        settle();
        for (qint64 id = 1; id < kRooms && !QTest::currentTestFailed(); ++id) {
            verifyShown("message count", id);
            if (id % 2 == 0)
                verifyShown("typing shown", id);
        }
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_pane->tab(5)->acceptCallButton()->isVisible());
        QVERIFY(m_pane->tab(5)->height() > m_pane->tab(4)->height());
        verifyStacked();
    }
};

OC_TEST_MAIN(TestRoomTabListLayout)

#include "tst_RoomTabListLayout.moc"
