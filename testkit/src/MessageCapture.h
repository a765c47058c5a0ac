#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages written while it is alive, in place of the message
// handler that was installed before it (which it puts back at the end).
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    MessageCapture();
    ~MessageCapture();

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previous = nullptr;
    QList<Message> m_messages;
};
