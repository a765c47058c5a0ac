#include "core_actions/impl/SendErrorReportAction.h"

#include "config/LoginConfig.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "core_actions/impl/ServicePages.h"
#include "error_report/ErrorReportDialog.h"
#include "view_context/ViewContext.h"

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
    const LoginConfig& loginConfig = LoginConfig::getFrom(m_viewContext->profile());
    ErrorReportDialog::create(ServicePages::errorReportUploadUrl(),
                              ServicePages::supportChatUrl(loginConfig.companyLogin(), loginConfig.operatorLogin()),
                              leadingText(loginConfig), m_viewContext->mainWindowWidget())
        ->exec();
}

} // namespace core_actions_impl
