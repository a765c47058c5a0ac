#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "NetworkEventLog.h"
#include "TestNetworkNeeds.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_core/impl/NetworkDiagnosticsImpl.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkInterfacesWatcher.h"
#include "network_core/impl/NetworkProfileNeedsImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"
#include "network_events/NetworkCommandFactory.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

namespace tst_network_core_cpp {

// Global because the watcher is given a plain function, which cannot carry a captured value. The
// test changes this text to imitate a change of the interfaces.
QString s_fingerprint;
QString fakeFingerprint()
{
    return s_fingerprint;
}

} // namespace tst_network_core_cpp

// The network's own course without a chat server: the dispatch servers are
// stand-ins that never answer, so no chat web is ever selected.
class tst_NetworkCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_dispatch = startTlsStandIn(this);
        QVERIFY(m_dispatch);
        // Requests are recorded but left open, so the count of replies in progress stays at five
        // while a test looks at it.
        m_dispatch->setDefaultResponse(StandInResponse::hold());
        for (const char* name : {"OC_DISPATCH_HOST_1", "OC_DISPATCH_HOST_2", "OC_DISPATCH_HOST_3", "OC_DISPATCH_HOST_4",
                                 "OC_DISPATCH_FALLBACK_ADDRESS"})
            qputenv(name, m_dispatch->authority().toLatin1());
    }

    void init() { m_dispatch->clearRequests(); }
    // Held requests would otherwise stay open into the next test.
    void cleanup() { m_dispatch->dropAllConnections(); }

    void freshNetworkIsOfflineAndQuiet()
    {
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds, nullptr));
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        QCOMPARE(network->httpChannelState(), HttpChannelState(HttpChannelState::Idle));
        QVERIFY(network->connectionId().isEmpty());
        // Without a name given to create(), the instance makes up an id of eight capital letters;
        // the second network below keeps the one it was given.
        QVERIFY(QRegularExpression("^[A-Z]{8}$").match(network->networkInstanceId()).hasMatch());
        QVERIFY(network->useHttpsUrls());
        // The -1 stands for no running timer, as in remainingSeconds(). The last number is 0 here
        // and 5 once the five dispatch requests are open.
        QCOMPARE(network->networkDiagnostics()->toText(), QString("SteadyOffline, Idle, Null[0:0]:-1, 0"));
        QCOMPARE(network->httpChannelStateRemainingMillis(), -1);
        QVERIFY(network->fileTransferRequestTemplate().url().isEmpty());
        QTest::qWait(50);
        QCOMPARE(m_dispatch->requests().size(), 0);

        QScopedPointer<Network> named(Network::create(new TestNetworkNeeds, "second", nullptr));
        QCOMPARE(named->networkInstanceId(), QString("second"));
    }

    void invalidLoginInfoStopsBeforeAnyRequest()
    {
        MessageCapture log;
        // The second argument makes the login information invalid.
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds("acme", false), nullptr));
        NetworkEventLog events(network.get());
        network->connectToChatServer();
        // The order matters: the network is offline again before it announces the invalid login,
        // so a handler of that event meets a settled state. All three events come within the
        // connect call.
        QCOMPARE(events.lines, (QStringList{"NetworkStateChangedNetworkEvent GettingChatWebConfig", "NetworkStateChangedNetworkEvent SteadyOffline", "InvalidLoginInfoNetworkEvent SteadyOffline"}));
        QVERIFY(log.contains(QtCriticalMsg, "No valid info for authentication."));
        QVERIFY(network->connectionId().isEmpty());
        QTest::qWait(50);
        QCOMPARE(m_dispatch->requests().size(), 0);
    }

    void gettingConfigAsksTheDispatchServers()
    {
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds("acme"), nullptr));
        NetworkEventLog events(network.get());
        // Started before connecting and read after the text was made, so the measured time is
        // never shorter than the time the network's own timer has run. The lower bound below
        // relies on that.
        QElapsedTimer asked;
        asked.start();
        network->connectToChatServer();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::GettingChatWebConfig));
        QCOMPARE(events.lines, QStringList{"NetworkStateChangedNetworkEvent GettingChatWebConfig"});
        QVERIFY(!network->connectionId().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_dispatch->requests().size(), 5, kLoadedMachineWaitMs);
        // A request's arrival and the reply count are seen on different sides, so both are waited
        // for before the text, which must end in 5, is read.
        QTRY_COMPARE_WITH_TIMEOUT(network->networkAccessManager()->networkReplies().size(), 5, kLoadedMachineWaitMs);
        // The seconds left of the 15 s for the configuration: fewer by the time
        // the five requests took to arrive (seconds on a loaded machine), by
        // the slack of a coarse timer (5 %) and by the dropped fraction.
        const QString text = network->networkDiagnostics()->toText();
        const QRegularExpressionMatch diagnostics =
            QRegularExpression("^GettingChatWebConfig:(\\d+), Idle, Null\\[0:0\\]:\\d+, 5$").match(text);
        QVERIFY2(diagnostics.hasMatch(), qPrintable(text));
        const int secondsLeft = diagnostics.captured(1).toInt();
        // 750 ms is 5 % of the 15 s, and 1000 ms covers the dropped fraction. If the requests took
        // 2000 ms, the bound is 15000 - 2000 - 750 - 1000 = 11250, so 12 seconds left pass and 11
        // do not.
        QVERIFY2(secondsLeft <= 15 && secondsLeft * 1000 >= 15000 - asked.elapsed() - 750 - 1000, qPrintable(text));
        // The company name from the network needs becomes part of the path.
        QCOMPARE(network->networkDiagnostics()->inProgressNetworkReplies().first(),
                 "https://" + m_dispatch->authority() + "/refer/acme/operator/cweb.xml");

        // Asking again while connecting changes nothing.
        const QString connectionId = network->connectionId();
        network->connectToChatServer();
        QCOMPARE(network->connectionId(), connectionId);
        QCOMPARE(events.lines.size(), 1);

        // Offline again: the connection id goes, commands are refused.
        network->disconnectFromChatServer();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        QVERIFY(network->connectionId().isEmpty());
        // Must be set before the call that logs the warning. It also makes the test fail if the
        // warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "Tried to send NetworkCommand when network is offline");
        QVERIFY(!network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(1)));
    }

    // Commands taken while no chat server is selected wait in the frame pool;
    // when the connection is reset they go unsent, and the network names
    // them, in the order they were given.
    void commandsDroppedAtAResetAreNamed()
    {
        MessageCapture log;
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds("acme"), nullptr));
        NetworkEventLog events(network.get());
        network->connectToChatServer();
        // A command is accepted as soon as connecting has begun. True means taken into the pool,
        // not delivered.
        QVERIFY(network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(6, 1000, "first words")));
        QVERIFY(network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(2)));
        QCOMPARE(events.count("CommandsNotDeliveredNetworkEvent"), 0);

        QList<NetworkCommand> dropped;
        // The event log keeps only names, so this second listener collects the commands themselves
        // to check that their arguments survive.
        connect(network.get(), &Network::networkEvent, this, [&dropped](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(CommandsNotDeliveredNetworkEvent::eventType))
                dropped += networkEventCast<CommandsNotDeliveredNetworkEvent>(event).commands();
        });
        network->disconnectFromChatServer();
        // One event names both commands, and it comes when the network is already offline.
        QCOMPARE(events.lines.filter("CommandsNotDelivered"),
                 QStringList{"CommandsNotDeliveredNetworkEvent SteadyOffline MESSAGE PRESENCE"});
        QCOMPARE(dropped.size(), 2);
        QCOMPARE(dropped.at(0).args().toStringList(), (QStringList{"6", "1000", "first words"}));
        QVERIFY(log.contains(QtWarningMsg, "Commands dropped without acknowledgement: MESSAGE, PRESENCE"));

        // Nothing is left to report at the next reset.
        network->connectToChatServer();
        network->disconnectFromChatServer();
        // The count is still the one from the first reset: commands already reported have left the
        // pool, and an empty pool announces nothing.
        QCOMPARE(events.count("CommandsNotDeliveredNetworkEvent"), 1);
    }

    // A command sender or poller that finds no chat server makes no request
    // and goes all the same.
    void requestsWithoutAChatWebLeaveNothingBehind()
    {
        MessageCapture log;
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds, nullptr));
        auto* impl = static_cast<NetworkImpl*>(network.get());
        // The guarded pointers turn null when the objects are destroyed, which is how the test
        // sees that they delete themselves even though no request was made.
        QPointer<HttpCommandSender> sender = new HttpCommandSender("ack(1)", impl, nullptr);
        sender->sendHttpRequestAndDeleteLater();
        QPointer<HttpPoller> poller = new HttpPoller(impl, nullptr);
        poller->sendHttpRequestAndDeleteLater();
        // The deletion is deferred, so it needs the event loop that this wait runs.
        QTRY_VERIFY(sender.isNull() && poller.isNull());
        QVERIFY(log.contains(QtCriticalMsg, "NetworkProfile is not ready"));
        QCOMPARE(network->networkAccessManager()->networkReplies().size(), 0);
    }

    void logoutBeforeLoginSendsNothing()
    {
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds, nullptr));
        network->connectToChatServer();
        QTRY_COMPARE_WITH_TIMEOUT(m_dispatch->requests().size(), 5, kLoadedMachineWaitMs);
        // Forgets the five dispatch requests, so that what is counted below could only come from
        // logging out.
        m_dispatch->clearRequests();
        network->logout();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        // The network is offline by now; a forced logout must send nothing in that state either.
        network->forceLogout();
        QTest::qWait(50);
        QCOMPARE(m_dispatch->requests().size(), 0);
    }

    // The operator disconnected while the old chat-web selector still ran (a
    // modal box's event loop holds off its deferred deletion): a selection
    // it still announces leaves the network offline.
    void aSelectionAfterDisconnectingLeavesTheNetworkOffline()
    {
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds, nullptr));
        auto* impl = static_cast<NetworkImpl*>(network.get());
        network->connectToChatServer();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::GettingChatWebConfig));
        network->disconnectFromChatServer();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        // Calls the network the way the leftover selector would. The announcement has to be
        // ignored because of the current state: acting on it would start a connection the operator
        // has ended.
        NetworkProfileNeedsImpl(impl).onSelectedChatWebChanged();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
    }

    void reconnectFromOfflineTakesTwoTransitions()
    {
        MessageCapture log;
        QScopedPointer<Network> network(Network::create(new TestNetworkNeeds, nullptr));
        NetworkDiagnostics* diagnostics = network->networkDiagnostics();
        QSignalSpy changed(diagnostics, &NetworkDiagnostics::changed);
        network->reconnectToChatServer();
        // The history starts with the initial state, so two transitions make three entries. The
        // one the table does not allow is logged as critical but still carried out.
        QCOMPARE(stateNames(diagnostics->networkStateHistory()),
                 (QStringList{"SteadyOffline", "TemporaryFailureOffline", "GettingChatWebConfig"}));
        QVERIFY(log.contains(QtCriticalMsg, "Invalid network state transition"));
        QVERIFY(changed.size() >= 2);

        // A forced state goes through the machine even when the table forbids it.
        network->disconnectFromChatServer();
        log.clear();
        diagnostics->setNetworkState(NetworkState::LoggedIn);
        QVERIFY(log.contains(QtCriticalMsg, "Invalid network state transition"));
        // Logged in without a channel means starting over.
        QCOMPARE(network->networkState(), NetworkState(NetworkState::GettingChatWebConfig));
        // Skips the three entries checked above. The disconnect, the forced state and the restart
        // it causes add one entry each.
        QCOMPARE(stateNames(diagnostics->networkStateHistory()).mid(3),
                 (QStringList{"SteadyOffline", "LoggedIn", "GettingChatWebConfig"}));
    }

    void remainingSeconds_data()
    {
        QTest::addColumn<int>("millis");
        QTest::addColumn<int>("seconds");
        // No timer is a special value that must pass through unchanged: plain integer division of
        // -1 by 1000 would give 0, which reads as time run out.
        QTest::newRow("no timer") << -1 << -1;
        QTest::newRow("under a second") << 999 << 0;
        QTest::newRow("one second") << 1000 << 1;
        QTest::newRow("fraction dropped") << 14999 << 14;
    }

    void remainingSeconds()
    {
        QFETCH(int, millis);
        QFETCH(int, seconds);
        QCOMPARE(NetworkDiagnosticsImpl::millisToSeconds(millis), seconds);
    }

    void interfaceWatcherSignalsEachChangeOnce()
    {
        using namespace tst_network_core_cpp;
        // Set before the watcher is created, so that its starting point is this text and not an
        // empty one.
        s_fingerprint = "[00:11:22:33:44:55,1000011,{192.168.1.2}]";
        NetworkInterfacesWatcher watcher(nullptr, &fakeFingerprint);
        QSignalSpy changed(&watcher, &NetworkInterfacesWatcher::networkInterfacesChanged);
        watcher.service();
        // The first reading is no change, so starting the watcher does not raise a signal.
        QCOMPARE(changed.size(), 0);
        s_fingerprint = "[00:11:22:33:44:55,1000001,{192.168.1.2}]"; // stopped running
        watcher.service();
        // The second look finds the same text as the first. The watcher must have remembered it,
        // or the signal would come again.
        watcher.service();
        QCOMPARE(changed.size(), 1);
        s_fingerprint = "[00:11:22:33:44:55,1000001,{192.168.1.3}]"; // new address only
        watcher.service();
        QCOMPARE(changed.size(), 2);

        // Reads the interfaces of the machine that runs the test. Only the brackets and the
        // loopback address can be expected everywhere.
        const QString real = NetworkInterfacesWatcher::networkInterfacesFingerprint();
        QVERIFY(real.startsWith('[') && real.endsWith(']'));
        QVERIFY(real.contains("{127.0.0.1}"));
    }

private:
    // Created once in initTestCase() and used by all tests; only its requests and connections are
    // reset between them.
    StandInHttpServer* m_dispatch = nullptr;
};

OC_TEST_GUILESS_MAIN(tst_NetworkCore)
#include "tst_NetworkCore.moc"
