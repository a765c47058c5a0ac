/*
 * Drains the command queue and turns each command into calls on the scene model. The type tag
 * selects the concrete command class, so a tag must match the class that carries it.
 */
#include "geo_location_map_view/impl/SceneCommandHandler.h"

#include "geo_location_map_view/impl/SceneCommand.h"
#include "geo_location_map_view/impl/SceneCommandQueue.h"
#include "geo_location_map_view/impl/SceneModel.h"

#include <memory>

namespace geo_location_map_view_impl {

SceneCommandHandler::SceneCommandHandler(SceneCommandQueue* commandQueue, SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_commandQueue(commandQueue)
    , m_sceneModel(sceneModel)
{
}

void SceneCommandHandler::executeQueuedCommands()
{
    // The queue is locked only inside take(), so the GUI thread can push while a command executes.
    // Ownership comes with the pointer, and the unique_ptr deletes the command after its
    // execution.
    while (SceneCommand* taken = m_commandQueue->take()) {
        std::unique_ptr<SceneCommand> command(taken);
        execute(command.get());
    }
}

void SceneCommandHandler::execute(const SceneCommand* command)
{
    switch (command->type()) {
    case SceneCommand::SetVisitors:
        m_sceneModel->setVisitorItems(static_cast<const SetVisitorsCommand*>(command)->visitorItems());
        break;
    case SceneCommand::SetGeoMapImage:
        m_sceneModel->setGeoMapImage(static_cast<const SetGeoMapImageCommand*>(command)->geoMapImage());
        break;
    case SceneCommand::UpdateVisitors: {
        const auto* update = static_cast<const UpdateVisitorsCommand*>(command);
        // The order matters for an id found in several lists: a visitor both created and deleted
        // in one update is added first and ends up removed.
        m_sceneModel->addVisitorItems(update->createdVisitorItems(), update->newVisitorMarkFrames());
        m_sceneModel->updateVisitorItems(update->updatedVisitorItems());
        m_sceneModel->removeVisitorItems(update->deletedVisitorIds());
        break;
    }
    case SceneCommand::SetTheme:
        m_sceneModel->setTheme(static_cast<const SetThemeCommand*>(command)->theme());
        break;
    default:
        break;
    }
}

} // namespace geo_location_map_view_impl
