/*
 * Remembers the most recent data frame ids in a ring of fixed capacity, where a new id overwrites
 * the oldest once the ring is full.
 */
#include "network_core/ReceivedDataFrameIds.h"

#include <algorithm>

namespace network_core_impl {

bool ReceivedDataFrameIds::contains(qint64 dataFrameId) const
{
    // Slots not yet filled hold no received id, so the search stops before them.
    const auto end = m_ids.begin() + m_filledCount;
    return std::find(m_ids.begin(), end, dataFrameId) != end;
}

void ReceivedDataFrameIds::add(qint64 dataFrameId)
{
    m_ids[m_writePosition] = dataFrameId;
    m_writePosition = (m_writePosition + 1) % capacity;
    if (m_filledCount < capacity)
        ++m_filledCount;
}

void ReceivedDataFrameIds::clear()
{
    m_ids.fill(0);
    m_writePosition = 0;
    m_filledCount = 0;
}

} // namespace network_core_impl
