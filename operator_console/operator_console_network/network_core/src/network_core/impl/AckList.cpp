/*
 * Queues acknowledgements and releases them as one batch, due only while the list holds an entry
 * and the wait has run out. Taking or clearing the batch restarts the wait, so entries added
 * afterwards wait again.
 */
#include "network_core/impl/AckList.h"

namespace network_core_impl {

AckList::AckList()
    : m_timeout(0, 0)
{
    m_timeout.setTimeoutSeconds(waitSeconds, 0);
}

void AckList::add(qint64 dataFrameId)
{
    m_acks.append(Ack(dataFrameId));
}

void AckList::sendAtNextFlush()
{
    m_timeout.setRemainingMillis(0);
}

bool AckList::isDue() const
{
    return m_timeout.isExpired() && !m_acks.isEmpty();
}

QStringList AckList::takeUnitStrings()
{
    m_timeout.restart();
    QStringList unitStrings;
    unitStrings.reserve(m_acks.size());
    for (const Ack& ack : m_acks)
        unitStrings.append(ack.toUnitString());
    m_acks.clear();
    return unitStrings;
}

void AckList::clear()
{
    m_acks.clear();
    m_timeout.restart();
}

} // namespace network_core_impl
