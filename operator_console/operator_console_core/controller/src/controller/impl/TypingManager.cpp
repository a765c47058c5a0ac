/*
 * Reduces a stream of text changes in a room to start, stop and reminder commands. onTyping and
 * onTextMessageSent record the time and set the state, and a one-second timer detects the pause
 * that ends typing.
 */
#include "controller/impl/TypingManager.h"

#include "controller/ControllerNeeds.h"
#include "model_core/Room.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/WallClock.h"

#include <QTimer>

namespace controller_impl {

TypingManager* TypingManager::getOrCreateInstance(ControllerNeeds* needs, Room* room)
{
    static const QString objectName =
        StringUtil::shortClassNameFromFullMethodName(QStringLiteral("controller_impl::TypingManager::getOrCreateInstance"));
    // The object name is the lookup key, so an instance constructed directly would not be found
    // here and the room would get a second one.
    if (auto* found = room->findChild<TypingManager*>(objectName))
        return found;
    auto* created = new TypingManager(needs, room);
    created->setObjectName(objectName);
    return created;
}

TypingManager::TypingManager(ControllerNeeds* needs, Room* room)
    : QObject(room)
    , m_needs(needs)
    , m_room(room)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TypingManager::onService);
    m_timer->start(kServiceIntervalMillis);
}

void TypingManager::onTyping()
{
    m_lastActivityMillis = WallClock::nowMillis();
    setTyping(true);
}

void TypingManager::onTextMessageSent()
{
    m_lastActivityMillis = WallClock::nowMillis();
    setTyping(false);
}

void TypingManager::setTyping(bool typing)
{
    // Repeated keystrokes end here, having merely moved the activity time forward.
    if (typing == m_typing)
        return;
    m_typing = typing;
    sendTypingCommand();
}

void TypingManager::sendTypingCommand()
{
    // The typing state is still tracked for a proactive room, but neither a command nor a send
    // time results.
    if (m_room->isProactive())
        return;
    m_needs->network()->sendCommandToServer(NetworkCommandFactory::createTypingCommand(m_room->roomId(), m_typing));
    m_lastSentMillis = WallClock::nowMillis();
}

void TypingManager::onService()
{
    if (!m_typing)
        return;
    const qint64 now = WallClock::nowMillis();
    // The comparison is strict: with ticks 1000, 2000 and 3000 ms after the last change, the stop
    // goes out at 3000. Testing this before the reminder keeps a finished typist from being
    // announced again.
    if (now - m_lastActivityMillis > kStopAfterMillis)
        setTyping(false);
    else if (now - m_lastSentMillis > kReminderAfterMillis)
        sendTypingCommand();
}

} // namespace controller_impl
