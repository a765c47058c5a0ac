#pragma once

#include <QList>
#include <QMutex>

namespace geo_location_map_view_impl {

class SceneCommand;

// The commands from the GUI thread to the scene thread, oldest first, owned
// by the queue until taken. At most one command of each type but visitor
// updates waits: a newer one replaces it and stands where it was pushed.
class SceneCommandQueue
{
public:
    SceneCommandQueue() = default;
    ~SceneCommandQueue();

    SceneCommandQueue(const SceneCommandQueue&) = delete;
    SceneCommandQueue& operator=(const SceneCommandQueue&) = delete;

    // GUI thread; takes ownership.
    void push(SceneCommand* command);
    // Scene thread; the oldest command and its ownership, or null.
    SceneCommand* take();

    // The types waiting, oldest first.
    QList<int> types() const;

private:
    mutable QMutex m_mutex;
    QList<SceneCommand*> m_commands;
};

} // namespace geo_location_map_view_impl
