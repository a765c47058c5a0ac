#pragma once

#include <QObject>

class ControllerNeeds;
class QTimer;
class Room;

namespace controller_impl {

// Turns the operator's text changes in one room into few "TYPING" commands:
// one when typing starts, one when it stops (more than kStopAfterMillis
// without a change, or a message sent) and a reminder every
// kReminderAfterMillis while it goes on. Lives as a child of its room.
class TypingManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kServiceIntervalMillis = 1000;
    static constexpr qint64 kStopAfterMillis = 2000;
    static constexpr qint64 kReminderAfterMillis = 25000;

    // The room's manager, made on first use.
    static TypingManager* getOrCreateInstance(ControllerNeeds* needs, Room* room);

    TypingManager(ControllerNeeds* needs, Room* room);

    bool isTyping() const { return m_typing; }
    void onTyping();
    void onTextMessageSent();

public slots:
    void onService();

private:
    void setTyping(bool typing);
    void sendTypingCommand();

    ControllerNeeds* m_needs;
    Room* m_room;
    bool m_typing = false;
    qint64 m_lastActivityMillis = 0;
    qint64 m_lastSentMillis = 0;
    QTimer* m_timer;
};

} // namespace controller_impl
