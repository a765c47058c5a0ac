/*
 * Parses one line of text from the chat server into an event: a name, a decimal transaction id and
 * the rest as parameters. For "EVENT 42 a b" these are "EVENT", 42 and "a b". The event is written
 * only after both leading words were read, so a failed call leaves it unchanged.
 */
#include "network_core/ChatServerNetworkEventFactory.h"

#include "network_events/ChatServerNetworkEvent.h"
#include "prime/Scalars.h"

#include <QDebug>

namespace network_core_impl {

namespace {

// The word starting at or after pos (leading spaces skipped); pos moves past it.
QString nextWord(const QString& text, qsizetype& pos)
{
    // Only the space character separates words; at the end of the text both loops stop at once and
    // the word is empty, which callers take as missing.
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
    const qsizetype start = pos;
    while (pos < text.size() && text.at(pos) != QLatin1Char(' '))
        ++pos;
    return text.mid(start, pos - start);
}

} // namespace

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event)
{
    qsizetype pos = 0;
    const QString eventName = nextWord(networkString, pos);
    if (eventName.isEmpty()) {
        qCritical() << "Wrong networkString=" << networkString << ". Event name expected.";
        return false;
    }
    const QString transactionIdText = nextWord(networkString, pos);
    if (transactionIdText.isEmpty()) {
        qCritical() << "Wrong networkString=" << networkString << ". Transaction id expected.";
        return false;
    }
    qint64 transactionId = 0;
    if (!Scalars::toInt64(transactionIdText, &transactionId, 10)) {
        qCritical() << "Wrong networkString=" << networkString;
        return false;
    }
    *event = ChatServerNetworkEvent(eventName, transactionId, networkString.mid(pos).trimmed());
    return true;
}

} // namespace network_core_impl
