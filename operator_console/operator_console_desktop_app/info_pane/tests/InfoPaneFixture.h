#pragma once

#include "FakeActionSets.h"
#include "VisitorViewsFixture.h"

#include "view_context/ViewContext.h"

// The visitor views' fixture, with what the info pane's tests add to it.
namespace info_pane_test {

using namespace visitor_views_fixture;

// A view context whose model takes only the visitors of rooms.
inline ViewContext* createViewContext()
{
    ViewContext* viewContext = visitor_views_fixture::createViewContext(false);
    // The Team page's invite button asks for the current room's actions.
    QObject::connect(viewContext, &ViewContext::createRoomActionsRequested, viewContext,
                     [](qint64 roomId, RoomActions** out) { *out = new fake_action_sets::FakeRoomActions(roomId); });
    return viewContext;
}

// A visitor in Munich, or at the given place, on a page of her own.
inline void addVisitor(ViewContext* viewContext, qint64 visitorId, bool onSite = true, double latitude = 48.1,
                       double longitude = 11.6)
{
    VisitorData data;
    data.visitorId = visitorId;
    data.onSite = onSite;
    data.userAgent = QStringLiteral("agent");
    data.ipAddress = QStringLiteral("192.0.2.1");
    data.hostName = QStringLiteral("host");
    data.pages = pagesAt({QStringLiteral("https://shop.example/%1").arg(visitorId)});
    data.geo = GeoLocationInfo(latitude, longitude, "DE", "Bavaria", "Munich", "80331", 60, 0, "ISP", "isp.example");
    visitor_views_fixture::addVisitor(viewContext, data);
}

} // namespace info_pane_test
