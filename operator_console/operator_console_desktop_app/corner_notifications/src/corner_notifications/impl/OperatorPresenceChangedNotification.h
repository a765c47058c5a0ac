#pragma once

#include "corner_notifications/impl/NotificationWidget.h"

class Operator;

namespace corner_notifications_impl {

// Another operator became online, offline or away; no button, 80 pixels high.
class OperatorPresenceChangedNotification : public NotificationWidget
{
public:
    OperatorPresenceChangedNotification(ViewContext* viewContext, qint64 operatorNumber);

    const EventConfig& eventConfig() const override;
    // The operator, or null (logged) when not in the pool.
    const Operator* findOperator() const;

private:
    qint64 m_operatorNumber;
};

} // namespace corner_notifications_impl
