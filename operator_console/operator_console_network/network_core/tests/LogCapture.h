/*
 * Narrows a message capture to a window with a movable start, so that a test can check what was
 * logged since its last step.
 */
#pragma once

#include "MessageCapture.h"

// Message capture with the look-ups these tests need; clear() forgets what
// was captured so far.
class LogCapture : public MessageCapture
{
public:
    QList<Message> recent() const { return messages().mid(m_start); }
    QStringList texts() const
    {
        QStringList result;
        for (const Message& message : recent())
            result.append(message.text);
        return result;
    }
    bool contains(QtMsgType type, const QString& part) const
    {
        for (const Message& message : recent())
            if (message.type == type && message.text.contains(part))
                return true;
        return false;
    }
    bool containsAnywhere(const QString& part) const { return !texts().filter(part).isEmpty(); }
    int count(QtMsgType type) const
    {
        int n = 0;
        for (const Message& message : recent())
            n += message.type == type ? 1 : 0;
        return n;
    }
    // Nothing is removed from messages(): with 5 captured, m_start becomes 5 and recent() is empty
    // until a sixth arrives.
    void clear() { m_start = messages().size(); }

private:
    qsizetype m_start = 0;
};
