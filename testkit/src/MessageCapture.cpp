#include "MessageCapture.h"

namespace {

QList<MessageCapture::Message>* s_messages = nullptr;

} // namespace

MessageCapture::MessageCapture()
{
    s_messages = &m_messages;
    m_previous = qInstallMessageHandler(&MessageCapture::handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    s_messages = nullptr;
}

QStringList MessageCapture::texts() const
{
    QStringList result;
    for (const Message& message : m_messages)
        result.append(message.text);
    return result;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext& context,
                            const QString& text)
{
    if (s_messages)
        s_messages->append({ type, QString::fromUtf8(context.category), text });
}
