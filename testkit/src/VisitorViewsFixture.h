#pragma once

#include "DefaultProfile.h"
#include "FakeCoreActions.h"
#include "ViewTestNetwork.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "network_events/NetworkNeeds.h"
#include "view_context/ViewContext.h"

#include <QList>
#include <QPair>
#include <QStringList>

// A view context, and helpers that put visitors, rooms, talkers and operators
// into its model the way the server events would, for the views of visitors
// and rooms. Header only; users link view_context and config.
namespace visitor_views_fixture {

// A view context over a network of the given kind, with fake core actions;
// its model watches the visitors unless watchVisitors is false (then the
// pool takes only visitors related to a room).
template <typename NetworkType = ViewTestNetwork>
ViewContext* createViewContext(bool watchVisitors = true)
{
    auto* viewContext = new ViewContext(
        defaultProfile(), [](NetworkNeeds* needs, QObject* networkParent) {
            auto* network = new NetworkType(networkParent);
            needs->setParent(network);
            return network;
        },
        nullptr);
    viewContext->setCoreActions(new FakeCoreActions(viewContext));
    if (watchVisitors)
        viewContext->model()->visitorPool()->setVisitorMonitoringOn();
    return viewContext;
}

// Pages one second apart from fromMillis on, numbered from 0.
inline QList<WebPage> pagesAt(const QStringList& locations, qint64 fromMillis = 1000)
{
    QList<WebPage> pages;
    for (int i = 0; i < locations.size(); ++i)
        pages.append(WebPage(i, locations.at(i), fromMillis + i * 1000, fromMillis + (i + 1) * 1000));
    return pages;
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
    QList<WebPage> pages = pagesAt({QStringLiteral("https://shop.example/")});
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
    return VisitorSnapshot(data.visitorId, data.onSite ? 1 : 2, QStringLiteral("s"), data.userAgent, data.ipAddress,
                           data.hostName, data.referrer, data.pages, customFields, data.geo, data.createdUtcMillis,
                           data.userAgentSummary, data.referrerSummary);
}

inline void addVisitor(Model* model, const VisitorData& data)
{
    model->visitorPool()->addOrUpdateVisitor(snapshotOf(data));
}

inline void addVisitor(ViewContext* viewContext, const VisitorData& data)
{
    addVisitor(viewContext->model(), data);
}

inline Room* addRoom(Model* model, qint64 roomId, const QString& name = QStringLiteral("room"),
                     RoomRelationType relationType = RoomRelationType::Talker)
{
    model->roomPool()->createOrUpdateRoom(roomId, relationType, name, name, RoomStatus::Regular, QString(), true);
    return model->roomPool()->roomByRoomId(roomId);
}

inline Room* addRoom(ViewContext* viewContext, qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker)
{
    return addRoom(viewContext->model(), roomId, QStringLiteral("room"), relationType);
}

inline void relate(Model* model, qint64 visitorId, qint64 roomId)
{
    QHash<qint64, qint64> relations;
    if (roomId >= 0)
        relations.insert(visitorId, roomId);
    model->visitorToRoomRelations()->setRelations(relations);
}

struct TalkerData
{
    qint64 sessionId;
    QString nickName;
    QList<QPair<QString, QString>> details;
};

inline void setTalkers(Room* room, const QList<TalkerData>& talkers)
{
    RoomTalkerList list;
    for (const TalkerData& talker : talkers) {
        TalkerDetails details;
        for (const auto& [key, value] : talker.details)
            details.add(key, value);
        list.append(RoomTalker(talker.sessionId, talker.nickName, details, true));
    }
    room->setOnlineTalkers(list);
}

// Operators with session ids 100, 101, ...; nick names "op1", "op2", ...
inline void setOperators(Model* model, int count, const QString& departments = QString())
{
    QList<Operator> operators;
    for (int i = 0; i < count; ++i) {
        const QString nick = QStringLiteral("op%1").arg(i + 1);
        operators.append(Operator(i + 1, 100 + i, nick, nick, QStringLiteral("Full %1").arg(nick),
                                  nick + QStringLiteral("@example.com"), departments, 2,
                                  OperatorPresenceStatus::Online));
    }
    QList<Operator*> pointers;
    for (Operator& op : operators)
        pointers.append(&op);
    model->operatorPool()->setOperators(pointers);
}

} // namespace visitor_views_fixture
