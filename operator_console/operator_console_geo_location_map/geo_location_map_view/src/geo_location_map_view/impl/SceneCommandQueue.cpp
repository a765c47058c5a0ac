/*
 * Hands commands between threads under one mutex, dropping those that a newer command makes
 * obsolete.
 */
#include "geo_location_map_view/impl/SceneCommandQueue.h"

#include "geo_location_map_view/impl/SceneCommand.h"

#include <QMutexLocker>

namespace geo_location_map_view_impl {

SceneCommandQueue::~SceneCommandQueue()
{
    qDeleteAll(m_commands);
}

void SceneCommandQueue::push(SceneCommand* command)
{
    QMutexLocker locker(&m_mutex);
    // With types 0, 1, 2 waiting, a new 0 deletes the old one and goes to the end: 1, 2, 0. A new
    // 2 is simply appended: 0, 1, 2, 2.
    m_commands.removeIf([command](SceneCommand* queued) {
        if (!queued->isReplacedBy(*command))
            return false;
        delete queued;
        return true;
    });
    m_commands.append(command);
}

SceneCommand* SceneCommandQueue::take()
{
    QMutexLocker locker(&m_mutex);
    return m_commands.isEmpty() ? nullptr : m_commands.takeFirst();
}

QList<int> SceneCommandQueue::types() const
{
    QMutexLocker locker(&m_mutex);
    QList<int> types;
    for (const SceneCommand* command : m_commands)
        types.append(command->type());
    return types;
}

} // namespace geo_location_map_view_impl
