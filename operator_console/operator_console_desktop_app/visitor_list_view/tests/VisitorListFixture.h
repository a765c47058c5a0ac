#pragma once

#include "DefaultProfile.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "config/VisitorTableConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QCoreApplication>
#include <QEventLoop>

// A view context whose model watches the visitors, and helpers that put
// visitors and rooms into it the way the server events would.
namespace visitor_list_test {


inline ViewContext* createViewContext()
{
    auto* viewContext = new ViewContext(defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
        auto* network = new ViewTestNetwork(networkParent);
        needs->setParent(network);
        return network;
    }, nullptr);
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    viewContext->model()->visitorPool()->setVisitorMonitoringOn();
    return viewContext;
}

struct VisitorData
{
    qint64 visitorId = 1;
    bool onSite = true;
    QString userAgent;
    QString ipAddress;
    QString hostName;
    QString referrer = QStringLiteral("Unknown");
    QStringList pages{QStringLiteral("https://shop.example/")};
    QList<QPair<QString, QString>> customFields;
    GeoLocationInfo geo;
    Visitor::UserAgentSummary userAgentSummary;
    Visitor::IconTextSummary referrerSummary;
    qint64 createdUtcMillis = 1000;
};

inline VisitorSnapshot snapshotOf(const VisitorData& data)
{
    VisitorCustomFields customFields;
    for (const auto& [name, value] : data.customFields)
        customFields.add(name, value);
    QList<WebPage> pages;
    for (int i = 0; i < data.pages.size(); ++i)
        pages.append(WebPage(i, data.pages.at(i), data.createdUtcMillis + i * 1000,
                             data.createdUtcMillis + (i + 1) * 1000));
    return VisitorSnapshot(data.visitorId, data.onSite ? 1 : 2, QStringLiteral("s"), data.userAgent, data.ipAddress,
                           data.hostName, data.referrer, pages, customFields, data.geo, data.createdUtcMillis,
                           data.userAgentSummary, data.referrerSummary);
}

inline void addVisitor(ViewContext* viewContext, const VisitorData& data)
{
    viewContext->model()->visitorPool()->addOrUpdateVisitor(snapshotOf(data));
}

inline VisitorData visitor(qint64 visitorId, const QString& ipAddress = QString())
{
    VisitorData data;
    data.visitorId = visitorId;
    data.ipAddress = ipAddress;
    return data;
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker)
{
    RoomPool* pool = viewContext->model()->roomPool();
    pool->createOrUpdateRoom(roomId, relationType, QStringLiteral("room"), QStringLiteral("room"), RoomStatus::Regular,
                             QString(), true);
    return pool->roomByRoomId(roomId);
}

inline void setRelations(ViewContext* viewContext, const QHash<qint64, qint64>& relations)
{
    viewContext->model()->visitorToRoomRelations()->setRelations(relations);
}

// Runs the queued calls (the model's first reload).
inline void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

template <typename Change>
void changeConfig(Change change)
{
    VisitorTableConfig config = VisitorTableConfig::getFrom(defaultProfile());
    change(&config);
    config.saveTo(defaultProfile());
    // The profile announces its update on the next turn of the event loop.
    settle();
}

} // namespace visitor_list_test
