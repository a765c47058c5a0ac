/*
 * Tells the server what messages the console holds, in two stages. A timer sends a compact
 * checksum for each room in the pool, and sync then sends the detailed id and counter lists for
 * the requested rooms. The checksum adds up the same numbers that the detailed lists contain, so
 * the two encodings must be changed together.
 */
#include "controller/impl/SyncManager.h"

#include "controller/ControllerNeeds.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "network_events/Args.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"
#include "qtaux_core/prime/CsvUtil.h"

#include <QStringList>
#include <QTimer>

namespace controller_impl {

namespace sync_manager_cpp {

    // Unsigned arithmetic wraps without undefined behaviour; the results are
    // the two's-complement values.
    qint64 wrappingAdd(qint64 a, qint64 b)
    {
        return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b));
    }

    // An id below the first one gives a negative offset: 100 minus 103 wraps as unsigned and
    // converts back to -3.
    qint64 wrappingSub(qint64 a, qint64 b)
    {
        return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
    }

} // namespace sync_manager_cpp

SyncManager::SyncManager(ControllerNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &SyncManager::onTimer);
    m_timer->start(kAskIntervalMillis);
}

// Offsets are taken from the first message, not from the previous one. Ids 100, 103, 107 with
// counters 0, 1, 2 give 100 + 0, then 3 + 1, then 7 + 2, so 113.
qint64 SyncManager::roomChecksum(const Room* room)
{
    using namespace sync_manager_cpp;
    const TextMessageList& messages = room->textMessagePool()->textMessages();
    if (messages.isEmpty())
        return 0;
    const qint64 firstId = messages.first().textMessageId();
    qint64 checksum = wrappingAdd(firstId, messages.first().modCount());
    for (int i = 1; i < messages.size(); ++i) {
        const TextMessage& message = messages.at(i);
        checksum = wrappingAdd(checksum, wrappingAdd(wrappingSub(message.textMessageId(), firstId), message.modCount()));
    }
    return checksum;
}

QString SyncManager::askSyncText() const
{
    // Two rooms, 5 with checksum 113 and 8 without messages, give "5,113,8,0".
    QStringList parts;
    for (const Room* room : m_needs->model()->roomPool()->rooms()) {
        parts << QString::number(room->roomId());
        parts << QString::number(roomChecksum(room));
    }
    return parts.join(QLatin1Char(','));
}

QString SyncManager::syncText(const QList<qint64>& roomIds) const
{
    using namespace sync_manager_cpp;
    // The rooms are looked up first because their count leads the arguments. Ids no longer in the
    // pool are dropped and not counted, so the count matches the groups that follow: for 5 and 9
    // with 9 gone, it is 1. An id given twice is counted and written twice.
    QList<const Room*> rooms;
    for (qint64 roomId : roomIds) {
        if (const Room* room = m_needs->model()->roomPool()->roomByRoomId(roomId))
            rooms << room;
    }
    Args args;
    args.add(static_cast<qint64>(rooms.size()));
    for (const Room* room : rooms) {
        const TextMessageList& messages = room->textMessagePool()->textMessages();
        QList<qint64> ids;
        QList<qint64> modCounts;
        for (const TextMessage& message : messages) {
            // The first id is written whole and the later ones as offsets from it, so 100, 103,
            // 107 become 100, 3, 7. A room without messages still gets its group, with two empty
            // lists.
            ids << (ids.isEmpty() ? message.textMessageId()
                                  : wrappingSub(message.textMessageId(), messages.first().textMessageId()));
            modCounts << message.modCount();
        }
        args.add(room->roomId());
        args.add(CsvUtil::joinInt64List(ids));
        args.add(CsvUtil::joinInt64List(modCounts));
    }
    return args.toArgsString();
}

void SyncManager::sync(const QList<qint64>& roomIds)
{
    m_needs->network()->sendCommandToServer(NetworkCommandFactory::createSyncCommand(syncText(roomIds)));
}

void SyncManager::onTimer()
{
    // With no rooms there is nothing to compare, so this tick sends nothing.
    if (m_needs->model()->roomPool()->isEmpty())
        return;
    sendAskSyncCommand();
}

void SyncManager::sendAskSyncCommand()
{
    m_needs->network()->sendCommandToServer(NetworkCommandFactory::createAskSyncCommand(askSyncText()));
}

} // namespace controller_impl
