#pragma once

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

namespace geo_map_renderer_impl {

// A list that two threads hand items over through: every operation holds the
// queue's own lock for its whole length, and none waits for an item.
template <typename T>
class ThreadSafeQueue
{
public:
    ThreadSafeQueue() = default;
    virtual ~ThreadSafeQueue() = default;

    void push(const T& item)
    {
        QMutexLocker locker(&m_mutex);
        m_items.append(item);
    }

    bool isEmpty() const
    {
        QMutexLocker locker(&m_mutex);
        return m_items.isEmpty();
    }

    // Everything in order of arrival; the queue is empty afterwards.
    QList<T> takeAll()
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_items, QList<T>());
    }

private:
    mutable QRecursiveMutex m_mutex;
    QList<T> m_items;
};

} // namespace geo_map_renderer_impl
