#include "core_actions/impl/SendErrorReportAction.h"

#include "config/LoginConfig.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "core_actions/impl/ServicePages.h"
#include "error_report/ErrorReportDialog.h"
#include "view_context/ViewContext.h"

#include <QPointer>

namespace core_actions_impl {

SendErrorReportAction::SendErrorReportAction(ViewContext* viewContext, QObject* parent)
    : QAction(CoreActionsPhrases::sendErrorReport(), parent)
    , m_viewContext(viewContext)
{
    connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

QString SendErrorReportAction::leadingText(const LoginConfig& loginConfig)
{
    return QStringLiteral("Account Name: ") + loginConfig.companyLogin() + QStringLiteral("\r\n")
        + QStringLiteral("Operator Login: ") + loginConfig.operatorLogin() + QStringLiteral("\r\n\r\n");
}

void SendErrorReportAction::onTriggered()
{
    // The dialog runs after the trigger has returned: a menu that triggered
    // the action goes on with its own work then, and the menu (with the
    // window it belongs to) may be destroyed while the dialog is open.
    QMetaObject::invokeMethod(this, &SendErrorReportAction::showDialog, Qt::QueuedConnection);
}

void SendErrorReportAction::showDialog()
{
    const LoginConfig& loginConfig = LoginConfig::getFrom(m_viewContext->profile());
    // It deletes itself on close, and goes with the window if that goes first.
    const QPointer<ErrorReportDialog> dialog = ErrorReportDialog::create(
        ServicePages::errorReportUploadUrl(),
        ServicePages::supportChatUrl(loginConfig.companyLogin(), loginConfig.operatorLogin()),
        leadingText(loginConfig), m_viewContext->mainWindowWidget());
    dialog->exec();
}

} // namespace core_actions_impl
