/*
 * Asks for confirmation and then runs the unblock request for one IP address. The confirm dialog
 * follows the operator's permission through the model's events; its Unblock button has the
 * controller start a job, gives that job to a progress box and removes the dialog. From then on
 * the progress box depends only on the job and on the window it lies over, so the dialog can go
 * first.
 */
#include "access_restrictions_view/impl/AccessRestrictionsDeleteWidgets.h"

#include "access_restrictions_view/impl/AccessRestrictionsViewPhrases.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QDebug>

namespace access_restrictions_view_impl {

// The window is taken here, while the parent still sits in it, because the box itself may later
// move to another window. A null parent leaves m_openedOver null, and Unblock then only logs and
// closes the box.
AccessRestrictionsDeleteConfirmDialog::AccessRestrictionsDeleteConfirmDialog(ViewContext* viewContext,
                                                                             const QString& ipAddress,
                                                                             QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_ipAddress(ipAddress)
    , m_openedOver(parent ? parent->window() : nullptr)
{
    setWindowTitle(AccessRestrictionsViewPhrases::unblockThisIpAddress());
    // The address comes from the server: escaped before it goes into the markup.
    setText(AccessRestrictionsViewPhrases::ipAddressLabel().toHtmlEscaped() + QStringLiteral(" <b>")
            + ipAddress.toHtmlEscaped() + QStringLiteral("</b>"));
    auto* unblock = new MButton(AccessRestrictionsViewPhrases::unblock(), nullptr);
    auto* cancel = new MButton(CommonPhrases::cancel(), nullptr);
    connect(unblock, &QAbstractButton::clicked, this, &AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked);
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);
    // The order matters: unblockButton() and cancelButton() read positions 0 and 1.
    setButtons({unblock, cancel});
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
            updateEnabled();
    });
    // Sets the starting state, since the connection above reports only later changes.
    updateEnabled();
}

QSize AccessRestrictionsDeleteConfirmDialog::sizeHint() const
{
    return JobProgressBox::narrowSizeHint(this);
}

void AccessRestrictionsDeleteConfirmDialog::updateEnabled()
{
    setEnabled(m_viewContext->model()->myOperatorPermissions()->canBlockVisitors());
}

void AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked()
{
    // Both are QPointers because the context or the window may be destroyed while the box is open.
    if (m_viewContext.isNull() || m_openedOver.isNull()) {
        qCritical() << "m_viewContext == nullptr || m_openedOver == nullptr";
        deleteLater();
        return;
    }
    ControllerAsyncJob* job = m_viewContext->controller()->deleteAccessRestrictionsIpAddress(m_ipAddress);
    QWidget* w = m_openedOver;
    JobProgressBox::showOverWindow(new AccessRestrictionsDeleteProcessWidget(job, w), w);
    // Deferred, because this still runs inside the button's click.
    deleteLater();
}

AccessRestrictionsDeleteProcessWidget::AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, AccessRestrictionsViewPhrases::unblockingIp(), parent)
{
    updateView();
}

} // namespace access_restrictions_view_impl
