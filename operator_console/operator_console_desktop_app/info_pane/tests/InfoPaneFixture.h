#pragma once

#include "DefaultProfile.h"
#include "FakeActionSets.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

// A view context for info pane tests and helpers that fill its model.
namespace info_pane_test {


inline ViewContext* createViewContext()
{
    auto* viewContext = new ViewContext(defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new ViewTestNetwork(networkParent);
        needs->setParent(network);
        return network;
    }, nullptr);
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    // The Team page's invite button asks for the current room's actions.
    QObject::connect(viewContext, &ViewContext::createRoomActionsRequested, viewContext,
                     [](qint64 roomId, RoomActions** out) { *out = new fake_action_sets::FakeRoomActions(roomId); });
    return viewContext;
}

inline void addVisitor(ViewContext* viewContext, qint64 visitorId, bool onSite = true, double latitude = 48.1,
                       double longitude = 11.6)
{
    const GeoLocationInfo geo(latitude, longitude, "DE", "Bavaria", "Munich", "80331", 60, 0, "ISP", "isp.example");
    viewContext->model()->visitorPool()->addOrUpdateVisitor(
        VisitorSnapshot(visitorId, onSite ? 1 : 2, "s", "agent", "192.0.2.1", "host", "Unknown",
                        {WebPage(0, QStringLiteral("https://shop.example/%1").arg(visitorId), 1000, 2000)},
                        VisitorCustomFields(), geo, 1000));
}

inline void addRoom(ViewContext* viewContext, qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker)
{
    viewContext->model()->roomPool()->createOrUpdateRoom(roomId, relationType, "room", "room", RoomStatus::Regular,
                                                         QString(), true);
}

} // namespace info_pane_test
