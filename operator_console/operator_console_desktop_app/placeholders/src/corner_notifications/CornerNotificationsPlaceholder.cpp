/*
 * Backs the CornerNotifications factory with an implementation whose show calls do nothing, so
 * callers can report events without checking whether notifications exist.
 */
#include "corner_notifications/CornerNotifications.h"

namespace corner_notifications_placeholder {

// Shows nothing: the notification windows are not built yet.
class SilentCornerNotifications : public CornerNotifications
{
public:
    using CornerNotifications::CornerNotifications;

    void showNewVisitorNotification(const QList<qint64>&) override {}
    void showNewMessageNotification(qint64, qint64) override {}
    void showNewCallNotification(qint64) override {}
    void showOperatorPresenceChangedNotification(qint64) override {}
};

} // namespace corner_notifications_placeholder

// Callers get the base type only, so the silent class can be replaced here without touching them.
CornerNotifications* CornerNotifications::create(ViewContext*, QObject* parent)
{
    return new corner_notifications_placeholder::SilentCornerNotifications(parent);
}
