/*
 * Keeps a ring of ids and a count for each id, changed together so that both describe the same
 * slots.
 */
#include "network_core/impl/ReceivedDataFrameIds.h"

namespace network_core_impl {

ReceivedDataFrameIds::ReceivedDataFrameIds()
{
    m_countById.reserve(capacity);
    clear();
}

void ReceivedDataFrameIds::add(qint64 dataFrameId)
{
    qint64& slot = m_ids[m_writePosition];
    // In a full ring this slot holds the oldest id; its entry goes at zero, because contains()
    // tests only for presence.
    if (m_filledCount == capacity) {
        const auto overwritten = m_countById.find(slot);
        if (--overwritten.value() == 0)
            m_countById.erase(overwritten);
    } else {
        ++m_filledCount;
    }
    slot = dataFrameId;
    ++m_countById[dataFrameId];
    m_writePosition = (m_writePosition + 1) % capacity;
}

void ReceivedDataFrameIds::clear()
{
    m_ids.fill(0);
    m_writePosition = 0;
    m_filledCount = 0;
    m_countById.clear();
}

} // namespace network_core_impl
