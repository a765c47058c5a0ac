#pragma once

#include <QHash>
#include <QList>
#include <QMultiMap>

class GreenTimer;

namespace green_timer_impl {

// The armed timers of one thread, indexed by deadline and by timer. Both
// indexes always describe the same set.
class GreenTimerMap
{
public:
    // Replaces the timer's entry; a new entry goes in front of the entries
    // that share its deadline.
    void insert(GreenTimer* timer, qint64 deadline);
    void remove(GreenTimer* timer);
    bool contains(GreenTimer* timer) const { return m_hash.contains(timer); }
    bool deadline(GreenTimer* timer, qint64* deadline) const;

    // Takes out every timer whose deadline lies before now, earliest first.
    QList<GreenTimer*> takeExpired(qint64 now);

    int size() const { return static_cast<int>(m_hash.size()); }

private:
    QMultiMap<qint64, GreenTimer*> m_map;
    QHash<GreenTimer*, qint64> m_hash;
};

} // namespace green_timer_impl
