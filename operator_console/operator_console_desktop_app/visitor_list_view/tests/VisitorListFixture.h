#pragma once

#include "DefaultProfile.h"
#include "VisitorViewsFixture.h"

#include "config/VisitorTableConfig.h"
#include "model_core/Model.h"
#include "model_core/VisitorToRoomRelations.h"
#include "view_context/ViewContext.h"

#include <QCoreApplication>
#include <QEventLoop>

// The visitor views' fixture (a view context whose model watches the
// visitors, and helpers that put visitors and rooms into it), with what the
// visitor list's tests add to it.
namespace visitor_list_test {

using namespace visitor_views_fixture;

inline VisitorData visitor(qint64 visitorId, const QString& ipAddress = QString())
{
    VisitorData data;
    data.visitorId = visitorId;
    data.ipAddress = ipAddress;
    return data;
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

} // namespace visitor_list_test
