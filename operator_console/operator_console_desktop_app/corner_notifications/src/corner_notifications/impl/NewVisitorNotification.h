#pragma once

#include "corner_notifications/impl/NotificationWidget.h"

#include <QList>

namespace corner_notifications_impl {

// One new visitor on the web site (flag, country, city, IP address), or the
// number of new visitors; its "Show" button shows the visitor in the list.
class NewVisitorNotification : public NotificationWidget
{
public:
    // The list holds at least one id.
    NewVisitorNotification(ViewContext* viewContext, const QList<qint64>& visitorIds);

    const EventConfig& eventConfig() const override;
    void showVisitor();

    qint64 visitorId() const { return m_visitorId; }

private:
    qint64 m_visitorId = -1;
};

} // namespace corner_notifications_impl
