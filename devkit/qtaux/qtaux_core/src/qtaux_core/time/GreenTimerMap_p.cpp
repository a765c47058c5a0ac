/*
 * Keeps the armed timers in two indexes: a multi-map sorted by deadline, from whose front expired
 * timers are taken, and a hash that gives a timer's deadline and so the way to its map entry. Each
 * change updates both, and the assertions compare their sizes.
 */
#include "qtaux_core/time/GreenTimerMap_p.h"

#include "qtaux_core/prime/Assertion.h"

namespace green_timer_impl {

void GreenTimerMap::insert(GreenTimer* timer, qint64 deadline)
{
    OC_ASSERT(m_hash.size() == m_map.size());
    remove(timer);
    // Qt's multi-map puts a new entry before the equal keys already present.
    m_map.insert(deadline, timer);
    m_hash.insert(timer, deadline);
    OC_ASSERT(m_hash.size() == m_map.size());
}

void GreenTimerMap::remove(GreenTimer* timer)
{
    OC_ASSERT(m_hash.size() == m_map.size());
    const auto hashIt = m_hash.constFind(timer);
    if (hashIt == m_hash.constEnd())
        return;
    // Several timers may share a deadline, so the key alone could hit another timer's entry.
    const auto it = m_map.find(hashIt.value(), timer);
    OC_ASSERT(it != m_map.end());
    m_map.erase(it);
    m_hash.erase(hashIt);
    OC_ASSERT(m_hash.size() == m_map.size());
}

bool GreenTimerMap::deadline(GreenTimer* timer, qint64* deadline) const
{
    const auto it = m_hash.constFind(timer);
    if (it == m_hash.constEnd())
        return false;
    *deadline = it.value();
    return true;
}

QList<GreenTimer*> GreenTimerMap::takeExpired(qint64 now)
{
    OC_ASSERT(m_hash.size() == m_map.size());
    QList<GreenTimer*> expired;
    auto it = m_map.begin();
    // The keys ascend, so the first unexpired one ends the scan. A deadline equal to now stays for
    // a later call.
    while (it != m_map.end() && it.key() < now) {
        expired.append(it.value());
        m_hash.remove(it.value());
        it = m_map.erase(it);
    }
    OC_ASSERT(m_hash.size() == m_map.size());
    return expired;
}

} // namespace green_timer_impl
