/*
 * Lets a test read what Qt's logging produces: the constructor installs a static handler that
 * appends to the current instance, and the destructor puts the earlier handler back. One static
 * pointer names the receiving instance, so two captures must not be alive at the same time.
 */
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects the messages written while it is alive, in place of the message
// handler that was installed before it.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    MessageCapture() { m_previous = qInstallMessageHandler(&MessageCapture::handle); s_current = this; }
    ~MessageCapture() { qInstallMessageHandler(m_previous); s_current = nullptr; }

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const
    {
        QStringList result;
        for (const Message& m : m_messages)
            result.append(m.text);
        return result;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_current)
            s_current->m_messages.append({ type, QString::fromUtf8(context.category), text });
    }

    static inline MessageCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QList<Message> m_messages;
};
