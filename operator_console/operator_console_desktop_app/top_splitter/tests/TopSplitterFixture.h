#pragma once

#include "FakeActionSets.h"
#include "SteerableNetwork.h"
#include "VisitorViewsFixture.h"

#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

// A view context over a network the test steers, for the chat view's tests.
namespace top_splitter_test {

using namespace visitor_views_fixture;

inline ViewContext* createViewContext()
{
    ViewContext* viewContext = visitor_views_fixture::createViewContext(false);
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

} // namespace top_splitter_test
