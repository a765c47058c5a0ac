#pragma once

#include "qtaux_core/time/Timeout.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace notification_area_impl {

// The lifetime of one notification: its window, its deadline, whether it is
// closing and where the stack put it. Deleting the handler deletes a window
// it still holds.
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
    qint64 remainingMillis() const { return m_timeout.remainingMillis(); }

    // A window without a frame (frameless, or out of the window manager's
    // hands) has no margins: its frame is its geometry, so that neither the
    // placement nor the slide asks the window system for its frame. One out
    // of the window manager's hands stands where the handler last moved it,
    // whatever the window system reported of earlier moves.
    bool isFrameless() const { return m_frameless; }
    // The window's frame; null once the window is gone.
    QRect frame() const;
    // Moves the window's frame to that top-left corner; no move when it
    // already stands there.
    void moveTo(const QPoint& topLeft);

private:
    bool m_closing = false;
    QWidget* m_widget;
    Timeout m_timeout;
    bool m_frameless;
    bool m_ownsPosition;
    QPoint m_position;
};

} // namespace notification_area_impl
