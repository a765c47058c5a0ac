/*
 * Parses a network string into event name, decimal transaction id and arguments by moving one
 * position through the text. The create variant runs the take variant on its own copy, so the
 * caller's string stays as it was. Both the event and the text are changed only after name and id
 * have been accepted.
 */
#include "network_core/impl/ChatServerNetworkEventFactory.h"

#include "network_events/ChatServerNetworkEvent.h"
#include "network_core/impl/TextSlice.h"
#include "qtaux_core/prime/Scalars.h"

#include <QDebug>

namespace network_core_impl {

namespace chat_server_network_event_factory_cpp {

    // The word starting at or after pos (leading spaces skipped); pos moves past it.
    QStringView nextWord(QStringView text, qsizetype& pos)
    {
        // At the end of the text both loops stop at once and the word is empty, which the caller
        // reads as a missing field.
        while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
            ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && text.at(pos) != QLatin1Char(' '))
            ++pos;
        return text.mid(start, pos - start);
    }

} // namespace chat_server_network_event_factory_cpp

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(const QString& networkString,
                                                                 ChatServerNetworkEvent* event)
{
    QString text = networkString;
    return takeChatServerNetworkEvent(text, event);
}

bool ChatServerNetworkEventFactory::takeChatServerNetworkEvent(QString& networkString, ChatServerNetworkEvent* event)
{
    using namespace chat_server_network_event_factory_cpp;
    qsizetype pos = 0;
    const QString eventName = nextWord(networkString, pos).toString();
    if (eventName.isEmpty()) {
        qCritical() << "Wrong networkString=" << networkString << ". Event name expected.";
        return false;
    }
    const QStringView transactionIdText = nextWord(networkString, pos);
    if (transactionIdText.isEmpty()) {
        qCritical() << "Wrong networkString=" << networkString << ". Transaction id expected.";
        return false;
    }
    qint64 transactionId = 0;
    if (!Scalars::toInt64(transactionIdText, &transactionId, 10)) {
        qCritical() << "Wrong networkString=" << networkString;
        return false;
    }
    // Spaces inside the arguments stay, those around them go: for "MSG 42  a b " pos is 6,
    // argsStart becomes 8 and the size 3.
    const QStringView argsText = QStringView(networkString).mid(pos).trimmed();
    // The view points into the buffer of networkString, so its place is kept as an offset before
    // the text is moved away.
    const qsizetype argsStart = argsText.data() - networkString.constData();
    *event = ChatServerNetworkEvent(eventName, transactionId,
                                    sliceOf(std::move(networkString), argsStart, argsText.size()));
    return true;
}

} // namespace network_core_impl
