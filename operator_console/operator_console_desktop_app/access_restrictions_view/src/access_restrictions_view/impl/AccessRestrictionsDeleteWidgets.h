#pragma once

#include "view_commons/JobProgressBox.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QPointer>

class ControllerAsyncJob;
class ViewContext;

namespace access_restrictions_view_impl {

// "Unblock this IP address?": the address, "Unblock" and "Cancel". The box
// is enabled only while the operator may block visitors. "Unblock" starts
// the request and hands it to a progress box over the window the box was
// opened over (the box's own window may be a tool window that goes with it).
class AccessRestrictionsDeleteConfirmDialog : public MMessageBox
{
public:
    AccessRestrictionsDeleteConfirmDialog(ViewContext* viewContext, const QString& ipAddress, QWidget* parent);

    QSize sizeHint() const override;
    const QString& ipAddress() const { return m_ipAddress; }
    QWidget* unblockButton() const { return buttons().at(0); }
    QWidget* cancelButton() const { return buttons().at(1); }

private:
    void onUnblockButtonClicked();
    void updateEnabled();

    QPointer<ViewContext> m_viewContext;
    QString m_ipAddress;
    QPointer<QWidget> m_openedOver;
};

// "Unblocking IP..." until the request ends; gone at once when it
// succeeded (the list changes with the server's next list).
class AccessRestrictionsDeleteProcessWidget : public JobProgressBox
{
public:
    AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);
};

} // namespace access_restrictions_view_impl
