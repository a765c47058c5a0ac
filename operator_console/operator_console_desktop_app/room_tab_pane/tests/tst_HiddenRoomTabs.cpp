/*
 * Sends the same burst of room news to two alike panes, one on screen and one closed or minimised,
 * and compares them. Both are built and shown first, so they start from the same drawn state; then
 * one is hidden, both get the burst, and the hidden one's labels, dots and badge images must be
 * untouched. Once it is back on screen, every tab is turned into a list of strings and the two
 * panes must agree room by room. The shown pane is the expected value, so whatever one pane is fed
 * the other must be fed too.
 */
#include "RoomTabPaneFixture.h"

#include "room_tab_pane/impl/AcceptCallButton.h"
#include "room_tab_pane/impl/NewMessagesIndicator.h"
#include "room_tab_pane/impl/RoomTabLabels.h"
#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "OcTest.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace room_tab_pane_test;
using namespace room_tab_pane_impl;

// The room tabs of a window closed to the tray or minimised hear every
// message, typing news and call of a busy site: they do none of the work
// until the window is shown again, and then show what a window shown all
// along shows.
class TestHiddenRoomTabs : public QObject
{
    Q_OBJECT

private:
    // Also the id of the current room, since ids run from 1 to kRooms.
    static constexpr int kRooms = 8;

    // Declared before the panes, so it exists before they are built and is destroyed after them.
    TemporarySettingsStore m_store;
    std::unique_ptr<PaneWindow> m_shown;
    std::unique_ptr<PaneWindow> m_hidden;

    // Rooms with a message each, the last one current; rooms 2 and 3 start
    // with typists, so that their dots can go.
    static void addRooms(PaneWindow* pane)
    {
        for (qint64 id = 1; id <= kRooms; ++id)
            pane->addMessage(pane->addRoom(id), 1000 * id, false, QStringLiteral("hello %1").arg(id));
        pane->viewContext()->setCurrentRoomId(kRooms);
        for (qint64 id : {2, 3})
            pane->model()->roomPool()->roomByRoomId(id)->setTypingNickNames(QStringLiteral("Ann"));
    }

    // A burst of one kind over every room but the current one.
    static void burst(PaneWindow* pane, const QString& kind)
    {
        // The strict comparison leaves out room kRooms, which addRooms made current.
        for (qint64 id = 1; id < kRooms; ++id) {
            Room* room = pane->model()->roomPool()->roomByRoomId(id);
            if (kind == "message count") {
                for (int i = 0; i < 3; ++i)
                    pane->addMessage(room, 5000 + 1000 * i, false, QStringLiteral("more %1").arg(i));
            } else if (kind == "last message") {
                // Room 1 gets 3661000 ms and room 2 gets 7261000 ms, hours away from the first
                // messages at 1000 * id, so the time text changes along with the message. Even
                // rooms get the operator's own message, odd ones the visitor's.
                pane->addMessage(room, 3600000 * id + 61000, id % 2 == 0,
                                 QStringLiteral("a last message %1 of some length").arg(id));
            } else if (kind == "typing") {
                // Rooms 2 and 3 lose the typist that addRooms gave them while the others gain two,
                // so one burst covers dots going and dots coming.
                room->setTypingNickNames(id == 2 || id == 3 ? QString() : QStringLiteral("Bob, Cy"));
            } else if (kind == "call state") {
                room->setStatus(id % 2 == 0 ? RoomStatus::VisitorCalling : RoomStatus::VisitorMissed);
            }
        }
    }

    // What one tab shows, as the tests compare it.
    static QStringList look(PaneWindow* pane, qint64 roomId)
    {
        const RoomTab* tab = pane->tab(roomId);
        const NewMessagesIndicator* badge = tab->newMessagesIndicator();
        const TypingIndicatorWidget* typing = tab->typingIndicatorWidget();
        const QSize textHint = tab->lastMessageTextLabel()->sizeHint();
        const QSize timeHint = tab->lastMessageTimeLabel()->sizeHint();
        // A visible badge is compared by its image's cacheKey, which two QImages share only when
        // they are copies of one image. Equal looks therefore require both panes to show the same
        // shared badge image, not merely one with the same pixels.
        return {tab->roomNameLabel()->text(),
                tab->lastMessageTextLabel()->text(),
                tab->lastMessageTimeLabel()->text(),
                QStringLiteral("badge %1 %2x%3")
                    .arg(badge->isVisible() ? QString::number(badge->image().cacheKey()) : QStringLiteral("none"))
                    .arg(badge->width())
                    .arg(badge->height()),
                QStringLiteral("dots %1 %2")
                    .arg(typing->showsDots())
                    .arg(typing->typingIndicator() != nullptr ? typing->typingIndicator()->color().name()
                                                              : QStringLiteral("none")),
                QStringLiteral("call %1").arg(tab->acceptCallButton()->isVisible()),
                QStringLiteral("hints %1x%2 %3x%4")
                    .arg(textHint.width())
                    .arg(textHint.height())
                    .arg(timeHint.width())
                    .arg(timeHint.height()),
                QStringLiteral("tab %1,%2 %3x%4").arg(tab->x()).arg(tab->y()).arg(tab->width()).arg(tab->height())};
    }

private slots:
    void init()
    {
        m_shown = std::make_unique<PaneWindow>();
        m_hidden = std::make_unique<PaneWindow>();
        for (PaneWindow* pane : {m_shown.get(), m_hidden.get()}) {
            addRooms(pane);
            pane->show();
        }
        settle();
    }
    void cleanup()
    {
        m_hidden.reset();
        m_shown.reset();
    }

    void aHiddenWindowsTabsWaitAndCatchUpWhenShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isMinimised");
        // Two ways of hiding times four kinds of news gives eight rows.
        for (const bool isMinimised : {false, true}) {
            for (const char* kind : {"message count", "last message", "typing", "call state"}) {
                QTest::addRow("%s, %s", kind, isMinimised ? "minimised" : "closed")
                    << QString::fromLatin1(kind) << isMinimised;
            }
        }
    }

    void aHiddenWindowsTabsWaitAndCatchUpWhenShown()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isMinimised);
        if (isMinimised)
            m_hidden->window()->showMinimized();
        else
            m_hidden->window()->hide();
        // The baselines are taken after hiding and before the burst, so that what is counted comes
        // from the burst. A tab without dots yet adds a null pointer, and the later comparison
        // then demands that none were made.
        int labelChanges = 0;
        QList<QPointer<TypingIndicator>> dots;
        QList<qint64> badges;
        for (qint64 id = 1; id <= kRooms; ++id) {
            RoomTab* tab = m_hidden->tab(id);
            for (MLabel* label : {static_cast<MLabel*>(tab->lastMessageTextLabel()),
                                  static_cast<MLabel*>(tab->lastMessageTimeLabel())})
                connect(label, &MLabel::textChanged, this, [&labelChanges] { ++labelChanges; });
            dots.append(tab->typingIndicatorWidget()->typingIndicator());
            badges.append(tab->newMessagesIndicator()->image().cacheKey());
        }

        burst(m_shown.get(), kind);
        burst(m_hidden.get(), kind);
        settle();

        // Nothing of it was made while nobody could see it.
        QCOMPARE(labelChanges, 0);
        for (qint64 id = 1; id <= kRooms; ++id) {
            const RoomTab* tab = m_hidden->tab(id);
            QCOMPARE(tab->typingIndicatorWidget()->typingIndicator(), dots.at(id - 1));
            QCOMPARE(tab->newMessagesIndicator()->image().cacheKey(), badges.at(id - 1));
        }

        if (isMinimised)
            m_hidden->window()->showNormal();
        else
            m_hidden->show();
        settle();
        for (qint64 id = 1; id <= kRooms; ++id)
            QCOMPARE(look(m_hidden.get(), id), look(m_shown.get(), id));
        // Typing and call news leave the label texts alone, so only the message kinds must have
        // changed them. This also proves that the counter was connected and the zero above meant
        // something.
        if (kind == "message count" || kind == "last message")
            QVERIFY(labelChanges > 0);
    }
};

OC_TEST_MAIN(TestHiddenRoomTabs)

#include "tst_HiddenRoomTabs.moc"
