/*
 * Routes Qt's global message handler into the newest living capture. Each capture saves the
 * handler and the capture it displaces and puts both back when it goes, so nested captures must
 * end in the reverse order of their making. One mutex guards the current pointer and the message
 * lists, and the look-ups work on copies taken under it.
 */
#include "MessageCapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace message_capture_cpp {

MessageCapture* s_current = nullptr;
// Messages of other threads (downloads, worker pools) come in while the test reads.
QMutex s_messagesMutex;

} // namespace message_capture_cpp

using message_capture_cpp::s_current;
using message_capture_cpp::s_messagesMutex;

QString MessageCapture::Message::line() const
{
    // Indexed by the value of QtMsgType, where info comes last: QtInfoMsg is 4, QtFatalMsg 3.
    static const char* const levels[] = {"debug", "warning", "critical", "fatal", "info"};
    const int index = int(type);
    const char* level = index >= 0 && index < 5 ? levels[index] : "unknown";
    return QString::fromLatin1(level) + QLatin1Char(' ') + text;
}

MessageCapture::MessageCapture()
    : m_previousCapture(s_current)
{
    {
        const QMutexLocker locker(&s_messagesMutex);
        s_current = this;
    }
    // Installed only after s_current is set, so the first message handled already finds this
    // capture.
    m_previousHandler = qInstallMessageHandler(&MessageCapture::handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previousHandler);
    const QMutexLocker locker(&s_messagesMutex);
    s_current = m_previousCapture;
}

QList<MessageCapture::Message> MessageCapture::recent() const
{
    const QMutexLocker locker(&s_messagesMutex);
    return m_messages.mid(m_start);
}

void MessageCapture::clear()
{
    const QMutexLocker locker(&s_messagesMutex);
    // Only moves the start mark; the older messages stay in the list for messages().
    m_start = m_messages.size();
}

QStringList MessageCapture::texts() const
{
    QStringList result;
    for (const Message& message : recent())
        result.append(message.text);
    return result;
}

QStringList MessageCapture::lines() const
{
    QStringList result;
    for (const Message& message : recent())
        result.append(message.line());
    return result;
}

QStringList MessageCapture::takeLines()
{
    const QStringList taken = lines();
    clear();
    return taken;
}

bool MessageCapture::contains(QtMsgType type, const QString& part) const
{
    for (const Message& message : recent()) {
        if (message.type == type && message.text.contains(part))
            return true;
    }
    return false;
}

bool MessageCapture::containsAnywhere(const QString& part) const
{
    return !texts().filter(part).isEmpty();
}

int MessageCapture::count(QtMsgType type) const
{
    int n = 0;
    for (const Message& message : recent())
        n += message.type == type ? 1 : 0;
    return n;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QMutexLocker locker(&s_messagesMutex);
    // Null when another thread entered the handler just before the last capture went and got the
    // lock after it; that message is dropped.
    if (s_current)
        s_current->m_messages.append({type, QString::fromUtf8(context.category), text});
}
