#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>

#include "stand_in/ScriptedRooms.h"

class ChatServerStandIn;

// The chat server's half of an operator's session, played on a
// ChatServerStandIn: it answers the console's commands as the service would
// (the login with a small console state, an accepted call, the operator's
// own messages echoed back, the visitor list when asked for it, presence
// changes confirmed and shown in the operator list) and lets a
// test or the stand-alone stand-in play a visitor who arrives, calls, types
// and writes. The session keeps its rooms with their messages: every login
// loads them as they stand, and the connection of the newest login holds
// the session, so that its renewed streams go on without a new login.
// Every command the console sent is kept as "NAME(arg,arg)".
class ScriptedChatSession : public QObject
{
    Q_OBJECT
public:
    // A page a visitor opened, with the times of coming and leaving (UTC milliseconds).
    struct Page
    {
        QString url;
        qint64 enterMillis = 0;
        qint64 exitMillis = 0;
    };

    struct Visitor
    {
        qint64 roomId = 6;
        qint64 visitorId = 7;
        QString nickName = QStringLiteral("Anna");
        QString sessionId = QStringLiteral("200");
        // What the visitor's browser and the service's geo-location tell of
        // the visit, and the pages opened so far, oldest first.
        QString userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0");
        QString referrer = QStringLiteral("https://www.example.org/search?q=chat");
        QString countryCode = QStringLiteral("DE");
        QString region = QStringLiteral("BE");
        QString city = QStringLiteral("Berlin");
        double latitude = 52.5;
        double longitude = 13.4;
        QList<Page> pages{{QStringLiteral("https://shop.example/prices"), 10, 20}};
        // The address the visitor's browser came from: in the visitor list
        // and among the details of the visitor in a room ("IP Address:").
        QString ipAddress = QStringLiteral("10.0.0.7");
    };

    // The operator the console logs in as, as the server knows it.
    static constexpr const char *kMySessionId = "100";
    static constexpr const char *kMyAuthorId = "41";
    // The company's second operator, online from the login on.
    static constexpr const char *kSecondOperatorSessionId = "101";
    static constexpr const char *kSecondOperatorNickName = "Bob";

    explicit ScriptedChatSession(ChatServerStandIn *server, QObject *parent = nullptr);

    ChatServerStandIn *server() const { return m_server; }
    // The account the stand-in serves; any account when empty (the default).
    void setAccountName(const QString &accountName);
    // Logins with another password are refused with "OperatorLoginError";
    // any password when empty (the default).
    void setExpectedPassword(const QString &password) { m_expectedPassword = password; }

    // A room where the operator already chats with the visitor, with its
    // transcript: the texts, the visitor's and the operator's in turn, the
    // visitor's first. Like every room of the session, it is carried by
    // every login's console state as it stands then.
    void addOpenRoomToConsoleState(const Visitor &visitor, const QStringList &transcript);

    // The visitor is on the web site: an update of the visitor list.
    void visitorArrives(const Visitor &visitor);
    // A visitor who only browses, as the arguments of its visitor update.
    void visitorBrowses(const QStringList &visitorUpdateArgs);
    // The visitor asks for a chat: a new room in the calling state.
    void visitorCalls(const Visitor &visitor);
    void visitorTypes(const Visitor &visitor);
    // Returns the id of the frame that carries the message (the console
    // acknowledges it). A visitor who was typing has stopped: the room's
    // typing text is emptied after the message.
    qint64 visitorWrites(const Visitor &visitor, const QString &text);

    // The second operator, invited to the visitor's room, accepted: the
    // room's talkers are the visitor, the console's operator and them.
    void secondOperatorJoins(const Visitor &visitor);
    // The second operator's presence changes (1 Online, 3 Away): the
    // company's operator list goes to the console again.
    void secondOperatorChangesPresence(int presence);

    // "NAME(arg,arg,...)" of every command the console sent, in its order.
    QStringList commands() const { return m_commands; }
    bool hasCommand(const QString &name) const;
    bool isLoggedIn() const { return m_loggedIn; }
    // The session holds this room (a call, or a chat); logins load it.
    bool hasRoom(qint64 roomId) const { return m_rooms.contains(roomId); }
    // The operator's presence as the server knows it: 1 Online, 3 Away.
    int operatorPresence() const { return m_presence; }

    // The args of a command frame's "NAME txId args" text, split.
    static QStringList commandParts(const QString &networkString);

    // The company's blocked IP addresses (address and description), in the
    // server's order; the login sends them. A new list goes at once to the
    // logged-in console.
    using BlockedIpAddresses = QList<QPair<QString, QString>>;
    BlockedIpAddresses blockedIpAddresses() const { return m_blockedIpAddresses; }
    void setBlockedIpAddresses(const BlockedIpAddresses &addresses);

signals:
    // After the console state of a login was sent.
    void operatorLoggedIn();
    void operatorLoggedOut();
    void callAccepted(qint64 roomId);
    // The console reported the operator's presence (1 Online, 3 Away) and the
    // server confirmed it; it may be the same as before.
    void operatorPresenceConfirmed(int presence);
    // The operator wrote in a room; the server has echoed the message.
    void operatorWrote(qint64 roomId, const QString &text);
    // Before the command is answered.
    void commandReceived(const QString &name, const QStringList &args);

private:
    void answer(qint64 frameId, const QString &networkString);
    // The connection the login came on holds the session from now on.
    void answerLogin(const QStringList &args, const QString &connectionId);
    void answerAcceptedCall(qint64 roomId);
    // Sends a message event and keeps it in its room; returns the frame id.
    qint64 sendMessage(qint64 roomId, const QStringList &messageArgs);
    void sendEvents(const QList<ScriptedRooms::Event> &events);
    void answerPresence(const QStringList &args);
    void sendCompanyState();
    void sendVisitorList();
    void sendBlockedIpAddresses();

    ChatServerStandIn *m_server = nullptr;
    QString m_expectedPassword;
    QStringList m_commands;
    QList<Visitor> m_visitorsOnSite;
    QList<QStringList> m_browsingVisitors;
    ScriptedRooms m_rooms;
    QSet<qint64> m_typingRooms; // rooms whose visitor types
    bool m_loggedIn = false;
    QString m_connectionId; // the connection of the newest login
    QString m_operatorLogin;
    int m_presence = 1;
    int m_secondOperatorPresence = 1;
    bool m_visitorMonitoring = false; // the console asked for visitor updates
    qint64 m_nextMessageId = 300;
    BlockedIpAddresses m_blockedIpAddresses{{QStringLiteral("10.0.0.66"), QStringLiteral("spam")}};
};
