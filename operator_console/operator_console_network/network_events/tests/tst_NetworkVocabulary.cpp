/*
 * Checks the small value types that describe the network: connection states, HTTP channel states
 * and event types, then the events that carry data. For the two state types every known number is
 * checked for its name and its grouping. Numbers outside the enum are tried on both ways in, since
 * fromInt replaces them with a default while the constructor keeps them. The last two tests treat
 * events as a listener does, through the base class.
 */
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/HttpChannelState.h"
#include "network_events/NetworkEventType.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_events/NetworkState.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"

#include "OcTest.h"
#include <QRegularExpression>
#include <QTest>

class tst_NetworkVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void networkStateNames_data();
    void networkStateNames();
    void networkStateUnknownValue();
    void httpChannelStateNames_data();
    void httpChannelStateNames();
    void httpChannelStateUnknownValue();
    void networkEventTypeUnknownValue();
    void eventToStringHidesMembers();
    void eventCastReadsMembers();
};

// The two flags are never true together, and for states 2 to 4, on the way to a login, both are
// false. Code that tests one flag cannot take its opposite for the other.
void tst_NetworkVocabulary::networkStateNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("loggedInOrReconnecting");
    QTest::newRow("0") << 0 << "SteadyOffline" << true << false;
    QTest::newRow("1") << 1 << "TemporaryFailureOffline" << true << false;
    QTest::newRow("2") << 2 << "GettingChatWebConfig" << false << false;
    QTest::newRow("3") << 3 << "Connecting" << false << false;
    QTest::newRow("4") << 4 << "Authenticating" << false << false;
    QTest::newRow("5") << 5 << "LoggedIn" << false << true;
    QTest::newRow("6") << 6 << "Reconnecting" << false << true;
}

void tst_NetworkVocabulary::networkStateNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(bool, offline);
    QFETCH(bool, loggedInOrReconnecting);
    const NetworkState state = NetworkState::fromInt(value);
    QCOMPARE(state.value(), value);
    QCOMPARE(state.name(), name);
    QCOMPARE(state.isOffline(), offline);
    QCOMPARE(state.isLoggedInOrReconnecting(), loggedInOrReconnecting);
}

void tst_NetworkVocabulary::networkStateUnknownValue()
{
    // One expectation covers one message, so it is set again for the second call. The first 7
    // becomes SteadyOffline in fromInt; the second is kept by the constructor and named "7".
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 7");
    QCOMPARE(NetworkState::fromInt(7), NetworkState(NetworkState::SteadyOffline));
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 7");
    QCOMPARE(NetworkState(7).name(), QStringLiteral("7"));
}

// StreamAndPoll counts as both a poll and a stream state. A state is active when at least one of
// the two holds, which leaves out Idle and Fail.
void tst_NetworkVocabulary::httpChannelStateNames_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("poll");
    QTest::addColumn<bool>("stream");
    QTest::addColumn<bool>("active");
    QTest::newRow("0") << 0 << "Idle" << false << false << false;
    QTest::newRow("1") << 1 << "StreamStart" << false << true << true;
    QTest::newRow("2") << 2 << "Stream" << false << true << true;
    QTest::newRow("3") << 3 << "StreamAndPoll" << true << true << true;
    QTest::newRow("4") << 4 << "Poll" << true << false << true;
    QTest::newRow("5") << 5 << "Fail" << false << false << false;
}

void tst_NetworkVocabulary::httpChannelStateNames()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(bool, poll);
    QFETCH(bool, stream);
    QFETCH(bool, active);
    const HttpChannelState state = HttpChannelState::fromInt(value);
    QCOMPARE(state.name(), name);
    QCOMPARE(state.isPollState(), poll);
    QCOMPARE(state.isStreamState(), stream);
    QCOMPARE(state.isActive(), active);
}

void tst_NetworkVocabulary::httpChannelStateUnknownValue()
{
    // -1 and 6 lie just outside the valid range of 0 to 5, one on each side.
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: -1");
    QCOMPARE(HttpChannelState::fromInt(-1), HttpChannelState(HttpChannelState::Idle));
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 6");
    QCOMPARE(HttpChannelState(6).name(), QStringLiteral("6"));
}

void tst_NetworkVocabulary::networkEventTypeUnknownValue()
{
    QCOMPARE(NetworkEventType(NetworkEventType::AuthenticationRequiredEvent).name(),
             QStringLiteral("AuthenticationRequiredEvent"));
    QCOMPARE(NetworkEventType(NetworkEventType::CommandsNotDeliveredNetworkEvent).name(),
             QStringLiteral("CommandsNotDeliveredNetworkEvent"));
    QCOMPARE(NetworkEventType(NetworkEventType::NoSecureChatServerNetworkEvent).name(),
             QStringLiteral("NoSecureChatServerNetworkEvent"));
    // 10 is the first number after the last enumerator. A new event type with that value would
    // need a higher number here.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 10");
    QCOMPARE(NetworkEventType(10).name(), QStringLiteral("10"));
}

void tst_NetworkVocabulary::eventToStringHidesMembers()
{
    // The error text must not appear in the printed form, so that logging an event does not reveal
    // what it carries.
    const OperatorLoginErrorNetworkEvent event(QStringLiteral("secret detail"));
    QCOMPARE(event.toString(), QStringLiteral("OperatorLoginErrorNetworkEvent[..]"));
}

void tst_NetworkVocabulary::eventCastReadsMembers()
{
    const ServerUnavailableErrorNetworkEvent unavailable(QStringLiteral("acme"), QStringLiteral("maintenance"),
                                                         QStringLiteral("https://example.invalid/info"));
    // Listeners hold a reference to the base class, so the type number is what tells them which
    // class it is. The cast is a static_cast guarded by Q_ASSERT, which is normally compiled out
    // of release builds, so the type has to be checked before casting.
    const NetworkEvent& base = unavailable;
    QCOMPARE(base.type().value(), int(NetworkEventType::ServerUnavailableErrorNetworkEvent));
    const auto& read = networkEventCast<ServerUnavailableErrorNetworkEvent>(base);
    QCOMPARE(read.accountName(), QStringLiteral("acme"));
    QCOMPARE(read.explanation(), QStringLiteral("maintenance"));

    // A default-made chat event has transaction id 0 and can be assigned a full one later; the
    // assignment must bring the arguments along.
    ChatServerNetworkEvent chat;
    QCOMPARE(chat.transactionId(), 0);
    chat = ChatServerNetworkEvent(QStringLiteral("RoomEvent"), 42, QStringLiteral("1 2"));
    QCOMPARE(networkEventCast<ChatServerNetworkEvent>(chat).argsString(), QStringLiteral("1 2"));
}

OC_TEST_GUILESS_MAIN(tst_NetworkVocabulary)
#include "tst_NetworkVocabulary.moc"
