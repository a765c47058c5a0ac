/*
 * Timers that share one master timer per thread are driven here by a fake clock and by ticks
 * called by hand, so no test waits for real time to pass. A test arms timers, moves the clock,
 * calls a tick and checks what fired. The clock must be moved before the tick, since a tick
 * compares deadlines with the current time. The tests cover rounding to ticks, firing order,
 * changes made inside handlers, jumps of the system time and the master timer itself.
 */
#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "FakeWallClock.h"
#include "qtaux_core/time/GreenTimer.h"
#include "qtaux_core/time/GreenTimerContext_p.h"

using green_timer_impl::GreenTimerContext;

namespace tst_green_timer_cpp {

void tick()
{
    // Calls the master timer's handler directly, so no event loop has to run.
    GreenTimerContext::instance().onMasterTimerTimeout();
}

// Runs master ticks every 50 ms of clock time and counts the ticks from one
// firing of the timer to the next.
QList<int> ticksBetweenFirings(FakeWallClock& clock, GreenTimer& timer, int firings)
{
    QList<int> gaps;
    int ticks = 0;
    bool fired = false;
    QObject::connect(&timer, &GreenTimer::timeout, [&] { fired = true; });
    // The limit ends the loop for a timer that has stopped firing; the list is then shorter than
    // asked for.
    while (gaps.size() < firings && ticks < 10000) {
        clock.advance(GreenTimerContext::masterIntervalMillis);
        tick();
        ++ticks;
        if (fired) {
            gaps.append(ticks);
            ticks = 0;
            fired = false;
        }
    }
    return gaps;
}

} // namespace tst_green_timer_cpp

class TestGreenTimer : public QObject
{
    Q_OBJECT

private slots:
    void armsStopsAndReportsRemainingTime()
    {
        // The clock is declared before the timers in the tests that use one, so it is destroyed
        // after them.
        FakeWallClock clock;
        QObject owner;
        GreenTimer timer(&owner);
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.remainingTime(), -1);
        timer.stop();
        QVERIFY(!timer.isActive());

        timer.start(1000);
        QVERIFY(timer.isActive());
        // Half a tick, 25 ms, is taken off the interval so that the timer fires on the nearest
        // tick and not on the one after it: 1000 - 25 = 975.
        QCOMPARE(timer.remainingTime(), 975);
        clock.advance(500);
        // Without an argument the stored interval is used again and counts from now, so the 500 ms
        // already passed are forgotten.
        timer.start();
        QCOMPARE(timer.remainingTime(), 975);
        QCOMPARE(GreenTimerContext::instance().deadline(&timer), clock.now() + 975);

        // A new interval applies at the next arming only.
        timer.setInterval(300);
        QCOMPARE(timer.remainingTime(), 975);
        timer.stop();
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.remainingTime(), -1);
        QCOMPARE(GreenTimerContext::instance().deadline(&timer), -1);
    }

    void singleShotFiresOnTheNearestTick()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        GreenTimer timer(&owner);
        timer.setSingleShot(true);
        QSignalSpy spy(&timer, &GreenTimer::timeout);
        timer.start(1000);
        // The clock now stands exactly on the deadline, which is not enough; one more millisecond
        // makes the timer due.
        clock.advance(975);
        tick();
        QCOMPARE(spy.count(), 0);
        clock.advance(1);
        tick();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!timer.isActive());
        clock.advance(5000);
        tick();
        QCOMPARE(spy.count(), 1);
    }

    void repeatingPeriodRoundsToWholeTicks_data()
    {
        // A period is (interval + 25) / 50 whole ticks, but at least one: 74 gives 99 / 50 = 1, 75
        // gives 100 / 50 = 2, and 1025 gives 1050 / 50 = 21.
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<int>("ticks");
        QTest::newRow("0 fires on every tick") << qint64(0) << 1;
        QTest::newRow("24 fires on every tick") << qint64(24) << 1;
        QTest::newRow("74 rounds to one tick") << qint64(74) << 1;
        QTest::newRow("75 rounds up to two ticks") << qint64(75) << 2;
        QTest::newRow("1000 is twenty ticks") << qint64(1000) << 20;
        QTest::newRow("1024 rounds down") << qint64(1024) << 20;
        QTest::newRow("1025 rounds up") << qint64(1025) << 21;
    }

    void repeatingPeriodRoundsToWholeTicks()
    {
        using namespace tst_green_timer_cpp;
        QFETCH(qint64, interval);
        QFETCH(int, ticks);
        FakeWallClock clock;
        QObject owner;
        GreenTimer timer(&owner);
        timer.start(interval);
        const QList<int> gaps = ticksBetweenFirings(clock, timer, 4);
        QCOMPARE(gaps.size(), 4);
        // The first firing counts from the start, the others from a tick.
        QCOMPARE(gaps.mid(1), QList<int>(3, ticks));
        QVERIFY(timer.isActive());
    }

    void singleShotWithZeroIntervalFiresOnce()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        GreenTimer timer(&owner);
        timer.setSingleShot(true);
        timer.start(0);
        // Two firings are asked for but only one comes, so the helper runs to its tick limit and
        // returns a single gap.
        const QList<int> gaps = ticksBetweenFirings(clock, timer, 2);
        QCOMPARE(gaps, QList<int>{1});
    }

    void equalDeadlinesFireLastArmedFirst()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        GreenTimer first(&owner);
        GreenTimer second(&owner);
        GreenTimer earlier(&owner);
        QStringList order;
        connect(&first, &GreenTimer::timeout, [&] { order << "first"; });
        connect(&second, &GreenTimer::timeout, [&] { order << "second"; });
        connect(&earlier, &GreenTimer::timeout, [&] { order << "earlier"; });
        first.start(100);
        second.start(100);
        // Armed last but due first, at 65 ms against 75 ms for the other two. All three are due at
        // the same tick, so the order comes from the deadlines.
        earlier.start(90);
        clock.advance(100);
        tick();
        QCOMPARE(order, (QStringList{"earlier", "second", "first"}));
    }

    void handlersMayStopStartOrDeleteTimers()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        // On the heap because a handler deletes it; the owner takes care of it if the test ends
        // before that.
        auto* victim = new GreenTimer(&owner);
        GreenTimer killer(&owner);
        GreenTimer stopped(&owner);
        GreenTimer selfStopping(&owner);
        QSignalSpy victimSpy(victim, &GreenTimer::timeout);
        QSignalSpy stoppedSpy(&stopped, &GreenTimer::timeout);
        QSignalSpy selfSpy(&selfStopping, &GreenTimer::timeout);
        // The killer has the earliest deadline, so its handler runs while the other timers are
        // already due in the same tick. The tick has to cope with one of them being deleted and
        // another stopped.
        connect(&killer, &GreenTimer::timeout, [&] {
            delete victim;
            stopped.stop();
        });
        // This timer repeats, so stopping it in its own handler must also keep it from being armed
        // again afterwards.
        connect(&selfStopping, &GreenTimer::timeout, &selfStopping, &GreenTimer::stop);
        killer.setSingleShot(true);
        killer.start(10);
        victim->start(20);
        stopped.start(20);
        selfStopping.start(20);
        clock.advance(50);
        tick();
        QCOMPARE(victimSpy.count(), 0);
        // A stop from another handler of the same tick cancels the firing.
        QCOMPARE(stoppedSpy.count(), 0);
        QVERIFY(!stopped.isActive());
        QCOMPARE(selfSpy.count(), 1);
        QVERIFY(!selfStopping.isActive());
        clock.advance(500);
        tick();
        QCOMPARE(selfSpy.count(), 1);
        QCOMPARE(stoppedSpy.count(), 0);
    }

    void restartInOwnHandlerRearmsFromThatMoment()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        GreenTimer timer(&owner);
        timer.setSingleShot(true);
        // The restart has to outlast the end of the firing, although a single-shot timer is
        // otherwise inactive by then. The new deadline counts from the clock at that moment: 200 -
        // 25 = 175.
        connect(&timer, &GreenTimer::timeout, [&] { timer.start(200); });
        timer.start(100);
        clock.advance(100);
        tick();
        QVERIFY(timer.isActive());
        QCOMPARE(timer.remainingTime(), 175);
    }

    void singleShotTimerGoesAwayAfterFiring()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject context;
        int calls = 0;
        GreenTimer::singleShot(100, &context, [&] { ++calls; });
        // The helper timer is a child of the context object, which is how it can be found here and
        // why it is deleted along with the context.
        QPointer<GreenTimer> timer = context.findChild<GreenTimer*>();
        QVERIFY(timer);
        clock.advance(100);
        tick();
        QCOMPARE(calls, 1);
        // The timer is removed by a deferred delete, which an event loop would normally carry out;
        // here it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!timer);

        // Gone with its context, the functor never runs.
        auto* shortLived = new QObject;
        GreenTimer::singleShot(100, shortLived, [&] { ++calls; });
        delete shortLived;
        clock.advance(100);
        tick();
        QCOMPARE(calls, 1);
    }

    void followsChangesOfTheSystemTime()
    {
        using namespace tst_green_timer_cpp;
        FakeWallClock clock;
        QObject owner;
        GreenTimer hourAway(&owner);
        GreenTimer minuteAway(&owner);
        QSignalSpy hourSpy(&hourAway, &GreenTimer::timeout);
        QSignalSpy minuteSpy(&minuteAway, &GreenTimer::timeout);
        hourAway.start(2 * 3600000);
        minuteAway.start(60000);
        // Deadlines are points in clock time, so setting the clock back an hour makes the wait an
        // hour longer.
        clock.advance(-3600000);
        QCOMPARE(minuteAway.remainingTime(), 3600000 + 60000 - 25);
        // The clock is now 59000 ms after the start, short of the deadline at 59975.
        clock.advance(3600000 + 59000);
        tick();
        QCOMPARE(minuteSpy.count(), 0);

        // An hour passes in one jump. The minute timer fires once and does not make up for the
        // periods it missed; the second tick confirms that. The other timer's deadline, two hours
        // less 25 ms, is still ahead.
        clock.advance(3600000);
        tick();
        tick();
        QCOMPARE(minuteSpy.count(), 1);
        QCOMPARE(hourSpy.count(), 0);
        QVERIFY(hourAway.isActive());
    }

    void oneRunningMasterTimerPerThread()
    {
        GreenTimerContext& context = GreenTimerContext::instance();
        QCOMPARE(&context, &GreenTimerContext::instance());
        const auto masters = context.findChildren<QTimer*>();
        QCOMPARE(masters.size(), 1);
        QCOMPARE(masters.first()->interval(), 50);
        QVERIFY(masters.first()->isActive());

        GreenTimerContext* other = nullptr;
        // The first call in a new thread has to give that thread a context of its own.
        QThread* thread = QThread::create([&] { other = &GreenTimerContext::instance(); });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        // Only the addresses are compared, as the other thread has already ended. This thread's
        // context still exists, so its address cannot have been used again.
        QVERIFY(other && other != &context);
    }
};

OC_TEST_GUILESS_MAIN(TestGreenTimer)
#include "tst_GreenTimer.moc"
