#include "LoadedMachineWait.h"
#include "MessageCapture.h"
#include "NetworkEventLog.h"
#include "TestNetworkNeeds.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_core/impl/HttpChannel.h"
#include "network_core/impl/HttpChannelStateMachine.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/DataFrame.h"
#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/JsStream.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"
#include "network_events/NetworkCommandFactory.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ChatServerWire.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace network_core_impl;

namespace tst_late_answers_cpp {

// What answers late: a command request, a poll, or the event stream.
enum LateAnswer
{
    CommandReplyAskingForANewStream,
    PollAnswerWithAFrame,
    StreamCallWithAFrame,
};

// Where the channel went meanwhile.
enum ChannelMove
{
    Disconnected,
    FetchingChatWebs,
    MovedToTheNextChatWeb,
};

// How a command request comes to be made by a channel that does not run.
enum StoppedChannel
{
    StoppedWhileLoggedIn,
    StoppedThenOffline,
    Failed,
};

QStringList channelStateNames(const QList<HttpChannelState>& states)
{
    QStringList names;
    for (const HttpChannelState& state : states)
        names.append(state.name());
    return names;
}

// A command request of its own, outside the delivery pool (as the logout
// goes): the channel does not give it up when the connection resets.
void sendCommandRequestOfItsOwn(HttpChannel* channel)
{
    channel->sendUnit(DataFrame(NetworkCommandFactory::createPresenceCommand(1).toNetworkString()).toUnitString());
}

QStringList criticalLines(const MessageCapture& capture)
{
    QStringList lines;
    for (const MessageCapture::Message& message : capture.recent()) {
        if (message.type == QtCriticalMsg)
            lines.append(message.text);
    }
    return lines;
}

} // namespace tst_late_answers_cpp

// Answers that come after the channel stopped or failed belong to the
// connection that ended: they neither move the channel nor the network, and
// a login carried over to the next chat server is restored by that server's
// own first calls. Against chat-server stand-ins on 127.0.0.1 that hold
// their replies.
class tst_LateAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_first = new ChatServerStandIn(this);
        QVERIFY(m_first->isListening());
        m_first->pointDispatchHere();
        m_next = new ChatServerStandIn(this);
        QVERIFY(m_next->isListening());
    }

    void init()
    {
        m_first->reset();
        m_next->reset();
        m_next->setChatWebId("cs2");
        networkIntervals() = NetworkIntervals();
        // Polls come often; the channel fails when the test says so, not
        // because held polls went unanswered on a slow machine.
        networkIntervals().pollMillis = 200;
        networkIntervals().channelFailureMillis = 120000;
    }

    void cleanup()
    {
        m_network.reset();
        m_first->dropStreams();
        m_first->server()->dropAllConnections();
        m_next->server()->dropAllConnections();
    }

    void lateAnswersLeaveTheChannelAlone_data()
    {
        using namespace tst_late_answers_cpp;
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("move");
        QTest::newRow("command reply after disconnecting") << int(CommandReplyAskingForANewStream) << int(Disconnected);
        QTest::newRow("command reply while fetching chat webs")
            << int(CommandReplyAskingForANewStream) << int(FetchingChatWebs);
        QTest::newRow("command reply after moving to the next chat web")
            << int(CommandReplyAskingForANewStream) << int(MovedToTheNextChatWeb);
        QTest::newRow("poll answer after moving to the next chat web")
            << int(PollAnswerWithAFrame) << int(MovedToTheNextChatWeb);
        QTest::newRow("stream call after moving to the next chat web")
            << int(StreamCallWithAFrame) << int(MovedToTheNextChatWeb);
    }

    void lateAnswersLeaveTheChannelAlone()
    {
        using namespace tst_late_answers_cpp;
        QFETCH(int, late);
        QFETCH(int, move);
        logIn();
        if (QTest::currentTestFailed())
            return;
        HttpChannel* channel = static_cast<NetworkImpl*>(m_network.get())->httpChannel();
        NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();

        // The answer that will come late is on its way.
        QPointer<JsStream> stream;
        switch (late) {
        case CommandReplyAskingForANewStream:
            m_first->holdReplies(ChatServerStandIn::Route::Command);
            sendCommandRequestOfItsOwn(channel);
            QTRY_COMPARE_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Command), 1,
                                      kLoadedMachineWaitMs);
            break;
        case PollAnswerWithAFrame:
            m_first->setAutoPingIntervalMillis(0);
            m_first->holdReplies(ChatServerStandIn::Route::Poll);
            m_first->dropStreams();
            QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Poll),
                                      kLoadedMachineWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Poll) >= 1,
                                     kLoadedMachineWaitMs);
            break;
        case StreamCallWithAFrame:
            stream = channel->findChildren<JsStream*>(Qt::FindDirectChildrenOnly).last();
            break;
        }
        QList<QPointer<QObject>> inFlight;
        for (QObject* child : channel->children()) {
            if (qobject_cast<HttpPoller*>(child) || qobject_cast<HttpCommandSender*>(child))
                inFlight.append(child);
        }

        // The channel moves on.
        switch (move) {
        case Disconnected:
            m_network->disconnectFromChatServer();
            break;
        case FetchingChatWebs:
            m_first->holdReplies(ChatServerStandIn::Route::Dispatch);
            m_network->reconnectToChatServer();
            QCOMPARE(m_network->networkState(), NetworkState(NetworkState::GettingChatWebConfig));
            break;
        case MovedToTheNextChatWeb:
            diagnostics->setHttpChannelState(HttpChannelState::Fail);
            QCOMPARE(m_network->networkState(), NetworkState(NetworkState::Reconnecting));
            QCOMPARE(diagnostics->selectedChatWebId(), QString("cs2"));
            break;
        }
        MessageCapture capture;
        const QStringList networkStates = stateNames(diagnostics->networkStateHistory());
        if (late == StreamCallWithAFrame) {
            // Read before the dropped stream goes, on the next turn of the
            // event loop.
            QVERIFY(stream);
            const QString frame = ChatServerWire::dataFrameUnitText(
                900000001, ChatServerWire::eventString("OperatorStatusChangedEvent", 0, {"3"}));
            stream->takeBody(ChatServerWire::scriptChunk(ChatServerWire::frameCall(frame)).toUtf8());
        }
        if (move == FetchingChatWebs)
            QTRY_VERIFY_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Dispatch) >= 1,
                                     kLoadedMachineWaitMs);
        if (move == MovedToTheNextChatWeb) {
            // Streaming from the next chat web, which has not said a word yet.
            QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Stream),
                                      kLoadedMachineWaitMs);
        }
        const QStringList channelStates = channelStateNames(diagnostics->httpChannelStateHistory());
        const int nextStreams = m_next->streamRequestCount();

        // The late answer comes.
        if (late == CommandReplyAskingForANewStream) {
            m_first->setNextCommandReplyWidth(2);
            m_first->releaseHeldReplies(ChatServerStandIn::Route::Command);
        } else if (late == PollAnswerWithAFrame) {
            m_first->sendEvent("OperatorStatusChangedEvent", {"3"});
            m_first->releaseHeldReplies(ChatServerStandIn::Route::Poll);
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(inFlight.begin(), inFlight.end(), [](const QPointer<QObject>& request) { return request.isNull(); }),
                                 kLoadedMachineWaitMs);

        QCOMPARE(stateNames(diagnostics->networkStateHistory()), networkStates);
        QCOMPARE(channelStateNames(diagnostics->httpChannelStateHistory()), channelStates);
        QCOMPARE(m_next->streamRequestCount(), nextStreams);
        QCOMPARE(criticalLines(capture), QStringList());

        if (move == MovedToTheNextChatWeb) {
            // The login carried over is restored by the next chat web's own word.
            QCOMPARE(m_network->networkState(), NetworkState(NetworkState::Reconnecting));
            m_next->sendEvent("OperatorStatusChangedEvent", {"5"});
            QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn),
                                      kLoadedMachineWaitMs);
        }
    }

    // A request made while the channel is stopped or failed is never cut
    // off; its reply asking for a new stream must not start the channel.
    void replyOfARequestMadeWhileNotRunningLeavesTheChannelAlone_data()
    {
        using namespace tst_late_answers_cpp;
        QTest::addColumn<int>("stopped");
        QTest::newRow("made while stopped, still logged in") << int(StoppedWhileLoggedIn);
        QTest::newRow("made while stopped, offline when the reply comes") << int(StoppedThenOffline);
        QTest::newRow("made while failed") << int(Failed);
    }

    void replyOfARequestMadeWhileNotRunningLeavesTheChannelAlone()
    {
        using namespace tst_late_answers_cpp;
        QFETCH(int, stopped);
        logIn();
        if (QTest::currentTestFailed())
            return;
        HttpChannel* channel = static_cast<NetworkImpl*>(m_network.get())->httpChannel();
        NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
        if (stopped == Failed) {
            // The network core would move a failed channel on at once; here
            // it stays failed while the request is made.
            QObject::disconnect(channel->stateMachine(), &HttpChannelStateMachine::stateTransited, m_network.get(),
                                nullptr);
            diagnostics->setHttpChannelState(HttpChannelState::Fail);
        } else {
            diagnostics->setHttpChannelState(HttpChannelState::Idle);
        }
        m_first->holdReplies(ChatServerStandIn::Route::Command);
        sendCommandRequestOfItsOwn(channel);
        QTRY_COMPARE_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Command), 1,
                                  kLoadedMachineWaitMs);
        QList<QPointer<HttpCommandSender>> senders;
        for (HttpCommandSender* sender : channel->findChildren<HttpCommandSender*>(Qt::FindDirectChildrenOnly))
            senders.append(sender);
        QVERIFY(!senders.isEmpty());
        if (stopped == StoppedThenOffline)
            m_network->disconnectFromChatServer();

        MessageCapture capture;
        const QStringList channelStates = channelStateNames(diagnostics->httpChannelStateHistory());
        const QStringList networkStates = stateNames(diagnostics->networkStateHistory());
        m_first->setNextCommandReplyWidth(2);
        m_first->releaseHeldReplies(ChatServerStandIn::Route::Command);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(senders.begin(), senders.end(),
                                             [](const QPointer<HttpCommandSender>& sender) { return sender.isNull(); }),
                                 kLoadedMachineWaitMs);

        QCOMPARE(channelStateNames(diagnostics->httpChannelStateHistory()), channelStates);
        QCOMPARE(stateNames(diagnostics->networkStateHistory()), networkStates);
        QCOMPARE(criticalLines(capture), QStringList());
    }

    // The frames of a request still on its way when the connection resets
    // are named undelivered and go back to the operator: the request is
    // given up with its connection, so that it cannot deliver them later.
    void pendingFramesRequestIsGivenUpWhenItsFramesAreNamed()
    {
        logIn();
        if (QTest::currentTestFailed())
            return;
        HttpChannel* channel = static_cast<NetworkImpl*>(m_network.get())->httpChannel();
        QStringList named;
        connect(m_network.get(), &Network::networkEvent, this, [&named](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(NetworkEventType::CommandsNotDeliveredNetworkEvent))
                for (const NetworkCommand& command : networkEventCast<CommandsNotDeliveredNetworkEvent>(event).commands())
                    named.append(command.name());
        });
        m_first->setAutoAckClientFrames(false);
        m_first->holdReplies(ChatServerStandIn::Route::Command);
        QVERIFY(m_network->sendCommandToServer(NetworkCommandFactory::createMessageCommand(7, 1000, "answer")));
        QTRY_COMPARE_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Command), 1,
                                  kLoadedMachineWaitMs);
        const QPointer<HttpCommandSender> request =
            channel->findChildren<HttpCommandSender*>(Qt::FindDirectChildrenOnly).last();

        m_first->holdReplies(ChatServerStandIn::Route::Dispatch);
        m_network->reconnectToChatServer();
        QCOMPARE(named, QStringList{"MESSAGE"});
        QVERIFY(!channel->isDataFramesRequestPending());
        // At once, well before the request's own time-out would end it.
        QTRY_VERIFY_WITH_TIMEOUT(request.isNull(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_first->heldReplyCount(ChatServerStandIn::Route::Command), 0, 5000);
    }

private:
    // Logged in at the first chat web, which names the next one as its
    // fallback. The next one takes the connection on without a new login
    // and pings, but says nothing else (it answers no poll) until told.
    void logIn()
    {
        m_first->addFallbackChatWeb(m_next);
        m_next->setSessionRequired(ChatServerStandIn::SessionRequired::None);
        m_next->setAutoPingIntervalMillis(300);
        m_next->holdReplies(ChatServerStandIn::Route::Poll);
        m_first->setAutoPingIntervalMillis(300);
        m_first->onClientFrame([this](qint64, const QString& networkString) {
            if (networkString.startsWith("OPLOGIN "))
                m_first->sendEvent("StartOperatorConsoleStateLoadingEvent");
        });
        m_network.reset(Network::create(new TestNetworkNeeds("acme"), nullptr));
        Network* network = m_network.get();
        connect(network, &Network::networkEvent, network, [network](const NetworkEvent& event) {
            if (event.type() == NetworkEventType(NetworkEventType::AuthenticationRequiredEvent))
                network->sendCommandToServer(
                    NetworkCommandFactory::createOperatorLoginCommand("acme", "bob", "s3cret pass", 1));
        });
        network->connectToChatServer();
        QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kLoadedMachineWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Stream),
                                  kLoadedMachineWaitMs);
    }

    ChatServerStandIn* m_first = nullptr;
    ChatServerStandIn* m_next = nullptr;
    std::unique_ptr<Network> m_network;
};

OC_TEST_MAIN(tst_LateAnswers)
#include "tst_LateAnswers.moc"
