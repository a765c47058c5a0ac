/*
 * Drives the idle detector and the user input observer by hand: a test sets values on a fake
 * source or probe, calls service() and reads the resulting state, signals or elapsed time. No
 * timer or real input device takes part, and time passes only when a test moves the fake clock.
 * The detector reports the first enabled condition that holds, in the order inactivity, screen
 * saver, locked session, and it signals and logs only when that state changes. Expected log
 * messages are announced before the service() call that causes them.
 */
#include "qtaux_core/misc/IdleDetector.h"
#include "qtaux_core/misc/IdleStateSource.h"
#include "qtaux_core/misc/impl/UserInputObserver.h"
#include "qtaux_core/misc/impl/UserInputProbe.h"
#include "FakeWallClock.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_idle_detector_cpp {

// Answers with whatever the test has set and counts the questions about screen saver and lock, so
// a test can prove that a check was skipped. The defaults describe a user who is active right now.
struct FakeSource : IdleStateSource
{
    qint64 ms = 0;
    bool screenSaver = false;
    bool locked = false;
    int screenSaverAsked = 0;
    int lockAsked = 0;
    qint64 msSinceLastInput() override { return ms; }
    bool isScreenSaverRunning() override
    {
        ++screenSaverAsked;
        return screenSaver;
    }
    bool isSessionLocked() override
    {
        ++lockAsked;
        return locked;
    }
};

struct FakeProbe : UserInputProbe
{
    QPoint pos;
    qint64 idle = 0;
    // False stands for a system without an idle counter. The value is still written then, so the
    // observer has to go by the return value.
    bool hasIdle = true;
    QPoint cursorPos() override { return pos; }
    bool systemIdleMs(qint64* idleMs) override
    {
        *idleMs = idle;
        return hasIdle;
    }
};

} // namespace tst_idle_detector_cpp

class tst_IdleDetector : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row, with cleanup() after it, so a test starts at
    // the same fake time whatever ran before.
    void init() { m_clock = std::make_unique<FakeWallClock>(1'000'000'000); }
    void cleanup() { m_clock.reset(); }

    void stateNames();
    void inactivityBoundaryAndReturn();
    void lockedSessionWithoutInactivityCheck();
    void checksInOrder_data();
    void checksInOrder();
    void idleKindChangeSignalsTrueAgain();
    void inputObserverCountsOnlyRealActivity();

private:
    std::unique_ptr<FakeWallClock> m_clock;
};

// Pins the numbers behind the names, which the table of checksInOrder_data uses as plain integers.
// A number past the last state gives a null string.
void tst_IdleDetector::stateNames()
{
    QCOMPARE(IdleDetector::stateName(0), QString("NotIdle"));
    QCOMPARE(IdleDetector::stateName(1), QString("Inactivity"));
    QCOMPARE(IdleDetector::stateName(2), QString("ScreenSaver"));
    QCOMPARE(IdleDetector::stateName(3), QString("SystemLocked"));
    QVERIFY(IdleDetector::stateName(4).isNull());
}

void tst_IdleDetector::inactivityBoundaryAndReturn()
{
    using namespace tst_idle_detector_cpp;
    // Declared before the detector, which works on a pointer to it, so that it is destroyed after
    // the detector.
    FakeSource source;
    IdleDetector detector(&source, nullptr);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

    // The default timeout is 900 seconds and the comparison is strict: 900000 ms is still active,
    // 900001 ms is idle.
    source.ms = 900000; // exactly the timeout is not yet idle
    detector.service();
    QCOMPARE(spy.size(), 0);
    QVERIFY(!detector.isIdle());

    source.ms = 900001;
    QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"Inactivity\"");
    detector.service();
    QCOMPARE(detector.state(), int(IdleDetector::Inactivity));
    detector.service(); // no change, no signal
    source.ms = 500;
    QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"NotIdle\"");
    detector.service();
    // One signal for becoming idle and one for the return; the repeated service() call in between
    // added none.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    source.ms = -5000000; // the clock went back: never idle
    detector.service();
    QCOMPARE(spy.size(), 2);

    // The new timeout takes effect at the next service() call: 60 seconds are 60000 ms, so 60001
    // is just past it.
    detector.setInactivityTimeoutSeconds(60);
    source.ms = 60001;
    QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"Inactivity\"");
    detector.service();
    QVERIFY(detector.isIdle());
}

void tst_IdleDetector::lockedSessionWithoutInactivityCheck()
{
    using namespace tst_idle_detector_cpp;
    FakeSource source;
    IdleDetector detector(&source, nullptr);
    // With this check off, 10 000 000 ms without input, far beyond the default timeout, must not
    // count. Otherwise the state would be Inactivity instead of SystemLocked.
    detector.setCheckInactivity(false);
    detector.setCheckSystemLocked(true);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);
    source.ms = 10'000'000;
    source.locked = true;
    QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"SystemLocked\"");
    detector.service();
    QCOMPARE(detector.state(), int(IdleDetector::SystemLocked));
    source.locked = false;
    QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"NotIdle\"");
    detector.service();
    QCOMPARE(detector.state(), int(IdleDetector::NotIdle));
    QCOMPARE(spy.size(), 2);
}

// The last two columns hold how often the source is asked. A check that comes after a hit must not
// be made: when the saver is running it is asked once and the lock not at all.
void tst_IdleDetector::checksInOrder_data()
{
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<bool>("screenSaverOn");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("screenSaverAsked");
    QTest::addColumn<int>("lockAsked");
    QTest::newRow("all hold: inactivity wins, nothing else asked") << true << true << true << 1 << 0 << 0;
    QTest::newRow("saver and lock: saver wins") << false << true << true << 2 << 1 << 0;
    QTest::newRow("lock only") << false << false << true << 3 << 1 << 1;
    QTest::newRow("none") << false << false << false << 0 << 1 << 1;
}

void tst_IdleDetector::checksInOrder()
{
    using namespace tst_idle_detector_cpp;
    QFETCH(bool, inactive);
    QFETCH(bool, screenSaverOn);
    QFETCH(bool, locked);
    QFETCH(int, state);
    FakeSource source;
    source.ms = inactive ? 900001 : 0;
    source.screenSaver = screenSaverOn;
    source.locked = locked;
    IdleDetector detector(&source, nullptr);
    detector.setCheckScreenSaver(true);
    detector.setCheckSystemLocked(true);
    // Without a state change there is no log message, and announcing one that never comes would
    // fail the "none" row.
    if (state != 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^IdleDetector state changed to: "));
    detector.service();
    QCOMPARE(detector.state(), state);
    // QTEST compares with the column of the given name in the current row, so these two need no
    // QFETCH.
    QTEST(source.screenSaverAsked, "screenSaverAsked");
    QTEST(source.lockAsked, "lockAsked");
}

void tst_IdleDetector::idleKindChangeSignalsTrueAgain()
{
    using namespace tst_idle_detector_cpp;
    FakeSource source;
    IdleDetector detector(&source, nullptr);
    detector.setCheckSystemLocked(true);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);
    // Announced twice because one call covers one message, and two state changes follow.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^IdleDetector state changed to: "));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^IdleDetector state changed to: "));
    // Both conditions hold at first and inactivity wins. Once input returns, the lock alone
    // remains, so the state moves from one idle kind to another without passing NotIdle.
    source.ms = 900001;
    source.locked = true;
    detector.service();
    source.ms = 0;
    detector.service();
    QCOMPARE(detector.state(), int(IdleDetector::SystemLocked));
    QCOMPARE(spy.size(), 2);
    // The signal carries only idle or not, so a receiver gets true twice in a row and must cope
    // with that.
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void tst_IdleDetector::inputObserverCountsOnlyRealActivity()
{
    using namespace tst_idle_detector_cpp;
    FakeProbe probe;
    UserInputObserver observer(&probe, nullptr);
    auto advance = [](qint64 ms) { FakeWallClock::advance(ms); };

    // First poll only records the position and the idle counter.
    probe.pos = QPoint(10, 10);
    probe.idle = 5000;
    advance(1000);
    observer.service();
    // Time counts from the creation of the observer until real input is seen, and the first poll
    // does not reset it.
    QCOMPARE(observer.msSinceLastInput(), 1000);

    // The idle counter growing is no input; it dropping back is.
    advance(1000);
    probe.idle = 6000;
    observer.service();
    QCOMPARE(observer.msSinceLastInput(), 2000);
    advance(1000);
    // The counter falls from 6000 to 100, which can only mean input since the last poll, so the
    // elapsed time restarts at 0.
    probe.idle = 100;
    observer.service();
    QCOMPARE(observer.msSinceLastInput(), 0);

    // A cursor move counts even without the system's counter.
    probe.hasIdle = false;
    advance(1000);
    probe.pos = QPoint(11, 10);
    observer.service();
    QCOMPARE(observer.msSinceLastInput(), 0);

    // Leaving the origin is only recorded.
    advance(1000);
    probe.pos = QPoint(0, 0);
    observer.service();
    // Moving to the origin still counts as input. Only the next step, from (0, 0) to (3, 3), does
    // not, so the second that passes before it remains.
    QCOMPARE(observer.msSinceLastInput(), 0);
    advance(1000);
    probe.pos = QPoint(3, 3);
    observer.service();
    QCOMPARE(observer.msSinceLastInput(), 1000);
}

OC_TEST_GUILESS_MAIN(tst_IdleDetector)
#include "tst_IdleDetector.moc"
