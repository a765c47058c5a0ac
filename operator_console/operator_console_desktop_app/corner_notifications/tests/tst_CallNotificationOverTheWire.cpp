#include "CornerNotificationsFixture.h"

#include "corner_notifications/impl/NewCallNotification.h"

#include "OcTest.h"
#include "TemporarySettingsStore.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "config/LoginConfig.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/Network.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace corner_notifications_test;
using namespace corner_notifications_impl;

namespace call_notification_over_the_wire_test {

const QString kAccount = QStringLiteral("acme");
const QString kOperator = QStringLiteral("john");
const QString kPassword = QStringLiteral("pass word");

// Searches all descendants, as the buttons sit inside the notification's layouts. Answers null
// when no button has exactly that text; the callers click the result directly, so the text must
// match.
MButton* callButton(const NotificationWidget* notification, const QString& text)
{
    for (MButton* button : notification->findChildren<MButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace call_notification_over_the_wire_test

using namespace call_notification_over_the_wire_test;

// The call notification's Accept and Deny over a real login: the window's own
// network, controller and event handler against the chat-server stand-in on
// 127.0.0.1, which plays the server's side and records what it received.
class tst_CallNotificationOverTheWire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void acceptAndDenyReachTheServer();

private:
    // Null before the call event has reached the model and again after the room has been left, so
    // the test uses it both to wait and to check.
    Room* room(qint64 roomId) const { return m_viewContext->model()->roomPool()->roomByRoomId(roomId); }
    // The arguments of each command of that name the stand-in received.
    QStringList received(const QString& name) const;

    TemporarySettingsStore m_store;
    ChatServerStandIn* m_server = nullptr;
    ScriptedChatSession* m_session = nullptr;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<ViewContext> m_viewContext;
};

void tst_CallNotificationOverTheWire::initTestCase()
{
    // Checked first, so that a certificate problem is reported with its own text and not as a
    // login that times out.
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    m_server = new ChatServerStandIn(this);
    QVERIFY(m_server->isListening());
    m_server->pointDispatchHere();
    m_server->setAutoPingIntervalMillis(300);
    m_session = new ScriptedChatSession(m_server, this);
    m_session->setAccountName(kAccount);
    m_session->setExpectedPassword(kPassword);

    // The login data is saved to the profile before the context is built on that same profile. It
    // matches the account and password the session was told to expect.
    LoginConfig login = LoginConfig::getFrom(defaultProfile());
    login.setCompanyLogin(kAccount);
    login.setOperatorLogin(kOperator);
    login.setOperatorPassword(kPassword);
    login.saveTo(defaultProfile());

    // As a main window builds it: the real network and controller, and the
    // server's events handed to the event handler.
    m_window = std::make_unique<QWidget>();
    m_viewContext = std::make_unique<ViewContext>(defaultProfile(), nullptr);
    m_viewContext->setCoreActions(new FakeCoreActions(m_viewContext.get()));
    m_viewContext->setMainWindowWidget(m_window.get());
    ViewContext* context = m_viewContext.get();
    connect(context->network(), &Network::networkEvent, this, [context](const NetworkEvent& event) {
        // The type is checked before the cast below, which is valid for chat-server events alone;
        // other network events are ignored here.
        if (event.type() != NetworkEventType(ChatServerNetworkEvent::eventType))
            return;
        const auto& chatServerEvent = networkEventCast<ChatServerNetworkEvent>(event);
        context->chatServerEventHandler()->onChatServerEvent(chatServerEvent.eventName(), chatServerEvent.argsString());
    });
    // Connecting comes after the handler is hooked up, so that no early server event is missed.
    context->network()->connectToChatServer();
    // Both ends are awaited: the session must have accepted the login, and the model must have
    // loaded the state that came back.
    QTRY_VERIFY_WITH_TIMEOUT(m_session->isLoggedIn() && context->model()->isOperatorConsoleStateLoaded(), 20000);
    // The login has to be the first command recorded, and the record shows the password as "***".
    QCOMPARE(m_session->commands().value(0), "OPLOGIN(" + kAccount + "," + kOperator + ",***)");
}

void tst_CallNotificationOverTheWire::cleanupTestCase()
{
    // Notifications go before the context they were made with.
    NotificationManager::instance()->clear();
    m_viewContext.reset();
    m_window.reset();
}

QStringList tst_CallNotificationOverTheWire::received(const QString& name) const
{
    QStringList args;
    // The pattern is anchored and includes the bracket, so a longer command name that merely
    // contains this one does not match. "LEAVEROOM(8)" is cut after its first "(" to "8)", and
    // chopped(1) drops the closing bracket, leaving "8". Further brackets inside the arguments are
    // kept.
    for (const QString& command : m_session->commands().filter(QRegularExpression("^" + name + "\\(")))
        args.append(command.section(QLatin1Char('('), 1).chopped(1));
    return args;
}

void tst_CallNotificationOverTheWire::acceptAndDenyReachTheServer()
{
    ScriptedChatSession::Visitor anna;
    ScriptedChatSession::Visitor ben;
    // Anna keeps the defaults of Visitor; Ben gets his own room, visitor and session ids, so that
    // the two calls stay apart.
    ben.roomId = 8;
    ben.visitorId = 9;
    ben.nickName = QStringLiteral("Ben");
    ben.sessionId = QStringLiteral("201");
    m_session->visitorCalls(anna);
    m_session->visitorCalls(ben);
    QTRY_VERIFY_WITH_TIMEOUT(room(anna.roomId) && room(ben.roomId), 20000);
    QCOMPARE(room(anna.roomId)->status(), RoomStatus(RoomStatus::VisitorCalling));

    // Guarded pointers, because a notification deletes itself after it has closed and the test
    // later asks whether it is gone.
    QPointer<NotificationWidget> accepted = new NewCallNotification(m_viewContext.get(), anna.roomId);
    QPointer<NotificationWidget> denied = new NewCallNotification(m_viewContext.get(), ben.roomId);
    // Placement waits for a turn of the event loop, so neither is visible right after
    // construction.
    QTRY_VERIFY(accepted->isVisible() && denied->isVisible());

    // Deny leaves Ben's room: the server hears it, the room and the notification go.
    callButton(denied, QStringLiteral("Deny"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(received("LEAVEROOM"), QStringList{QString::number(ben.roomId)}, 20000);
    // Not awaited: the room must already be gone from the model by the time the server has
    // recorded the command.
    QVERIFY(room(ben.roomId) == nullptr);
    settleNotifications();
    QVERIFY(denied.isNull());
    // Anna's notification must survive the closing of Ben's.
    QVERIFY(!accepted.isNull());

    // Accept answers Anna's call; the server's answer makes the room a
    // regular chat, and the notification has closed.
    callButton(accepted, QStringLiteral("Accept"))->click();
    // The room becomes current within the click itself, without waiting for the server.
    QCOMPARE(m_viewContext->currentRoomId(), anna.roomId);
    QTRY_COMPARE_WITH_TIMEOUT(received("ACCEPTVISCALL"), QStringList{QString::number(anna.roomId)}, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(room(anna.roomId)->status(), RoomStatus(RoomStatus::Regular), 20000);
    settleNotifications();
    QVERIFY(accepted.isNull());
    // Still the one command from Ben's Deny: accepting must not leave a room.
    QCOMPARE(received("LEAVEROOM").size(), 1);
}

OC_TEST_MAIN(tst_CallNotificationOverTheWire)
#include "tst_CallNotificationOverTheWire.moc"
