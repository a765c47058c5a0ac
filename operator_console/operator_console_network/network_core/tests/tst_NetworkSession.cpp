#include "FakeWallClock.h"
#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "NetworkEventLog.h"
#include "TestNetworkNeeds.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_core/impl/NetworkProfileNeedsImpl.h"
#include "network_events/NetworkCommandFactory.h"
#include "network_profile/NetworkProfile.h"
#include "network_profile/NetworkProfileRequests.h"
#include "qtaux_network/network/NetworkReplySizeLimit.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace network_core_impl;

namespace tst_network_session_cpp {

const QString kPassword = QStringLiteral("s3cret pass");

} // namespace tst_network_session_cpp

// One login against the chat-server stand-in on 127.0.0.1, over TLS: the
// dispatch answer names the stand-in, which streams script calls, answers
// polls and commands, and records what the console sends.
class tst_NetworkSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = new ChatServerStandIn(this);
        QVERIFY(m_server->isListening());
        m_server->pointDispatchHere();
        m_second = new ChatServerStandIn(this);
        QVERIFY(m_second->isListening());
    }

    // The endpoints are read once per process, so every test talks to the
    // same stand-in, put back to its defaults.
    void init()
    {
        m_server->reset();
        m_second->reset();
        m_second->setChatWebId("cs2");
        networkIntervals() = NetworkIntervals();
    }

    void cleanup()
    {
        m_events.reset();
        m_network.reset();
        m_server->dropStreams();
        // A request of the ended network still on its way (a late ack or
        // command) must not reach the next test's records, nor take an answer
        // scripted for it: its connections go with it.
        m_server->server()->dropAllConnections();
        m_second->server()->dropAllConnections();
    }

    void loginCourse();
    void pingsAreAnswered();
    void clientFramesAreResentUntilAcknowledged();
    void serverFramesAreAcknowledgedAndRepeatsDropped();
    void brokenStreamFallsBackToPolling_data();
    void brokenStreamFallsBackToPolling();
    void loginErrorStopsWithTheServersText();
    void logoutSendsItsCommandAlone();
    void longCommandsGoInABody();
    void chatWebWithoutTlsGetsNoLogin();
    void chatWebWithoutTlsIsPassedOver();
    void noSecureChatWebAfterASecureSessionTakesTheLockAlong();
    void plainUrlSetAnswerStaysOnTls();
    void secureSessionLastsUntilTheNextAttempt();
    void failedChannelMovesToTheNextChatWebWithoutNewLogin();
    void silentStreamIsGivenUp();
    void eventsKeepTheirOrderWhenAListenerSends();
    void operatorMessagesArriveInTheirOrder_data();
    void operatorMessagesArriveInTheirOrder();
    void messageAfterARefusedRequestWaitsForTheRefusedOne();
    void damagedFrameIsDroppedAndItsIntactCopyTaken();
    void eachReceivedFrameIsLoggedOnce();
    void httpErrorsLogNeitherConnectionIdNorCommands();
    void aReplyPastItsBoundIsGivenUp_data();
    void aReplyPastItsBoundIsGivenUp();
    void anUnclosedChunkGivesTheStreamUp();

private:
    // A network that answers the authentication request with the login
    // command; the stand-in answers the login as told. beforeConnecting
    // sees the new network before it starts.
    void startNetwork(const std::function<void(Network*)>& beforeConnecting = nullptr);
    void logIn(const std::function<void(Network*)>& beforeConnecting = nullptr);
    ChatServerStandIn::ClientFrame clientFrame(const QString& prefix) const
    {
        return m_server->clientFrameStartingWith(prefix);
    }
    bool hasCommandStartingWith(const QString& prefix) const { return clientFrame(prefix).id != 0; }
    // The texts of the message commands the server took, in the order it took them.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames()) {
            // MESSAGE(room, time stamp, text)
            if (frame.networkString.startsWith("MESSAGE "))
                texts.append(ScriptedChatSession::commandParts(frame.networkString).value(3));
        }
        return texts;
    }

    ChatServerStandIn* m_server = nullptr;
    ChatServerStandIn* m_second = nullptr; // a fallback chat web when a test names it
    std::unique_ptr<Network> m_network;
    std::unique_ptr<NetworkEventLog> m_events;
};

void tst_NetworkSession::startNetwork(const std::function<void(Network*)>& beforeConnecting)
{
    using namespace tst_network_session_cpp;
    m_network.reset(Network::create(new TestNetworkNeeds("acme"), nullptr));
    m_events = std::make_unique<NetworkEventLog>(m_network.get());
    Network* network = m_network.get();
    connect(network, &Network::networkEvent, network, [network](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::AuthenticationRequiredEvent))
            network->sendCommandToServer(NetworkCommandFactory::createOperatorLoginCommand("acme", "bob", kPassword, 1));
    });
    if (beforeConnecting)
        beforeConnecting(network);
    network->connectToChatServer();
}

void tst_NetworkSession::logIn(const std::function<void(Network*)>& beforeConnecting)
{
    m_server->setAutoPingIntervalMillis(300);
    m_server->onClientFrame([this](qint64, const QString& networkString) {
        if (networkString.startsWith("OPLOGIN "))
            m_server->sendEvent("StartOperatorConsoleStateLoadingEvent");
    });
    startNetwork(beforeConnecting);
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Stream),
                              kLoadedMachineWaitMs);
}

void tst_NetworkSession::loginCourse()
{
    logIn();
    QCOMPARE(stateNames(m_network->networkDiagnostics()->networkStateHistory()),
             (QStringList{"SteadyOffline", "GettingChatWebConfig", "Connecting", "Authenticating", "LoggedIn"}));
    QCOMPARE(m_events->count("AuthenticationRequiredEvent"), 1);
    // The console's own state change comes before the server event that caused it.
    const int loggedIn = int(m_events->lines.indexOf("NetworkStateChangedNetworkEvent LoggedIn"));
    QVERIFY(loggedIn >= 0);
    QCOMPARE(m_events->lines.at(loggedIn + 1),
             QString("ChatServerNetworkEvent LoggedIn StartOperatorConsoleStateLoadingEvent"));

    // The password went in a form body over TLS, never in a URL.
    const ChatServerStandIn::ClientFrame login = clientFrame("OPLOGIN ");
    QVERIFY(login.decodedOk);
    QVERIFY(login.networkString.contains("bob"));
    QCOMPARE(login.getCount, 0);
    QVERIFY(login.postCount >= 1);
    for (const RecordedRequest& request : m_server->commandRequests())
        QVERIFY2(!request.target.contains("OPLOGIN"), request.target.constData());
    QVERIFY(m_server->plainHttpRequests().isEmpty());

    const RecordedRequest stream = m_server->streamRequests().first();
    QCOMPARE(stream.path(), QByteArray("/jsstream/acme/operator"));
    QCOMPARE(stream.queryItems().size(), 1);
    QCOMPARE(stream.queryItems().first().first, QString("connection-id"));
    QVERIFY(!m_network->connectionId().isEmpty());
    QCOMPARE(m_network->fileTransferRequestTemplate().url().toString(),
             m_server->baseUrl() + "/file-transfer/upload");

    const QString text = m_network->networkDiagnostics()->toText();
    QVERIFY2(QRegularExpression("^LoggedIn, Stream:\\d+, cs1\\[1:0\\]:\\d+, \\d+$").match(text).hasMatch(),
             qPrintable(text));
}

void tst_NetworkSession::pingsAreAnswered()
{
    logIn();
    m_server->setAutoPingIntervalMillis(0);
    const qint64 id = m_server->sendPing();
    QTRY_VERIFY_WITH_TIMEOUT(m_server->pingAcks().contains(id), kLoadedMachineWaitMs);
    const QString ack = "ack(" + QString::number(id) + ")";
    QVERIFY(m_server->commandTexts().contains(ack));
    const RecordedRequest request = m_server->commandRequests().at(m_server->commandTexts().indexOf(ack));
    QCOMPARE(request.method, QByteArray("GET"));
    const auto query = request.queryItems();
    QCOMPARE(query.size(), 3);
    QCOMPARE(query.at(0).first, QString("connection-id"));
    QCOMPARE(query.at(1).first, QString("time"));
    QCOMPARE(query.at(2).first, QString("commands"));
}

void tst_NetworkSession::clientFramesAreResentUntilAcknowledged()
{
    logIn();
    MessageCapture log;
    FakeWallClock clock(QDateTime::currentMSecsSinceEpoch());
    m_server->setAutoAckClientFrames(false);
    m_network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(2));
    QTRY_VERIFY_WITH_TIMEOUT(hasCommandStartingWith("PRESENCE"), kLoadedMachineWaitMs);
    const qint64 id = clientFrame("PRESENCE").id;
    auto sends = [&] { return clientFrame("PRESENCE").receiveCount(); };
    QCOMPARE(sends(), 1);
    for (int expected = 2; expected <= 5; ++expected) {
        clock.advance(10001);
        QTRY_COMPARE_WITH_TIMEOUT(sends(), expected, kLoadedMachineWaitMs);
    }
    // After the fifth send the frame is given up, and its command named.
    clock.advance(10001);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtWarningMsg, "NETWORK_ERROR: Fail to deliver data frame: "),
                             kLoadedMachineWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_events->lines.filter("CommandsNotDelivered"),
                              QStringList{"CommandsNotDeliveredNetworkEvent LoggedIn PRESENCE"}, kLoadedMachineWaitMs);
    clock.advance(10001);
    QTest::qWait(500);
    QCOMPARE(sends(), 5);

    // An acknowledged frame is not sent again.
    m_server->sendAck(id); // too late: nothing to delete, nothing happens
    m_server->setAutoAckClientFrames(true);
    m_network->sendCommandToServer(NetworkCommandFactory::createVisitorMonitoringCommand(true));
    QTRY_VERIFY_WITH_TIMEOUT(hasCommandStartingWith("VISMON"), kLoadedMachineWaitMs);
    // The console has taken the acknowledgement once it drops the frame.
    auto delivered = [&log] {
        for (const MessageCapture::Message& message : log.messages()) {
            if (message.text.startsWith("Delivered:") && message.text.contains("VISMON"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(delivered(), kLoadedMachineWaitMs);
    clock.advance(10001);
    QTest::qWait(500);
    QCOMPARE(clientFrame("VISMON").receiveCount(), 1);
}

void tst_NetworkSession::serverFramesAreAcknowledgedAndRepeatsDropped()
{
    logIn();
    MessageCapture log;
    FakeWallClock clock(QDateTime::currentMSecsSinceEpoch());
    const qint64 id = m_server->sendEvent("OperatorStatusChangedEvent", {"7"});
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1,
                              kLoadedMachineWaitMs);
    // Acknowledgements wait a few seconds to go out together.
    clock.advance(5001);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->frameAcks().count(id), 1, kLoadedMachineWaitMs);

    m_server->resendFrame(id);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtWarningMsg, "Server re-sent: "), kLoadedMachineWaitMs);
    clock.advance(5001);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->frameAcks().count(id), 2, kLoadedMachineWaitMs);
    QCOMPARE(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1);

    // A synchronised frame is acknowledged at the next flush.
    const qint64 synchronised = m_server->sendFrame("OperatorStatusChangedEvent 0 8", true);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->frameAcks().count(synchronised), 1, kLoadedMachineWaitMs);
}

void tst_NetworkSession::brokenStreamFallsBackToPolling_data()
{
    QTest::addColumn<bool>("endCleanly");
    QTest::newRow("connection reset") << false;
    QTest::newRow("server ends the body") << true;
}

void tst_NetworkSession::brokenStreamFallsBackToPolling()
{
    QFETCH(bool, endCleanly);
    // Polls must not be taken for silence on a slow machine.
    networkIntervals().channelFailureMillis = 60000;
    logIn();
    m_server->setAutoPingIntervalMillis(0);
    const int streams = m_server->streamRequestCount();
    if (endCleanly)
        m_server->endStreamsCleanly();
    else
        m_server->dropStreams();
    // Straight to polling, long before the ping watchdog (75 s without a
    // ping) would notice.
    QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Poll),
                              kLoadedMachineWaitMs);

    // Server events arrive through the polls; the login stays.
    m_server->sendEvent("OperatorStatusChangedEvent", {"9"});
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1,
                              kLoadedMachineWaitMs);
    QVERIFY(m_server->pollRequestCount() >= 1);
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::LoggedIn));

    // A command reply of width 2 asks for a new stream. (The stand-in opens
    // it without asking for the session again: that question would start a
    // new authentication whenever the stream's first calls are read.)
    m_server->setAutoPingIntervalMillis(300);
    m_server->setSessionRequired(ChatServerStandIn::SessionRequired::None);
    m_server->setNextCommandReplyWidth(2);
    m_network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->streamRequestCount(), streams + 1, kLoadedMachineWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Stream),
                              kLoadedMachineWaitMs);
    // The new stream asks for the session again; on a busy machine its first
    // ping can come before the login's answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
}

void tst_NetworkSession::loginErrorStopsWithTheServersText()
{
    m_server->onClientFrame([this](qint64, const QString& networkString) {
        if (networkString.startsWith("OPLOGIN "))
            m_server->sendEvent("OperatorLoginError", {"Wrong password"});
    });
    startNetwork();
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("OperatorLoginErrorNetworkEvent"), 1, kLoadedMachineWaitMs);
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::SteadyOffline));
    const int error = int(m_events->lines.indexOf("OperatorLoginErrorNetworkEvent SteadyOffline Wrong password"));
    QVERIFY2(error >= 0, qPrintable(m_events->lines.join('\n')));
    QCOMPARE(m_events->lines.at(error + 1), QString("ChatServerNetworkEvent SteadyOffline OperatorLoginError"));
    QVERIFY(m_network->connectionId().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreamCount(), 0, kLoadedMachineWaitMs);
    QVERIFY(!hasCommandStartingWith("OPLOGOUT"));
}

void tst_NetworkSession::logoutSendsItsCommandAlone()
{
    logIn();
    m_server->setAutoPingIntervalMillis(0);
    m_network->logout();
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::SteadyOffline));
    QVERIFY(m_network->connectionId().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(hasCommandStartingWith("OPLOGOUT"), kLoadedMachineWaitMs);
    const QStringList texts = m_server->commandTexts();
    const QString logoutText = texts.filter("OPLOGOUT").first();
    QCOMPARE(logoutText.count('\n'), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->openStreamCount(), 0, kLoadedMachineWaitMs);
}

void tst_NetworkSession::longCommandsGoInABody()
{
    logIn();
    const int before = int(m_server->commandRequests().size());
    // One after the other: commands given within one flush interval, as a
    // loaded machine may take these two, go in one request.
    m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(12, 1000, QString(3000, 'a')));
    QTRY_COMPARE_WITH_TIMEOUT(messageTexts().size(), 1, kLoadedMachineWaitMs);
    m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(12, 1001, "short"));
    QTRY_COMPARE_WITH_TIMEOUT(messageTexts().size(), 2, kLoadedMachineWaitMs);
    bool sawPost = false;
    bool sawGet = false;
    const QList<RecordedRequest> requests = m_server->commandRequests().mid(before);
    for (const RecordedRequest& request : requests) {
        if (request.method == "POST") {
            sawPost = true;
            QCOMPARE(request.path(), QByteArray("/command/acme/operator"));
            QVERIFY(!request.target.contains('?'));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
            const auto form = request.formItems();
            QCOMPARE(form.size(), 3);
            QCOMPARE(form.at(0).first, QString("connection-id"));
            QCOMPARE(form.at(2).first, QString("commands"));
        } else if (request.target.contains("short")) {
            sawGet = true;
        }
    }
    QVERIFY(sawPost);
    QVERIFY(sawGet);
}

void tst_NetworkSession::chatWebWithoutTlsGetsNoLogin()
{
    MessageCapture log;
    // A chat web without https entries at all is dropped by the dispatch
    // answer's reader; one whose secure entries name no address is left out
    // of the choice, and with no other the network says why.
    QString xml = QString::fromUtf8(m_server->dispatchXml());
    xml.replace(QRegularExpression("(<https-(cmd|js) address=)\"[^\"]*\""), "\\1\"\"");
    QVERIFY(xml.contains("<https-cmd address=\"\""));
    m_server->setDispatchXml(xml.toUtf8());
    startNetwork();
    QTRY_VERIFY2_WITH_TIMEOUT(m_events->count("NoSecureChatServerNetworkEvent") == 1,
                              qPrintable(log.texts().join('\n')), kLoadedMachineWaitMs);
    QCOMPARE(m_events->lines.filter("NoSecureChatServerNetworkEvent"),
             QStringList{"NoSecureChatServerNetworkEvent SteadyOffline acme"});
    QCOMPARE(m_events->count("ServerUnavailableErrorNetworkEvent"), 0);
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::SteadyOffline));
    QVERIFY(log.contains(QtCriticalMsg, "No chat server with secure addresses"));
    QTest::qWait(300);
    QCOMPARE(m_events->count("NoSecureChatServerNetworkEvent"), 1);
    QCOMPARE(m_server->streamRequestCount(), 0);
    QVERIFY(m_server->commandRequests().isEmpty());
    QVERIFY(m_server->plainHttpRequests().isEmpty());
}

void tst_NetworkSession::chatWebWithoutTlsIsPassedOver()
{
    // The first chat web, of the lower metric, names no secure addresses;
    // the second one does and gets the login.
    m_server->addFallbackChatWeb(m_second);
    m_second->setAutoPingIntervalMillis(300);
    m_second->onClientFrame([this](qint64, const QString& networkString) {
        if (networkString.startsWith("OPLOGIN "))
            m_second->sendEvent("StartOperatorConsoleStateLoadingEvent");
    });
    QString xml = QString::fromUtf8(m_server->dispatchXml());
    const qsizetype second = xml.indexOf("<chat-web id=\"cs2\"");
    QVERIFY(second > 0);
    xml = xml.left(second).replace(QRegularExpression("(<https-(cmd|js) address=)\"[^\"]*\""), "\\1\"\"")
        + xml.mid(second);
    m_server->setDispatchXml(xml.toUtf8());
    startNetwork();
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
    QCOMPARE(m_network->networkDiagnostics()->selectedChatWebId(), QString("cs2"));
    QCOMPARE(m_network->networkDiagnostics()->goodChatWebIds(), QStringList{"cs2"});
    QVERIFY(m_network->isSslSecured());
    QCOMPARE(m_server->streamRequestCount(), 0);
    QVERIFY(m_second->clientFrameStartingWith("OPLOGIN").id != 0);
    QCOMPARE(m_events->count("NoSecureChatServerNetworkEvent"), 0);
}

void tst_NetworkSession::noSecureChatWebAfterASecureSessionTakesTheLockAlong()
{
    // Every state change as its listeners see it, "secured" while the flag is set.
    QStringList states;
    logIn([&states](Network* network) {
        connect(network, &Network::networkEvent, network, [network, &states](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
                states << network->networkState().name() + (network->isSslSecured() ? " secured" : "");
        });
    });
    QCOMPARE(states.last(), QString("LoggedIn secured"));
    states.clear();
    // A later dispatch answer (every few minutes) names no secure chat web.
    auto* profileNeeds = m_network->findChild<NetworkProfileNeedsImpl*>();
    QVERIFY(profileNeeds);
    profileNeeds->onNoSecureChatWeb();
    QCOMPARE(states, QStringList{"SteadyOffline"});
    QVERIFY(!m_network->isSslSecured());
    QCOMPARE(m_events->count("NoSecureChatServerNetworkEvent"), 1);
}

void tst_NetworkSession::plainUrlSetAnswerStaysOnTls()
{
    MessageCapture log;
    m_server->setSessionRequired(ChatServerStandIn::SessionRequired::False);
    logIn();
    QVERIFY(m_network->useHttpsUrls());
    QVERIFY(m_network->isSslSecured());
    QVERIFY(log.contains(QtWarningMsg, "plain URL set"));
    QCOMPARE(m_server->streamRequestCount(), 1);
    QVERIFY(m_server->plainHttpRequests().isEmpty());
}

void tst_NetworkSession::secureSessionLastsUntilTheNextAttempt()
{
    // Every state change as its listeners see it: the state's name, and
    // "secured" while the flag is set.
    QStringList states;
    bool securedBeforeConnecting = true;
    logIn([&](Network* network) {
        securedBeforeConnecting = network->isSslSecured();
        connect(network, &Network::networkEvent, this, [network, &states](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
                states << network->networkState().name() + (network->isSslSecured() ? " secured" : "");
        });
    });
    QVERIFY(!securedBeforeConnecting);
    const QStringList secureLogin{"GettingChatWebConfig", "Connecting", "Authenticating secured", "LoggedIn secured"};
    QCOMPARE(states, secureLogin);

    // Going offline keeps it.
    m_network->logout();
    QCOMPARE(states.mid(secureLogin.size()), QStringList{"SteadyOffline secured"});
    QVERIFY(m_network->isSslSecured());

    // The next attempt clears it once its first state has been announced,
    // and its own session sets it again.
    states.clear();
    m_network->connectToChatServer();
    QCOMPARE(states, QStringList{"GettingChatWebConfig secured"});
    QVERIFY(!m_network->isSslSecured());
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
    QCOMPARE(states.mid(1), secureLogin.mid(1));
}

void tst_NetworkSession::failedChannelMovesToTheNextChatWebWithoutNewLogin()
{
    m_server->addFallbackChatWeb(m_second);
    m_second->setSessionRequired(ChatServerStandIn::SessionRequired::None);
    logIn();
    const QString connectionId = m_network->connectionId();
    NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
    QCOMPARE(diagnostics->selectedChatWebId(), QString("cs1"));

    diagnostics->setHttpChannelState(HttpChannelState::Fail);
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::Reconnecting));
    QCOMPARE(diagnostics->selectedChatWebId(), QString("cs2"));
    QCOMPARE(diagnostics->badChatWebIds(), QStringList{"cs1"});
    QTRY_COMPARE_WITH_TIMEOUT(m_second->streamRequestCount(), 1, kLoadedMachineWaitMs);

    // The first calls from the new chat web restore the login as it was.
    m_second->sendEvent("OperatorStatusChangedEvent", {"3"});
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1,
                              kLoadedMachineWaitMs);
    QCOMPARE(m_network->connectionId(), connectionId);
    QCOMPARE(m_events->count("AuthenticationRequiredEvent"), 1);
    QVERIFY(m_second->clientFrameStartingWith("OPLOGIN").id == 0);
    m_network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(1));
    QTRY_VERIFY_WITH_TIMEOUT(m_second->clientFrameStartingWith("PRESENCE").id != 0, kLoadedMachineWaitMs);
    QCOMPARE(m_second->streamRequests().first().queryItems().first().second, connectionId);
}

void tst_NetworkSession::silentStreamIsGivenUp()
{
    logIn();
    // Only the next stream has to ping early; the login's own stream keeps the
    // default, so a busy machine's late first ping does not end it.
    networkIntervals().jsStreamFirstPingMillis = 300;
    m_server->setAutoPingIntervalMillis(0);
    m_server->setStreamAnswer(ChatServerStandIn::StreamAnswer::Silent);
    m_server->setNextCommandReplyWidth(2);
    m_network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Poll),
                              kLoadedMachineWaitMs);
    // A new stream was started and given up. (On a loaded machine its 300 ms
    // can run out before its request reaches the stand-in.)
    const QList<HttpChannelState> channel = m_network->networkDiagnostics()->httpChannelStateHistory();
    QCOMPARE(channel.mid(channel.size() - 3),
             (QList<HttpChannelState>{HttpChannelState(HttpChannelState::Stream),
                                      HttpChannelState(HttpChannelState::StreamStart),
                                      HttpChannelState(HttpChannelState::Poll)}));
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::LoggedIn));
}

void tst_NetworkSession::eventsKeepTheirOrderWhenAListenerSends()
{
    // The login's answer and the next event come in one chunk, and the
    // listener of the login's state change sends a command at once.
    m_server->setAutoPingIntervalMillis(300);
    m_server->onClientFrame([this](qint64, const QString& networkString) {
        if (networkString.startsWith("OPLOGIN "))
            m_server->sendScriptCalls(
                {ChatServerWire::frameCall(
                     ChatServerWire::dataFrameUnitText(5000000000001, "StartOperatorConsoleStateLoadingEvent 0")),
                 ChatServerWire::frameCall(
                     ChatServerWire::dataFrameUnitText(5000000000002, "OperatorStatusChangedEvent 0 4"))});
    });
    startNetwork();
    Network* network = m_network.get();
    connect(network, &Network::networkEvent, network, [network](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent)
            && network->networkState() == NetworkState(NetworkState::LoggedIn))
            network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(1));
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1,
                              kLoadedMachineWaitMs);
    const QStringList serverEvents = m_events->lines.filter("ChatServerNetworkEvent");
    QCOMPARE(serverEvents, (QStringList{"ChatServerNetworkEvent LoggedIn StartOperatorConsoleStateLoadingEvent", "ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"}));
    QTRY_VERIFY_WITH_TIMEOUT(hasCommandStartingWith("PRESENCE"), kLoadedMachineWaitMs);
}

// The frames do not let the server restore the order: their ids grow with
// every frame of the process (other connections' and logouts' too) and frames
// given up leave gaps, so a server cannot tell a gap that is still coming
// from one that never will. The console keeps the order itself.
void tst_NetworkSession::operatorMessagesArriveInTheirOrder_data()
{
    QTest::addColumn<int>("replyDelayMillis");
    QTest::newRow("fast server") << 0;
    QTest::newRow("slow server") << 40;
}

void tst_NetworkSession::operatorMessagesArriveInTheirOrder()
{
    QFETCH(int, replyDelayMillis);
    logIn();
    m_server->setCommandReplyDelayMillis(replyDelayMillis);
    constexpr int count = 300;
    QStringList sent;
    QTimer writer;
    writer.setInterval(1);
    connect(&writer, &QTimer::timeout, this, [&] {
        const QString text = QStringLiteral("answer %1").arg(sent.size() + 1);
        QVERIFY(m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(6, 1700000000000, text)));
        sent.append(text);
        if (sent.size() == count)
            writer.stop();
    });
    writer.start();
    QTRY_COMPARE_WITH_TIMEOUT(messageTexts().size(), count, 60000);
    QCOMPARE(messageTexts(), sent);
    for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames())
        QCOMPARE(frame.receiveCount(), 1);
}

// A request that fails (here refused before the server read it) leaves its
// frames to be sent again 10 s later; a message written meanwhile must not
// overtake them.
void tst_NetworkSession::messageAfterARefusedRequestWaitsForTheRefusedOne()
{
    logIn();
    MessageCapture log;
    FakeWallClock clock(QDateTime::currentMSecsSinceEpoch());
    m_server->setCommandReply(ChatServerStandIn::CommandReply::Refuse);
    QVERIFY(m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(6, 1, "first")));
    // The console has the refusal.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtCriticalMsg, "NETWORK_ERROR: "), kLoadedMachineWaitMs);
    m_server->setCommandReply(ChatServerStandIn::CommandReply::Gif);
    QVERIFY(m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(6, 2, "second")));
    clock.advance(10001);
    QTRY_COMPARE_WITH_TIMEOUT(messageTexts().size(), 2, kLoadedMachineWaitMs);
    QCOMPARE(messageTexts(), (QStringList{"first", "second"}));
}

// A copy of a frame damaged on its way (cut inside, its checksum no longer
// matching) is neither taken, nor acknowledged, nor counted as received: the
// intact frame that follows is taken, once and whole.
void tst_NetworkSession::damagedFrameIsDroppedAndItsIntactCopyTaken()
{
    logIn();
    MessageCapture log;
    FakeWallClock clock(QDateTime::currentMSecsSinceEpoch());
    QStringList argsStrings;
    connect(m_network.get(), &Network::networkEvent, this, [&argsStrings](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(ChatServerNetworkEvent::eventType))
            argsStrings.append(networkEventCast<ChatServerNetworkEvent>(event).argsString());
    });
    const QString networkString = ChatServerWire::eventString("OperatorStatusChangedEvent", 0, {"7", "whole text"});
    const qint64 id = m_server->sendFrameAfterDamagedCopy(networkString, networkString.size() - 6);
    QTRY_COMPARE_WITH_TIMEOUT(argsStrings.size(), 1, kLoadedMachineWaitMs);
    QCOMPARE("OperatorStatusChangedEvent 0 " + argsStrings.first(), networkString);
    QVERIFY(log.contains(QtCriticalMsg, "Wrong checksum of a network unit"));
    QVERIFY(!log.contains(QtWarningMsg, "Server re-sent: "));
    clock.advance(5001);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->frameAcks().count(id), 1, kLoadedMachineWaitMs);
    QTest::qWait(300); // no second event and no second acknowledgement follow
    QCOMPARE(argsStrings.size(), 1);
    QCOMPARE(m_server->frameAcks().count(id), 1);
}

// A received frame appears in the log once, at debug level, as its dump.
void tst_NetworkSession::eachReceivedFrameIsLoggedOnce()
{
    logIn();
    MessageCapture log;
    const QString marker = QStringLiteral("visitorwrote1234");
    m_server->sendEvent("OperatorStatusChangedEvent", {"7", marker});
    QTRY_COMPARE_WITH_TIMEOUT(m_events->count("ChatServerNetworkEvent LoggedIn OperatorStatusChangedEvent"), 1,
                              kLoadedMachineWaitMs);
    QList<MessageCapture::Message> mentions;
    for (const MessageCapture::Message& message : log.messages()) {
        if (message.text.contains(marker))
            mentions.append(message);
    }
    QCOMPARE(mentions.size(), 1);
    QCOMPARE(mentions.first().type, QtDebugMsg);
    QVERIFY(mentions.first().text.startsWith("DataFrame[m_dataFrameId="));
}

// The chat server answers with HTTP errors: what the log and the kept error
// list say about them names neither the connection id nor a command's text,
// although both travel in the requests' URLs.
void tst_NetworkSession::httpErrorsLogNeitherConnectionIdNorCommands()
{
    logIn();
    m_server->setAutoPingIntervalMillis(0);
    const QString connectionId = m_network->connectionId();
    QVERIFY(!connectionId.isEmpty());
    MessageCapture log;
    m_server->setCommandReply(ChatServerStandIn::CommandReply::ServerError, 503);
    m_server->setStreamAnswer(ChatServerStandIn::StreamAnswer::Refuse, 503);
    const QString text = QStringLiteral("secretchattext");
    m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(12, 1000, text));
    m_network->networkDiagnostics()->setHttpChannelState(HttpChannelState::StreamStart);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtCriticalMsg, "/command/acme/operator"), kLoadedMachineWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QtCriticalMsg, "/jsstream/acme/operator"), kLoadedMachineWaitMs);

    QStringList reported;
    for (const MessageCapture::Message& message : log.messages()) {
        if (message.type != QtDebugMsg)
            reported.append(message.text);
    }
    for (const NetworkAccessError& error : m_network->networkAccessManager()->errors())
        reported.append(error.text);
    for (const QString& line : std::as_const(reported)) {
        QVERIFY2(!line.contains(connectionId), qPrintable(line));
        QVERIFY2(!line.contains(text), qPrintable(line));
    }
    QVERIFY(!reported.filter("server replied: 503").isEmpty());
    for (const MessageCapture::Message& message : log.messages())
        QVERIFY2(!message.text.contains(connectionId), qPrintable(message.text));
}

// Each short request of the session holds its answer to what that answer
// carries: the body is checked as it arrives, and one past its bound is
// given up as an error, logged once.
void tst_NetworkSession::aReplyPastItsBoundIsGivenUp_data()
{
    using Route = ChatServerStandIn::Route;
    QTest::addColumn<int>("route");
    QTest::addColumn<qint64>("bodyBytes");
    QTest::addColumn<bool>("accepted");
    const auto rows = [](const char* kind, Route route, qint64 maxBytes) {
        QTest::addRow("%s just within", kind) << int(route) << maxBytes << true;
        QTest::addRow("%s one byte past", kind) << int(route) << maxBytes + 1 << false;
    };
    rows("poll", Route::Poll, HttpPoller::maxReplyBytes);
    rows("command", Route::Command, HttpCommandSender::maxReplyBytes);
    rows("dispatch", Route::Dispatch, NetworkProfileRequests::maxDispatchReplyBytes());
    rows("chat-web check", Route::Check, NetworkProfileRequests::maxChatWebCheckReplyBytes());
}

void tst_NetworkSession::aReplyPastItsBoundIsGivenUp()
{
    using Route = ChatServerStandIn::Route;
    QFETCH(int, route);
    QFETCH(qint64, bodyBytes);
    QFETCH(bool, accepted);
    logIn();
    auto* network = static_cast<NetworkImpl*>(m_network.get());
    NetworkProfileNeedsImpl needs(network);
    m_server->setPaddedAnswer(Route(route), bodyBytes);
    MessageCapture log;

    // Each request is sent as it is made; its answer comes on a later turn.
    NetworkReplyHandler* handler = nullptr;
    switch (Route(route)) {
    case Route::Poll: {
        auto* poller = new HttpPoller(network, nullptr);
        poller->sendHttpRequestAndDeleteLater();
        handler = poller;
        break;
    }
    case Route::Command: {
        auto* sender = new HttpCommandSender("ack(987654)", network, nullptr);
        sender->sendHttpRequestAndDeleteLater();
        handler = sender;
        break;
    }
    case Route::Dispatch:
        handler = NetworkProfileRequests::sendDispatchRequest(m_server->authority(), &needs);
        break;
    default:
        handler =
            NetworkProfileRequests::sendChatWebCheck(network->networkProfile()->selectedChatWebConfig(), &needs);
        break;
    }
    QPointer<NetworkReplyHandler> alive(handler);
    QSignalSpy finished(handler, &NetworkReplyHandler::finished);
    // The request's own id marks its log lines: the session's
    // acknowledgements are commands too.
    const QList<QNetworkReply*> replies = network->networkAccessManager()->networkReplies();
    QVERIFY(!replies.isEmpty());
    const QString mark = "[id=" + QString::number(LoggedNetworkAccessManager::networkRequestId(replies.last()->request())) + ",";
    QVERIFY(finished.wait(kLoadedMachineWaitMs));
    QCOMPARE(finished.size(), 1);
    const QByteArray body = finished.first().at(0).toByteArray();
    const auto error = finished.first().at(1).value<QNetworkReply::NetworkError>();
    QTRY_VERIFY(alive.isNull());
    const QStringList givenUp = log.texts().filter("Reply too large").filter(mark);
    if (accepted) {
        QCOMPARE(error, QNetworkReply::NoError);
        QCOMPARE(body.size(), bodyBytes);
        QVERIFY(givenUp.isEmpty());
    } else {
        QCOMPARE(error, NetworkReplySizeLimit::TooLargeError);
        QVERIFY(body.isNull());
        QCOMPARE(givenUp.size(), 1);
    }
}

// The event stream has no end, but a chunk of it does: one that grows past
// what the stream keeps gives the stream up, logged once, long before the
// server stops sending, and the channel polls instead.
void tst_NetworkSession::anUnclosedChunkGivesTheStreamUp()
{
    logIn();
    // A ping's chunk would close the open one.
    m_server->setAutoPingIntervalMillis(0);
    MessageCapture log;
    const qint64 bodyBytes = qint64(256) * 1024 * 1024;
    QPointer<StandInExchange> stream = m_server->sendUnclosedChunk(bodyBytes);
    QVERIFY(stream);
    QTRY_COMPARE_WITH_TIMEOUT(log.texts().filter("unterminated script chunk").size(), 1, kLoadedMachineWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->pollRequestCount() > 0, kLoadedMachineWaitMs);
    QTRY_VERIFY(!stream || !stream->isConnected());
    if (stream)
        QVERIFY2(stream->streamedBodyBytes() < bodyBytes / 2, qPrintable(QString::number(stream->streamedBodyBytes())));
    QCOMPARE(log.texts().filter("unterminated script chunk").size(), 1);
}

OC_TEST_GUILESS_MAIN(tst_NetworkSession)
#include "tst_NetworkSession.moc"
