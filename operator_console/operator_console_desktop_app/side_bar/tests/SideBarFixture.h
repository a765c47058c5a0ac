#pragma once

#include "RecordingNetwork.h"
#include "ViewTestNetwork.h"
#include "VisitorViewsFixture.h"

#include "model_core/Room.h"
#include "view_context/ViewContext.h"

// The visitor views' fixture over a network that records the commands sent,
// whose model takes only the visitors of rooms, with what the side bar's
// tests add to it.
namespace side_bar_test {

using namespace visitor_views_fixture;

using RecordingNetwork = CommandRecordingNetwork<ViewTestNetwork>;

inline ViewContext* createViewContext()
{
    return visitor_views_fixture::createViewContext<RecordingNetwork>(false);
}

inline RecordingNetwork* networkOf(ViewContext* viewContext)
{
    return static_cast<RecordingNetwork*>(viewContext->network());
}

// The room's one talker, "Visitor", with these details.
inline void setTalkerDetails(Room* room, const QList<QPair<QString, QString>>& details)
{
    setTalkers(room, {{900 + room->roomId(), QStringLiteral("Visitor"), details}});
}

// Relates the visitor to the room and reports it to the pool.
inline void addVisitor(ViewContext* viewContext, qint64 roomId, const VisitorData& data)
{
    relate(viewContext->model(), data.visitorId, roomId);
    visitor_views_fixture::addVisitor(viewContext, data);
}

} // namespace side_bar_test
