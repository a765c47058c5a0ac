#include "MainWindowFixture.h"

#include "BoxAnswerer.h"
#include "EventCounter.h"
#include "OcTest.h"
#include "TemporarySettingsStore.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace main_window_test;

// What a frame of the typing dots costs in the whole window: the tool bar,
// the room tabs and the transcript, with the dots ticking in all of them.
class TestTypingDotsFrames : public QObject
{
    Q_OBJECT

private:
    TemporarySettingsStore m_store;
    QPointer<MainWindow> m_window;
    ViewContext* m_context = nullptr;

    // The room tab with the dots of the current room (white) or of the
    // other room; null until it shows them.
    QWidget* tab(bool current) const
    {
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (qstrcmp(widget->metaObject()->className(), "room_tab_pane_impl::RoomTab") != 0)
                continue;
            TypingIndicator* dots = widget->findChild<TypingIndicator*>();
            if (dots != nullptr && dots->isVisible() && (dots->color() == QColor(Qt::white)) == current)
                return widget;
        }
        return nullptr;
    }

    static TypingIndicator* dotsOf(QWidget* tab) { return tab->findChild<TypingIndicator*>(); }

    // Rooms 5 and 6, 5 current, somebody typing in both; the window shown
    // and every indicator on screen.
    void openWindow()
    {
        prepareProfile(false);
        m_context = createViewContext();
        m_window = MainWindow::create(m_context);
        m_context->setParent(m_window);
        networkOf(m_context)->setNetworkState(NetworkState::LoggedIn);
        addRoom(m_context, 5)->setTypingNickNames(QStringLiteral("Ann"));
        addRoom(m_context, 6)->setTypingNickNames(QStringLiteral("Bob"));
        m_context->setCurrentRoomId(5);
        m_window->resize(1024, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(tab(true) != nullptr && tab(false) != nullptr);
        QTRY_COMPARE(m_window->findChildren<TypingIndicator*>().size(), 4);
    }

    // What the window shows on screen in a widget's place (the backing
    // store after the passes so far), and what a fresh paint of it shows.
    static QImage onScreen(QWidget* widget)
    {
        QWidget* window = widget->window();
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        return window->screen()->grabWindow(window->winId(), place.x(), place.y(), place.width(), place.height()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The tab painted afresh with dots that leave the fill to the tab.
    static QImage paintedUnderTheDots(QWidget* tab)
    {
        TypingIndicator* dots = dotsOf(tab);
        const std::function<QColor()> backdrop = dots->backdrop();
        dots->setBackdrop({});
        const QImage image = tab->grab().toImage().convertToFormat(QImage::Format_RGB32);
        dots->setBackdrop(backdrop);
        return image;
    }

private slots:
    void cleanup() { delete m_window; }

    // While the dots of a tab tick, the tab under them is not painted
    // again; what else the tab shows (a new message) still paints it.
    void aTabsDotsRepaintOnlyThemselves_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("messages");
        QTest::newRow("current tab") << true << 0;
        QTest::newRow("another tab") << false << 0;
        QTest::newRow("another tab, messages between ticks") << false << 3;
    }

    void aTabsDotsRepaintOnlyThemselves()
    {
        QFETCH(bool, current);
        QFETCH(int, messages);
        BoxAnswerer boxes; // the test build has no sound folder: a message's sound tells so once
        openWindow();
        QWidget* roomTab = tab(current);
        TypingIndicator* dots = dotsOf(roomTab);
        Room* room = m_context->model()->roomPool()->roomByRoomId(current ? 5 : 6);
        if (messages > 0) {
            addMessage(room, 99, 70, TextMessageType::Visitor);
            QTRY_COMPARE(boxes.count, 1);
            QTest::qWait(100);
        }
        QMap<QObject*, int> paints;
        EventCounter counter(QEvent::Paint, &paints);
        for (QWidget* widget : {static_cast<QWidget*>(roomTab), static_cast<QWidget*>(dots)})
            widget->installEventFilter(&counter);

        const int firstTick = dots->tick();
        for (int i = 0; i < messages; ++i) {
            const int tick = dots->tick();
            QTRY_VERIFY(dots->tick() >= tick + 8);
            addMessage(room, 100 + i, 70, TextMessageType::Visitor);
        }
        QTRY_VERIFY_WITH_TIMEOUT(dots->tick() >= firstTick + 40, 10000);
        QTRY_VERIFY(paints.value(dots) >= 8);
        // Each message repaints the tab at most once; the dots' frames never.
        QVERIFY2(paints.value(roomTab) <= messages,
                 qPrintable(QStringLiteral("the tab painted %1 times for %2 messages and %3 paints of its dots")
                                .arg(paints.value(roomTab))
                                .arg(messages)
                                .arg(paints.value(dots))));
        QCOMPARE(boxes.count, messages > 0 ? 1 : 0);
    }

    // The tabs' dots paint the tab's fill themselves: what is on screen
    // after their frames is what the tab paints under dots that leave the
    // fill to it, whatever the fill (the current room's, another room's,
    // under the pointer).
    void theScreenShowsWhatAFreshPaintShows_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("change");
        QTest::newRow("current tab") << true << QString();
        QTest::newRow("another tab") << false << QString();
        QTest::newRow("another tab under the pointer") << false << QStringLiteral("hover");
        QTest::newRow("another tab becoming current") << false << QStringLiteral("current");
    }

    void theScreenShowsWhatAFreshPaintShows()
    {
        QFETCH(bool, current);
        QFETCH(QString, change);
        openWindow();
        QWidget* roomTab = tab(current);
        const int tick = dotsOf(roomTab)->tick();
        QTRY_VERIFY(dotsOf(roomTab)->tick() >= tick + 10);
        if (change == QLatin1String("hover")) {
            // As Qt enters a widget under the pointer (no pointer offscreen).
            const QPointF inside(150, 10);
            QEnterEvent enter(inside, roomTab->mapTo(roomTab->window(), inside), roomTab->mapToGlobal(inside));
            roomTab->setAttribute(Qt::WA_UnderMouse);
            QApplication::sendEvent(roomTab, &enter);
        } else if (change == QLatin1String("current")) {
            m_context->setCurrentRoomId(6);
            QTRY_COMPARE(tab(true), roomTab);
        }
        const int changedTick = dotsOf(roomTab)->tick();
        QTRY_VERIFY(dotsOf(roomTab)->tick() >= changedTick + 10);
        // The same phase on screen and in the fresh paint: between two ticks.
        QTRY_COMPARE(onScreen(roomTab), paintedUnderTheDots(roomTab));
    }
};

OC_TEST_MAIN(TestTypingDotsFrames)
#include "tst_TypingDotsFrames.moc"
