/*
 * Plays the server's end of an operator's chat session. Client frames reach answer(), which
 * records the command, signals it and replies with events; the test plays visitors and a second
 * operator through the public methods. Both sides work on the same rooms, which outlast a logout,
 * so a new login gets them as they stand. Whether the operator is logged in and monitors visitors
 * decides if some changes are sent at once or wait for the next login or visitor list.
 */
#include "stand_in/ScriptedChatSession.h"

#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ChatServerWire.h"

#include <QDateTime>

namespace scripted_chat_session_cpp {

// Splits an args string: texts separated by single blanks, where a text
// written as ".<length>.<text>" may hold blanks and full stops.
QStringList readArgsString(const QString &text)
{
    QStringList args;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at) == QLatin1Char('.')) {
            // In "a .3.b c d" the second text starts with a full stop: the length 3 takes "b c"
            // from index 5, and reading goes on at 5 + 3 + 1 = 9 with "d".
            const qsizetype lengthEnd = text.indexOf(QLatin1Char('.'), at + 1);
            bool ok = false;
            const qsizetype length = lengthEnd < 0 ? 0 : text.mid(at + 1, lengthEnd - at - 1).toLongLong(&ok);
            // Without a second full stop or a number between the two, the text is read as a plain
            // one up to the next blank.
            if (ok) {
                args.append(text.mid(lengthEnd + 1, length));
                at = lengthEnd + 1 + length + 1;
                continue;
            }
        }
        qsizetype end = text.indexOf(QLatin1Char(' '), at);
        if (end < 0)
            end = text.size();
        args.append(text.mid(at, end - at));
        // Steps over the blank. Two blanks in a row therefore give an empty text, while one blank
        // at the end gives nothing more.
        at = end + 1;
    }
    return args;
}

// The presence a login or presence command asks for; Online and Away are
// what an operator can choose, anything else leaves the presence as it was.
bool readPresence(const QString &text, int *presence)
{
    // The target is written only on success, so callers can pass the member that holds the current
    // presence.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || (value != 1 && value != 3))
        return false;
    *presence = value;
    return true;
}

QString now()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QStringList operatorArgs(const QString &number, const QString &sessionId, const QString &login,
                         const QString &nickName, const QString &presence)
{
    // Gives nine texts; sendCompanyState() puts "2" and "9" in front of two such runs, so a text
    // added here has to be matched there.
    return {number, sessionId, login, nickName, "Full " + nickName, nickName.toLower() + "@example.com", "Sales", "2",
            presence};
}

QStringList messageArgs(qint64 messageId, qint64 roomId, const QString &sessionId, const QString &nickName,
                        const QString &clientTimestamp, const QString &text, const QString &type,
                        const QString &authorId)
{
    // The server's own time goes in beside the client's timestamp. The text is escaped for HTML:
    // "a<b" is sent as "a&lt;b".
    return {QString::number(messageId), QString::number(roomId), now(), sessionId, nickName, clientTimestamp,
            text.toHtmlEscaped(), type, "", "", authorId, "0", "", "1"};
}

QStringList visitorArgs(const ScriptedChatSession::Visitor &visitor)
{
    // The page count ends the fixed head, since the reader needs it to find where the pages stop.
    // Each page takes four texts, so a visitor with two pages gives 9 + 8 + 11 = 28.
    QStringList args{QString::number(visitor.visitorId), "1", visitor.sessionId, visitor.userAgent, visitor.ipAddress,
                     "host.example", visitor.referrer, "0", QString::number(visitor.pages.size())};
    for (qsizetype index = 0; index < visitor.pages.size(); ++index) {
        const ScriptedChatSession::Page &page = visitor.pages.at(index);
        args << QString::number(index) << page.url << QString::number(page.enterMillis)
             << QString::number(page.exitMillis);
    }
    // The last text is the time the first page was entered, or 0 for a visitor without pages.
    return args + QStringList{visitor.countryCode, visitor.region, visitor.city, QString::number(visitor.latitude), QString::number(visitor.longitude), "10115", "60", "0", "Isp", "isp.example", QString::number(visitor.pages.isEmpty() ? 0 : visitor.pages.first().enterMillis)};
}

// The visitor as one talker of a room: session, nickname and details.
QStringList visitorTalkerArgs(const ScriptedChatSession::Visitor &visitor)
{
    // The "1" is followed by one label with its value; a talker without details has "0" and
    // nothing after it.
    return {visitor.sessionId, visitor.nickName, "1", "IP Address:", visitor.ipAddress};
}

// The talkers of a chat of the visitor and the operator: the count, then
// each talker's session, nickname and details.
QStringList chatTalkerArgs(const ScriptedChatSession::Visitor &visitor)
{
    return QStringList{"2"} + visitorTalkerArgs(visitor)
        + QStringList{ScriptedChatSession::kMySessionId, "Oper", "0"};
}

} // namespace scripted_chat_session_cpp

ScriptedChatSession::ScriptedChatSession(ChatServerStandIn *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    // From here on client frames handed over by the server go to answer(), so this object has to
    // live as long as they can arrive.
    m_server->onClientFrame([this](qint64 id, const QString &networkString) { answer(id, networkString); });
}

void ScriptedChatSession::setAccountName(const QString &accountName)
{
    m_server->setExpectedAccountName(accountName);
}

QStringList ScriptedChatSession::commandParts(const QString &networkString)
{
    // The second word is left out: "MESSAGE 7 12 5 hi" gives MESSAGE, 12, 5 and hi. The name is
    // there even for an empty string, so the list always has a first entry.
    return QStringList{networkString.section(QLatin1Char(' '), 0, 0)}
    + scripted_chat_session_cpp::readArgsString(networkString.section(QLatin1Char(' '), 2));
}

bool ScriptedChatSession::hasCommand(const QString &name) const
{
    for (const QString &command : m_commands) {
        // The bracket makes the whole name match, so "OP" doesn't find "OPLOGIN(".
        if (command.startsWith(name + QLatin1Char('(')))
            return true;
    }
    return false;
}

void ScriptedChatSession::answer(qint64 frameId, const QString &networkString)
{
    const QStringList parts = commandParts(networkString);
    const QString name = parts.first();
    const QStringList args = parts.mid(1);
    // The password never goes into the record.
    m_commands.append(name + QLatin1Char('(')
                      + (name == QLatin1String("OPLOGIN") ? args.mid(0, 2).join(QLatin1Char(',')) + ",***"
                                                          : args.join(QLatin1Char(',')))
                      + QLatin1Char(')'));
    // Emitted before the reply, so a directly connected slot still sees the session as it was
    // before the command.
    emit commandReceived(name, args);

    if (name == QLatin1String("OPLOGIN")) {
        // The login has to know which connection its frame came on, because the session moves
        // there.
        answerLogin(args, m_server->clientFrame(frameId).connectionId);
    } else if (name == QLatin1String("PRESENCE")) {
        answerPresence(args);
    } else if (name == QLatin1String("OPLOGOUT")) {
        // Monitoring ends with the login, so a console that comes back must ask for it again
        // before visitor updates flow. The rooms are left alone.
        m_loggedIn = false;
        m_visitorMonitoring = false;
        m_server->closeSession(m_connectionId);
        emit operatorLoggedOut();
    } else if (name == QLatin1String("VISMON")) {
        // A missing argument reads as an empty text and so switches monitoring off.
        m_visitorMonitoring = args.value(0) == QLatin1String("1");
        if (m_visitorMonitoring)
            sendVisitorList();
    } else if (name == QLatin1String("ACCEPTVISCALL")) {
        answerAcceptedCall(args.value(0).toLongLong());
    } else if (name == QLatin1String("MESSAGE")) {
        const qint64 roomId = args.value(0).toLongLong();
        // The operator's message comes back as an event with a fresh message id and the client's
        // own timestamp unchanged. The signal that follows carries the text as typed, not the
        // escaped one.
        sendMessage(roomId, scripted_chat_session_cpp::messageArgs(m_nextMessageId++, roomId, kMySessionId, "Oper", args.value(1), args.value(2), "operator", kMyAuthorId));
        emit operatorWrote(roomId, args.value(2));
    }
}

// The call's room becomes a chat of the operator and the visitor, and the
// visitor list learns that the visitor chats there.
void ScriptedChatSession::answerAcceptedCall(qint64 roomId)
{
    // The visitor is found by room id, so visitorArrives() or visitorCalls() must have entered
    // them with this room. An id nobody has leaves the default Visitor, and the events go out with
    // its values.
    Visitor visitor;
    for (const Visitor &candidate : std::as_const(m_visitorsOnSite)) {
        if (candidate.roomId == roomId)
            visitor = candidate;
    }
    const QString id = QString::number(roomId);
    const QStringList talkers = scripted_chat_session_cpp::chatTalkerArgs(visitor);
    // The room is changed before the events are built, as caughtVisitorsArgs() is read from the
    // same rooms and a later login replays them.
    m_rooms.setStatus(roomId, "regular");
    m_rooms.setTalkers(roomId, talkers);
    m_server->sendEvent("VisitorCallAcceptedEvent");
    m_server->sendEvent("RoomStatusChangedEvent", {id, "regular"});
    m_server->sendEvent("NumberOfTalkersChangedEvent", QStringList{id} + talkers);
    m_server->sendEvent("CaughtVisitorsChangedEvent", m_rooms.caughtVisitorsArgs());
    emit callAccepted(roomId);
}

qint64 ScriptedChatSession::sendMessage(qint64 roomId, const QStringList &messageArgs)
{
    // The message is also kept in the room, so a console that logs in later gets it with the
    // room's state.
    m_rooms.addMessage(roomId, messageArgs);
    return m_server->sendEvent("MessageCreatedEvent", messageArgs);
}

void ScriptedChatSession::sendEvents(const QList<ScriptedRooms::Event> &events)
{
    for (const auto &[eventName, eventArgs] : events)
        m_server->sendEvent(eventName, eventArgs);
}

void ScriptedChatSession::answerLogin(const QStringList &args, const QString &connectionId)
{
    // An empty expected password lets every login through. A refused one returns before anything
    // is changed, so a session already running on another connection goes on.
    if (!m_expectedPassword.isEmpty() && args.value(2) != m_expectedPassword) {
        m_server->sendEvent("OperatorLoginError", {"Wrong operator login or password."});
        return;
    }
    m_operatorLogin = args.value(1);
    // readPresence() leaves its target alone on an unusable value, so the default has to be set
    // first: "3" gives 3, while "2" or a missing argument gives 1.
    m_presence = 1;
    scripted_chat_session_cpp::readPresence(args.value(3), &m_presence);
    // What follows up to the matching End event is the console's starting state. Login name and
    // presence must be set by now, since sendCompanyState() reads them.
    m_server->sendEvent("StartOperatorConsoleStateLoadingEvent", {kMySessionId, "Owner", "0", "seg", kMyAuthorId});
    sendCompanyState();
    m_server->sendEvent("OperatorPermissionsEvent",
                        {"3", "edit-messages", "1", "delete-messages", "1", "block-visitors", "1"});
    // The leading "2" counts the responses, each of which takes four texts.
    m_server->sendEvent("LoadCannedResponseTitlesAndTextsEvent",
                        {"2", "c1", "1", "[Greetings]Hello", "Hello, how can I help you?", "c2", "3", "Bye",
                         "Thank you for your visit. Goodbye!"});
    sendBlockedIpAddresses();
    // The session's rooms as they stand, whether this is its first login or not.
    sendEvents(m_rooms.consoleStateEvents());
    if (m_rooms.hasCaughtVisitors())
        m_server->sendEvent("CaughtVisitorsChangedEvent", m_rooms.caughtVisitorsArgs());
    m_server->sendEvent("EndOperatorConsoleStateLoadingEvent");
    // The session now lives on this connection.
    m_server->closeSession(m_connectionId);
    // The former connection is closed while its id is still known; only then does the new id
    // replace it.
    m_connectionId = connectionId;
    m_server->openSession(m_connectionId);
    // Set before the signal, so a slot that changes the blocked addresses has them sent at once.
    m_loggedIn = true;
    emit operatorLoggedIn();
}

// The server confirms the operator's own presence and shows it to every
// operator of the company in the operator list.
void ScriptedChatSession::answerPresence(const QStringList &args)
{
    // The login is checked first, so a command before it can't touch m_presence. A value other
    // than 1 or 3 gets neither an event nor a signal.
    if (!m_loggedIn || !scripted_chat_session_cpp::readPresence(args.value(0), &m_presence))
        return;
    m_server->sendEvent("PresenceStatusChangedEvent", {QString::number(m_presence)});
    sendCompanyState();
    emit operatorPresenceConfirmed(m_presence);
}

void ScriptedChatSession::sendCompanyState()
{
    m_server->sendEvent("ServerCompanyStateChangedEvent",
                        QStringList{"2", "9"}
                            + scripted_chat_session_cpp::operatorArgs("11", kMySessionId, m_operatorLogin, "Oper",
                                                                      QString::number(m_presence))
                            + scripted_chat_session_cpp::operatorArgs("12", kSecondOperatorSessionId, "bob",
                                                                      kSecondOperatorNickName,
                                                                      QString::number(m_secondOperatorPresence)));
}

void ScriptedChatSession::sendVisitorList()
{
    // The announced number has to equal the update events that follow, so it adds up both lists.
    m_server->sendEvent("StartVisitorPoolLoadingEvent",
                        {QString::number(m_visitorsOnSite.size() + m_browsingVisitors.size())});
    for (const QStringList &args : std::as_const(m_browsingVisitors))
        m_server->sendEvent("VisitorUpdateEvent", args);
    for (const Visitor &visitor : std::as_const(m_visitorsOnSite))
        m_server->sendEvent("VisitorUpdateEvent", scripted_chat_session_cpp::visitorArgs(visitor));
    m_server->sendEvent("EndVisitorPoolLoadingEvent");
}

void ScriptedChatSession::addOpenRoomToConsoleState(const Visitor &visitor, const QStringList &transcript)
{
    using namespace scripted_chat_session_cpp;
    // The room is only stored here and nothing is sent, so the console sees it at its next login.
    ScriptedRooms::Room room{visitor.roomId, visitor.visitorId, visitor.nickName, "regular", chatTalkerArgs(visitor), {}};
    for (qsizetype i = 0; i < transcript.size(); ++i) {
        // The transcript alternates, beginning with the visitor: of three texts the first and
        // third are the visitor's, the second the operator's.
        const bool fromVisitor = i % 2 == 0;
        room.messages.append(messageArgs(m_nextMessageId++, visitor.roomId,
                                         fromVisitor ? visitor.sessionId : kMySessionId,
                                         fromVisitor ? visitor.nickName : "Oper", now(), transcript.at(i),
                                         fromVisitor ? "visitor" : "operator", fromVisitor ? "77" : kMyAuthorId));
    }
    m_rooms.add(room);
}

void ScriptedChatSession::visitorBrowses(const QStringList &visitorUpdateArgs)
{
    // Kept even when nobody monitors, as sendVisitorList() replays the list once monitoring
    // starts. Each call adds an entry of its own.
    m_browsingVisitors.append(visitorUpdateArgs);
    if (m_visitorMonitoring)
        m_server->sendEvent("VisitorUpdateEvent", visitorUpdateArgs);
}

void ScriptedChatSession::visitorArrives(const Visitor &visitor)
{
    // An earlier entry with the same visitor id is replaced, so a returning visitor is listed once
    // and with the new data.
    m_visitorsOnSite.removeIf([&visitor](const Visitor &onSite) { return onSite.visitorId == visitor.visitorId; });
    m_visitorsOnSite.append(visitor);
    if (m_visitorMonitoring)
        m_server->sendEvent("VisitorUpdateEvent", scripted_chat_session_cpp::visitorArgs(visitor));
}

void ScriptedChatSession::visitorCalls(const Visitor &visitor)
{
    // An entry already on site is kept as it is, so it must carry the room id of this call for
    // answerAcceptedCall() to find it.
    bool known = false;
    for (const Visitor &candidate : std::as_const(m_visitorsOnSite))
        known = known || candidate.visitorId == visitor.visitorId;
    if (!known)
        m_visitorsOnSite.append(visitor);
    // The room starts with the visitor as its one talker; answerAcceptedCall() later turns it into
    // a "regular" one with two.
    m_rooms.add({visitor.roomId, visitor.visitorId, visitor.nickName, "visitor-calling", QStringList{"1"} + scripted_chat_session_cpp::visitorTalkerArgs(visitor), {}});
    sendEvents(m_rooms.loadingEvents(visitor.roomId));
    m_server->sendEvent("EndRoomStateLoadingEvent");
}

void ScriptedChatSession::visitorTypes(const Visitor &visitor)
{
    // Remembered so that visitorWrites() knows it has to end the typing. As a set it holds a room
    // once, however often this is called.
    m_typingRooms.insert(visitor.roomId);
    m_server->sendEvent("TypingStatusChangedEvent", {QString::number(visitor.roomId), visitor.nickName});
}

qint64 ScriptedChatSession::visitorWrites(const Visitor &visitor, const QString &text)
{
    using namespace scripted_chat_session_cpp;
    // The id is saved because a typing event may follow, and the caller is to get the frame of the
    // message.
    const qint64 frameId = sendMessage(visitor.roomId, messageArgs(m_nextMessageId++, visitor.roomId, visitor.sessionId, visitor.nickName, now(), text, "visitor", "77"));
    // With the message sent, the visitor types no more: nobody types in the room.
    if (m_typingRooms.remove(visitor.roomId))
        m_server->sendEvent("TypingStatusChangedEvent", {QString::number(visitor.roomId), QString()});
    return frameId;
}

void ScriptedChatSession::setBlockedIpAddresses(const BlockedIpAddresses &addresses)
{
    // Stored in either case: before a login nothing is sent, and answerLogin() then delivers the
    // list.
    m_blockedIpAddresses = addresses;
    if (m_loggedIn)
        sendBlockedIpAddresses();
}

void ScriptedChatSession::sendBlockedIpAddresses()
{
    // The count goes first, then address and description in turn, so two addresses make five
    // texts. An empty list sends just "0".
    QStringList args{QString::number(m_blockedIpAddresses.size())};
    for (const auto &[address, description] : std::as_const(m_blockedIpAddresses))
        args << address << description;
    m_server->sendEvent("LoadAccessRestrictionsIpAddressesEvent", args);
}

void ScriptedChatSession::secondOperatorJoins(const Visitor &visitor)
{
    // The room now has three talkers: the visitor with one detail and two operators with none.
    // Storing them lets a later login show the same group.
    const QStringList talkers = QStringList{"3"} + scripted_chat_session_cpp::visitorTalkerArgs(visitor)
        + QStringList{kMySessionId, "Oper", "0", kSecondOperatorSessionId,
                      kSecondOperatorNickName, "0"};
    m_rooms.setTalkers(visitor.roomId, talkers);
    m_server->sendEvent("NumberOfTalkersChangedEvent", QStringList{QString::number(visitor.roomId)} + talkers);
}

void ScriptedChatSession::secondOperatorChangesPresence(int presence)
{
    // Without a login the value just waits, as the next one sends the company state anyway.
    m_secondOperatorPresence = presence;
    if (m_loggedIn)
        sendCompanyState();
}
