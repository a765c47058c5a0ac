/*
 * Builds a reproducible stream of chat events, from argument lists to the raw bytes a reply
 * delivers. The event builders assemble positional string arguments, event() numbers and encodes
 * them, streamBody() wraps them in frames, and pieces() cuts the result up. Random generator,
 * clock, id counters, page counts and operator presence are shared and move on from call to call,
 * so the same seed gives the same stream only when the methods run in the same order.
 * consoleStateEvents() belongs first, since the everyday events refer to the rooms and visitors it
 * introduces.
 */
#include "MixedStream.h"

#include "stand_in/ChatServerWire.h"

namespace mixed_stream_cpp {

// What visitors and operators write, with the character references and
// non-ASCII letters that real texts carry.
const char* const kMessageTexts[] = {
    "Hi!",
    "Hello, how can I help you today?",
    "I ordered a pair of shoes last week (order #48213) but the tracking link doesn&#39;t work. Can you check?",
    "Sure, one moment please.",
    "Thanks &amp; have a nice day :)",
    "Is the 30&nbsp;% discount still valid for the winter collection?",
    "Könnten Sie mir bitte die Rechnung noch einmal zuschicken? Die E-Mail ist nicht angekommen.",
    "The price shows 49,90 € in the cart but 44,90 € on the product page &ndash; which one is right?",
    "ok",
    "Let me check that with our warehouse team, it may take a few minutes. I'll get back to you right here in "
    "the chat, so please keep this window open.",
    "Merci beaucoup, c'est parfait !",
    "Can I change the delivery address after the order has been shipped?",
};

// Both users index this with % 6, so it must keep at least six entries, and a seventh would never
// be picked.
const char* const kLocations[] = {
    "https://shop.example.com/",
    "https://shop.example.com/women/shoes?size=38&color=black",
    "https://shop.example.com/product/48213-leather-boots",
    "https://shop.example.com/cart",
    "https://shop.example.com/checkout/shipping",
    "https://shop.example.com/help/returns#refunds",
};

// This text, the referrer and the locations are read as Latin-1, so they have to stay ASCII. Only
// the message texts are decoded as UTF-8.
const char kUserAgent[] = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/120.0.0.0 Safari/537.36";
const char kReferrer[] = "https://www.google.com/search?q=leather+boots+women";

} // namespace mixed_stream_cpp

MixedStream::MixedStream(quint32 seed)
    : m_random(seed)
{
    // One slot per visitor, starting at 1: navigationUpdateEvent() increments before use, so a
    // visitor's first update carries index 2.
    m_pageCounts.fill(1, m_shape.visitorCount);
    m_operatorPresence.fill(1, m_shape.operatorCount);
}

// bound must be positive, as zero would divide by zero. The plain remainder keeps the sequence for
// a seed the same with every standard library, which std::uniform_int_distribution does not
// promise.
int MixedStream::randomBelow(int bound)
{
    return int(m_random() % quint32(bound));
}

QString MixedStream::event(const QString& name, const QStringList& args)
{
    // Each call uses up a transaction id, so events must be built in the order in which they are
    // sent.
    return ChatServerWire::eventString(name, m_nextTransactionId++, args);
}

// Index 0 is the console's own operator. Index 3, for example, becomes number 4 with session id
// 1003.
QStringList MixedStream::operatorArgs(int operatorIndex) const
{
    const QString number = QString::number(operatorIndex + 1);
    return {number,
            QString::number(operatorIndex == 0 ? kMyOperatorSessionId : kMyOperatorSessionId + operatorIndex),
            QStringLiteral("agent") + number,
            QStringLiteral("Agent ") + number,
            QStringLiteral("Agent Number ") + number,
            QStringLiteral("agent") + number + QStringLiteral("@example.com"),
            QStringLiteral("Sales, Support"),
            QString::number(operatorIndex % 4),
            QString::number(m_operatorPresence.at(operatorIndex))};
}

QString MixedStream::companyStateEvent()
{
    // The 9 matches the nine strings operatorArgs() returns, and the two have to change together.
    // With 20 operators the list holds 2 + 20 * 9 = 182 strings.
    QStringList args{QString::number(m_shape.operatorCount), QStringLiteral("9")};
    for (int i = 0; i < m_shape.operatorCount; ++i)
        args += operatorArgs(i);
    return event(QStringLiteral("ServerCompanyStateChangedEvent"), args);
}

// Apart from the times, everything follows from the visitor's index, so a later snapshot of the
// same visitor repeats the first. Visitor 251 gets id 700251, the host part 251 % 250 = 1 and
// location 251 % 6 = 5. The clock is read but not moved.
QStringList MixedStream::visitorSnapshotArgs(int visitor)
{
    using namespace mixed_stream_cpp;
    QStringList args{QString::number(visitorId(visitor)),
                     QStringLiteral("1"),
                     QStringLiteral("s%1").arg(visitorId(visitor)),
                     QLatin1String(kUserAgent),
                     QStringLiteral("203.0.113.%1").arg(visitor % 250),
                     QStringLiteral("host-%1.example.net").arg(visitor),
                     QLatin1String(kReferrer),
                     QStringLiteral("2"),
                     QStringLiteral("Customer"),
                     QStringLiteral("yes"),
                     QStringLiteral("Basket"),
                     QStringLiteral("49.90")};
    args << QStringLiteral("1") << QStringLiteral("1") << QLatin1String(kLocations[visitor % 6])
         << QString::number(m_clock - 60000) << QString::number(m_clock);
    args << QStringLiteral("DE") << QStringLiteral("Bavaria") << QStringLiteral("München") << QStringLiteral("48.1351")
         << QStringLiteral("11.582") << QStringLiteral("80331") << QStringLiteral("60") << QStringLiteral("0")
         << QStringLiteral("Example Telecom") << QStringLiteral("example.net");
    args << QString::number(m_clock - 60000);
    return args;
}

QString MixedStream::messageEvent()
{
    using namespace mixed_stream_cpp;
    const int room = randomBelow(m_shape.roomCount);
    const bool isVisitor = randomBelow(2) == 0;
    // The visitor's session id must be the one consoleStateEvents() announces as a talker of the
    // room: room 7 has room id 500007 and visitor session 800007.
    const qint64 sessionId = isVisitor ? 800000 + room : kMyOperatorSessionId;
    // Moved before it is read, so each message is stamped later than the one before it.
    m_clock += 7;
    return event(QStringLiteral("MessageCreatedEvent"),
                 {QString::number(m_nextMessageId++), QString::number(roomId(room)), QString::number(m_clock),
                  QString::number(sessionId), isVisitor ? QStringLiteral("Visitor %1").arg(room) : QStringLiteral("Agent 1"),
                  QString::number(m_clock - 40),
                  QString::fromUtf8(kMessageTexts[randomBelow(int(std::size(kMessageTexts)))]),
                  isVisitor ? QStringLiteral("visitor") : QStringLiteral("operator"), QStringLiteral("0"),
                  QStringLiteral("0"), QString::number(isVisitor ? 0 : 77), QStringLiteral("0"), QString(),
                  QStringLiteral("1")});
}

QString MixedStream::visitorUpdateEvent()
{
    return event(QStringLiteral("VisitorUpdateEvent"), visitorSnapshotArgs(randomBelow(m_shape.visitorCount)));
}

QString MixedStream::navigationUpdateEvent()
{
    using namespace mixed_stream_cpp;
    const int visitor = randomBelow(m_shape.visitorCount);
    // The count survives between batches, so a visitor's page index keeps rising while the
    // location wraps round: index 5 takes the last entry, index 6 the first again.
    const int index = ++m_pageCounts[visitor];
    m_clock += 3;
    return event(QStringLiteral("VisitorNavigationsUpdateEvent"),
                 {QString::number(visitorId(visitor)), QStringLiteral("1"), QString::number(index),
                  QLatin1String(kLocations[index % 6]), QString::number(m_clock), QString::number(m_clock + 1000)});
}

QString MixedStream::typingEvent()
{
    const int room = randomBelow(m_shape.roomCount);
    return event(QStringLiteral("TypingStatusChangedEvent"),
                 {QString::number(roomId(room)), randomBelow(2) == 0 ? QStringLiteral("Visitor %1").arg(room) : QString()});
}

QString MixedStream::operatorPresenceEvent()
{
    // Skips index 0, so the console's own operator never changes presence. With 20 operators the
    // result is 1 to 19; at least two operators are needed, or the bound becomes zero.
    const int changed = 1 + randomBelow(m_shape.operatorCount - 1);
    m_operatorPresence[changed] = m_operatorPresence.at(changed) == 1 ? 3 : 1;
    // One changed operator resends the whole list, which makes this event far larger than a
    // message or a typing event.
    return companyStateEvent();
}

// Draws no random numbers, so calling it does not alter which everyday events follow. The default
// shape gives 5107 events: 100 for the rooms, 5000 for the visitors and 7 around them.
QStringList MixedStream::consoleStateEvents()
{
    QStringList events;
    events << event(QStringLiteral("StartOperatorConsoleStateLoadingEvent"),
                    {QString::number(kMyOperatorSessionId), QStringLiteral("Agent 1"), QStringLiteral("1"),
                     QStringLiteral("ft-acme"), QStringLiteral("77")});
    events << companyStateEvent();
    for (int room = 0; room < m_shape.roomCount; ++room) {
        events << event(QStringLiteral("StartRoomStateLoadingEvent"),
                        {QString::number(roomId(room)), QStringLiteral("Visitor %1").arg(room), QString(),
                         QStringLiteral("regular"), QStringLiteral("ft-%1").arg(room), QStringLiteral("talker")});
        // The talker count of 2 is followed by three strings for each talker, first the visitor,
        // then the own operator.
        events << event(QStringLiteral("NumberOfTalkersChangedEvent"),
                        {QString::number(roomId(room)), QStringLiteral("2"), QString::number(800000 + room),
                         QStringLiteral("Visitor %1").arg(room), QStringLiteral("0"),
                         QString::number(kMyOperatorSessionId), QStringLiteral("Agent 1"), QStringLiteral("0")});
    }
    events << event(QStringLiteral("EndRoomStateLoadingEvent"), {});
    // The announced number has to equal the number of visitor events in the loop below.
    events << event(QStringLiteral("StartVisitorPoolLoadingEvent"), {QString::number(m_shape.visitorCount)});
    for (int visitor = 0; visitor < m_shape.visitorCount; ++visitor)
        events << event(QStringLiteral("VisitorUpdateEvent"), visitorSnapshotArgs(visitor));
    events << event(QStringLiteral("EndVisitorPoolLoadingEvent"), {});
    // A count, then pairs of visitor id and room id: 1 + 2 * 50 = 101 strings. Visitor i sits in
    // room i, so the shape needs at least as many visitors as rooms.
    QStringList relations{QString::number(m_shape.roomCount)};
    for (int room = 0; room < m_shape.roomCount; ++room)
        relations << QString::number(visitorId(room)) << QString::number(roomId(room));
    events << event(QStringLiteral("CaughtVisitorsChangedEvent"), relations);
    events << event(QStringLiteral("EndOperatorConsoleStateLoadingEvent"), {});
    return events;
}

// counts must not be null. It is added to, not reset, so one object can sum up several batches.
QStringList MixedStream::mixedEvents(int count, Counts* counts)
{
    QStringList events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        int draw = randomBelow(100);
        // Each test takes its share off the draw, and the first to go below zero wins. A draw of
        // 47 leaves 7 after messages and -8 after visitor updates, so it is a visitor update. A
        // draw of 95 ends at 0 and falls to the last branch, which takes whatever the other shares
        // leave of the hundred.
        if ((draw -= m_shape.messagePercent) < 0) {
            events << messageEvent();
            ++counts->messages;
        } else if ((draw -= m_shape.visitorUpdatePercent) < 0) {
            events << visitorUpdateEvent();
            ++counts->visitorUpdates;
        } else if ((draw -= m_shape.navigationUpdatePercent) < 0) {
            events << navigationUpdateEvent();
            ++counts->navigationUpdates;
        } else if ((draw -= m_shape.typingPercent) < 0) {
            events << typingEvent();
            ++counts->typing;
        } else {
            events << operatorPresenceEvent();
            ++counts->operatorPresence;
        }
    }
    return events;
}

QByteArray MixedStream::streamBody(const QStringList& networkStrings)
{
    QString body;
    for (const QString& networkString : networkStrings) {
        // Compares addresses, not texts, so an equal string earlier in the list is not taken for
        // the last. This needs the loop to go by reference over the same list.
        const bool isLast = &networkString == &networkStrings.constLast();
        // Frame ids run on from one body to the next, so bodies have to be delivered in the order
        // they were built.
        const QString unit = ChatServerWire::dataFrameUnitText(m_nextFrameId++, networkString, isLast);
        body += ChatServerWire::scriptChunk(ChatServerWire::frameCall(unit));
    }
    return body.toUtf8();
}

QList<QByteArray> MixedStream::pieces(const QByteArray& body, int pieceSize)
{
    QList<QByteArray> result;
    qsizetype at = 0;
    while (at < body.size()) {
        // A pieceSize of 1000 gives 500 to 1500 bytes. The minimum of 1 keeps the loop moving when
        // pieceSize is 0 or 1. Cuts fall on bytes, so they can split a script chunk or a
        // multi-byte letter; mid() shortens the last piece to what is left.
        const int size = qMax(1, pieceSize / 2 + randomBelow(pieceSize + 1));
        result.append(body.mid(at, size));
        at += size;
    }
    return result;
}
