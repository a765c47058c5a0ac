/*
 * Checks the two state machines that drive the connection: one for the network state, one for the
 * HTTP channel. The tests move a machine with setState() or by firing its timer, then look at
 * state, history, remaining timeout, logged messages and the stateTransited signal. Timeouts of up
 * to five minutes are triggered by hand through fireStateTimer(), so no test waits for one. In
 * both machines a transition adds a history entry even if the state stays the same, and an invalid
 * one is reported but still carried out.
 */
#include "MessageCapture.h"

#include "network_core/impl/HttpChannelStateMachine.h"
#include "network_core/impl/NetworkStateMachine.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

using namespace network_core_impl;

namespace tst_state_machines_cpp {

// Fires the machine's running state timer as if its interval had passed,
// and returns that interval.
int fireStateTimer(QObject* machine)
{
    // A replaced timer stays a child of the machine until its deferred deletion runs, so several
    // may be found; only the active one belongs to the current state.
    for (QTimer* timer : machine->findChildren<QTimer*>()) {
        if (!timer->isActive())
            continue;
        // Read before firing, because the transition set off by the timeout can replace this
        // timer.
        const int interval = timer->interval();
        // Emits the signal by name through the meta-object system. Machine and test share a
        // thread, so the connected slots have finished when the call returns.
        QMetaObject::invokeMethod(timer, "timeout");
        return interval;
    }
    // No timer is running, as in a state without a timeout.
    return -1;
}

} // namespace tst_state_machines_cpp

class tst_StateMachines : public QObject
{
    Q_OBJECT

private slots:
    void networkMachineStartsOffline();
    void networkTimeouts_data();
    void networkTimeouts();
    void networkRepeatedStateRestartsTimeout();
    void networkInvalidTransitionIsTaken();
    void networkHistoryKeeps256();
    void networkTimeoutInStateWithoutOne();
    void channelMachineStartsIdle();
    void channelTimeoutChain();
    void channelRepeatedStreamRestartsTtl();
    void channelFailTransitions();
    void nestedTransitionInsideListener();
};

void tst_StateMachines::networkMachineStartsOffline()
{
    MessageCapture log;
    NetworkStateMachine machine(nullptr);
    QCOMPARE(machine.state(), NetworkState(NetworkState::SteadyOffline));
    QCOMPARE(machine.history().size(), 1);
    QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
    // With a single history entry there is no previous state; the machine logs the bad position
    // and falls back to SteadyOffline.
    QCOMPARE(machine.previousState(), NetworkState(NetworkState::SteadyOffline));
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("Wrong historyPos: 1")));
}

void tst_StateMachines::networkTimeouts_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("timeoutMillis");
    QTest::addColumn<int>("to");
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << 60000
                                       << int(NetworkState::GettingChatWebConfig);
    QTest::newRow("getting config") << int(NetworkState::GettingChatWebConfig) << 15000
                                    << int(NetworkState::TemporaryFailureOffline);
    // Connecting times out into itself, which counts as a full transition: the signal comes and
    // the previous state is Connecting too.
    QTest::newRow("connecting") << int(NetworkState::Connecting) << 15000 << int(NetworkState::Connecting);
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << 15000
                                    << int(NetworkState::TemporaryFailureOffline);
}

void tst_StateMachines::networkTimeouts()
{
    using namespace tst_state_machines_cpp;
    QFETCH(int, from);
    QFETCH(int, timeoutMillis);
    QFETCH(int, to);
    MessageCapture log;
    NetworkStateMachine machine(nullptr);
    // Jumps from SteadyOffline straight to the state under test, which works even where that
    // transition is not a valid one.
    machine.setState(from);
    // Qt moves a coarse timer's expiry by up to 5 % (up to a whole second
    // for long intervals) to bundle wake-ups.
    QVERIFY(machine.stateTimeoutRemainingMillis() > timeoutMillis - 1000);
    QVERIFY(machine.stateTimeoutRemainingMillis() <= timeoutMillis + 1000);
    QSignalSpy transited(&machine, &NetworkStateMachine::stateTransited);
    QCOMPARE(fireStateTimer(&machine), timeoutMillis);
    QCOMPARE(transited.size(), 1);
    QCOMPARE(machine.state(), NetworkState(to));
    QCOMPARE(machine.previousState(), NetworkState(from));
}

void tst_StateMachines::networkRepeatedStateRestartsTimeout()
{
    using namespace tst_state_machines_cpp;
    NetworkStateMachine machine(nullptr);
    machine.setState(NetworkState::GettingChatWebConfig);
    machine.setState(NetworkState::Connecting);
    QCOMPARE(fireStateTimer(&machine), 15000);
    // The entries are SteadyOffline, GettingChatWebConfig, Connecting and Connecting again.
    // Position 1 in the next check is the entry before the current one.
    QCOMPARE(machine.history().size(), 4);
    QCOMPARE(machine.stateAt(1), NetworkState(NetworkState::Connecting));
    QVERIFY(machine.stateTimeoutRemainingMillis() > 14000);

    machine.setState(NetworkState::Authenticating);
    machine.setState(NetworkState::LoggedIn);
    // LoggedIn and Reconnecting have no timeout, so entering them must also stop the timer left
    // over from the state before.
    QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
    machine.setState(NetworkState::Reconnecting);
    QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
}

void tst_StateMachines::networkInvalidTransitionIsTaken()
{
    MessageCapture log;
    NetworkStateMachine machine(nullptr);
    machine.setState(NetworkState::TemporaryFailureOffline);
    // The error comes on top of the usual debug line, not in its place, and the new state's 60
    // seconds start to run as normal.
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("Invalid network state transition from")));
    QVERIFY(log.contains(QtDebugMsg, QStringLiteral("Network state transition from")));
    QCOMPARE(machine.state(), NetworkState(NetworkState::TemporaryFailureOffline));
    QVERIFY(machine.stateTimeoutRemainingMillis() > 59000);

    // Drops the first error, so the count below is for the valid transition alone.
    log.clear();
    machine.setState(NetworkState::GettingChatWebConfig);
    QCOMPARE(log.count(QtCriticalMsg), 0);
}

void tst_StateMachines::networkHistoryKeeps256()
{
    NetworkStateMachine machine(nullptr);
    machine.setState(NetworkState::GettingChatWebConfig); // entry 2, the oldest to survive
    machine.setState(NetworkState::Connecting);
    // One initial entry, the two above and these 253 make 256, which fills the history without
    // pushing anything out. Position 255 is therefore still the initial SteadyOffline.
    for (int i = 0; i < 253; ++i)
        machine.setState(NetworkState::Connecting);
    QCOMPARE(machine.history().size(), 256);
    QCOMPARE(machine.stateAt(255), NetworkState(NetworkState::SteadyOffline));
    machine.setState(NetworkState::Connecting); // the 257th entry
    QCOMPARE(machine.history().size(), 256);
    QCOMPARE(machine.stateAt(255), NetworkState(NetworkState::GettingChatWebConfig));
}

void tst_StateMachines::networkTimeoutInStateWithoutOne()
{
    MessageCapture log;
    NetworkStateMachine machine(nullptr);
    QSignalSpy transited(&machine, &NetworkStateMachine::stateTransited);
    // Called directly, since SteadyOffline has no timer that could fire. The machine logs an error
    // and stays where it is.
    machine.onStateTimeout();
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("Must never enter here")));
    QCOMPARE(transited.size(), 0);
    QCOMPARE(NetworkStateMachine::stateTimeoutInSeconds(NetworkState(9)), -1);
    QVERIFY(!NetworkStateMachine::isValidTransition(NetworkState(9), NetworkState::SteadyOffline));
}

void tst_StateMachines::channelMachineStartsIdle()
{
    HttpChannelStateMachine machine(nullptr);
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::Idle));
    QCOMPARE(machine.history().size(), 1);
    QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
}

// Walks one whole round: StreamStart gives up after 2 seconds, StreamAndPoll after 8 more, and
// Poll tries the stream again after 2 minutes. A working Stream is also renewed, after 5 minutes.
void tst_StateMachines::channelTimeoutChain()
{
    using namespace tst_state_machines_cpp;
    HttpChannelStateMachine machine(nullptr);
    machine.setState(HttpChannelState::StreamStart);
    QCOMPARE(fireStateTimer(&machine), 2000);
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::StreamAndPoll));
    QCOMPARE(fireStateTimer(&machine), 8000);
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::Poll));
    QCOMPARE(fireStateTimer(&machine), 120000);
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::StreamStart));
    machine.setState(HttpChannelState::Stream);
    QCOMPARE(fireStateTimer(&machine), 300000);
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::StreamStart));

    // Replaced timers go through the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(machine.findChildren<QTimer*>().size(), 1);
}

void tst_StateMachines::channelRepeatedStreamRestartsTtl()
{
    HttpChannelStateMachine machine(nullptr);
    machine.setState(HttpChannelState::StreamStart);
    machine.setState(HttpChannelState::Stream);
    machine.setState(HttpChannelState::Stream);
    // Idle, StreamStart and twice Stream: the repeated state has its own entry and the full 300
    // seconds.
    QCOMPARE(machine.history().size(), 4);
    QVERIFY(machine.stateTimeoutRemainingMillis() > 299000);
}

void tst_StateMachines::channelFailTransitions()
{
    MessageCapture log;
    HttpChannelStateMachine machine(nullptr);
    machine.setState(HttpChannelState::StreamStart);
    machine.setState(HttpChannelState::Poll);
    machine.setState(HttpChannelState::Fail);
    // Checked before the second walk, which adds an error on purpose: Fail may follow Poll, but
    // not StreamAndPoll.
    QCOMPARE(log.count(QtCriticalMsg), 0);
    QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);

    machine.setState(HttpChannelState::StreamStart);
    machine.setState(HttpChannelState::StreamAndPoll);
    machine.setState(HttpChannelState::Fail);
    QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("Invalid HTTP channel transition from")));
    QCOMPARE(machine.state(), HttpChannelState(HttpChannelState::Fail));
    QCOMPARE(HttpChannelStateMachine::stateTtlMillis(HttpChannelState(6)), -1);
}

void tst_StateMachines::nestedTransitionInsideListener()
{
    NetworkStateMachine machine(nullptr);
    QList<int> seen;
    // Qt calls direct connections in the order they were made, so this listener has to be
    // connected first. Its condition also ends the recursion, as the nested signal finds
    // SteadyOffline.
    connect(&machine, &NetworkStateMachine::stateTransited, &machine, [&machine] {
        if (machine.state() == NetworkState(NetworkState::GettingChatWebConfig))
            machine.setState(NetworkState::SteadyOffline);
    });
    connect(&machine, &NetworkStateMachine::stateTransited, &machine,
            [&machine, &seen] { seen.append(machine.state().value()); });
    // The nested setState() notifies both listeners before the outer signal reaches the second
    // one. By then the state is already SteadyOffline, so GettingChatWebConfig is never seen
    // there.
    machine.setState(NetworkState::GettingChatWebConfig);
    // The later listener sees the nested state for both transitions.
    QCOMPARE(seen, (QList<int>{NetworkState::SteadyOffline, NetworkState::SteadyOffline}));
}

OC_TEST_GUILESS_MAIN(tst_StateMachines)
#include "tst_StateMachines.moc"
