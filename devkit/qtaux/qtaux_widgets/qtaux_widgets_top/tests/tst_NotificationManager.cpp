/*
 * Tests how the notification manager places, slides, fades and drops windows in the four screen
 * corners, and how many ticks, moves and paints that costs. Some tests let the real timers run and
 * wait with QTRY macros; others step a stack by hand through CornerRun or settle it in one call,
 * so their results do not hang on timing. They share one manager, which is emptied after each test
 * row, and use lifetimes of 60000 ms where a window must not expire by itself.
 */
#include "qtaux_widgets_top/notification_manager/NotificationManager.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationManagerImpl.h"

#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include "EventCounter.h"
#include "OcTest.h"
#include "RenderingHost.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace tst_notification_manager_cpp {

// Returns a window without a parent, which the tests hand to the manager. The fixed size keeps the
// expected positions independent of the font and the text.
QWidget* makeNotification(const QString& text = QStringLiteral("New visitor"), QSize size = QSize(240, 60))
{
    // Framed, so that the stacked windows can be told apart in the picture.
    auto* widget = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    widget->setFrameShape(QFrame::Box);
    widget->setFixedSize(size);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new MLabel(text, widget));
    return widget;
}

// The screen without task bars and the like; the stacks are expected to stand against its edges,
// not those of the full screen.
QRect area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Plays a script on one corner without the timers, a step only where the
// stack asks for one: "p" puts a notification, "w1" withdraws the second one
// put, "d1" deletes it, "t5" runs at most five steps, "s" steps until the
// stack stands. Records the tops of the windows whenever they change
// ("539,479;540,480;").
struct CornerRun
{
    CornerRun(NotificationManager* manager, int corner, Qt::WindowFlags flags)
        : manager(manager)
        , corner(corner)
        , flags(flags)
    {
    }

    NotificationManager* manager;
    int corner;
    Qt::WindowFlags flags;
    // Guarded pointers in the order of the puts: a window that has gone reads as null but keeps
    // its place, so the numbers in a script stay valid.
    QList<QPointer<QWidget>> widgets;
    // Declared before the counter that is given its address, so it is destroyed after it. Entries
    // of deleted windows stay and still enter the sum.
    QMap<QObject*, int> moveCounts;
    EventCounter moves{QEvent::Move, &moveCounts};
    int ticks = 0;
    QString tops;
    QString lastTops;

    // A call on a stack that is not due does nothing and is not counted, so ticks holds the steps
    // that were really needed.
    void step()
    {
        notification_area_impl::NotificationStack* stack = manager->impl()->stack(corner);
        if (!stack->isDue())
            return;
        stack->tick();
        ++ticks;
        // No event loop runs during a script, so windows given to deleteLater() have to be deleted
        // here, before the row is recorded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        record();
    }

    // Lists the living windows in the order they were put and skips those that have gone: after
    // the first of three at 740,680,620 is deleted, the row reads 680,620.
    void record()
    {
        QStringList now;
        for (const QPointer<QWidget>& widget : std::as_const(widgets)) {
            if (widget)
                now << QString::number(widget->frameGeometry().top());
        }
        const QString joined = now.join(QLatin1Char(','));
        if (joined != lastTops)
            tops += joined + QLatin1Char(';');
        lastTops = joined;
    }

    void play(const QString& script)
    {
        for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int number = token.mid(1).toInt();
            if (token == QLatin1String("p")) {
                QWidget* widget = new QWidget(nullptr, flags);
                widget->setFixedSize(240, 60);
                // Installed before the put, so that the move event that comes with showing the
                // window is counted as well.
                widget->installEventFilter(&moves);
                widgets << widget;
                manager->putNotification(widget, 60000, corner);
            } else if (token.startsWith(QLatin1Char('w'))) {
                manager->removeNotification(widgets.at(number));
            } else if (token.startsWith(QLatin1Char('d'))) {
                delete widgets.at(number).data();
            } else if (token.startsWith(QLatin1Char('t'))) {
                for (int i = 0; i < number; ++i)
                    step();
            } else if (token == QLatin1String("s")) {
                // Sixty is a ceiling, not a count: calls made once the stack stands do nothing,
                // and the longest script here expects 23 steps in total.
                for (int i = 0; i < 60; ++i)
                    step();
            }
            // A put, a withdrawal or a deletion may change the row without a step; "t" and "s"
            // have already recorded after each step.
            if (!token.startsWith(QLatin1Char('t')) && token != QLatin1String("s"))
                record();
        }
    }
};

} // namespace tst_notification_manager_cpp

class TestNotificationManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaultCorner_data();
    void defaultCorner();
    void stackingBottomRight();
    void fullManagerDropsNew();
    void withdrawMiddleInTopCorner();
    void zeroLifetimeFades();
    void settlingRunsTheStepsAtOnce();
    void deletedWindowLeavesAtOnce();
    void unknownWidgetIgnored();
    void busyRunMovesAndTicksOnlyWhileSomethingMoves_data();
    void busyRunMovesAndTicksOnlyWhileSomethingMoves();
    void standingStackWakesWhenALifetimeEnds();
    void shownWindowIsPaintedOnce_data();
    void shownWindowIsPaintedOnce();
    void screenshot_data();
    void screenshot();

private:
    NotificationManager m_manager;
};

void TestNotificationManager::cleanup()
{
    // QTest calls this after every row, failed ones included, so leftover windows neither shift
    // the next test's stack nor use up places in the manager.
    m_manager.clear();
}

// The expected corner lies on the side where the task bar takes its space. For example, 1000x760
// at y 0 on a screen of 1000x800 leaves 40 lines free at the bottom, giving 3. Corner 0 is the top
// left, 3 the bottom right; 1 also lies at the top and 2 at the bottom.
void TestNotificationManager::defaultCorner_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("corner");
    const QRect screen(0, 0, 1000, 800);
    QTest::newRow("task bar at the bottom") << QRect(0, 0, 1000, 760) << 3;
    QTest::newRow("task bar at the top") << QRect(0, 40, 1000, 760) << 1;
    QTest::newRow("task bar on the left") << QRect(50, 0, 950, 800) << 2;
}

void TestNotificationManager::defaultCorner()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(QRect, available);
    QTEST(NotificationManager::defaultCorner(QRect(0, 0, 1000, 800), available), "corner");
    // An invalid corner lands in the default one of the screen.
    m_manager.putNotification(makeNotification(), 10000, 7);
    // Worked out from the real screen, so the test holds wherever the task bar of the machine is.
    const int expected = NotificationManager::defaultCorner(QGuiApplication::primaryScreen()->geometry(), area());
    QCOMPARE(m_manager.impl()->stack(expected)->count(), 1);
}

void TestNotificationManager::stackingBottomRight()
{
    using namespace tst_notification_manager_cpp;
    QList<QWidget*> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 3);
    }
    // Newest highest, one above the other; the first one pixel above the bottom.
    QCOMPARE(widgets.at(0)->frameGeometry().right(), area().right() - 1);
    QCOMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom() - 1);
    QCOMPARE(widgets.at(1)->frameGeometry().bottom(), widgets.at(0)->frameGeometry().top() - 1);
    QCOMPARE(widgets.at(2)->frameGeometry().bottom(), widgets.at(1)->frameGeometry().top() - 1);
    // The first tick closes the one-pixel gap for all of them.
    QTRY_COMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom());
    QTRY_COMPARE(widgets.at(2)->frameGeometry().bottom(), widgets.at(1)->frameGeometry().top() - 1);
    QCOMPARE(widgets.at(1)->frameGeometry().bottom(), widgets.at(0)->frameGeometry().top() - 1);
    QVERIFY(widgets.at(0)->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(widgets.at(0)->windowOpacity(), 1.0);
}

// i % 4 puts two windows into each corner, so the limit of eight is shown to hold across the
// corners together. The first has no lifetime and is the one that frees a place; the others
// outlast the test.
void TestNotificationManager::fullManagerDropsNew()
{
    using namespace tst_notification_manager_cpp;
    QList<QPointer<QWidget>> held;
    for (int i = 0; i < 8; ++i) {
        held << makeNotification();
        m_manager.putNotification(held.last(), i == 0 ? 0 : 60000, i % 4);
    }
    QVERIFY(m_manager.isFull());
    QPointer<QWidget> ninth = makeNotification();
    m_manager.putNotification(ninth, 60000, 1);
    QTRY_VERIFY(!ninth);
    // The refused window is deleted and not counted, while the first one still counts as long as
    // it fades.
    QCOMPARE(m_manager.count(), 8);
    // Once the first one has faded and gone, a put succeeds again.
    QTRY_VERIFY(!held.first());
    QCOMPARE(m_manager.count(), 7);
    QPointer<QWidget> tenth = makeNotification();
    m_manager.putNotification(tenth, 60000, 1);
    QCOMPARE(m_manager.count(), 8);
    QVERIFY(tenth);
}

void TestNotificationManager::withdrawMiddleInTopCorner()
{
    using namespace tst_notification_manager_cpp;
    QList<QPointer<QWidget>> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 0);
    }
    QCOMPARE(widgets.at(0)->frameGeometry().topLeft(), area().topLeft());
    m_manager.removeNotification(widgets.at(1));
    // Seeing the opacity drop first proves that the window fades and is not simply removed.
    QTRY_VERIFY(widgets.at(1)->windowOpacity() < 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(!widgets.at(1), 3000);
    // The lower one slides up until it touches the first.
    QTRY_COMPARE(widgets.at(2)->frameGeometry().top(), widgets.at(0)->frameGeometry().bottom() + 1);
    QCOMPARE(m_manager.count(), 2);
}

void TestNotificationManager::zeroLifetimeFades()
{
    using namespace tst_notification_manager_cpp;
    QPointer<QWidget> widget = makeNotification();
    m_manager.putNotification(widget, 0, 2);
    // The window may disappear between two polls; testing the pointer first makes that a failed
    // check and not a null access.
    QTRY_VERIFY(widget && widget->windowOpacity() < 1.0);
    QTRY_VERIFY(!widget);
    QTRY_COMPARE(m_manager.count(), 0);
}

void TestNotificationManager::settlingRunsTheStepsAtOnce()
{
    using namespace tst_notification_manager_cpp;
    // A withdrawn one fades out and goes at once, the next slides into its
    // place; one whose time is not up stays.
    QList<QPointer<QWidget>> widgets;
    for (int i = 0; i < 2; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 0);
    }
    m_manager.removeNotification(widgets.at(0));
    // Runs the due steps without waiting for the event loop, so the checks below can use plain
    // comparisons where the other tests need QTRY.
    m_manager.settleForTest();
    QVERIFY(!widgets.at(0));
    QVERIFY(widgets.at(1));
    QCOMPARE(widgets.at(1)->frameGeometry().topLeft(), area().topLeft());
    QCOMPARE(m_manager.count(), 1);
}

// Deletes a window in the middle of its fade. The count must drop with no turn of the event loop
// in between, so the manager has to learn of the deletion directly.
void TestNotificationManager::deletedWindowLeavesAtOnce()
{
    using namespace tst_notification_manager_cpp;
    QWidget* first = makeNotification();
    QWidget* second = makeNotification();
    m_manager.putNotification(first, 60000, 3);
    m_manager.putNotification(second, 60000, 3);
    m_manager.removeNotification(first);
    QTRY_VERIFY(first->windowOpacity() < 1.0);
    delete first;
    QCOMPARE(m_manager.count(), 1);
    // The next one is placed next to the visible one, not from coordinate 0.
    QWidget* third = makeNotification();
    m_manager.putNotification(third, 60000, 3);
    // The second window has not yet slid into the free place at the bottom, and the third must
    // line up with where it is now.
    QCOMPARE(third->frameGeometry().bottom(), second->frameGeometry().top() - 1);
}

void TestNotificationManager::unknownWidgetIgnored()
{
    // On the stack, so a manager that deleted whatever it was asked to withdraw would crash here.
    QWidget stranger;
    m_manager.removeNotification(&stranger);
    QCOMPARE(m_manager.count(), 0);
}

void TestNotificationManager::busyRunMovesAndTicksOnlyWhileSomethingMoves_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("script");
    // The tops after each change, as they have always been.
    QTest::addColumn<QString>("tops");
    QTest::addColumn<int>("ticks");
    // Move events: one as each window is shown, one per step of a slide.
    QTest::addColumn<int>("moves");
    const int frameless = Qt::Tool | Qt::FramelessWindowHint;
    // Placed one pixel off the corner, the next step closes that.
    const QString standing = QStringLiteral("739;739,679;739,679,619;740,680,620;");
    // One tick closes the one-pixel gap for all three windows, giving three moves for showing and
    // three for that tick.
    QTest::newRow("a standing stack") << 3 << frameless << "p p p s" << standing << 1 << 6;
    // Six moves to stand, then two windows sliding six steps each: 6 + 12 = 18. The fade adds
    // ticks but no moves.
    QTest::newRow("one going, the others sliding")
        << 3 << frameless << "p p p s w0 s" << standing + "680,620;690,630;700,640;710,650;720,660;730,670;740,680;" << 23
        << 18;
    // The first window in a top corner stands exactly at the edge, with no gap to close. So there
    // are just three moves for showing and twelve for the slide, 15 together.
    QTest::newRow("one going, top corner") << 0 << frameless << "p p p s w0 s"
                                           << "0;0,60;0,60,120;50,110;40,100;30,90;20,80;10,70;0,60;" << 22 << 15;
    QTest::newRow("a fade of the newest") << 3 << frameless << "p p p s w2 s" << standing + "740,680;" << 18 << 6;
    // The new window is placed against the one at 660, which is still moving: 660 - 60 = 600. From
    // there the three slide together. Moves: 6 to stand, 4 steps of two windows, 1 for showing and
    // 2 steps of three make 21.
    const QString slideAndPut =
        standing + "680,620;690,630;700,640;710,650;720,660;720,660,600;730,670,610;740,680,620;";
    QTest::newRow("a new one placed while others slide")
        << 3 << frameless << "p p p s w0 t20 p s" << slideAndPut << 23 << 21;
    QTest::newRow("out of the window manager's hands")
        << 3 << int(frameless | Qt::BypassWindowManagerHint) << "p p p s w0 t20 p s" << slideAndPut << 23 << 21;
    // There is no fade, so the window above the gap starts to slide at the next step: one tick to
    // stand and six to slide, with 6 + 6 moves.
    QTest::newRow("one deleted from outside")
        << 2 << frameless << "p p p s d1 s" << standing + "740,620;740,630;740,640;740,650;740,660;740,670;740,680;" << 7
        << 12;
    // The window system's frame counts; such windows are moved into place once shown.
    QTest::newRow("framed windows") << 1 << int(Qt::Tool) << "p p p s w0 t20 p s"
                                    << "0;0,64;0,64,128;54,118;44,108;34,98;24,88;14,78;14,78,142;4,68,132;0,64,128;"
                                    << 23 << 24;
}

void TestNotificationManager::busyRunMovesAndTicksOnlyWhileSomethingMoves()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(int, corner);
    QFETCH(int, flags);
    QFETCH(QString, script);
    CornerRun run(&m_manager, corner, Qt::WindowFlags(flags));
    run.play(script);
    QTEST(run.tops, "tops");
    QTEST(run.ticks, "ticks");
    int moves = 0;
    for (int count : std::as_const(run.moveCounts))
        moves += count;
    // In the framed row each window costs two moves, one when shown and one into place: 4 x 2,
    // then five steps of two windows and two steps of three, 8 + 10 + 6 = 24.
    QTEST(moves, "moves");
    // A stack at rest must have stopped its timer, even though its windows still have most of
    // their lifetime ahead.
    QVERIFY(!m_manager.impl()->stack(corner)->isTicking());
}

void TestNotificationManager::standingStackWakesWhenALifetimeEnds()
{
    using namespace tst_notification_manager_cpp;
    notification_area_impl::NotificationStack* stack = m_manager.impl()->stack(3);
    QPointer<QWidget> widget = makeNotification();
    m_manager.putNotification(widget, 400, 3);
    // It stands without a tick until its time is up, then fades and goes.
    QTRY_VERIFY(!stack->isTicking());
    QVERIFY(widget);
    QCOMPARE(widget->windowOpacity(), 1.0);
    // Taken after the placing tick, so the difference covers the fade alone. The scripted fade of
    // the newest needs 18 - 1 = 17 ticks, the lower bound here; ticks spent merely waiting for the
    // lifetime would count against the upper bound of 20.
    const int ticksStanding = stack->tickCount();
    QTRY_VERIFY(!widget);
    QTRY_VERIFY(!stack->isTicking());
    QVERIFY2(stack->tickCount() - ticksStanding >= 17 && stack->tickCount() - ticksStanding <= 20,
             qPrintable(QString::number(stack->tickCount() - ticksStanding)));
    QCOMPARE(m_manager.count(), 0);
}

void TestNotificationManager::shownWindowIsPaintedOnce_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("frameless") << int(Qt::Tool | Qt::FramelessWindowHint);
    QTest::newRow("out of the window manager's hands") << int(Qt::Tool | Qt::BypassWindowManagerHint);
    QTest::newRow("framed") << int(Qt::Tool);
}

// Counts paint events for each window and for its label separately, from before the window is
// shown until the stack has stopped ticking. Closing the one-pixel gap moves the windows and must
// not cause a second paint.
void TestNotificationManager::shownWindowIsPaintedOnce()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(int, flags);
    QMap<QObject*, int> paints;
    EventCounter counter(QEvent::Paint, &paints);
    QList<QPointer<QWidget>> windows;
    for (int i = 0; i < 2; ++i) {
        QWidget* window = makeNotification(QStringLiteral("Message %1").arg(i));
        // Replaces the flags makeNotification() chose. This comes before the put, while the window
        // is still hidden, because changing the flags of a visible window hides it.
        window->setWindowFlags(Qt::WindowFlags(flags));
        window->installEventFilter(&counter);
        window->findChild<MLabel*>()->installEventFilter(&counter);
        windows << window;
        // Put on a turn of the event loop, as notifications place themselves.
        QTimer::singleShot(0, window, [this, window] { m_manager.putNotification(window, 60000, 3); });
    }
    notification_area_impl::NotificationStack* stack = m_manager.impl()->stack(3);
    for (const QPointer<QWidget>& window : windows) {
        // The put waits in a zero timer, so the window is not visible yet when the loop is
        // reached.
        QTRY_VERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QTRY_VERIFY(!stack->isTicking());
    // A second paint would come from repaint requests still queued: hand
    // them all out, and what they paint, before counting.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (const QPointer<QWidget>& window : windows) {
        // The counts must be compared before grab() below, which renders the window and its label
        // again and so sends them further paint events.
        QCOMPARE(paints.value(window), 1);
        QCOMPARE(paints.value(window->findChild<MLabel*>()), 1);
        // What the screen shows is the whole window, parts and all.
        const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
        // grabWindow() reads what the screen holds, while grab() paints the window afresh.
        // Converting both to RGB32 leaves the alpha channel out of the comparison.
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void TestNotificationManager::screenshot_data()
{
    rendering::addPaletteRows();
}

void TestNotificationManager::screenshot()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    const QStringList texts = {QStringLiteral("New visitor from Berlin"), QStringLiteral("Anna: Hello, is anyone there?"),
                               QStringLiteral("Incoming call from room 12")};
    QList<QWidget*> widgets;
    for (const QString& text : texts) {
        QWidget* widget = makeNotification(text, QSize(260, 56));
        rendering::fillWithPalette(&palette, widget);
        widgets << widget;
        m_manager.putNotification(widget, 60000, 3);
    }
    // Waits for the tick that closes the one-pixel gap; otherwise the picture could show the stack
    // a pixel too high.
    QTRY_COMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom());
    // The corner of the screen as the operator sees it.
    const QRect corner(area().right() - 299, area().bottom() - 239, 300, 240);
    QImage image(corner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(dark ? QColor(0x30, 0x30, 0x30) : QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&image);
    // Each window is painted by itself and set at its place within the corner, so nothing else on
    // the desktop gets into the picture. A top of 744 on the screen becomes 744 - 560 = 184 in the
    // image.
    for (QWidget* widget : widgets)
        painter.drawImage(widget->frameGeometry().topLeft() - corner.topLeft(), widget->grab().toImage());
    painter.end();
    // Gives each palette row a picture of its own, so the second does not overwrite the first.
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    QVERIFY(image.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_top_corner_notifications") + suffix)));
}

OC_TEST_MAIN(TestNotificationManager)

#include "tst_NotificationManager.moc"
