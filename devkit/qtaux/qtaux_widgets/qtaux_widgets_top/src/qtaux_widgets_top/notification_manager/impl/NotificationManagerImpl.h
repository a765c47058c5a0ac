/*
 * Declares the layer between the public manager and the corner stacks, which own the notifications
 * themselves.
 */
#pragma once

#include "qtaux_widgets_top/notification_manager/impl/NotificationStack.h"

#include <array>
#include <memory>

namespace notification_area_impl {

// The four corner stacks, in the order of Qt::Corner.
class NotificationManagerImpl
{
public:
    NotificationManagerImpl();
    ~NotificationManagerImpl();

    int count() const;
    // The limit covers all corners together: with eight held, a ninth is refused.
    bool isFull() const { return count() > 7; }
    void putNotification(QWidget* widget, qint64 lifetimeMillis, int corner);
    void removeNotification(QWidget* widget);
    void clear();
    // The corner must be 0 to 3; at() throws for other values.
    NotificationStack* stack(int corner) const { return m_stacks.at(corner).get(); }

private:
    std::array<std::unique_ptr<NotificationStack>, 4> m_stacks;
};

} // namespace notification_area_impl
