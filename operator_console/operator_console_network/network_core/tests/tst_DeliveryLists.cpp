/*
 * Checks when outgoing frames and acknowledgements become due, by moving a fake clock by hand
 * instead of waiting. DataFramePool keeps frames until they are acknowledged: a flush asks
 * hasDueDataFrames() and then takes the unit strings, which counts as a send and starts a new
 * wait. AckList gathers acknowledgements and releases them as one batch, with a wait counted from
 * the previous batch and not from the single entry. The tests create the clock before the list,
 * because an AckList already counts its wait from its construction.
 */
#include "FakeWallClock.h"
#include "MessageCapture.h"

#include "network_core/impl/AckList.h"
#include "network_core/impl/DataFramePool.h"
#include "network_events/Args.h"
#include "network_events/NetworkCommand.h"

#include "OcTest.h"
#include <QTest>

using namespace network_core_impl;

class tst_DeliveryLists : public QObject
{
    Q_OBJECT

private slots:
    void unacknowledgedFrameIsSentFiveTimes();
    void dueOnlyAfterMoreThanTheInterval();
    void acknowledgementRemovesEveryCopy();
    void newFramesWaitBehindAFailedOne();
    void clearDropsFramesQuietly();
    void commandsOfFramesGoneUnacknowledgedAreNamed();
    void acknowledgementsWaitForTheBatch();
    void synchronizedFrameSendsAtNextFlush();
    void emptyListIsNeverDue();
};

// A flush every 200 ms, as the network core runs it.
void tst_DeliveryLists::unacknowledgedFrameIsSentFiveTimes()
{
    FakeWallClock clock(1'000'000);
    MessageCapture log;
    DataFramePool pool;
    const DataFrame frame(42, QStringLiteral("TYPING 3 5 1"), false);
    pool.add(frame);
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("Added for delivery:")));

    QList<qint64> sendTimes;
    // The limit of 300 ticks (60 s of fake time) only keeps the loop finite should the pool never
    // empty. The sends fall on ticks 0, 51, 102, 153 and 204, and the loop ends after tick 205.
    for (int tick = 0; tick < 300 && pool.size() > 0; ++tick) {
        // Asking is also what gives a frame up: on tick 205 this returns false and leaves the pool
        // empty, without takeDueUnitStrings() being called. A flush that skipped the question
        // would not see that.
        if (pool.hasDueDataFrames()) {
            const QStringList units = pool.takeDueUnitStrings();
            QCOMPARE(units, QStringList{frame.toUnitString()});
            sendTimes.append(clock.now());
        }
        clock.advance(200);
    }
    QCOMPARE(sendTimes.size(), 5);
    // A frame is due after more than 10,000 ms. On the 200 ms grid tick 50 is exactly 10,000 ms
    // and too early, so the repeat goes on tick 51, at 10,200 ms.
    for (int i = 1; i < sendTimes.size(); ++i)
        QCOMPARE(sendTimes.at(i) - sendTimes.at(i - 1), 10'200);
    QCOMPARE(pool.size(), 0);
    // Given up at the first flush after the fifth send.
    QCOMPARE(clock.now() - 200, sendTimes.last() + 200);
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("NETWORK_ERROR: Fail to deliver data frame: ")));
}

void tst_DeliveryLists::dueOnlyAfterMoreThanTheInterval()
{
    FakeWallClock clock(1'000'000);
    DataFramePool pool;
    pool.add(DataFrame(1, QStringLiteral("A 1"), false));
    // A frame never sent is due at once; this first send starts the wait measured below.
    QCOMPARE(pool.takeDueUnitStrings().size(), 1);
    // Exactly 10,000 ms is still too early. Taking without asking first must respect the wait as
    // well, and the extra millisecond then makes the frame due.
    clock.advance(10'000);
    QVERIFY(!pool.hasDueDataFrames());
    QVERIFY(pool.takeDueUnitStrings().isEmpty());
    clock.advance(1);
    QVERIFY(pool.hasDueDataFrames());
}

// A frame whose request failed is sent again only when due; frames never sent
// that come after it wait for that, frames sent before do not.
void tst_DeliveryLists::newFramesWaitBehindAFailedOne()
{
    FakeWallClock clock(1'000'000);
    DataFramePool pool;
    const DataFrame sentBefore(1, QStringLiteral("A 1"), false);
    const DataFrame failed(2, QStringLiteral("B 2"), false);
    const DataFrame later(3, QStringLiteral("C 3"), false);
    pool.add(sentBefore);
    QCOMPARE(pool.takeDueUnitStrings(), QStringList{sentBefore.toUnitString()});
    clock.advance(5'000);
    pool.add(failed);
    QCOMPARE(pool.takeDueUnitStrings(), QStringList{failed.toUnitString()});
    // Marks the frames of the last take as failed. The failed frame keeps its send time of 5,000
    // ms, so it is not due before 15,001 ms.
    pool.lastTakenFailed();
    pool.add(later);
    QVERIFY(!pool.hasDueDataFrames());
    // At 10,001 ms the frame sent at 0 is due again and goes alone: the failed one has waited only
    // 5,001 ms, and "later" is held behind it.
    clock.advance(5'001);
    QCOMPARE(pool.takeDueUnitStrings(), QStringList{sentBefore.toUnitString()});
    // At 15,001 ms the failed frame has waited 10,001 ms and is due, and "later" leaves in the
    // same batch. The first frame went out 5,000 ms ago and stays.
    clock.advance(5'000);
    QCOMPARE(pool.takeDueUnitStrings(), (QStringList{failed.toUnitString(), later.toUnitString()}));

    // An acknowledgement of the failed frame lets the next ones go at once.
    pool.lastTakenFailed();
    const DataFrame last(4, QStringLiteral("D 4"), false);
    pool.add(last);
    QVERIFY(!pool.hasDueDataFrames());
    pool.deleteDataFrameByDataFrameId(2);
    QVERIFY(!pool.hasDueDataFrames()); // still behind the failed "later"
    pool.deleteDataFrameByDataFrameId(3);
    QCOMPARE(pool.takeDueUnitStrings(), QStringList{last.toUnitString()});
}

void tst_DeliveryLists::acknowledgementRemovesEveryCopy()
{
    FakeWallClock clock(1'000'000);
    MessageCapture log;
    DataFramePool pool;
    pool.add(DataFrame(7, QStringLiteral("A 1"), false));
    pool.add(DataFrame(8, QStringLiteral("B 2"), false));
    // The pool does not merge frames with equal ids, so one acknowledgement has to remove both
    // copies, and it logs a line for each.
    pool.add(DataFrame(7, QStringLiteral("A 1"), false));
    pool.deleteDataFrameByDataFrameId(7);
    QCOMPARE(pool.size(), 1);
    QCOMPARE(log.texts().filter(QStringLiteral("Delivered:")).size(), 2);
    log.clear();
    // An acknowledgement for an id the pool does not hold is ignored without a log line.
    pool.deleteDataFrameByDataFrameId(99);
    QCOMPARE(pool.size(), 1);
    QVERIFY(log.texts().isEmpty());
}

void tst_DeliveryLists::clearDropsFramesQuietly()
{
    FakeWallClock clock(1'000'000);
    DataFramePool pool;
    pool.add(DataFrame(7, QStringLiteral("A 1"), false));
    MessageCapture log;
    pool.clear();
    QVERIFY(!pool.hasDueDataFrames());
    QVERIFY(!log.containsAnywhere(QStringLiteral("NETWORK_ERROR")));
}

// The pool keeps each command with its frame, so that what it gives up (after
// the fifth send) or drops (when cleared) can be named; an acknowledged
// command is not named, and a command is named only once.
void tst_DeliveryLists::commandsOfFramesGoneUnacknowledgedAreNamed()
{
    FakeWallClock clock(1'000'000);
    MessageCapture log;
    DataFramePool pool;
    pool.add(NetworkCommand(QStringLiteral("MESSAGE"), Args()));
    pool.takeDueUnitStrings();
    clock.advance(30'000);
    pool.add(NetworkCommand(QStringLiteral("TYPING"), Args()));
    pool.add(NetworkCommand(QStringLiteral("PRESENCE"), Args()));
    // Added as a bare frame, with no command to name. It is resent like the others but must not
    // show up among the names below.
    pool.add(DataFrame(9, QStringLiteral("A 1"), false));
    const QStringList units = pool.takeDueUnitStrings();
    QCOMPARE(units.size(), 4);
    // Acknowledges PRESENCE, the third unit in order of adding. A unit string starts with the
    // frame id followed by a space, and the id is read back from there because the pool assigned
    // it.
    pool.deleteDataFrameByDataFrameId(units.at(2).section(QLatin1Char(' '), 0, 0).toLongLong());
    auto names = [](const QList<NetworkCommand>& commands) {
        QStringList result;
        for (const NetworkCommand& command : commands)
            result.append(command.name());
        return result;
    };
    // MESSAGE was sent at the start and again with the three new frames, so these rounds are its
    // sends 3 to 5. TYPING and the bare frame reach only their fourth.
    for (int send = 3; send <= 5; ++send) {
        clock.advance(10'001);
        pool.takeDueUnitStrings();
    }
    QVERIFY(pool.takeGivenUpCommands().isEmpty());
    clock.advance(10'001);
    // The question gives up MESSAGE, and is still true because TYPING and the bare frame are due
    // for their fifth send. It must come before takeGivenUpCommands(), which was empty until now.
    QVERIFY(pool.hasDueDataFrames());
    QCOMPARE(names(pool.takeGivenUpCommands()), QStringList{"MESSAGE"});
    QVERIFY(pool.takeGivenUpCommands().isEmpty());
    QCOMPARE(names(pool.clear()), QStringList{"TYPING"});
    QCOMPARE(pool.size(), 0);
    QVERIFY(pool.clear().isEmpty());
}

void tst_DeliveryLists::acknowledgementsWaitForTheBatch()
{
    FakeWallClock clock(1'000'000);
    AckList acks;
    clock.advance(1000);
    acks.add(5);
    acks.add(5); // one id may be owed twice
    // The wait runs from the creation of the list, not from add(): 1000 + 3999 is 4999 ms, one
    // short. At exactly 5000 ms the batch is due, whereas a data frame needs more than its
    // interval.
    clock.advance(3999);
    QVERIFY(!acks.isDue());
    clock.advance(1);
    QVERIFY(acks.isDue());
    QCOMPARE(acks.takeUnitStrings(), (QStringList{QStringLiteral("5 OK 1612199"), QStringLiteral("5 OK 1612199")}));
    QCOMPARE(acks.size(), 0);

    // The wait restarts when a batch leaves.
    acks.add(6);
    clock.advance(4999);
    QVERIFY(!acks.isDue());
    clock.advance(1);
    QVERIFY(acks.isDue());
}

void tst_DeliveryLists::synchronizedFrameSendsAtNextFlush()
{
    FakeWallClock clock(1'000'000);
    AckList acks;
    acks.add(5);
    // Makes the batch due with no time passed. The request is used up by the take, so the entry
    // added afterwards waits as usual.
    acks.sendAtNextFlush();
    QVERIFY(acks.isDue());
    QCOMPARE(acks.takeUnitStrings().size(), 1);
    acks.add(6);
    QVERIFY(!acks.isDue());
}

void tst_DeliveryLists::emptyListIsNeverDue()
{
    FakeWallClock clock(1'000'000);
    AckList acks;
    clock.advance(6000);
    QVERIFY(!acks.isDue());
    // The wait was not restarted by asking: an acknowledgement queued now is due at once.
    acks.add(1);
    QVERIFY(acks.isDue());
    // Clearing restarts the wait. Without that, the entry added next would be due at once, as 6000
    // ms have passed since the list was created.
    acks.clear();
    QVERIFY(!acks.isDue());
    acks.add(2);
    QVERIFY(!acks.isDue());
}

OC_TEST_GUILESS_MAIN(tst_DeliveryLists)
#include "tst_DeliveryLists.moc"
