#include "ControllerFixture.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "controller/Controller.h"
#include "controller/impl/SyncManager.h"
#include "model_core/AccessRestrictionsPool.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"
#include "model_core/model_entities/CannedResponse.h"
#include "model_core/model_entities/DisplayEvent.h"
#include "model_core/model_entities/DisplayEventSeverity.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/Args.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"
#include "network_events/NetworkNeeds.h"
#include "MessageCapture.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ChatServerWire.h"
#include "stand_in/TlsStandIn.h"
#include "qtaux_core/time/WallClock.h"

#include "OcTest.h"
#include <QTest>

#include <algorithm>
#include <memory>

using controller_impl::SyncManager;

namespace tst_session_end_to_end_cpp {

const QString kCompany = QStringLiteral("acme");
const QString kOperatorLogin = QStringLiteral("john");
const QString kPassword = QStringLiteral("pass word");
// Who the server says the operator is.
const QString kMySessionId = QStringLiteral("100");
const QString kMyAuthorId = QStringLiteral("41");

class SessionNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() override { return kCompany; }
    bool hasValidLoginInfo() override { return true; }
    Version applicationVersion() override { return Version(3, 1, 4, 0); }
    QString platformName() override { return QStringLiteral("linux"); }
};

// The session's "now" when the login completed.
qint64 s_loginMillis = 0;

QStringList operatorArgs(const QString& number, const QString& sessionId, const QString& nickName,
                         const QString& presence)
{
    return {number, sessionId, "login" + number, nickName, "Full " + nickName, nickName + "@x", "Sales", "2", presence};
}

QStringList messageArgs(qint64 textMessageId, qint64 roomId, const QString& sessionId, const QString& nickName,
                        qint64 clientTimestamp, const QString& text, const QString& type, const QString& authorId)
{
    return {QString::number(textMessageId), QString::number(roomId), QString::number(FakeWallClock::now()), sessionId,
            nickName, QString::number(clientTimestamp), text, type, "", "", authorId, "0", "", "1"};
}

// The script call of one server event in a data frame of the given id.
QString eventFrameCall(qint64 frameId, const QString& name, const QStringList& args = {})
{
    const QString networkString = ChatServerWire::eventString(name, 0, args);
    return ChatServerWire::frameCall(ChatServerWire::dataFrameUnitText(frameId, networkString));
}

// The name and the arguments of a command frame "NAME txId args".
QStringList commandParts(const QString& networkString)
{
    Args args;
    args.loadFromArgsString(networkString.section(QLatin1Char(' '), 2));
    return QStringList{networkString.section(QLatin1Char(' '), 0, 0)} + args.toStringList();
}

// "NAME(arg,arg,...)".
QString commandText(const QString& networkString)
{
    const QStringList parts = commandParts(networkString);
    return parts.first() + QLatin1Char('(') + parts.mid(1).join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace tst_session_end_to_end_cpp

// One operator session played from login to logout with the real network,
// server-event handler, controller and model against the chat-server
// stand-in on 127.0.0.1. The stand-in answers the operator's commands as a
// chat server would; every test function is one chapter of the same session
// and relies on the ones before it.
class tst_SessionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void loginLoadsTheConsoleState();
    void visitorCallIsAccepted();
    void messagesGoBothWaysWithTypingEditAndDelete();
    void syncReportsTheRoomsMessages();
    void leavingTheRoomAndLoggingOut();
    void serverReceivedTheSessionsCommandsInOrder();
    void consoleStateArrivingWithTheLoginStartIsKept();
    void damagedFrameReachesTheModelOnceIntact();
    void messagesDuringAnOutageAreDeliveredOrReported();

private:
    // The stand-in's part of the conversation: what it answers to each command.
    void answerClientFrame(const QString& networkString);
    // The commands the stand-in received, as "NAME(args)", in the console's order.
    QStringList receivedCommands() const;
    // Waits until the stand-in holds this many commands; returns those after the first `from`.
    QStringList waitForCommands(int from, int count);
    // The warnings and critical lines logged since the last call.
    QStringList takeProblems();
    // How many event streams the console has deleted so far.
    int destroyedStreamCount() const;
    Room* room(qint64 roomId) const { return m_model->roomPool()->roomByRoomId(roomId); }

    std::unique_ptr<MessageCapture> m_log;
    std::unique_ptr<FakeWallClock> m_clock;
    int m_logChecked = 0;
    ChatServerStandIn* m_server = nullptr;
    Model* m_model = nullptr;
    Network* m_network = nullptr;
    Controller* m_controller = nullptr;
    ChatServerEventHandler* m_handler = nullptr;
    QStringList m_handledEvents;
    qint64 m_nextServerMessageId = 302;
    // The login's answer: the console state in the same chunk as its start.
    QStringList m_loginAnswerCalls;
};

void tst_SessionEndToEnd::initTestCase()
{
    using namespace tst_session_end_to_end_cpp;
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_log = std::make_unique<MessageCapture>();
    m_server = new ChatServerStandIn(this);
    QVERIFY(m_server->isListening());
    m_server->pointDispatchHere();
    m_server->setExpectedAccountName(kCompany);
    m_server->setAutoPingIntervalMillis(300);
    m_server->onClientFrame([this](qint64, const QString& networkString) { answerClientFrame(networkString); });

    // As the profile's view context builds them: the model, the network, the
    // controller over both, and the handler of server events.
    m_model = new Model(this);
    m_network = Network::create(new SessionNetworkNeeds, this);
    // A profile that does not show the operator away.
    auto* controllerNeeds = new FakeControllerNeeds(m_model, m_network);
    controllerNeeds->m_companyLogin = kCompany;
    controllerNeeds->m_operatorLogin = kOperatorLogin;
    controllerNeeds->m_operatorPassword = kPassword;
    controllerNeeds->m_showAwayWhenInactive = false;
    m_controller = Controller::create(controllerNeeds, this);
    m_handler = new ChatServerEventHandler(m_model, m_controller, m_network, this);
    // What the main window's network-event handler does with server events.
    connect(m_network, &Network::networkEvent, m_handler, [this](const NetworkEvent& event) {
        if (event.type() != NetworkEventType(ChatServerNetworkEvent::eventType))
            return;
        const auto& chatServerEvent = networkEventCast<ChatServerNetworkEvent>(event);
        m_handledEvents.append(chatServerEvent.eventName());
        m_handler->onChatServerEvent(chatServerEvent.eventName(), chatServerEvent.argsString());
    });
    // "ASK_SYNC" goes out when the test asks for it, not on the 20 s timer.
    SyncManager* syncManager = m_controller->findChild<SyncManager*>();
    QVERIFY(syncManager);
    for (QTimer* timer : syncManager->findChildren<QTimer*>())
        timer->stop();
}

void tst_SessionEndToEnd::cleanupTestCase()
{
    m_clock.reset();
    m_log.reset();
}

int tst_SessionEndToEnd::destroyedStreamCount() const
{
    int count = 0;
    for (const MessageCapture::Message& message : m_log->messages())
        count += message.text == QLatin1String("JsStream destroyed.") ? 1 : 0;
    return count;
}

QStringList tst_SessionEndToEnd::takeProblems()
{
    QStringList problems;
    const QList<MessageCapture::Message>& messages = m_log->messages();
    for (int i = m_logChecked; i < messages.size(); ++i) {
        if (messages.at(i).type != QtDebugMsg && messages.at(i).type != QtInfoMsg)
            problems.append(messages.at(i).text);
    }
    m_logChecked = int(messages.size());
    return problems;
}

void tst_SessionEndToEnd::answerClientFrame(const QString& networkString)
{
    using namespace tst_session_end_to_end_cpp;
    const QStringList parts = commandParts(networkString);
    const QString name = parts.first();
    const QStringList a = parts.mid(1);
    if (name == QLatin1String("OPLOGIN") && !m_loginAnswerCalls.isEmpty()) {
        m_server->sendScriptCalls(m_loginAnswerCalls);
    } else if (name == QLatin1String("OPLOGIN")) {
        m_server->sendEvent("StartOperatorConsoleStateLoadingEvent", {kMySessionId, "Owner", "0", "seg", kMyAuthorId});
    } else if (name == QLatin1String("ACCEPTVISCALL")) {
        m_server->sendEvent("VisitorCallAcceptedEvent");
        m_server->sendEvent("RoomStatusChangedEvent", {a.at(0), "regular"});
        m_server->sendEvent("NumberOfTalkersChangedEvent",
                            {a.at(0), "2", "200", "Anna", "0", kMySessionId, "Oper", "0"});
    } else if (name == QLatin1String("MESSAGE")) {
        m_server->sendEvent("MessageCreatedEvent",
                            messageArgs(m_nextServerMessageId++, a.at(0).toLongLong(), kMySessionId, "Oper",
                                        a.at(1).toLongLong(), a.at(2), "operator", kMyAuthorId));
    } else if (name == QLatin1String("EDIT_MESSAGE")) {
        m_server->sendEvent("MessageUpdatedEvent",
                            {a.at(0), a.at(1), "2", QString::number(s_loginMillis + 1), a.at(2), ""});
    } else if (name == QLatin1String("DELETE_MESSAGE")) {
        m_server->sendEvent("MessageDeletedEvent", {a.at(0), a.at(1)});
    }
}

QStringList tst_SessionEndToEnd::receivedCommands() const
{
    using namespace tst_session_end_to_end_cpp;
    QList<ChatServerStandIn::ClientFrame> frames = m_server->clientFrames();
    // Commands travel in separate requests that may overtake each other; the
    // frame ids give the order in which the console sent them.
    std::sort(frames.begin(), frames.end(),
              [](const ChatServerStandIn::ClientFrame& a, const ChatServerStandIn::ClientFrame& b) {
                  return a.id < b.id;
              });
    QStringList commands;
    for (const ChatServerStandIn::ClientFrame& frame : frames)
        commands.append(frame.decodedOk ? commandText(frame.networkString) : "unreadable: " + frame.networkString);
    return commands;
}

QStringList tst_SessionEndToEnd::waitForCommands(int from, int count)
{
    const bool arrived = QTest::qWaitFor([&] { return m_server->clientFrames().size() >= count; }, 5000);
    if (!arrived)
        qWarning() << "Commands so far:" << receivedCommands();
    return receivedCommands().mid(from);
}

void tst_SessionEndToEnd::loginLoadsTheConsoleState()
{
    using namespace tst_session_end_to_end_cpp;
    m_network->connectToChatServer();
    // The controller answers the server's authentication request with the
    // login; the stand-in starts the console state, which logs the console in.
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), 10000);
    QCOMPARE(waitForCommands(0, 2),
             (QStringList{"OPLOGIN(" + kCompany + "," + kOperatorLogin + "," + kPassword + ",1)", "PRESENCE(1)"}));
    QTRY_VERIFY(m_handledEvents.contains("StartOperatorConsoleStateLoadingEvent"));
    QCOMPARE(m_model->myOperatorSessionId(), kMySessionId.toLongLong());
    QCOMPARE(m_model->myMessageAuthorId(), kMyAuthorId.toLongLong());

    // From here on the session's time stands still unless the test moves it.
    s_loginMillis = WallClock::nowMillis();
    m_clock = std::make_unique<FakeWallClock>(s_loginMillis);

    m_server->sendEvent("ServerCompanyStateChangedEvent",
                        QStringList{"2", "9"} + operatorArgs("11", kMySessionId, "Oper", "1")
                            + operatorArgs("12", "101", "Bob", "3"));
    m_server->sendEvent("OperatorPermissionsEvent", {"2", "edit-messages", "1", "delete-messages", "1"});
    m_server->sendEvent("LoadCannedResponseTitlesAndTextsEvent",
                        {"2", "c1", "1", "[Greetings]Hello", "Hello, how can I help?", "c2", "3", "Bye", "Goodbye!"});
    m_server->sendEvent("LoadAccessRestrictionsIpAddressesEvent", {"2", "10.0.0.1", "spam", "10.0.0.2", ""});
    m_server->sendEvent("StartRoomStateLoadingEvent", {"5", "Earlier chat", "info", "regular", "seg5"});
    m_server->sendEvent("MessageCreatedEvent", messageArgs(201, 5, "300", "Carl", 0, "Hi", "visitor", "77"));
    m_server->sendEvent("MessageCreatedEvent",
                        messageArgs(202, 5, kMySessionId, "Oper", 1, "Hello &amp; welcome", "operator", kMyAuthorId));
    m_server->sendEvent("EndRoomStateLoadingEvent");
    m_server->sendEvent("EndOperatorConsoleStateLoadingEvent");
    QTRY_VERIFY(m_model->isOperatorConsoleStateLoaded());

    const QList<Operator*>& operators = m_model->operatorPool()->operators();
    QCOMPARE(operators.size(), 2);
    QCOMPARE(operators.at(1)->nickName(), QString("Bob"));
    QCOMPARE(operators.at(1)->presenceStatus(), OperatorPresenceStatus(OperatorPresenceStatus::Away));
    QCOMPARE(m_model->myPresenceStatus(), OperatorPresenceStatus(OperatorPresenceStatus::Online));
    QVERIFY(m_model->myOperatorPermissions()->canEditMessages());
    QVERIFY(m_model->myOperatorPermissions()->canDeleteMessages());
    QVERIFY(!m_model->myOperatorPermissions()->canBlockVisitors());
    const QList<CannedResponse>& cannedResponses = m_model->cannedResponsePool()->cannedResponses();
    QCOMPARE(cannedResponses.size(), 2);
    QCOMPARE(cannedResponses.at(0).path(), QString("Greetings"));
    QCOMPARE(cannedResponses.at(0).title(), QString("Hello"));
    QCOMPARE(cannedResponses.at(1).text(), QString("Goodbye!"));
    const QList<AccessRestrictionsIpAddress*>& blocked = m_model->accessRestrictionsPool()->ipAddresses();
    QCOMPARE(blocked.size(), 2);
    QCOMPARE(blocked.at(0)->ipAddress(), QString("10.0.0.1"));
    QCOMPARE(blocked.at(0)->description(), QString("spam"));
    Room* earlier = room(5);
    QVERIFY(earlier);
    QVERIFY(earlier->isRoomStateLoaded());
    QCOMPARE(earlier->textMessagePool()->textMessageIds(), (QList<qint64>{201, 202}));
    QCOMPARE(earlier->textMessagePool()->textMessageByTextMessageId(202).text(), QString("Hello & welcome"));

    // The visitor list is shown: the server is asked for visitor updates.
    const int before = int(m_server->clientFrames().size());
    m_model->visitorPool()->setVisitorMonitoringOn();
    QCOMPARE(waitForCommands(before, before + 1), QStringList{"VISMON(1)"});
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

void tst_SessionEndToEnd::visitorCallIsAccepted()
{
    m_server->sendEvent("StartRoomStateLoadingEvent", {"6", "Anna", "info", "visitor-calling", "seg6"});
    m_server->sendEvent("EndRoomStateLoadingEvent");
    m_server->sendEvent("NumberOfTalkersChangedEvent", {"6", "1", "200", "Anna", "0"});
    QTRY_VERIFY(room(6) && room(6)->talkers().size() == 1);
    QCOMPARE(room(6)->status(), RoomStatus(RoomStatus::VisitorCalling));
    QVERIFY(room(6)->isVisitorCallUnanswered());
    QCOMPARE(m_model->displayEventList()->displayEvents().last().text(), QString("Visitor Anna is calling..."));

    const int before = int(m_server->clientFrames().size());
    m_controller->acceptVisitorCall(6);
    QVERIFY(room(6)->isAcceptVisitorCallCommandSent());
    QVERIFY(!room(6)->isVisitorCallUnanswered());
    QCOMPARE(waitForCommands(before, before + 1), QStringList{"ACCEPTVISCALL(6)"});
    // The server confirms: the room becomes a regular chat with both talkers.
    QTRY_COMPARE(room(6)->talkers().size(), 2);
    QCOMPARE(room(6)->status(), RoomStatus(RoomStatus::Regular));
    QCOMPARE(room(6)->relationType(), RoomRelationType(RoomRelationType::Talker));
    QCOMPARE(room(6)->onlineVisitorTalker().nickName(), QString("Anna"));
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

void tst_SessionEndToEnd::messagesGoBothWaysWithTypingEditAndDelete()
{
    using namespace tst_session_end_to_end_cpp;
    // The visitor writes and types on.
    m_server->sendEvent("MessageCreatedEvent",
                        messageArgs(301, 6, "200", "Anna", 11, "Is it &lt;free&gt;?", "visitor", "77"));
    m_server->sendEvent("TypingStatusChangedEvent", {"6", "Anna"});
    QTRY_COMPARE(room(6)->typingNickNames(), QString("Anna"));
    QCOMPARE(room(6)->textMessagePool()->textMessageByTextMessageId(301).text(), QString("Is it <free>?"));

    // The operator types, answers, corrects the answer, and deletes a slip.
    const int before = int(m_server->clientFrames().size());
    m_controller->notifyTyping(6);
    m_controller->notifyTyping(6);
    m_controller->sendTextMessageToChatServer("  Yes, it is free.  ", 6);
    QTRY_VERIFY(!room(6)->textMessagePool()->textMessageByTextMessageId(302).isNull());
    const TextMessage answer = room(6)->textMessagePool()->textMessageByTextMessageId(302);
    QCOMPARE(answer.text(), QString("Yes, it is free."));
    QCOMPARE(answer.messageAuthorId(), kMyAuthorId.toLongLong());
    QCOMPARE(answer.clientTimestamp(), s_loginMillis);

    m_controller->sendEditTextMessageCommandToChatServer("Yes, it is free of charge.", 6, 302);
    QTRY_COMPARE(room(6)->textMessagePool()->textMessageByTextMessageId(302).modCount(), qint64(2));
    QCOMPARE(room(6)->textMessagePool()->textMessageByTextMessageId(302).text(), QString("Yes, it is free of charge."));
    // The visitor's message is not the operator's to edit: refused before the server.
    m_controller->sendEditTextMessageCommandToChatServer("changed", 6, 301);
    QCOMPARE(takeProblems(), QStringList{"Can't edit TextMessage that belongs to other user, textMessageId= 301"});

    FakeWallClock::advance(1000);
    m_controller->sendTextMessageToChatServer("oops", 6);
    QTRY_VERIFY(!room(6)->textMessagePool()->textMessageByTextMessageId(303).isNull());
    m_controller->sendDeleteTextMessageCommandToChatServer(6, 303);
    QTRY_VERIFY(room(6)->textMessagePool()->textMessageByTextMessageId(303).isNull());

    const QString ts = QString::number(s_loginMillis);
    QCOMPARE(waitForCommands(before, before + 6),
             (QStringList{"TYPING(6,1)", "MESSAGE(6," + ts + ",Yes, it is free.)", "TYPING(6,0)",
                          "EDIT_MESSAGE(6,302,Yes, it is free of charge.)",
                          "MESSAGE(6," + QString::number(s_loginMillis + 1000) + ",oops)",
                          "DELETE_MESSAGE(6,303)"}));
    QCOMPARE(room(6)->textMessagePool()->textMessageIds(), (QList<qint64>{301, 302}));
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

void tst_SessionEndToEnd::syncReportsTheRoomsMessages()
{
    const int before = int(m_server->clientFrames().size());
    // Checksums: room 5 holds 201 and 202 (counters 1, 1), room 6 holds 301 and 302 (counters 1, 2).
    m_controller->findChild<SyncManager*>()->onTimer();
    QCOMPARE(waitForCommands(before, before + 1), QStringList{"ASK_SYNC(5,204,6,305)"});
    // The server asks for rooms 6, 99 (unknown here) and 5.
    m_server->sendEvent("SyncEvent", {"6,99,5"});
    QCOMPARE(waitForCommands(before, before + 2),
             (QStringList{"ASK_SYNC(5,204,6,305)", "SYNC(2 6 301,1 1,2 5 201,1 1,1)"}));
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

void tst_SessionEndToEnd::leavingTheRoomAndLoggingOut()
{
    const int before = int(m_server->clientFrames().size());
    m_controller->leaveRoom(6);
    QVERIFY(!room(6));
    QCOMPARE(waitForCommands(before, before + 1), QStringList{"LEAVEROOM(6)"});
    m_server->sendEvent("RoomLeftEvent", {"6"});
    QTRY_VERIFY(m_handledEvents.contains("RoomLeftEvent"));

    // No ping may be on its way when the console logs out: a stream the
    // network has given up still answers a ping that reaches it.
    m_server->setAutoPingIntervalMillis(0);
    const qint64 lastPing = m_server->sendPing();
    QTRY_VERIFY(m_server->pingAcks().contains(lastPing));

    const int streams = destroyedStreamCount();
    m_network->logout();
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::SteadyOffline));
    QCOMPARE(waitForCommands(before, before + 2), (QStringList{"LEAVEROOM(6)", "OPLOGOUT()"}));
    QTRY_COMPARE(m_server->openStreamCount(), 0);
    QTRY_VERIFY(destroyedStreamCount() > streams);

    // What the console holds after the session: the earlier chat and the
    // account's lists; the accepted chat is gone.
    QCOMPARE(m_model->roomPool()->roomIds(), QList<qint64>{5});
    QCOMPARE(room(5)->textMessagePool()->textMessageIds(), (QList<qint64>{201, 202}));
    QCOMPARE(m_model->operatorPool()->operators().size(), 2);
    QCOMPARE(m_model->cannedResponsePool()->cannedResponses().size(), 2);
    QCOMPARE(m_model->accessRestrictionsPool()->ipAddresses().size(), 2);
    QVERIFY(m_model->visitorPool()->isVisitorMonitoringOn());
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

void tst_SessionEndToEnd::serverReceivedTheSessionsCommandsInOrder()
{
    using namespace tst_session_end_to_end_cpp;
    const QString ts = QString::number(s_loginMillis);
    QCOMPARE(receivedCommands(),
             (QStringList{"OPLOGIN(" + kCompany + "," + kOperatorLogin + "," + kPassword + ",1)",
                          "PRESENCE(1)",
                          "VISMON(1)",
                          "ACCEPTVISCALL(6)",
                          "TYPING(6,1)",
                          "MESSAGE(6," + ts + ",Yes, it is free.)",
                          "TYPING(6,0)",
                          "EDIT_MESSAGE(6,302,Yes, it is free of charge.)",
                          "MESSAGE(6," + QString::number(s_loginMillis + 1000) + ",oops)",
                          "DELETE_MESSAGE(6,303)",
                          "ASK_SYNC(5,204,6,305)",
                          "SYNC(2 6 301,1 1,2 5 201,1 1,1)",
                          "LEAVEROOM(6)",
                          "OPLOGOUT()"}));
    // Each command reached the server once: acknowledged, never sent again.
    for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames())
        QVERIFY2(frame.receiveCount() == 1, qPrintable(frame.networkString));
}

// A server that sends the whole console state right behind the start of its
// loading, in one chunk: the console must take the events in that order,
// although the login's own commands go out while the first one is handled.
void tst_SessionEndToEnd::consoleStateArrivingWithTheLoginStartIsKept()
{
    using namespace tst_session_end_to_end_cpp;
    const QStringList batch{"StartOperatorConsoleStateLoadingEvent", "ServerCompanyStateChangedEvent",
                            "LoadCannedResponseTitlesAndTextsEvent", "StartRoomStateLoadingEvent",
                            "MessageCreatedEvent", "EndRoomStateLoadingEvent", "EndOperatorConsoleStateLoadingEvent"};
    m_loginAnswerCalls = QStringList{
        eventFrameCall(1, batch.at(0), {kMySessionId, "Owner", "0", "seg", kMyAuthorId}),
        eventFrameCall(2, batch.at(1), QStringList{"1", "9"} + operatorArgs("11", kMySessionId, "Oper", "1")),
        eventFrameCall(3, batch.at(2), {"1", "c1", "1", "Hello", "Hello!"}),
        eventFrameCall(4, batch.at(3), {"7", "Dora", "info", "regular", "seg7"}),
        eventFrameCall(5, batch.at(4), messageArgs(401, 7, "300", "Dora", 0, "Back again", "visitor", "77")),
        eventFrameCall(6, batch.at(5)),
        eventFrameCall(7, batch.at(6))};
    const int before = int(m_server->clientFrames().size());
    m_handledEvents.clear();
    m_network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(m_handledEvents.size(), batch.size(), 10000);
    QCOMPARE(m_network->networkState(), NetworkState(NetworkState::LoggedIn));
    QCOMPARE(waitForCommands(before, before + 3),
             (QStringList{"OPLOGIN(" + kCompany + "," + kOperatorLogin + "," + kPassword + ",1)", "PRESENCE(1)",
                          "VISMON(1)"}));

    QCOMPARE(m_handledEvents, batch);
    QVERIFY(m_model->isOperatorConsoleStateLoaded());
    QCOMPARE(m_model->operatorPool()->operators().size(), 1);
    QCOMPARE(m_model->cannedResponsePool()->cannedResponses().size(), 1);
    QCOMPARE(m_model->roomPool()->roomIds(), QList<qint64>{7});
    QCOMPARE(room(7)->textMessagePool()->textMessageIds(), QList<qint64>{401});
    QCOMPARE(takeProblems().join(QLatin1Char('\n')), QString());
}

// A visitor's message whose first copy was damaged on its way (cut inside,
// its checksum no longer matching), followed by the intact frame: the model
// holds the message once, as written.
void tst_SessionEndToEnd::damagedFrameReachesTheModelOnceIntact()
{
    using namespace tst_session_end_to_end_cpp;
    const QString text = QStringLiteral("Can I pay by card?");
    const QString networkString = ChatServerWire::eventString(
        "MessageCreatedEvent", 0, messageArgs(402, 7, "300", "Dora", 12, text, "visitor", "77"));
    m_handledEvents.clear();
    m_server->sendFrameAfterDamagedCopy(networkString, int(networkString.indexOf(text)) + 6);
    QTRY_VERIFY(!room(7)->textMessagePool()->textMessageByTextMessageId(402).isNull());
    QCOMPARE(room(7)->textMessagePool()->textMessageByTextMessageId(402).text(), text);
    QCOMPARE(room(7)->textMessagePool()->textMessageIds(), (QList<qint64>{401, 402}));
    QCOMPARE(m_handledEvents, QStringList{"MessageCreatedEvent"});
    const QStringList problems = takeProblems();
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems.first().startsWith("Wrong checksum of a network unit"), qPrintable(problems.first()));
    QCOMPARE(problems.last(), QString("Cannot extract network unit string; the unit is dropped."));
}

// The chat server drops off the network while the operator writes: the
// messages already taken are dropped at the reconnection, later ones are
// refused while the console is offline, and the connection comes back. Every
// message either reached the server or is shown to the operator as one that
// may not have.
void tst_SessionEndToEnd::messagesDuringAnOutageAreDeliveredOrReported()
{
    using namespace tst_session_end_to_end_cpp;
    NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
    QStringList texts;
    auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            texts.append(QStringLiteral("Outage test message %1").arg(texts.size() + 1));
            m_controller->sendTextMessageToChatServer(texts.last(), 7);
        }
    };
    auto delivered = [this](const QString& text) {
        for (const ChatServerStandIn::ClientFrame& frame : m_server->clientFrames()) {
            const QStringList parts = commandParts(frame.networkString);
            if (frame.decodedOk && parts.first() == QLatin1String("MESSAGE") && parts.value(3) == text)
                return true;
        }
        return false;
    };
    // The stand-in answers a message with its acknowledgement and then the
    // message's event: once the model holds the message, the console has
    // taken the acknowledgement too.
    auto acknowledged = [this](const QString& text) {
        if (!room(7))
            return false;
        for (const TextMessage& message : room(7)->textMessagePool()->textMessages()) {
            if (message.text() == text)
                return true;
        }
        return false;
    };
    // Kept whole for the room's editor, and the Events page says so.
    auto reported = [this](const QString& text) {
        const QString warning = "Your message may not have reached the chat server. It is back in its chat's editor: \""
            + controller_impl::ControllerImpl::quotedTextStart(text) + "\"";
        bool kept = false;
        for (const UnsentTextMessages::Entry& entry : m_model->unsentTextMessages()->entries(7))
            kept = kept || (entry.text == text && entry.wasSent);
        bool told = false;
        for (const DisplayEvent& event : m_model->displayEventList()->displayEvents())
            told = told || (event.text() == warning && event.severity() == DisplayEventSeverity(DisplayEventSeverity::Warn));
        return kept && told;
    };
    auto keptTexts = [this] {
        QStringList result;
        for (const UnsentTextMessages::Entry& entry : m_model->unsentTextMessages()->entries(7))
            result.append(entry.text);
        return result;
    };

    send(3);
    QTRY_VERIFY(acknowledged(texts.at(0)) && acknowledged(texts.at(1)) && acknowledged(texts.at(2)));

    // The server is gone: its connections close and new ones are refused.
    const quint16 port = m_server->port();
    m_server->setAutoPingIntervalMillis(0);
    m_server->server()->close();
    m_server->dropStreams();
    m_server->server()->dropAllConnections();
    QTRY_COMPARE(m_network->httpChannelState(), HttpChannelState(HttpChannelState::Poll));
    send(3); // taken; their requests fail

    // The channel gives up (as its failure timer would): the console looks
    // for a chat server anew, or goes offline when there is none.
    diagnostics->setHttpChannelState(HttpChannelState::Fail);
    QVERIFY(m_network->networkState() == NetworkState(NetworkState::GettingChatWebConfig)
            || m_network->networkState() == NetworkState(NetworkState::TemporaryFailureOffline));
    send(2);
    // No dispatch answer (as the state's time-out would end it).
    if (m_network->networkState() != NetworkState(NetworkState::TemporaryFailureOffline))
        diagnostics->setNetworkState(NetworkState::TemporaryFailureOffline);
    send(2); // refused at once

    // The server is back; the console connects and logs in again.
    QVERIFY(m_server->server()->listenOnLoopback(port));
    m_server->setAutoPingIntervalMillis(300);
    m_network->connectToChatServer();
    QTRY_COMPARE_WITH_TIMEOUT(m_network->networkState(), NetworkState(NetworkState::LoggedIn), 10000);
    QTRY_VERIFY(m_model->isOperatorConsoleStateLoaded() && room(7));
    send(3);

    QTRY_VERIFY(acknowledged(texts.at(10)) && acknowledged(texts.at(11)) && acknowledged(texts.at(12)));
    for (const QString& text : std::as_const(texts))
        QVERIFY2(delivered(text) || reported(text), qPrintable(text));
    // Those written while the server was away are shown, whether or not a
    // request got through before the console gave up on its answer.
    for (int i = 3; i < 10; ++i)
        QVERIFY2(reported(texts.at(i)), qPrintable(texts.at(i)));
    // Those acknowledged are not.
    for (int i : {0, 1, 2, 10, 11, 12})
        QVERIFY2(!reported(texts.at(i)), qPrintable(texts.at(i)));
    // Written during a short outage (requests failing), a longer one (the
    // chat server sought anew) and a long one (offline): each is kept once,
    // whole, in the order written, through the new login's reload of the
    // room; none of those the server never saw was sent behind the
    // operator's back after it came back.
    QCOMPARE(keptTexts(), texts.mid(3, 7));
    for (int i = 6; i < 10; ++i)
        QVERIFY2(!delivered(texts.at(i)), qPrintable(texts.at(i)));
    takeProblems(); // the outage's network errors
}

OC_TEST_MAIN(tst_SessionEndToEnd)
#include "tst_SessionEndToEnd.moc"
