#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages written while it is alive, in place of the message
// handler that was installed before it (which it puts back at the end). A
// capture made while another is alive takes the messages until it goes.
// The look-ups read the messages since the last clear() (or takeLines()).
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;

        // "<level> <text>", the level one of debug, info, warning, critical, fatal.
        QString line() const;
    };

    MessageCapture();
    ~MessageCapture();

    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Every message since the capture began, cleared or not. Messages may come
    // from any thread; this reference is for when no other thread writes.
    const QList<Message>& messages() const { return m_messages; }

    QList<Message> recent() const;
    QStringList texts() const;
    QStringList lines() const;
    // lines(), then clear().
    QStringList takeLines();
    bool contains(QtMsgType type, const QString& part) const;
    bool containsAnywhere(const QString& part) const;
    int count(QtMsgType type) const;
    // Forgets, for the look-ups, what was captured so far.
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler m_previousHandler = nullptr;
    MessageCapture* m_previousCapture = nullptr;
    QList<Message> m_messages;
    qsizetype m_start = 0;
};
