#pragma once

#include "DefaultProfile.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"
#include "RecordingNetwork.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_entities/RoomTalkerList.h"
#include "model_entities/VisitorSnapshot.h"
#include "network_events/NetworkCommand.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QStringList>

// A view context over a network that records the commands sent, and helpers
// that put rooms, talkers and visitors into its model.
namespace side_bar_test {

using RecordingNetwork = CommandRecordingNetwork<ViewTestNetwork>;


inline ViewContext* createViewContext()
{
    auto* viewContext = new ViewContext(defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new RecordingNetwork(networkParent);
        needs->setParent(network);
        return network;
    }, nullptr);
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    return viewContext;
}

inline RecordingNetwork* networkOf(ViewContext* viewContext)
{
    return static_cast<RecordingNetwork*>(viewContext->network());
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId)
{
    RoomPool* pool = viewContext->model()->roomPool();
    pool->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("room"), QStringLiteral("room"),
        RoomStatus::Regular, QString(), true);
    return pool->roomByRoomId(roomId);
}

inline void setTalkerDetails(Room* room, const QList<QPair<QString, QString>>& details)
{
    TalkerDetails talkerDetails;
    for (const auto& [name, value] : details)
        talkerDetails.add(name, value);
    RoomTalkerList talkers;
    talkers.append(RoomTalker(900 + room->roomId(), QStringLiteral("Visitor"), talkerDetails, true));
    room->setOnlineTalkers(talkers);
}

struct VisitorData
{
    qint64 visitorId = 1;
    bool onSite = true;
    QString userAgent;
    QString ipAddress;
    QString hostName;
    QString referrer = QStringLiteral("Unknown");
    // The pool takes no visitor without a page.
    QString page = QStringLiteral("https://shop.example/");
    QList<QPair<QString, QString>> customFields;
    GeoLocationInfo geo;
    Visitor::UserAgentSummary userAgentSummary;
    Visitor::IconTextSummary referrerSummary;
};

// Relates the visitor to the room and reports it to the pool.
inline void addVisitor(ViewContext* viewContext, qint64 roomId, const VisitorData& data)
{
    Model* model = viewContext->model();
    QHash<qint64, qint64> relations;
    relations.insert(data.visitorId, roomId);
    model->visitorToRoomRelations()->setRelations(relations);
    VisitorCustomFields customFields;
    for (const auto& [name, value] : data.customFields)
        customFields.add(name, value);
    const QList<WebPage> pages{WebPage(1, data.page, 1000, 2000)};
    model->visitorPool()->addOrUpdateVisitor(VisitorSnapshot(data.visitorId, data.onSite ? 1 : 2, QStringLiteral("s"),
        data.userAgent, data.ipAddress, data.hostName, data.referrer, pages, customFields, data.geo, 1000,
        data.userAgentSummary, data.referrerSummary));
}

} // namespace side_bar_test
