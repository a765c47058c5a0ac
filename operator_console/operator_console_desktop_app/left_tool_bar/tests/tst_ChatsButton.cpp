/*
 * Checks the count badge and the typing dots that lie over the Chats button. A fresh, exposed
 * ToolBarWindow is made for each test; the test changes rooms through the model and reads the
 * outcome back from the two overlay widgets. Equal image cache keys show that a drawn tag was
 * reused, and the measurement counters show that sizes and places were not worked out again. Where
 * the final look matters, a second window fed with the same state serves as the reference.
 */
#include "LeftToolBarFixture.h"

#include "left_tool_bar/impl/ChatsButton.h"
#include "left_tool_bar/impl/TabButtonsWidget.h"

#include "ModelFixture.h"
#include "OcTest.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QPointer>
#include <QSet>
#include <QTest>

using namespace left_tool_bar_test;
using namespace left_tool_bar_impl;

// The private slots are run by Qt Test, with init() and cleanup() around each test and each data
// row. A class with Q_OBJECT in a .cpp file needs its moc output included at the end of that file.
class TestChatsButton : public QObject
{
    Q_OBJECT

private:
    // Declared before m_bar, so the settings store is built first and is still there while the
    // window is destroyed.
    TemporarySettingsStore m_store;
    std::unique_ptr<ToolBarWindow> m_bar;

    ChatsButton* chats() const { return m_bar->innerWidget()->tabButtonsWidget()->chatsButton(); }
    ChatsButtonNewMessagesIndicator* badge() const { return chats()->newMessagesIndicator(); }
    ChatsButtonTypingAnimationWidget* typing() const { return chats()->typingAnimationWidget(); }

private slots:
    // The window has to be on screen before a test begins, because a button in a hidden window
    // puts off counting and drawing. If the wait fails here, Qt Test skips the test function.
    void init()
    {
        m_bar = std::make_unique<ToolBarWindow>();
        m_bar->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bar->window()));
    }
    // Without this reset, the assignment in the next init() would build the new window before
    // destroying the old one.
    void cleanup() { m_bar.reset(); }

    void badgeCountsNewMessagesOfOwnChatsOnly()
    {
        // A null image stands for a count of 0: there is no tag to draw.
        QVERIFY(badge()->image().isNull());
        Room* own = model_fixture::addRoom(m_bar->model(), 1, RoomRelationType::Talker);
        Room* watched = model_fixture::addRoom(m_bar->model(), 2, RoomRelationType::Monitor);
        m_bar->addIncomingMessage(own);
        QCOMPARE(badge()->count(), 1);
        QVERIFY(!badge()->image().isNull());

        // The monitored room now holds one new message of its own, but the badge stays at 1.
        m_bar->addIncomingMessage(watched);
        QCOMPARE(badge()->count(), 1);

        // A monitored chat the operator joins counts from then on.
        watched->setRelationType(RoomRelationType::Talker);
        // No message arrives here: the change of relation alone adds the one message already
        // waiting in the room, 1 + 1 = 2.
        QCOMPARE(badge()->count(), 2);

        // Deleting a room takes its messages out of the sum, so the count falls from 2 to 0 and
        // the image is null again.
        m_bar->model()->roomPool()->deleteRoom(1);
        m_bar->model()->roomPool()->deleteRoom(2);
        QCOMPARE(badge()->count(), 0);
        QVERIFY(badge()->image().isNull());
    }

    void largeCountsGiveAWiderTagOfTheSameHeight()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        m_bar->addIncomingMessage(room);
        const QSize single = badge()->size();
        const DpiInfo dpi(badge());
        // The expected size goes through DpiInfo, so the check holds at other screen scales: a
        // one-digit tag is 20 by 16 before scaling.
        QCOMPARE(single.height(), dpi.scaledY(16));
        QCOMPARE(single.width(), dpi.scaledX(20));
        // Setting the count does not refresh the badge by itself. The message that follows raises
        // 123 to 124 and announces it.
        room->setNewIncomingMessagesCount(123);
        m_bar->addIncomingMessage(room);
        QCOMPARE(badge()->count(), 124);
        QCOMPARE(badge()->size().height(), single.height());
        QVERIFY(badge()->size().width() > single.width());
    }

    void eachCountAndColourIsDrawnOnce()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        m_bar->addIncomingMessage(room);
        // The copy shares its pixel data with the badge's image, so an equal cache key later means
        // the very same picture, not just one that looks alike.
        const QImage one = badge()->image();
        m_bar->addIncomingMessage(room);
        QCOMPARE(badge()->count(), 2);
        QVERIFY(badge()->image() != one);
        // Back to 0 and one message more gives 1 for the second time, which must bring back the
        // first tag.
        room->setNewIncomingMessagesCount(0);
        m_bar->addIncomingMessage(room);
        QCOMPARE(badge()->count(), 1);
        QCOMPARE(badge()->image().cacheKey(), one.cacheKey());

        // The dark palette's orange is another badge.
        MPalette* palette = MPalette::fromObject(badge());
        // Rebuilding the palette changes the badge at once, with no new message.
        palette->buildDark(QColor(0x80, 0x80, 0x80));
        // Three pixels in from the left edge at half height, a point where the tag shows its fill
        // colour.
        const QPoint inPill(3, one.height() / 2);
        QCOMPARE(badge()->image().pixelColor(inPill), HslFilter(0, 0, -15).apply(palette->orange()));
        QVERIFY(badge()->image().pixelColor(inPill) != one.pixelColor(inPill));
        // The light tag of count 1 is found again after the dark one was drawn, so a tag is kept
        // by colour as well as by count.
        palette->buildLight(QColor(0x80, 0x80, 0x80));
        QCOMPARE(badge()->image().cacheKey(), one.cacheKey());
    }

    // At a busy site the count climbs with every message and drops by a
    // whole chat when one ends: the counts come back, their tags are kept.
    void countsOfABusySiteAreDrawnOnce()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        QHash<qint64, qint64> drawn;
        // The first pass notes the cache key for counts 1 to 300; the second climbs through the
        // same counts and must meet the same keys.
        for (int pass = 0; pass < 2; ++pass) {
            room->setNewIncomingMessagesCount(0);
            for (int i = 0; i < 300; ++i) {
                m_bar->addIncomingMessage(room);
                const qint64 count = badge()->count();
                if (pass == 0)
                    drawn.insert(count, badge()->image().cacheKey());
                else
                    QCOMPARE(badge()->image().cacheKey(), drawn.value(count));
            }
        }
        // Fewer entries would mean that the badge missed some counts in the first pass, leaving
        // the second pass with less to compare.
        QCOMPARE(drawn.size(), 300);
    }

    // A burst of messages and typing news draws the tag of each new count
    // and measures nothing again: the tag's colour and size and the
    // overlays' places stay until the palette, the button or its screen
    // change. The result is that of a button shown with the last count.
    void aBurstOfCountsDrawsEachTagAndMeasuresNothingElse()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        m_bar->addIncomingMessage(room);
        // Read after the first message, so that the measuring needed for the first tag is not held
        // against the burst.
        const int looks = badge()->lookMeasurements();
        const int places = chats()->placeMeasurements();
        QSet<qint64> tags;
        // The counts run from 2 to 121. Odd steps set a typing name and even ones clear it; the
        // last step, 119, is odd, so the dots are still showing for the comparison below.
        for (int i = 0; i < 120; ++i) {
            room->setTypingNickNames(i % 2 == 1 ? QStringLiteral("Ann") : QString());
            m_bar->addIncomingMessage(room);
            tags.insert(badge()->image().cacheKey());
        }
        QCOMPARE(tags.size(), 120);
        QCOMPARE(badge()->lookMeasurements(), looks);
        QCOMPARE(chats()->placeMeasurements(), places);

        ToolBarWindow fresh;
        Room* freshRoom = model_fixture::addRoom(fresh.model(), 1);
        // One less than the target, as the message sent after showing adds it back: 121 - 1 = 120,
        // then 121.
        freshRoom->setNewIncomingMessagesCount(room->newIncomingMessagesCount() - 1);
        freshRoom->setTypingNickNames(room->typingNickNames());
        fresh.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.window()));
        fresh.addIncomingMessage(freshRoom);
        ChatsButton* freshChats = fresh.innerWidget()->tabButtonsWidget()->chatsButton();
        QCOMPARE(badge()->count(), freshChats->newMessagesIndicator()->count());
        // Compares pixels, not cache keys: the two buttons need to look the same, not share one
        // picture.
        QCOMPARE(badge()->image(), freshChats->newMessagesIndicator()->image());
        QCOMPARE(badge()->geometry(), freshChats->newMessagesIndicator()->geometry());
        QVERIFY(typing()->isVisible());
        QVERIFY(freshChats->typingAnimationWidget()->isVisible());
        QCOMPARE(typing()->geometry(), freshChats->typingAnimationWidget()->geometry());

        // A new palette is measured again, and so the next count's tag is dark.
        MPalette* palette = MPalette::fromObject(badge());
        palette->buildDark(QColor(0x80, 0x80, 0x80));
        m_bar->addIncomingMessage(room);
        const QPoint inPill(3, badge()->image().height() / 2);
        QCOMPARE(badge()->image().pixelColor(inPill), HslFilter(0, 0, -15).apply(palette->orange()));
        palette->buildLight(QColor(0x80, 0x80, 0x80));
    }

    void switchingToChatsRendersTheBadgeAgain()
    {
        // The view moves away from Chats first, so that setting Chats later is a real change of
        // view.
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        m_bar->addIncomingMessage(room);
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Team);
        // The incoming-messages watcher resets the count without a model event.
        room->setNewIncomingMessagesCount(0);
        // The badge still holds the old count, since nothing has told it to look at the rooms
        // again.
        QCOMPARE(badge()->count(), 1);
        m_bar->viewContext()->setCurrentView(CurrentViewIndex::Chats);
        QCOMPARE(badge()->count(), 0);
        QVERIFY(badge()->image().isNull());
    }

    void typingAnimationShowsWhileSomebodyTypes()
    {
        QVERIFY(typing()->isHidden());
        QVERIFY(typing()->typingIndicator() == nullptr);
        // Unlike the badge, the dots also follow monitored rooms.
        Room* monitored = model_fixture::addRoom(m_bar->model(), 1, RoomRelationType::Monitor);
        Room* own = model_fixture::addRoom(m_bar->model(), 2);
        monitored->setTypingNickNames("Ann");
        QVERIFY(!typing()->isHidden());
        QVERIFY(typing()->typingIndicator() != nullptr);
        own->setTypingNickNames("Bob");
        // Ann stops while Bob is still typing in the other room, so the animation has to stay.
        monitored->setTypingNickNames(QString());
        QVERIFY(!typing()->isHidden());
        // QPointer becomes null when its object is deleted, so the last check proves that the
        // indicator is destroyed and not merely hidden.
        QPointer<TypingIndicator> indicator = typing()->typingIndicator();
        own->setTypingNickNames(QString());
        QVERIFY(typing()->isHidden());
        QVERIFY(indicator.isNull());
    }

    void paletteChangeRebuildsTheAnimation()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        room->setTypingNickNames("Ann");
        // Watches the first indicator, which a palette change must delete and replace while Ann
        // goes on typing.
        QPointer<TypingIndicator> light = typing()->typingIndicator();
        MPalette* palette = MPalette::fromObject(typing());
        palette->buildDark(QColor(0x80, 0x80, 0x80));
        QVERIFY(light.isNull());
        QVERIFY(typing()->typingIndicator() != nullptr);
        palette->buildLight(QColor(0x80, 0x80, 0x80));
    }

    void aHiddenWindowsButtonWaitsAndCatchesUpWhenShown_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("isTyping");
        QTest::addColumn<bool>("isMinimised");
        QTest::newRow("a two-digit count and dots") << 12 << true << false;
        QTest::newRow("a three-digit count") << 120 << false << false;
        QTest::newRow("dots only") << 0 << true << false;
        QTest::newRow("minimised, a three-digit count and dots") << 120 << true << true;
    }

    // Closed to the tray or minimised the button hears every message and typing news:
    // no count, badge, dots or placing until it shows, and then the same as
    // a button shown all along.
    void aHiddenWindowsButtonWaitsAndCatchesUpWhenShown()
    {
        QFETCH(int, messages);
        QFETCH(bool, isTyping);
        QFETCH(bool, isMinimised);
        // This window stays on screen throughout and serves as the reference for the one that is
        // hidden.
        ToolBarWindow shown;
        shown.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.window()));
        ChatsButton* shownChats = shown.innerWidget()->tabButtonsWidget()->chatsButton();
        if (isMinimised)
            m_bar->window()->showMinimized();
        else
            m_bar->window()->hide();
        // Both bars get the same events. Each has its own view context and model, so both can use
        // room id 1.
        for (ToolBarWindow* bar : {m_bar.get(), &shown}) {
            Room* room = model_fixture::addRoom(bar->model(), 1);
            room->setTypingNickNames(isTyping ? QStringLiteral("Ann") : QString());
            for (int i = 0; i < messages; ++i)
                bar->addIncomingMessage(room);
        }
        // The room may already hold 120 messages here, yet the badge has not counted them.
        QCOMPARE(badge()->count(), 0);
        QVERIFY(badge()->image().isNull());
        QVERIFY(typing()->typingIndicator() == nullptr);
        QVERIFY(typing()->isHidden());

        if (isMinimised)
            m_bar->window()->showNormal();
        else
            m_bar->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bar->window()));
        QCOMPARE(badge()->count(), shownChats->newMessagesIndicator()->count());
        // Guards against both buttons agreeing on a wrong count.
        QCOMPARE(badge()->count(), messages);
        QCOMPARE(badge()->image(), shownChats->newMessagesIndicator()->image());
        QCOMPARE(badge()->geometry(), shownChats->newMessagesIndicator()->geometry());
        QCOMPARE(typing()->isVisible(), isTyping);
        QCOMPARE(typing()->typingIndicator() != nullptr, isTyping);
        QCOMPARE(typing()->geometry(), shownChats->typingAnimationWidget()->geometry());
    }

    void overlaysSitAtTheIconsCorner()
    {
        Room* room = model_fixture::addRoom(m_bar->model(), 1);
        m_bar->addIncomingMessage(room);
        room->setTypingNickNames("Ann");
        const DpiInfo dpi(chats());
        const QPoint badgeCentre = badge()->geometry().center();
        // The expected centre is 12 scaled pixels from the button's edges. QRect::center() rounds
        // down for even sizes: a tag 20 wide starting at x 2 spans 2 to 21 and gives 11, hence the
        // tolerance of one.
        QVERIFY(qAbs(badgeCentre.x() - dpi.scaledX(8 + 4)) <= 1);
        QVERIFY(qAbs(badgeCentre.y() - dpi.scaledY(8 + 4)) <= 1);
        QCOMPARE(typing()->x(), dpi.scaledX(8 + 6));
    }
};

OC_TEST_MAIN(TestChatsButton)

#include "tst_ChatsButton.moc"
