#pragma once

#include <QObject>

namespace geo_location_map_view_impl {

class SceneCommand;
class SceneCommandQueue;
class SceneModel;

// Applies the queued commands to the scene model at each tick of the scene
// thread.
class SceneCommandHandler : public QObject
{
public:
    SceneCommandHandler(SceneCommandQueue* commandQueue, SceneModel* sceneModel, QObject* parent);

    // Until the queue is empty, including commands pushed meanwhile.
    void executeQueuedCommands();
    void execute(const SceneCommand* command);

private:
    SceneCommandQueue* m_commandQueue;
    SceneModel* m_sceneModel;
};

} // namespace geo_location_map_view_impl
