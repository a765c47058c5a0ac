#pragma once

#include "qtaux_core/time/Timeout.h"

#include <QObject>

class QWidget;

namespace notification_area_impl {

// The lifetime of one notification: its window, its deadline and whether
// it is closing. Deleting the handler deletes a window it still holds.
class NotificationHandler : public QObject
{
public:
    NotificationHandler(QWidget* widget, qint64 lifetimeMillis);
    ~NotificationHandler() override;

    QWidget* widget() const { return m_widget; }
    void forgetWidget() { m_widget = nullptr; }
    bool isClosing() const { return m_closing; }
    void setClosing() { m_closing = true; }
    bool isExpired() const { return m_timeout.isExpired(); }

private:
    bool m_closing = false;
    QWidget* m_widget;
    Timeout m_timeout;
};

} // namespace notification_area_impl
