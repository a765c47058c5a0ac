#include "ControllerFixture.h"

#include "model_core/DisplayEventList.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/model_entities/DisplayEvent.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/NetworkCommandFactory.h"
#include "network_events/NetworkNeeds.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QDateTime>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tst_outage_messages_cpp {

class OutageNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() override { return QStringLiteral("acme"); }
    bool hasValidLoginInfo() override { return true; }
    Version applicationVersion() override { return Version(3, 1, 4, 0); }
    QString platformName() override { return QStringLiteral("linux"); }
};

// How far an outage goes before the chat server is back.
enum Outage
{
    // The stream breaks and every request fails; the server is back before
    // the channel gives up.
    RequestsFail,
    // The channel gives up: the console seeks a chat server anew.
    ChannelFails,
    // No chat server answers the search either: the console is offline.
    ConsoleOffline,
};

constexpr qint64 kRoomId = 7;
constexpr int kWaitMs = 20000;

} // namespace tst_outage_messages_cpp

// The operator's answers across outages of several lengths, with the real
// network, controller and model against the chat-server stand-in on
// 127.0.0.1, whose listener stops and whose connections drop for a while:
// every answer reaches the server once, or its whole text waits for its
// room's editor and the Events page says so; none is sent again behind the
// operator's back. The settable clock and the forced channel and network
// states stand for the seconds of a real outage.
class tst_OutageMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
        m_server = new ChatServerStandIn(this);
        QVERIFY(m_server->isListening());
        m_server->pointDispatchHere();
        m_port = m_server->port();
    }

    void cleanup()
    {
        m_controller.reset();
        m_network.reset();
        m_model.reset();
        if (!m_server->server()->isListening())
            QVERIFY(m_server->server()->listenOnLoopback(m_port));
        m_server->dropStreams();
        m_server->server()->dropAllConnections();
        m_server->reset();
    }

    void everyAnswerIsDeliveredOrKeptWhole_data()
    {
        using namespace tst_outage_messages_cpp;
        QTest::addColumn<int>("outage");
        QTest::newRow("requests fail for a while") << int(RequestsFail);
        QTest::newRow("the channel fails") << int(ChannelFails);
        QTest::newRow("the console goes offline") << int(ConsoleOffline);
    }

    void everyAnswerIsDeliveredOrKeptWhole()
    {
        using namespace tst_outage_messages_cpp;
        QFETCH(int, outage);
        FakeWallClock clock(QDateTime::currentMSecsSinceEpoch());
        logIn();
        if (QTest::currentTestFailed())
            return;
        NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
        QStringList sent;
        auto send = [&](const QString& text) {
            sent.append(text);
            m_controller->sendTextMessageToChatServer(text, kRoomId);
        };

        // The server goes: its connections close and new ones are refused.
        m_server->setAutoPingIntervalMillis(0);
        m_server->server()->close();
        m_server->dropStreams();
        m_server->server()->dropAllConnections();
        QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Poll), kWaitMs);
        send(QStringLiteral("First answer,\nwith a second line"));
        send(QString(Controller::kMaxTextMessageLength, QLatin1Char('w')));
        if (outage != RequestsFail) {
            // As the channel's failure timer would.
            diagnostics->setHttpChannelState(HttpChannelState::Fail);
            QVERIFY(m_network->networkState() != NetworkState(NetworkState::LoggedIn));
        }
        if (outage == ConsoleOffline) {
            // As the search's time-out would.
            if (m_network->networkState() != NetworkState(NetworkState::TemporaryFailureOffline))
                diagnostics->setNetworkState(NetworkState::TemporaryFailureOffline);
            send(QStringLiteral("Written while offline"));
        }

        // The server is back; the console connects and logs in again.
        QVERIFY(m_server->server()->listenOnLoopback(m_port));
        m_server->setAutoPingIntervalMillis(300);
        if (outage != RequestsFail)
            m_network->reconnectToChatServer();
        QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kWaitMs);
        // Frames still held go again once due, with the next command at the
        // latest: once the server has that one, nothing else is on its way.
        clock.advance(10001);
        qint64 lastFrameId = 0;
        for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames())
            lastFrameId = std::max(lastFrameId, frame.id);
        QVERIFY(m_network->sendCommandToServer(NetworkCommandFactory::createVisitorMonitoringCommand(true)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server->clientFrameStartingWith("VISMON").id > lastFrameId, kWaitMs);

        const QStringList received = receivedMessageTexts();
        QStringList kept;
        for (const UnsentTextMessages::Entry& entry : m_model->unsentTextMessages()->entries(kRoomId)) {
            QVERIFY(entry.wasSent);
            kept.append(entry.text);
        }
        for (const QString& text : std::as_const(sent)) {
            QVERIFY2(received.count(text) + kept.count(text) == 1,
                     qPrintable(QStringLiteral("%1: received %2, kept %3")
                                    .arg(text.left(20))
                                    .arg(received.count(text))
                                    .arg(kept.count(text))));
        }
        QCOMPARE(kept, outage == RequestsFail ? QStringList() : sent);
        int warnings = 0;
        for (const DisplayEvent& event : m_model->displayEventList()->displayEvents())
            warnings += event.text().startsWith("Your message may not have reached the chat server.") ? 1 : 0;
        QCOMPARE(warnings, int(kept.size()));
    }

private:
    void logIn()
    {
        using namespace tst_outage_messages_cpp;
        m_server->setAutoPingIntervalMillis(300);
        m_server->onClientFrame([this](qint64, const QString& networkString) {
            if (networkString.startsWith("OPLOGIN "))
                m_server->sendEvent("StartOperatorConsoleStateLoadingEvent");
        });
        m_model = std::make_unique<Model>();
        m_model->roomPool()->createOrUpdateRoom(kRoomId, RoomRelationType::Talker, QStringLiteral("room"), QString(),
                                                RoomStatus::Regular, QString(), true);
        m_network.reset(Network::create(new OutageNetworkNeeds, nullptr));
        auto* needs = new FakeControllerNeeds(m_model.get(), m_network.get());
        needs->m_showAwayWhenInactive = false;
        // The controller answers the server's authentication request with the login.
        m_controller.reset(Controller::create(needs, nullptr));
        m_network->connectToChatServer();
        QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Stream),
                                  kWaitMs);
    }

    // The texts of the message frames the server took, once per frame id.
    QStringList receivedMessageTexts() const
    {
        QStringList texts;
        for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames()) {
            if (frame.decodedOk && frame.networkString.startsWith("MESSAGE "))
                texts.append(ScriptedChatSession::commandParts(frame.networkString).value(3));
        }
        return texts;
    }

    ChatServerStandIn* m_server = nullptr;
    quint16 m_port = 0;
    std::unique_ptr<Model> m_model;
    std::unique_ptr<Network> m_network;
    std::unique_ptr<Controller> m_controller;
};

OC_TEST_MAIN(tst_OutageMessages)
#include "tst_OutageMessages.moc"
