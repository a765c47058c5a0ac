#pragma once

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"


// A view context over a network the test steers, for the chat view's tests.
namespace top_splitter_test {


inline ViewContext* createViewContext()
{
    auto* viewContext = new ViewContext(defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new ViewTestNetwork(networkParent);
        needs->setParent(network);
        return network;
    }, nullptr);
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    viewContext->setMainWindowActions(new fake_action_sets::FakeMainWindowActions(viewContext));
    // The room tabs ask for every room's actions, as the main window answers.
    QObject::connect(viewContext, &ViewContext::createRoomActionsRequested, viewContext,
        [viewContext](qint64 roomId, RoomActions** out) { *out = RoomActions::create(roomId, viewContext, nullptr); });
    return viewContext;
}

inline SteerableNetwork* networkOf(ViewContext* viewContext)
{
    return static_cast<SteerableNetwork*>(viewContext->network());
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId)
{
    RoomPool* pool = viewContext->model()->roomPool();
    pool->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("room"), QStringLiteral("room"),
        RoomStatus::Regular, QString(), true);
    return pool->roomByRoomId(roomId);
}

} // namespace top_splitter_test
